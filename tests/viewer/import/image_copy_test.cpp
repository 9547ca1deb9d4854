/*
 * Checks the copying of map images at three levels: one file, one sheet's row with its questions,
 * retries and records, and a list of rows with progress. The bench supplies a source folder with
 * one image, an empty copy folder and a marked row. A job made from it works on the bench's own
 * list and prompter, so each test compares the files, the row and the texts shown after the call.
 * A failed copy must leave the row pointing at the source folder.
 */
#include "viewer/import/image_copy.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "platform/scripted_prompter.h"
#include "tests/support/file_faults.h"
#include "tests/viewer/import/import_fixture.h"
#include "viewer/import/import_texts.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;
using import_test::FakeCopyDrives;
using import_test::FreshFolder;
using import_test::ReadBytes;
using import_test::WriteBytes;
using import_test::WriteImage;

// The four results are told apart here: copied, the same file already there, another file there,
// and failed.
TEST(CopyFileNoOverwrite, CopiesKeepsTheDateAndNeverReplaces) {
  const fs::path folder = FreshFolder("copy-file");
  const fs::path from = folder / "a.tif";
  WriteBytes(from, "image bytes");
  // A date 400 days back cannot be mistaken for the time of the copy, so the check below proves
  // that the date was carried over.
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24 * 400);
  fs::last_write_time(from, old);

  const fs::path to = folder / "out" / "a.tif";
  // The folder is made here because the copy does not make it: the last call below, into a folder
  // that does not exist, has to fail.
  fs::create_directories(to.parent_path());
  EXPECT_EQ(CopyFileNoOverwrite(from, to), FileCopyResult::kCopied);
  EXPECT_EQ(ReadBytes(to), "image bytes");
  EXPECT_EQ(fs::last_write_time(to), old);
  EXPECT_EQ(CopyFileNoOverwrite(from, to), FileCopyResult::kAlreadyThere);

  const fs::path other = folder / "out" / "b.tif";
  // This file differs from a.tif in bytes, in length (13 against 11) and in date, so the test does
  // not show which of them decides.
  WriteBytes(other, "another image");
  EXPECT_EQ(CopyFileNoOverwrite(from, other), FileCopyResult::kOtherFileThere);
  EXPECT_EQ(ReadBytes(other), "another image");

  EXPECT_EQ(CopyFileNoOverwrite(folder / "missing.tif", folder / "out" / "c.tif"),
            FileCopyResult::kFailed);
  EXPECT_EQ(CopyFileNoOverwrite(from, folder / "no-such-folder" / "a.tif"),
            FileCopyResult::kFailed);
  // Nothing but the copies is left behind.
  std::size_t files = 0;
  // Only a.tif and b.tif may remain; the failed copy to c.tif must leave neither a partial nor a
  // temporary file.
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder / "out")) ++files;
  EXPECT_EQ(files, 2u);
}

// A sheet-name list with one marked row whose image lies in `source`/5339.
struct CopyBench {
  // The row starts with the source folder, a note and a mark, the three fields that a successful
  // copy changes.
  explicit CopyBench(const std::string& name)
      : source(FreshFolder(name + "-source")), copyFolder(FreshFolder(name + "-copy")) {
    WriteImage(source, "533946", "the image");
    KANRI2KTN row;
    row.frameType = 1;
    row.fileName = "533946";
    row.displayFlag = 1;
    row.name = "tokyo";
    row.recordedFolder = (source / "5339").string() + "/";
    row.recordedNote = "DISC";
    row.working = 1;
    sheetNames.PutRow(row);
  }
  // The copier is left at its default; tests that need failures replace it on the returned job
  // before the call.
  CopyJob Job() { return CopyJob{copyFolder.string() + "/", sheetNames, drives, prompter}; }
  const KANRI2KTN& Row() const { return sheetNames.RowAt(0); }
  fs::path Destination() const { return copyFolder / "5339" / "533946.tif"; }

  fs::path source;
  fs::path copyFolder;
  CKanri2ktn sheetNames;
  FakeCopyDrives drives;
  ScriptedPrompter prompter;
};

