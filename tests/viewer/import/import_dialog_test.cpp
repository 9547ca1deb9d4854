#include "viewer/import/import_progress_dialog.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QProgressBar>

#include "platform/scripted_prompter.h"
#include "tests/viewer/import/import_fixture.h"
#include "viewer/import/import_entry.h"
#include "viewer/import/import_texts.h"
#include "viewer/model/selection_session.h"
#include "viewer/model/viewer_catalogues.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;
using import_test::FakeCopyDrives;
using import_test::FileOf;
using import_test::FreshFolder;
using import_test::NewFrameLine;
using import_test::ReadBytes;
using import_test::SampleRoot;
using import_test::WriteCp932;

struct DialogBench {
  AppPaths paths;
  ProgramCatalogues catalogues;
  CandidateList workArea;
  SheetState sheet;
  ScriptedPrompter prompter;
  FakeCopyDrives drives;
  int environmentRuns = 0;

  ImportServices Services() {
    return ImportServices{
        paths,
        catalogues,
        workArea,
        sheet,
        prompter,
        drives,
        [](std::string_view, std::string_view, GeoSeconds) { return CornerShifts{}; },
        [this](QWidget*) { ++environmentRuns; }};
  }
};

TEST(ImportProgressDialog, FailedImportEndsTheDialogWithItsMessage) {
  const fs::path folder = FreshFolder("dialog-missing");
  WriteCp932(folder / "kanri2kw_all.csv", FileOf(133, {NewFrameLine({"533946"})}));
  DialogBench b;
  // A sheet that an earlier import of the run left marked for its copy offer.
  KANRI2KTN marked;
  marked.fileName = "533945";
  marked.displayFlag = 1;
  marked.working = 1;
  b.catalogues.sheetNames.PutRow(marked);
  ImportProgressDialog dialog(folder, b.Services());
  EXPECT_EQ(dialog.windowTitle().toStdString(), import_text::kCaption);
  EXPECT_EQ(dialog.statusLabel()->text().toStdString(), import_text::kStatusReading);
  EXPECT_EQ(dialog.exec(), QDialog::Rejected);
  EXPECT_EQ(b.prompter.Texts(),
            std::vector<std::string>{import_text::Fill(import_text::kFileMissing,
                                                       (folder / "kanri2kn_all.csv").string())});
  EXPECT_EQ(dialog.outcome().code, -1);
  ASSERT_EQ(b.catalogues.sheetNames.RowCount(), 1u);
  EXPECT_EQ(b.catalogues.sheetNames.RowAt(0).working, 1);
}

TEST(ImportProgressDialog, NationwideSampleIsImportedAndItsImagesCopied) {
  ASSERT_FALSE(SampleRoot().empty());
  const fs::path folder = SampleRoot() / "data25000_all";
  const fs::path copy = FreshFolder("dialog-copy") / "maps";  // created on request
  DialogBench b;
  b.paths.copyFolders[0] = copy.string() + "/";
  b.prompter.QueueAnswer(true);  // copy the new images
  b.prompter.QueueAnswer(true);  // create the copy folder (asked by the copy worker)
  ImportProgressDialog dialog(folder, b.Services());
  ASSERT_EQ(dialog.exec(), QDialog::Accepted);
  EXPECT_EQ(b.sheet.worldRecord, 1);

  const std::vector<std::string> texts = b.prompter.Texts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].rfind("新しい地図画像ファイルのコピーを行いますか。\n\n", 0), 0u);
  EXPECT_EQ(texts[1], import_text::Fill(import_text::kCreateFolderQuestion, copy.string()));
  EXPECT_EQ(dialog.statusLabel()->text().toStdString(), import_text::kStatusCopying);
  EXPECT_EQ(dialog.bar()->value(), 100);

  ASSERT_EQ(b.catalogues.sheetNames.RowCount(), 6u);
  for (const KANRI2KTN& row : b.catalogues.sheetNames.Rows()) {
    const std::string region = row.fileName.substr(0, 4);
    const fs::path copied = copy / region / (row.fileName + ".tif");
    EXPECT_EQ(ReadBytes(copied), ReadBytes(folder / region / (row.fileName + ".tif")))
        << row.fileName;
    EXPECT_EQ(row.recordedFolder, (copy / region).string() + "/") << row.fileName;
    EXPECT_EQ(row.working, 0) << row.fileName;
  }
}

