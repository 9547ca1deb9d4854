/*
 * These tests follow LocateImage from the folder recorded in the sheet-name row, through a search
 * of the folder tree, to the dialogs that ask for a file or a disc. The fixture gives the session
 * a row matching the candidate, and the tests check both the image returned and whether its folder
 * was written back to that row. Prompter answers and dialog presses are queued first and used in
 * order; an unanswered question counts as No. The last test exercises the folder search by itself.
 */
#include "viewer/opening/locate_image.h"

#include <gtest/gtest.h>

#include "tests/viewer/opening/opening_sample.h"
#include "tests/viewer/opening/scripted_locate.h"
#include "viewer/opening/file_search.h"
#include "viewer/opening/opening_messages.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;
using opening_test::FreshFolder;
using opening_test::ScriptedLocateDialogs;
using opening_test::WriteFile;
using opening_text::Fill;
using Press = ScriptedLocateDialogs::Press;

class LocateImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder is named after the running test, so tests do not see each other's files.
    root = FreshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    data = root / "data";
    fs::create_directories(data);
    s.UseDataFolder(kMapKind25000, data);
    candidate.fileName = candidate.altFileName = "533934";
    candidate.displayFlag = 1;
    KANRI2KTN row;
    row.frameType = 1;
    row.fileName = "533934";
    row.displayFlag = 1;
    row.mapKindText = "25000";
    s.catalogues.program().sheetNames.Append(row);
  }
  // Returns a copy, so it has to be called again after Locate to see a changed row.
  KANRI2KTN Row() { return s.catalogues.program().sheetNames.RowAt(0); }
  void SetRecorded(const std::string& folder, const std::string& label) {
    // The label goes before the folder here, the reverse of this helper's own parameter order.
    s.catalogues.program().sheetNames.SetLocation("533934", -1, -1, label, folder);
  }
  std::optional<LocatedImage> Locate() {
    SelectionSession session = s.view();
    return LocateImage(session, candidate, dialogs, drives);
  }

  fs::path root, data;
  opening_test::Session s;
  SheetCandidate candidate;
  // Declared after the session because it is built from the session's prompter.
  ScriptedLocateDialogs dialogs{s.prompter};
  opening_test::FakeDrives drives;
};