TEST(CopySheetImage, CopiesIntoTheFolderOfTheSameNameAndRecordsIt) {
  CopyBench b("copy-sheet");
  CopyJob job = b.Job();
  std::atomic<std::int32_t> slot{0};
  // The slot is optional, as the calls without it show. It ends at 1 once the row is dealt with,
  // whether or not the copy succeeded.
  EXPECT_TRUE(CopySheetImage(job, 0, &slot));
  EXPECT_TRUE(b.prompter.records().empty());
  EXPECT_EQ(ReadBytes(b.Destination()), "the image");
  EXPECT_EQ(b.Row().recordedFolder, (b.copyFolder / "5339").string() + "/");
  EXPECT_TRUE(b.Row().recordedNote.empty());
  EXPECT_EQ(b.Row().working, 0);
  EXPECT_EQ(slot, 1);
}

// A failed copy still returns true, as the other rows can go on. The mark is cleared too, so the
// row is not offered again, while its folder and note stay as they were.
TEST(CopySheetImage, AnotherImageAtTheDestinationIsKept) {
  CopyBench b("copy-kept");
  WriteBytes(b.Destination(), "older image");
  CopyJob job = b.Job();
  EXPECT_TRUE(CopySheetImage(job, 0));
  EXPECT_EQ(ReadBytes(b.Destination()), "older image");
  EXPECT_EQ(b.prompter.Texts(), std::vector<std::string>{std::string(import_text::kCopyFailed)});
  EXPECT_EQ(b.Row().recordedFolder, (b.source / "5339").string() + "/");
  EXPECT_EQ(b.Row().recordedNote, "DISC");
  EXPECT_EQ(b.Row().working, 0);
}

// Refusing the folder is the one case here that returns false. The row then keeps its mark, since
// its image was never tried.
TEST(CopySheetImage, MissingCopyFolderIsCreatedOnYesAndStopsTheCopyOnNo) {
  for (const bool create : {true, false}) {
    CopyBench b(create ? "copy-create" : "copy-abort");
    // Two levels are missing, new and maps, so creating only the last one would not be enough.
    const fs::path missing = b.copyFolder / "new" / "maps";
    CopyJob job{missing.string() + "/", b.sheetNames, b.drives, b.prompter};
    b.prompter.QueueAnswer(create);
    EXPECT_EQ(CopySheetImage(job, 0), create);
    std::vector<std::string> texts{
        import_text::Fill(import_text::kCreateFolderQuestion, missing.string())};
    if (!create) texts.emplace_back(import_text::kCopyAborted);
    EXPECT_EQ(b.prompter.Texts(), texts);
    EXPECT_EQ(fs::exists(missing / "5339" / "533946.tif"), create);
    EXPECT_EQ(b.Row().working, create ? 0 : 1);
  }
}

TEST(CopySheetImage, GivesUpAfterElevenAttempts) {
  CopyBench b("copy-retries");
  int attempts = 0;
  CopyJob job = b.Job();
  // Fails without touching a file, so the count shows the retry rule alone. The message appears
  // once after the last attempt, not once for each.
  job.copier = [&](const fs::path&, const fs::path&) {
    ++attempts;
    return FileCopyResult::kFailed;
  };
  EXPECT_TRUE(CopySheetImage(job, 0));
  EXPECT_EQ(attempts, kCopyAttempts);
  // The literal is checked beside the constant, so a change of kCopyAttempts alone fails the test.
  EXPECT_EQ(attempts, 11);
  EXPECT_EQ(b.prompter.Texts(), std::vector<std::string>{std::string(import_text::kCopyFailed)});
  EXPECT_EQ(b.Row().recordedFolder, (b.source / "5339").string() + "/");
}

TEST(CopySheetImage, UnwritableDestinationFails) {
  // A file where the destination folder should be: no copy can succeed there,
  // whoever runs the test.
  CopyBench b("copy-unwritable");
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // copy starts.
  std::ofstream(b.copyFolder / "5339") << "not a folder";
  CopyJob job = b.Job();
  EXPECT_TRUE(CopySheetImage(job, 0));
  EXPECT_EQ(b.prompter.Texts(), std::vector<std::string>{std::string(import_text::kCopyFailed)});
  EXPECT_TRUE(fs::is_regular_file(b.copyFolder / "5339"));
  EXPECT_EQ(b.Row().recordedFolder, (b.source / "5339").string() + "/");
}

