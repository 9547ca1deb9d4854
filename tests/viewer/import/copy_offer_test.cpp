/*
 * Checks how images newly brought in by an import are found and offered for copying: in one list
 * after the import, or singly for one row. Each test fills a bench with rows, image files, folders
 * and queued answers, then makes a session from it for the function under test. Answers must be
 * queued before the call; the texts shown, the rows' marks and the number of set-up runs are read
 * from the bench afterwards.
 */
#include "viewer/import/copy_offer.h"

#include <gtest/gtest.h>

#include "platform/scripted_prompter.h"
#include "tests/viewer/import/import_fixture.h"
#include "viewer/import/import_texts.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;
using import_test::FakeCopyDrives;
using import_test::FreshFolder;
using import_test::WriteImage;

// A nonzero working marks a row whose image has still to be offered, and a displayFlag of 0 hides
// the row. The recorded folder stays empty, so a test can see whether the code under test filled
// it.
KANRI2KTN Row(const std::string& fileName, std::int16_t displayFlag, std::int32_t working,
              const std::string& name) {
  KANRI2KTN row;
  row.frameType = 1;
  row.fileName = fileName;
  row.displayFlag = displayFlag;
  row.name = name;
  row.working = working;
  return row;
}

struct OfferBench {
  explicit OfferBench(const std::string& name) : importFolder(FreshFolder(name)) {}
  ImageCopySession Session() {
    // The callback captures this, so the bench must outlive the session. It plays the user's visit
    // to the set-up: it counts the run and stores the chosen folder, where an empty text means
    // that none was chosen.
    return ImageCopySession{paths, sheetNames, drives, prompter, [this] {
                              ++environmentRuns;
                              paths.copyFolders[0] = folderChosenInSetUp;
                            }};
  }
  fs::path importFolder;
  AppPaths paths;
  CKanri2ktn sheetNames;
  FakeCopyDrives drives;
  ScriptedPrompter prompter;
  std::string folderChosenInSetUp;
  int environmentRuns = 0;
};

// Each rejected row fails for one reason only. Images are written for the hidden and the unmarked
// row too, so their flags and not a missing file keep them out.
TEST(FindNewImages, ListsMarkedShownRowsWithAnImageAndClearsEveryMark) {
  OfferBench b("new-images");
  b.sheetNames.PutRow(Row("533946", 1, 1, "a"));  // listed
  b.sheetNames.PutRow(Row("533947", 1, 2, "b"));  // listed: marked, image there
  b.sheetNames.PutRow(Row("533948", 1, 1, "c"));  // no image
  b.sheetNames.PutRow(Row("533949", 0, 1, "d"));  // not shown
  b.sheetNames.PutRow(Row("533950", 1, 0, "e"));  // not marked
  for (const char* name : {"533946", "533947", "533949", "533950"})
    WriteImage(b.importFolder, name);

  const NewImages found = FindNewImages(b.sheetNames, b.importFolder);
  EXPECT_EQ(found.names, "a\nb\n");
  EXPECT_EQ(found.rows, (std::vector<std::size_t>{0, 1}));
  // The subfolder is the first four digits of the file name: 533946 lies in 5339. The recorded
  // folder ends in a slash.
  const std::string folder = (b.importFolder / "5339").string() + "/";
  // Marks are cleared on rows that were not listed as well, but only the two listed rows get a
  // folder.
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(b.sheetNames.RowAt(i).working, 0) << i;
    EXPECT_EQ(b.sheetNames.RowAt(i).recordedFolder, i < 2 ? folder : "") << i;
  }
}

// With a copy folder set there is one question. Without one, the first question leads to the
// set-up, and the copy question follows only if a folder was chosen there.
TEST(ChooseImagesToCopy, AsksWithTheListOrLeadsToSetUp) {
  const std::string question = import_text::Fill(import_text::kCopyQuestion, "a\n");
  struct Case {
    const char* label;
    bool folderSet;
    // Used up in the order of the questions. The closing notice that nothing is copied takes no
    // answer, so "no folder, no" shows two texts but queues one answer.
    std::vector<bool> answers;
    std::string chosenInSetUp;
    std::vector<std::string> texts;
    bool copies;
  };
  const std::string noFolder(import_text::kNoCopyFolderAfterImport);
  const std::string noCopy(import_text::kNoCopyWithoutFolder);
  const Case cases[] = {
      {"folder set, yes", true, {true}, "", {question}, true},
      {"folder set, no", true, {false}, "", {question}, false},
      {"no folder, no", false, {false}, "", {noFolder, noCopy}, false},
      {"no folder, SetUp sets one, yes", false, {true, true}, "/copy/", {noFolder, question}, true},
      {"no folder, SetUp sets one, no",
       false,
       {true, false},
       "/copy/",
       {noFolder, question},
       false},
      {"no folder, SetUp sets none", false, {true}, "", {noFolder, noCopy}, false},
  };
  for (const Case& c : cases) {
    OfferBench b("choose");
    b.sheetNames.PutRow(Row("533946", 1, 1, "a"));
    WriteImage(b.importFolder, "533946");
    if (c.folderSet) b.paths.copyFolders[0] = "/copy/";
    b.folderChosenInSetUp = c.chosenInSetUp;
    for (const bool answer : c.answers) b.prompter.QueueAnswer(answer);
    ImageCopySession session = b.Session();
    const std::vector<std::size_t> rows = ChooseImagesToCopy(session, b.importFolder);
    EXPECT_EQ(b.prompter.Texts(), c.texts) << c.label;
    EXPECT_EQ(rows, c.copies ? std::vector<std::size_t>{0} : std::vector<std::size_t>{}) << c.label;
    // The set-up runs once, and only when no folder was set and the first answer was yes.
    EXPECT_EQ(b.environmentRuns, c.folderSet ? 0 : (c.answers.front() ? 1 : 0)) << c.label;
  }

  // The row is marked but has no image on disk, so nothing is listed and nothing is asked, not
  // even about the unset copy folder.
  OfferBench none("choose-none");
  none.sheetNames.PutRow(Row("533946", 1, 1, "a"));
  ImageCopySession session = none.Session();
  EXPECT_TRUE(ChooseImagesToCopy(session, none.importFolder).empty());
  EXPECT_TRUE(none.prompter.records().empty());
}

