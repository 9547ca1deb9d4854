/*
 * Drives the real Qt dialog through its child widgets, found by object names made of a prefix and
 * a control id. Most tests build the dialog without showing it, click its buttons and read the
 * widgets back, while a ScriptedPrompter records the messages and documents it would have opened.
 * ShowSheetInformation blocks in a modal loop, so its test queues a callback that reads the open
 * dialog and closes it.
 */
#include "viewer/info/sheet_info_dialog.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "common/cp932.h"
#include "geodesy/dms_text.h"
#include "info_sample_sheets.h"
#include "platform/scripted_prompter.h"
#include "viewer/info/info_pictures.h"

namespace velmor {
namespace {

using test::Sjis;

// Returns a marker for a missing control, so that it cannot be mistaken for an edit that exists
// and is empty.
QString Edit(const QWidget& dialog, int id) {
  auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("edit%1").arg(id));
  return edit == nullptr ? QStringLiteral("<none>") : edit->text();
}

// Explanations are multi-line controls of another class, so Edit would not find them even though
// they share the "edit" prefix and numbering.
QString Explanation(const QWidget& dialog, int id) {
  auto* edit = dialog.findChild<QPlainTextEdit*>(QStringLiteral("edit%1").arg(id));
  return edit == nullptr ? QStringLiteral("<none>") : edit->toPlainText();
}

// True when the named child exists and is hidden; a missing child fails.
bool ChildHidden(const QWidget& dialog, const char* name) {
  auto* child = dialog.findChild<QWidget*>(name);
  if (child == nullptr) {
    ADD_FAILURE() << "no control " << name;
    return false;
  }
  // isHidden reports a child that was hidden explicitly, which works although the dialog is never
  // shown here; isVisible would be false for every child.
  return child->isHidden();
}

QString ChildText(const QWidget& dialog, const char* name) {
  auto* label = dialog.findChild<QLabel*>(name);
  return label == nullptr ? QStringLiteral("<none>") : label->text();
}

// Gives null when the dialog has no such radio, so callers assert on the result before using it.
QRadioButton* Radio(const QWidget& dialog, int id) {
  return dialog.findChild<QRadioButton*>(QStringLiteral("radio%1").arg(id));
}

TEST(SheetInfoDialogTest, NewFrameSheetShowsOuterFrameAndSwitchesToBasicDivision) {
  SheetState sheet = test::SampleSheet();
  sheet.frameType = 1;
  ScriptedPrompter prompter;
  SheetInfoDialog dialog(InfoDialogLogic(InfoDialogKind::kJyoho, sheet, test::SampleExplanations()),
                         "/prog/keiido.htm", prompter);
  ASSERT_NE(Radio(dialog, kRadioWorld), nullptr);
  ASSERT_NE(Radio(dialog, kRadioTokyo), nullptr);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("地形図情報の表示"));
  EXPECT_EQ(Edit(dialog, 271), QStringLiteral("NI5339"));
  EXPECT_EQ(Edit(dialog, 272), QStringLiteral("東京"));
  EXPECT_EQ(Edit(dialog, 273), QStringLiteral("とうきょう"));
  // 35°20′59.6″ is shown carried over into the next minute, which proves that the rounded text
  // reaches the widget.
  EXPECT_EQ(Edit(dialog, 283), QStringLiteral(" 35°21′ 0\""));
  EXPECT_EQ(Explanation(dialog, 292), QStringLiteral("説明:外図郭"));
  EXPECT_EQ(Radio(dialog, kRadioWorld)->text(), QStringLiteral("外図郭"));
  EXPECT_TRUE(Radio(dialog, kRadioWorld)->isChecked());
  EXPECT_TRUE(ChildHidden(dialog, "edit279"));
  EXPECT_TRUE(ChildHidden(dialog, "label279"));
  EXPECT_TRUE(ChildHidden(dialog, "button201"));
  EXPECT_FALSE(ChildHidden(dialog, "edit278"));
  EXPECT_EQ(ChildText(dialog, "label276"), QStringLiteral("測量年："));
  auto* group = dialog.findChild<QGroupBox*>("group1006");
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->title(), QStringLiteral("新図式2万5千分1地形図の区画について"));
  EXPECT_EQ(ChildText(dialog, "text341"), QStringLiteral("新図式\n区画"));
  EXPECT_EQ(ChildText(dialog, "text342"), QStringLiteral("説明:分図"));
  ASSERT_NE(dialog.findChild<FrameSketch*>("sketch"), nullptr);

  // click() sends the button's signals as a user would, so this covers the path from the radio
  // through the logic back to the edits.
  Radio(dialog, kRadioTokyo)->click();
  EXPECT_EQ(Explanation(dialog, 292), QStringLiteral("説明:基本区画"));
  EXPECT_TRUE(Radio(dialog, kRadioTokyo)->isChecked());
  // An accepted switch must not bring up a message.
  EXPECT_TRUE(prompter.records().empty());
  dialog.grab();  // paints the sketch
}