// Every write, fsync, rename and close of the copy fails once in turn: with
// one attempt the image is whole at the destination and recorded, or absent
// with the copy message shown and the row unchanged; no temporary file stays.
TEST(CopySheetImage, InjectedFaultsLeaveTheImageWholeOrAbsent) {
  const int faulted = velmor::testing::ForEachFileFault(
      [](FileStep step, int nth, const velmor::testing::ScopedFileFault& fault) {
        SCOPED_TRACE(std::string(velmor::testing::FileStepName(step)) + " #" + std::to_string(nth));
        CopyBench b("copy-fault");
        CopyJob job = b.Job();
        std::atomic<std::int32_t> slot{0};
        int made = 0;
        // A fault fires only once, so a second real attempt would succeed and hide what the first
        // left behind. Only call 1 copies; calls 2 to 11 just report failure.
        job.copier = [&made](const fs::path& from, const fs::path& to) {
          return made++ == 0 ? CopyFileNoOverwrite(from, to) : FileCopyResult::kFailed;
        };
        EXPECT_TRUE(CopySheetImage(job, 0, &slot));
        std::size_t files = 0;
        // The iterator throws if 5339 does not exist, so this also relies on the folder being
        // created before the copier is called.
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(b.copyFolder / "5339")) {
          ++files;
        }
        // The image may be present although the fault fired, for example when it struck after the
        // rename; then it must be whole and alone.
        if (fs::exists(b.Destination())) {
          EXPECT_EQ(ReadBytes(b.Destination()), "the image");
          EXPECT_EQ(files, 1u);
        } else {
          EXPECT_TRUE(fault.fired());
          EXPECT_EQ(files, 0u) << "a temporary file is left";
          EXPECT_EQ(b.prompter.Texts(),
                    std::vector<std::string>{std::string(import_text::kCopyFailed)});
          EXPECT_EQ(b.Row().recordedFolder, (b.source / "5339").string() + "/");
        }
        EXPECT_EQ(slot, 1);
      });
  // Guards against a loop that injects no faults and so proves nothing.
  EXPECT_GE(faulted, 4);
}

TEST(CopySheetImage, RowTextsNeverLeadOutOfTheFolders) {
  for (const auto& [fileName, folder] :
       std::vector<std::pair<std::string, std::string>>{{"../533946", ""}, {"533946", "/x/../"}}) {
    CopyBench b("copy-unsafe");
    KANRI2KTN row = b.Row();
    // An empty text in the case keeps the bench's value, so each case spoils one field: first the
    // file name, then the recorded folder.
    if (!fileName.empty()) row.fileName = fileName;
    if (!folder.empty()) row.recordedFolder = folder;
    // The row was copied above because Row() refers into the list that is emptied here.
    b.sheetNames.Clear();
    b.sheetNames.PutRow(row);
    CopyJob job = b.Job();
    EXPECT_TRUE(CopySheetImage(job, 0));
    EXPECT_EQ(b.prompter.Texts(), std::vector<std::string>{std::string(import_text::kCopyFailed)});
    // Refused before anything is created: not even the subfolder 5339 may appear.
    EXPECT_TRUE(fs::is_empty(b.copyFolder));
  }
}

// Whoever waits on the progress looks for all rows processed, so a stopped run must reach that
// state too. The position tells the two ends apart: 0 after the stop, 2 after the full run.
TEST(RunImageCopy, StoppingMarksEveryRowProcessed) {
  CopyBench b("copy-list");
  KANRI2KTN second = b.Row();
  second.fileName = "533947";
  b.sheetNames.PutRow(second);
  WriteImage(b.source, "533947");
  CopyProgress progress(2);
  // The copy folder is missing and no answer is queued for the question about it, so the run stops
  // at the first row and the second is never asked about.
  CopyJob job{(b.copyFolder / "missing").string() + "/", b.sheetNames, b.drives, b.prompter};
  RunImageCopy(job, {0, 1}, progress);
  EXPECT_TRUE(progress.AllProcessed());
  EXPECT_EQ(progress.position, 0);
  EXPECT_EQ(b.prompter.Texts().size(), 2u);  // the folder question, then the stop

  // A new progress object and the existing copy folder; the same two rows now go through, which
  // shows that the stop did not spoil the list.
  CopyProgress all(2);
  CopyJob usable = b.Job();
  RunImageCopy(usable, {0, 1}, all);
  EXPECT_TRUE(all.AllProcessed());
  EXPECT_EQ(all.position, 2);
  EXPECT_TRUE(fs::exists(b.copyFolder / "5339" / "533947.tif"));
}

}  // namespace
}  // namespace velmor