// A yes without a usable folder opens the set-up, returns false and keeps the mark, so the row can
// be offered again. Any no returns true and clears the mark, so the question does not come back.
TEST(OfferImageCopy, ThreeStatesOfTheCopyFolder) {
  struct Case {
    const char* label;
    std::string copyFolder;  // "*" = a real folder of the bench
    bool driveExists;
    bool answer;
    std::string_view question;
    bool result;
    std::int32_t working;  // afterwards
    bool copied;
    int environmentRuns;
  };
  const Case cases[] = {
      {"usable, yes", "*", true, true, import_text::kCopyQuestion, true, 0, true, 0},
      {"usable, no", "*", true, false, import_text::kCopyQuestion, true, 0, false, 0},
      {"not set, yes", "", true, true, import_text::kOfferFolderNotSet, false, 1, false, 1},
      {"not set, no", "", true, false, import_text::kOfferFolderNotSet, true, 0, false, 0},
      {"invalid drive, yes", "/gone/", false, true, import_text::kOfferFolderInvalid, false, 1,
       false, 1},
      {"invalid drive, no", "/gone/", false, false, import_text::kOfferFolderInvalid, true, 0,
       false, 0},
  };
  for (const Case& c : cases) {
    OfferBench b("offer");
    const fs::path copy = FreshFolder("offer-copy");
    // The row holds its name in code page 932, while the question below is expected in the
    // encoding of this source, so the name has to be converted on the way.
    KANRI2KTN row = Row("533946", 1, 1, import_test::Cp932("東京"));
    row.recordedFolder = (b.importFolder / "5339").string() + "/";
    b.sheetNames.PutRow(row);
    WriteImage(b.importFolder, "533946");
    b.paths.copyFolders[0] = c.copyFolder == "*" ? copy.string() + "/" : c.copyFolder;
    // The set-up puts back the same folder, so the run changes nothing but its counter.
    b.folderChosenInSetUp = b.paths.copyFolders[0];
    b.drives.driveExists = c.driveExists;
    b.prompter.QueueAnswer(c.answer);
    ImageCopySession session = b.Session();
    EXPECT_EQ(OfferImageCopy(session, 0), c.result) << c.label;
    EXPECT_EQ(b.prompter.Texts(), std::vector<std::string>{import_text::Fill(c.question, "東京")})
        << c.label;
    EXPECT_EQ(b.sheetNames.RowAt(0).working, c.working) << c.label;
    EXPECT_EQ(fs::exists(copy / "5339" / "533946.tif"), c.copied) << c.label;
    EXPECT_EQ(b.environmentRuns, c.environmentRuns) << c.label;
  }
}

TEST(OfferImageCopy, UnmarkedOrHiddenRowsOpenWithoutAQuestion) {
  OfferBench b("offer-none");
  b.sheetNames.PutRow(Row("533946", 1, 0, "a"));
  KANRI2KTN hidden = Row("533946", 0, 1, "b");
  // Both rows have the file name 533946, and the second must be stored beside the first, not in
  // its place, for index 1 to reach it.
  hidden.nameKey1 = 1;
  hidden.nameKey2 = 1;
  b.sheetNames.PutRow(hidden);
  ImageCopySession session = b.Session();
  EXPECT_TRUE(OfferImageCopy(session, 0));
  EXPECT_TRUE(OfferImageCopy(session, 1));
  // The list has two rows; an index past its end also returns true without a question.
  EXPECT_TRUE(OfferImageCopy(session, 99));
  EXPECT_TRUE(b.prompter.records().empty());
}

}  // namespace
}  // namespace velmor
