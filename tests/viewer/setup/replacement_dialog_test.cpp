/*
 * Checks the Qt side of replacing management files: captions, enabled states and what button
 * clicks do to the shared paths. The dialogs are never run with exec; the tests click buttons
 * directly and then read result() or the paths. File choices come from the scripted prompter, so a
 * path must be queued before the choose button is clicked. Callbacks passed to the constructors
 * stand in for the nested dialogs and count or record their calls.
 */
#include "viewer/setup/replacement_dialog.h"

#include <gtest/gtest.h>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "tests/viewer/setup/setup_fixture.h"
#include "viewer/setup/data_setup_dialog.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;
using testing::ScratchFolder;
using testing::SetupRecords;

std::string Text(const QString& text) { return text.toStdString(); }

TEST(ReplacementDialog, ShowsItsControlsAndTakesAChosenFile) {
  ScratchFolder scratch;
  SetupRecords r;
  r.paths.dataFolders = {"/d25/", "/d50/", "/d200/"};
  // A path from before the dialog opened; cancelling has to leave exactly this value behind.
  r.paths.replacement[0].tokyo = "/before/kanri.csv";
  // The store button is enabled for the 25000 kind when an import function is set, so one that
  // just succeeds is enough here.
  r.session.runImport = [](const fs::path&) { return true; };
  int explained = 0;
  ReplacementDialog dialog(r.session, kMapKind25000, nullptr, [&] {
    ++explained;
    return true;
  });
  EXPECT_EQ(Text(dialog.windowTitle()), "差し替えファイルの指定");
  EXPECT_EQ(Text(dialog.group()->title()), "[ルセナ 25000（地図画像）］の差し替えファイルの指定");
  EXPECT_EQ(Text(dialog.storeButton()->text()),
            "指定した管理ファイルをVELMOR４に保存(または差し替え)");
  EXPECT_EQ(Text(dialog.temporaryButton()->text()), "一時的に指定した管理ファイルに切り替えて使用");
  EXPECT_TRUE(dialog.storeButton()->isEnabled());
  EXPECT_TRUE(dialog.storeButton()->isChecked());
  EXPECT_EQ(Text(dialog.chooseButton()->text()), "管理ファイルの指定");
  EXPECT_EQ(Text(dialog.clearButton()->text()), "クリア");
  EXPECT_EQ(Text(dialog.cancelButton()->text()), "キャンセル");
  EXPECT_TRUE(dialog.folderEdit()->isReadOnly());
  EXPECT_EQ(Text(dialog.folderEdit()->text()), "/d25/");
  EXPECT_FALSE(dialog.okButton()->isEnabled());

  // Nine separators together with the KANRI2KT name make this a sheet-name file, so the choice
  // lands in sheetNames and not in tokyo.
  const fs::path file = scratch.WriteHeader("rep/KANRI2KT.CSV", 9);
  r.prompter.QueuePath(file);
  dialog.chooseButton()->click();
  EXPECT_EQ(explained, 1);
  EXPECT_EQ(Text(dialog.folderEdit()->text()), file.parent_path().string() + "/");
  EXPECT_TRUE(dialog.okButton()->isEnabled());
  EXPECT_EQ(r.paths.replacement[0].sheetNames, file);

  dialog.cancelButton()->click();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_TRUE(r.paths.replacement[0].sheetNames.empty());
  EXPECT_EQ(r.paths.replacement[0].tokyo, "/before/kanri.csv");
}

TEST(ReplacementDialog, OtherKindsAndAMissingImportOnlySwitchTemporarily) {
  for (const int kind : {kMapKind25000, kMapKind50000, kMapKind200000}) {
    SetupRecords r;
    // The 25000 kind lacks the import and the other kinds have it, so each pass has a single
    // reason for the disabled store button.
    if (kind != kMapKind25000) r.session.runImport = [](const fs::path&) { return true; };
    ReplacementDialog dialog(r.session, kind, nullptr, [] { return true; });
    EXPECT_FALSE(dialog.storeButton()->isEnabled());
    EXPECT_TRUE(dialog.temporaryButton()->isChecked());
  }
}

TEST(ReplacementNoticeDialog, ShowsTheNoticeWithItsTwoButtons) {
  ReplacementNoticeDialog notice;
  EXPECT_EQ(Text(notice.windowTitle()), "管理ファイルの差し替えについて");
  EXPECT_EQ(Text(notice.text()->text()), std::string(kReplacementNotice));
  EXPECT_EQ(Text(notice.chooseButton()->text()), "ファイル選択");
  EXPECT_EQ(Text(notice.closeButton()->text()), "閉じる");
  notice.closeButton()->click();
  EXPECT_EQ(notice.result(), QDialog::Rejected);
}

TEST(DataSetupDialog, TheReplacementButtonOpensTheDialogOfTheCheckedKind) {
  SetupRecords r;
  r.paths.mapKind = kMapKindNone;
  std::vector<int> opened;
  DataSetupDialog dialog(
      r.session, nullptr, [](int) { return true; },
      [&](int kind) {
        // Records the kind and returns false, as if the opened dialog had been cancelled.
        opened.push_back(kind);
        return false;
      });
  EXPECT_EQ(Text(dialog.replacementButton()->text()), "差し替え");
  dialog.replacementButton()->click();
  // With no kind checked the click ends in a message and the callback is not reached.
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(r.prompter.Texts(),
            std::vector<std::string>{"対象とする「ルセナ」の種類を指定してください。"});
  dialog.kindButton(2)->setChecked(true);
  dialog.replacementButton()->click();
  EXPECT_EQ(opened, std::vector<int>{2});
}

}  // namespace
}  // namespace velmor
