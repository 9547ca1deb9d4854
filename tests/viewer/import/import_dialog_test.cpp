#include "viewer/import/import_progress_dialog.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QProgressBar>

#include "platform/scripted_prompter.h"
#include "tests/viewer/import/import_fixture.h"
#include "viewer/import/import_texts.h"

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
        [](std::string_view, std::string_view, double, double) { return CornerShifts{}; },
        [this](QWidget*) { ++environmentRuns; }};
  }
};

TEST(ImportProgressDialog, FailedImportEndsTheDialogWithItsMessage) {
  const fs::path folder = FreshFolder("dialog-missing");
  WriteCp932(folder / "kanri2kw_all.csv", FileOf(133, {NewFrameLine({"533946"})}));
  DialogBench b;
  ImportProgressDialog dialog(folder, b.Services());
  EXPECT_EQ(dialog.windowTitle().toStdString(), import_text::kCaption);
  EXPECT_EQ(dialog.statusLabel()->text().toStdString(), import_text::kStatusReading);
  EXPECT_EQ(dialog.exec(), QDialog::Rejected);
  EXPECT_EQ(b.prompter.Texts(),
            std::vector<std::string>{import_text::Fill(import_text::kFileMissing,
                                                       (folder / "kanri2kn_all.csv").string())});
  EXPECT_EQ(dialog.outcome().code, -1);
  EXPECT_EQ(b.catalogues.sheetNames.RowCount(), 0u);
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
  // Not copied: the sheets stay marked for the offer when they are opened.
  for (const KANRI2KTN& row : b.catalogues.sheetNames.Rows()) EXPECT_EQ(row.working, 1);
}

}  // namespace
}  // namespace velmor