TEST(SheetInfoDialogTest, RefusalShowsTheMessageAndChecksTheWorldRadioAgain) {
  SheetState sheet = test::SampleSheet();
  sheet.worldRecord = 1;
  ScriptedPrompter prompter;
  SheetInfoDialog dialog(
      InfoDialogLogic(InfoDialogKind::kJyoho5, sheet, test::SampleExplanations()),
      "/prog/keiido.htm", prompter);
  ASSERT_NE(Radio(dialog, kRadioWorld), nullptr);
  ASSERT_NE(Radio(dialog, kRadioTokyo), nullptr);
  EXPECT_EQ(Explanation(dialog, 293), QStringLiteral("説明:管理ファイル"));
  EXPECT_TRUE(ChildHidden(dialog, "edit291"));
  EXPECT_EQ(Edit(dialog, 291), QStringLiteral("一般地形図"));
  // Qt checks the clicked radio by itself before the logic can refuse, so the dialog has to set
  // the check back to the world radio as well as show the message.
  Radio(dialog, kRadioTokyo)->click();
  ASSERT_EQ(prompter.Texts().size(), 1u);
  EXPECT_EQ(prompter.Texts()[0],
            "世界測地系対応の管理ファイルを使用しているため、\n\n日本測地系は、表示できません。");
  EXPECT_TRUE(Radio(dialog, kRadioWorld)->isChecked());

  auto* details = dialog.findChild<QPushButton*>("button201");
  ASSERT_NE(details, nullptr);
  details->click();
  // The prompter keeps one running list: record 0 is the refusal above and record 1 the page
  // opened by the details button.
  ASSERT_EQ(prompter.records().size(), 2u);
  EXPECT_EQ(prompter.records()[1].kind, ScriptedPrompter::Kind::kDocument);
  EXPECT_EQ(prompter.records()[1].text, "/prog/keiido.htm");
  // A page that no program can open is reported, as the help command does.
  prompter.SetOpenDocumentResult(false);
  details->click();
  // The second click adds two records, the attempt to open the page at index 2 and the failure
  // message at index 3.
  ASSERT_EQ(prompter.records().size(), 4u);
  EXPECT_EQ(prompter.records()[3].kind, ScriptedPrompter::Kind::kMessage);
  EXPECT_EQ(prompter.records()[3].text, "/prog/keiido.htm を開けません。");
}