TEST_F(LocateImageTest, RecordedFolderHoldingTheImageAsksNothing) {
  WriteFile(root / "copy" / "533934.TIF");
  SetRecorded((root / "copy").string() + "/", "");
  const std::optional<LocatedImage> found = Locate();
  ASSERT_TRUE(found);
  EXPECT_EQ(found->path, root / "copy" / "533934.TIF");
  EXPECT_EQ(found->fileName, "533934.tif");
  // True without any question, as the row already holds this folder.
  EXPECT_TRUE(found->recorded);
  EXPECT_TRUE(s.prompter.records().empty());
  EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(LocateImageTest, FoundBySearchIsRecordedOnYesOnly) {
  // The extra disc2 level keeps the image out of the region folders directly under the data
  // folder, so finding it takes the search of the whole tree.
  WriteFile(data / "disc2" / "5339" / "533934.tif");
  const std::string folder = (data / "disc2" / "5339").string() + "/";
  const std::string question = Fill(opening_text::kFoundBySearch, {"533934.tif", folder});

  std::optional<LocatedImage> found = Locate();  // No (nothing queued)
  ASSERT_TRUE(found);
  // Answering No still gives the image for this opening; only the row stays unchanged.
  EXPECT_FALSE(found->recorded);
  EXPECT_EQ(s.prompter.Texts(), std::vector<std::string>{question});
  EXPECT_EQ(Row().recordedFolder, "");

  s.prompter.Clear();
  s.prompter.QueueAnswer(true);
  // With the drive reported as a CD-ROM, its label is stored in the row beside the folder.
  drives.cdRom = true;
  drives.label = "MAPDISC2";
  found = Locate();
  ASSERT_TRUE(found);
  EXPECT_TRUE(found->recorded);
  EXPECT_EQ(found->path, data / "disc2" / "5339" / "533934.tif");
  EXPECT_EQ(Row().recordedFolder, folder);
  EXPECT_EQ(Row().recordedNote, "MAPDISC2");
  EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(LocateImageTest, NotFoundAsksForTheFileAndChecksItsName) {
  WriteFile(root / "mine" / "533934.tif");
  WriteFile(root / "mine" / "533935.tif");
  s.prompter.QueuePath(root / "mine" / "533935.tif");  // wrong name first
  s.prompter.QueuePath(root / "mine" / "533934.tif");
  s.prompter.QueueAnswer(true);
  dialogs.Queue(Press::kChooseFile);
  dialogs.Queue(Press::kChooseFile);
  const std::optional<LocatedImage> found = Locate();
  ASSERT_TRUE(found);
  // Two presses but one dialog: after the wrong file name the same dialog stays open and takes the
  // second press.
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_FALSE(dialogs.shown()[0].askedForDisc);
  EXPECT_EQ(found->path, root / "mine" / "533934.tif");
  // Texts holds the two messages only. The four records checked below also count the two file-open
  // dialogs, the first of which comes before any message.
  EXPECT_EQ(s.prompter.Texts(),
            (std::vector<std::string>{
                Fill(opening_text::kWrongFileName, {"533934.tif"}),
                Fill(opening_text::kRecordChosen, {(root / "mine" / "533934.tif").string()})}));
  EXPECT_EQ(Row().recordedFolder, (root / "mine").string() + "/");
  // The file-open dialog of the locate dialogs.
  ASSERT_EQ(s.prompter.records().size(), 4u);
  EXPECT_EQ(s.prompter.records()[0].kind, ScriptedPrompter::Kind::kOpenFile);
}

TEST_F(LocateImageTest, CancelGivesUp) {
  dialogs.Queue(Press::kChooseFile);  // the file dialog is cancelled: the locate dialog stays
  dialogs.Queue(Press::kCancel);
  EXPECT_FALSE(Locate());
  EXPECT_EQ(dialogs.shown().size(), 1u);
}

TEST_F(LocateImageTest, RecordedDiscIsAskedForAndFoundAfterItIsInserted) {
  const fs::path disc = root / "media" / "MAPDISC";
  SetRecorded(disc.string() + "/5339/", "MAPDISC");  // the disc is not mounted
  // The action runs as part of the press and creates the file, so the look into the recorded
  // folder fails before the dialog and succeeds after it.
  dialogs.Queue(Press::kDiscInserted, [&] { WriteFile(disc / "5339" / "533934.tif"); });
  const std::optional<LocatedImage> found = Locate();
  ASSERT_TRUE(found);
  EXPECT_TRUE(found->recorded);
  EXPECT_EQ(found->path, disc / "5339" / "533934.tif");
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_TRUE(dialogs.shown()[0].askedForDisc);
  EXPECT_EQ(dialogs.shown()[0].label, "MAPDISC");
}

TEST_F(LocateImageTest, RecordedFolderOnAFixedDiskLeadsToTheFileDialog) {
  // The recorded folder exists but lacks the image, and its label is empty, so there is no disc to
  // ask for and the dialog asks for a file.
  fs::create_directories(root / "moved");
  SetRecorded((root / "moved").string() + "/", "");
  dialogs.Queue(Press::kCancel);
  EXPECT_FALSE(Locate());
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_FALSE(dialogs.shown()[0].askedForDisc);
}

TEST_F(LocateImageTest, LocationsThatTheSheetNameFileCannotHoldAreRefused) {
  // A comma separates fields and a line break ends a row in a CSV file, so a folder containing
  // either could not be read back correctly.
  for (const char* name : {"a,b", "line\nbreak"}) {
    const fs::path folder = data / name;
    WriteFile(folder / "533934.tif");
    s.prompter.Clear();
    // The user says Yes, yet the row stays empty: the question comes first and the refusal follows
    // as the second message.
    s.prompter.QueueAnswer(true);
    const std::optional<LocatedImage> found = Locate();
    ASSERT_TRUE(found) << name;  // used for this opening all the same
    EXPECT_FALSE(found->recorded);
    EXPECT_EQ(Row().recordedFolder, "");
    ASSERT_EQ(s.prompter.Texts().size(), 2u);
    EXPECT_EQ(s.prompter.Texts()[1], Fill(opening_text::kLocationUnsafe, {folder.string() + "/"}));
    // Without this the next round could find the copy in the first folder again.
    fs::remove_all(folder);
  }
}

TEST_F(LocateImageTest, WithoutASheetNameRowNothingIsAskedOrRecorded) {
  // Removes the row added in SetUp. With no row to hold a folder, the question about recording it
  // is not asked either.
  s.catalogues.program().sheetNames.Clear();
  WriteFile(data / "x" / "533934.tif");
  const std::optional<LocatedImage> found = Locate();
  ASSERT_TRUE(found);
  EXPECT_FALSE(found->recorded);
  EXPECT_TRUE(s.prompter.records().empty());
}

TEST_F(LocateImageTest, ReplacementModeSearchesTheCopyFolderAndAsksNothing) {
  s.paths.replacementMode[0] = true;
  s.paths.copyFolders[0] = (root / "copy").string() + "/";
  // The recorded folder holds the image too, so the result shows that the replacement mode passes
  // it over for the copy folder.
  WriteFile(root / "recorded" / "533934.tif");
  SetRecorded((root / "recorded").string() + "/", "");
  WriteFile(root / "copy" / "5339" / "533934.tif");
  const std::optional<LocatedImage> found = Locate();
  ASSERT_TRUE(found);
  EXPECT_EQ(found->path, root / "copy" / "5339" / "533934.tif");
  EXPECT_TRUE(s.prompter.records().empty());
}

TEST_F(LocateImageTest, UnsafeFileNamesAreNeverLocated) {
  WriteFile(data / "533934.tif");
  // Taken from the data folder, this name leads back to the file just written, so the refusal
  // comes from the form of the name and not from a missing file.
  candidate.fileName = "../data/533934";
  EXPECT_FALSE(Locate());
  EXPECT_TRUE(dialogs.shown().empty());
}

TEST(FolderSearch, FindsNestedFilesIgnoringCaseAndSurvivesLinkLoops) {
  const fs::path root = FreshFolder("folder-search");
  WriteFile(root / "a" / "b" / "C" / "533934.TIF");
  fs::create_directories(root / "d");
  // The link points back at the root, so a walk that followed it without a check would go round
  // without end.
  fs::create_directory_symlink(root, root / "d" / "loop");
  // The result is the folder that holds the file, not the path of the file itself.
  EXPECT_EQ(SearchFolderTree(root, "533934.tif"), root / "a" / "b" / "C");
  // A name that matches nothing makes the walk cover the whole tree, the link included, so this
  // call also shows that it ends.
  EXPECT_FALSE(SearchFolderTree(root, "533935.tif"));
  EXPECT_FALSE(SearchFolderTree(root / "missing", "533934.tif"));
  // An empty root finds nothing, as does a missing one; neither raises an error.
  EXPECT_FALSE(SearchFolderTree("", "533934.tif"));
}

}  // namespace
}  // namespace velmor
