/*
 * Drives the setup dialogs through their own buttons and checks both what they show and what they
 * leave in the records behind them. Where a dialog edits folders, a SetupRecords supplies the
 * session, and changes show up in r.paths while the dialog is still open, so leaving it without OK
 * has to put the old values back. A path queued in r.prompter takes the place of a file dialog's
 * answer and must be queued before the click that asks for it. The network warning blocks in its
 * own event loop, so its answer is scheduled before the call.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "tests/viewer/setup/setup_fixture.h"
#include "viewer/setup/data_setup_dialog.h"
#include "viewer/setup/environment_dialog.h"
#include "viewer/setup/network_warning_dialog.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;
using testing::ScratchFolder;
using testing::SetupRecords;

std::string Text(const QString& text) { return text.toStdString(); }

TEST(DataSetupDialog, ShowsTheKindAndFoldersAndSetsAChosenFolder) {
  ScratchFolder scratch;
  SetupRecords r;
  r.paths.mapKind = kMapKind50000;
  r.paths.dataFolders = {"/a/", "/b/", "/c/"};
  std::vector<int> explained;
  bool goOn = false;
  // The callback's result decides whether a folder change goes on. It reads goOn by reference, so
  // one dialog can be tested first with a refusal and then with consent.
  DataSetupDialog dialog(r.session, nullptr, [&](int kind) {
    explained.push_back(kind);
    return goOn;
  });
  EXPECT_EQ(Text(dialog.windowTitle()), "地図の種類");
  // Buttons and edits are numbered from 1 but dataFolders from 0, so folderEdit(1) shows
  // dataFolders[0].
  EXPECT_TRUE(dialog.kindButton(2)->isChecked());
  EXPECT_EQ(Text(dialog.kindButton(3)->text()), "「ルセナ 200000（地図画像）」");
  EXPECT_EQ(Text(dialog.folderEdit(1)->text()), "/a/");
  EXPECT_TRUE(dialog.folderEdit(1)->isReadOnly());
  EXPECT_EQ(Text(dialog.changeButton(3)->text()), "読込み先の変更");
  EXPECT_TRUE(dialog.replacementButton()->isEnabled());

  dialog.changeButton(1)->click();  // explanation closed: no file dialog
  EXPECT_TRUE(r.prompter.records().empty());

  goOn = true;
  // The prompter answers with a file, and the dialog is expected to keep only its folder, ending
  // in "/". The pick also moves the checked kind from 2 to 1.
  r.prompter.QueuePath(scratch.WriteHeader("disc/kanri2kw.csv", 132));
  dialog.changeButton(1)->click();
  // Two entries, because the refused click ran the callback as well.
  EXPECT_EQ(explained, (std::vector<int>{1, 1}));
  const std::string folder = (scratch.path() / "disc").string() + "/";
  EXPECT_EQ(Text(dialog.folderEdit(1)->text()), folder);
  EXPECT_TRUE(dialog.kindButton(1)->isChecked());
  // The record changes before OK is pressed, which is why Cancel below has real work to undo.
  EXPECT_EQ(r.paths.dataFolders[0], folder);

  dialog.cancelButton()->click();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(r.paths.dataFolders[0], "/a/");
  EXPECT_EQ(r.paths.mapKind, kMapKind50000);
}

TEST(DataSetupDialog, OkWithoutAKindStaysOpen) {
  SetupRecords r;
  r.paths.mapKind = kMapKindNone;
  DataSetupDialog dialog(r.session, nullptr, [](int) { return true; });
  for (int kind = 1; kind <= 3; ++kind) EXPECT_FALSE(dialog.kindButton(kind)->isChecked());
  // The dialog must be shown first; a dialog never shown is not visible either, so the check after
  // the click would prove nothing.
  dialog.show();
  dialog.okButton()->click();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(r.prompter.Texts(), std::vector<std::string>{"利用する地図画像を指定してください。"});
}

TEST(FolderChangeNoticeDialog, ShowsTheKindsTextAndItsDetails) {
  ScriptedPrompter prompter;
  FolderChangeNoticeDialog notice(2, prompter);
  EXPECT_EQ(Text(notice.windowTitle()), "読み込み先の変更について");
  EXPECT_EQ(Text(notice.text()->text()), std::string(FolderChangeExplanation(2)));
  notice.detailsButton()->click();
  ASSERT_EQ(prompter.Texts().size(), 1u);
  // Searching backwards from position 0 can match only at the start, so a result of 0 means the
  // message begins with this text.
  EXPECT_EQ(prompter.Texts()[0].rfind("※「KANRI2KT.CSV」または「KANRI2KTN.CSV」を指定した場合", 0),
            0u);
}

TEST(EnvironmentDialog, OnlyThe25000RowIsEnabledAndCancelRestores) {
  SetupRecords r;
  r.paths.copyFolders = {"/copy/", "/c2/", ""};
  EnvironmentDialog dialog(r.session);
  EXPECT_EQ(Text(dialog.windowTitle()), "環境設定");
  EXPECT_TRUE(dialog.chooseButton(1)->isEnabled());
  EXPECT_FALSE(dialog.chooseButton(2)->isEnabled());
  EXPECT_FALSE(dialog.chooseButton(3)->isEnabled());
  EXPECT_EQ(Text(dialog.folderEdit(2)->text()), "/c2/");
  // The title is reached through the edit's parent, so the edit has to stay a direct child of its
  // group box.
  auto* box = qobject_cast<QGroupBox*>(dialog.folderEdit(1)->parentWidget());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(Text(box->title()), "ルセナ 25000 の地図画像ファイルコピー先フォルダ");
  EXPECT_EQ(Text(dialog.chooseButton(1)->text()), "フォルダの指定");

  // Queued without a final slash; the edit and the record must both end up with one.
  r.prompter.QueuePath("/media/new");
  dialog.chooseButton(1)->click();
  EXPECT_EQ(Text(dialog.folderEdit(1)->text()), "/media/new/");
  EXPECT_EQ(r.paths.copyFolders[0], "/media/new/");
  dialog.reject();
  EXPECT_EQ(r.paths.copyFolders[0], "/copy/");
}

// Answers the next modal network warning: ticks the box when asked, then
// presses はい or いいえ.
void AnswerWarning(bool yes, bool tick) {
  // A zero timer fires once an event loop runs, here the one the modal dialog starts. This
  // function has returned by then, so the lambda holds copies of its arguments.
  QTimer::singleShot(0, [yes, tick] {
    auto* dialog = qobject_cast<NetworkWarningDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->dontShowAgain()->isChecked());
    if (tick) dialog->dontShowAgain()->setChecked(true);
    (yes ? dialog->yesButton() : dialog->noButton())->click();
  });
}

TEST(NetworkWarningDialog, StoresTheCheckBoxWhateverTheAnswer) {
  {
    NetworkWarningDialog dialog;
    EXPECT_EQ(Text(dialog.windowTitle()), "ルセナ（地図画像）表示ソフト Ver.4.2");
    EXPECT_EQ(Text(dialog.dontShowAgain()->text()), "次回からこのメッセージを表示しない。");
    std::vector<std::string> lines;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) lines.push_back(Text(label->text()));
    // The whole list is compared, so an extra label or another child order fails too.
    EXPECT_EQ(lines, (std::vector<std::string>{"データパスがネットワーク上に指定されています。",
                                               "続行すると時間がかかる可能性があります。",
                                               "続行してよろしいですか？"}));
  }
  bool suppressed = false;
  // The two rounds cross answer and tick: yes without a tick leaves suppressed false, no with a
  // tick sets it, so the stored value cannot come from the answer.
  AnswerWarning(true, false);
  EXPECT_TRUE(RunNetworkWarningDialog(suppressed, nullptr));
  EXPECT_FALSE(suppressed);
  AnswerWarning(false, true);
  EXPECT_FALSE(RunNetworkWarningDialog(suppressed, nullptr));
  EXPECT_TRUE(suppressed);
}

}  // namespace
}  // namespace velmor