TEST(SheetInfoDialogTest, InsetSheetDialogHasThreeRadiosAndAFramePicture) {
  SheetState sheet = test::SampleSheet();
  sheet.recordFileKind = 3;
  sheet.worldRecord = 1;
  ScriptedPrompter prompter;
  SheetInfoDialog dialog(
      InfoDialogLogic(InfoDialogKind::kJyoho20New, sheet, test::SampleExplanations()),
      "/prog/keiido.htm", prompter);
  ASSERT_NE(Radio(dialog, kRadioWorld), nullptr);
  ASSERT_NE(Radio(dialog, kRadioTokyo), nullptr);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("地勢図情報の表示"));
  ASSERT_NE(Radio(dialog, kRadioFrame), nullptr);
  EXPECT_EQ(Radio(dialog, kRadioFrame)->text(), QStringLiteral("地勢図図郭"));
  EXPECT_TRUE(Radio(dialog, kRadioFrame)->isEnabled());
  auto* picture = dialog.findChild<FrameImage*>("picture1026");
  ASSERT_NE(picture, nullptr);
  // The picture follows the chosen radio: mode 1 for the world division at the start, then mode 0
  // once the frame radio is clicked.
  EXPECT_EQ(picture->mode(), 1);
  Radio(dialog, kRadioFrame)->click();
  EXPECT_EQ(picture->mode(), 0);
  // In this dialog the NW latitude sits in edit 280, not 283 as in the twenty-five-thousand one,
  // and the frame radio shows the sheet's Tokyo texts.
  EXPECT_EQ(Edit(dialog, 280),
            QString::fromStdString(Cp932ToUtf8Lossy(RoundDmsMark(sheet.tokyoLatText[kCornerNw]))));
  // Rendering to a pixmap runs the paint code of the frame picture without a visible window.
  dialog.grab();
}

// Runs ShowSheetInformation and reports the caption and explanation of the
// dialog it opened.
struct ShownDialog {
  QString caption;
  QString subSheetText;
  bool hasFrameRadio = false;
};

ShownDialog ShowAndClose(const SheetState& sheet, const AppPaths& paths) {
  ShownDialog shown;
  // Has to be queued before ShowSheetInformation, which does not return until the dialog closes;
  // the timer fires inside the dialog's own event loop. Capturing shown by reference is fine
  // because this function is still running then.
  QTimer::singleShot(0, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    // With no modal dialog open the result keeps its empty defaults, and the caller's caption
    // check fails.
    if (modal == nullptr) return;
    shown.caption = modal->windowTitle();
    if (auto* text = modal->findChild<QLabel*>("text342")) shown.subSheetText = text->text();
    shown.hasFrameRadio = Radio(*modal, kRadioFrame) != nullptr;
    // Pressing the button ends the modal loop; without it the test would hang.
    if (auto* ok = modal->findChild<QPushButton*>("button1")) ok->click();
  });
  ScriptedPrompter prompter;
  ShowSheetInformation(sheet, paths.mapKind, paths, prompter, nullptr);
  return shown;
}

TEST(ShowSheetInformationTest, ChoosesTheDialogAndReadsVelmorIni) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("velmor_info_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "tbl");
  {
    // The inner scope closes the stream, so the text is on disk before the dialog reads it. Binary
    // mode keeps the CP932 bytes and line ends as written.
    std::ofstream ini(dir / "tbl" / "VELMOR.INI", std::ios::binary);
    ini << Sjis("[分図説明]\r\n地形図情報=分図について\r\n");
  }
  AppPaths paths;
  paths.programFolder = dir.string() + "/";
  paths.tableFolder = (dir / "tbl").string() + "/";
  SheetState sheet = test::SampleSheet();

  paths.mapKind = kMapKind25000;
  ShownDialog shown = ShowAndClose(sheet, paths);
  EXPECT_EQ(shown.caption, QStringLiteral("地形図情報の表示"));
  EXPECT_EQ(shown.subSheetText, QStringLiteral("分図について"));

  paths.mapKind = kMapKind200000;
  // Same map kind, two dialogs: record file 3 brings the one with a frame radio, record file 2
  // below the one without.
  sheet.recordFileKind = 3;
  shown = ShowAndClose(sheet, paths);
  EXPECT_EQ(shown.caption, QStringLiteral("地勢図情報の表示"));
  EXPECT_TRUE(shown.hasFrameRadio);

  sheet.recordFileKind = 2;
  shown = ShowAndClose(sheet, paths);
  EXPECT_FALSE(shown.hasFrameRadio);

  std::filesystem::remove_all(dir);
  // With the table folder gone the dialog must still open, with an empty explanation.
  paths.tableFolder = "/nonexistent-folder/";
  paths.mapKind = kMapKind50000;
  shown = ShowAndClose(sheet, paths);
  EXPECT_EQ(shown.subSheetText, QString());
}

}  // namespace
}  // namespace velmor