TEST(ImportProgressDialog, DecliningTheCopyEndsRightAfterTheImport) {
  ASSERT_FALSE(SampleRoot().empty());
  DialogBench b;
  b.prompter.QueueAnswer(false);  // no copy folder: do not choose one
  ImportProgressDialog dialog(SampleRoot() / "data25000_all", b.Services());
  ASSERT_EQ(dialog.exec(), QDialog::Accepted);
  EXPECT_EQ(b.prompter.Texts(),
            (std::vector<std::string>{std::string(import_text::kNoCopyFolderAfterImport),
                                      std::string(import_text::kNoCopyWithoutFolder)}));
  EXPECT_EQ(b.environmentRuns, 0);
  EXPECT_EQ(dialog.statusLabel()->text().toStdString(), import_text::kStatusRead);
  // Declined: the sheets are not offered again when they are opened.
  for (const KANRI2KTN& row : b.catalogues.sheetNames.Rows()) EXPECT_EQ(row.working, 0);
}

// Runs `hook` when a question starting with `start` is asked.
class HookedPrompter : public ScriptedPrompter {
 public:
  std::string start;
  std::function<void()> hook;
  bool AskYesNo(std::string_view text, MessageIcon icon, std::string_view caption) override {
    if (hook && text.substr(0, start.size()) == start) hook();
    return ScriptedPrompter::AskYesNo(text, icon, caption);
  }
};

// A shutdown (which writes the basic management files) that comes while the
// copy worker waits for the answer to its question: the copy stops first, so
// the files written hold the catalogue as it stays.
TEST(ImportProgressDialog, AShutdownDuringTheCopyWritesOnlyOnceTheCopyHasStopped) {
  ASSERT_FALSE(SampleRoot().empty());
  const fs::path work = FreshFolder("dialog-shutdown");
  const fs::path program = work / "program";
  const fs::path copy = work / "maps";  // missing: the copy worker asks to create it
  fs::create_directories(program);
  AppPaths paths;
  paths.programFolder = program.string() + "/";
  paths.copyFolders[0] = copy.string() + "/";
  ViewerCatalogues catalogues;
  SheetState sheet;
  SelectionMemory memory;
  HookedPrompter prompter;
  SetupSession session{paths, catalogues, sheet, memory, prompter, {}};
  prompter.QueueAnswer(true);  // copy the new images
  prompter.QueueAnswer(true);  // create the copy folder
  prompter.start = "地図画像コピー先フォルダ\n";
  int writes = 0;
  prompter.hook = [&] {
    ++writes;
    EXPECT_TRUE(catalogues.WriteBasicFiles(paths).empty());
  };

  EXPECT_FALSE(RunImportDialog(SampleRoot() / "data25000_all", session, nullptr));
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(prompter.Texts().size(), 2u);  // no message once the copy was stopped
  EXPECT_FALSE(fs::exists(copy));
  // The rows kept the images' folders of the import, and so did the file.
  const std::string written = ReadBytes(program / "kanri2ktn.csv");
  ASSERT_EQ(catalogues.program().sheetNames.RowCount(), 6u);
  for (const KANRI2KTN& row : catalogues.program().sheetNames.Rows()) {
    EXPECT_EQ(row.recordedFolder.rfind((SampleRoot() / "data25000_all").string(), 0), 0u)
        << row.recordedFolder;
    EXPECT_NE(written.find(row.recordedFolder), std::string::npos) << row.fileName;
  }
}

}  // namespace
}  // namespace velmor
