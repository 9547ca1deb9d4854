// The converter's dialogs in the offscreen platform, with ScriptedPrompter in
// place of message boxes and file dialogs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "converter/ui/converter_dialog.h"
#include "converter/ui/replacement_dialog.h"
#include "converter/ui/result_dialog.h"
#include "converter_fixtures.h"
#include "platform/scripted_prompter.h"

namespace velmor {
namespace {

using namespace converter_testing;

// Clicks through the converter, result and replacement dialogs and checks what each leaves behind.
// Widgets are found by object name, and effects are read from widget texts, from the shared
// ConverterState or from the prompter's records. The state has to be filled before a dialog is
// built over it, and paths must be queued before the click that consumes them.
template <typename T>
T* Child(QWidget& parent, const char* name) {
  T* child = parent.findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(child, nullptr) << name;
  return child;
}

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state_.programFolder = folder_.path();
    state_.tableFolder = folder_ / "tbl";
    state_.outputFolder = folder_.path();
    // Indexed by kind, not by target number: target 1 reads d25, target 2 d50 and target 4 d200.
    state_.sourceFolders = {folder_ / "d25", folder_ / "d50", folder_ / "d200"};
    state_.outputFile = folder_ / "newkanri.csv";
    // Runs last because it derives the source file from the folders set above.
    SelectTarget(state_, 1);
  }

  TempFolder folder_;
  ConverterState state_;
  ScriptedPrompter prompter_;
  ParameterFileCache cache_;
};

TEST_F(DialogTest, ControlsCarryTheirTexts) {
  ConverterDialog dialog(state_, prompter_, cache_);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("管理ファイル変換ソフト"));
  EXPECT_EQ(Child<QPushButton>(dialog, "button1013")->text(), QStringLiteral("変換実行"));
  EXPECT_EQ(Child<QPushButton>(dialog, "button1")->text(), QStringLiteral("終了"));
  EXPECT_EQ(Child<QPushButton>(dialog, "button1016")->text(),
            QStringLiteral("ルセナの利用\nについて"));
  EXPECT_EQ(Child<QRadioButton>(dialog, "radio1001")->text(),
            QStringLiteral("「ルセナ25000(地図画像)」：(KANRI.CSV)"));
  EXPECT_TRUE(Child<QRadioButton>(dialog, "radio1001")->isChecked());
  EXPECT_TRUE(Child<QLineEdit>(dialog, "edit1051")->isReadOnly());
  bool aboutItem = false;
  for (QAction* action : dialog.actions()) {
    // The |= keeps an earlier match when later actions have other texts.
    aboutItem |= action->text() == QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報(tulk) (&A)...");
  }
  EXPECT_TRUE(aboutItem);
}

// Targets 1 and 2 share the output name newkanri.csv, so the test goes to target 4 first;
// otherwise the switch to target 2 would show no change in that field.
TEST_F(DialogTest, RadioButtonsSwitchTheOutputName) {
  ConverterDialog dialog(state_, prompter_, cache_);
  auto* output = Child<QLineEdit>(dialog, "edit1052");
  auto* source = Child<QLineEdit>(dialog, "edit1051");
  Child<QRadioButton>(dialog, "radio1004")->click();
  EXPECT_EQ(output->text().toStdString(), (folder_ / "newkanridat.csv").string());
  EXPECT_EQ(source->text().toStdString(), (folder_ / "d200" / "kanridat.csv").string());
  Child<QRadioButton>(dialog, "radio1002")->click();
  EXPECT_EQ(output->text().toStdString(), (folder_ / "newkanri.csv").string());
  EXPECT_EQ(source->text().toStdString(), (folder_ / "d50" / "kanri.csv").string());
  EXPECT_EQ(state_.target, 2);
}

TEST_F(DialogTest, ConvertButtonRunsTheChecksAndShowsTheResult) {
  // SetUp has already selected a target, so the source must be emptied to reach the first check.
  state_.sourceFile.clear();
  {
    ConverterDialog dialog(state_, prompter_, cache_);
    Child<QPushButton>(dialog, "button1013")->click();
    EXPECT_EQ(prompter_.Texts(), std::vector<std::string>{"変換元ファイルの指定がありません。"});
  }
  WriteText(folder_, "d25/kanri.csv", KanriFile(1, {RecordLine(1, "533945", kTokyoSheet)}));
  SelectTarget(state_, 1);
  ConverterDialog dialog(state_, prompter_, cache_);
  QStringList shown;
  // Queued before the click because the click blocks while the result dialog is modal. The timer
  // fires inside that dialog's event loop, copies the lines and closes it, which lets click()
  // return.
  QTimer::singleShot(0, [&shown] {
    if (auto* result = qobject_cast<ResultDialog*>(QApplication::activeModalWidget())) {
      for (int i = 0; i < result->lines()->count(); ++i) shown << result->lines()->item(i)->text();
      result->accept();
    }
  });
  Child<QPushButton>(dialog, "button1013")->click();
  // One heading plus one line for the single record. No parameter file was written to tbl, yet the
  // sheet is still listed.
  ASSERT_EQ(shown.size(), 2);
  EXPECT_EQ(shown[0], QStringLiteral("変換パラメータの読み込み先"));
  EXPECT_TRUE(shown[1].startsWith(QStringLiteral("533945:東京")));
}

TEST_F(DialogTest, ResultDialogNamesTheTargetAndTheFile) {
  const auto file =
      WriteText(folder_, "r.TXT", "変換パラメータの読み込み先\n  5339:x          a\n");
  ResultDialog dialog(4, file);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("変換結果"));
  EXPECT_EQ(
      Child<QLabel>(dialog, "text1021")->text(),
      QStringLiteral("「ルセナ200000(地図画像)」全国用管理ファイルの変換処理が終了しました。"));
  EXPECT_EQ(Child<QLabel>(dialog, "text1023")->text().toStdString(), "    " + file.string());
  // Two text lines give two entries; the final line feed adds no empty third.
  EXPECT_EQ(dialog.lines()->count(), 2);
}

TEST_F(DialogTest, ReplacementDialogCancelRestoresAndOkKeepsTheSwitch) {
  const auto prm = WriteText(folder_, "p.prm", "h\nh\n533945,1,2,3,4,5,6,7,8\n");
  {
    ReplacementDialog dialog(state_, prompter_);
    EXPECT_TRUE(Child<QRadioButton>(dialog, "radio1001")->isChecked());
    // In this dialog button1013 opens the file choice, so the path has to be waiting before the
    // click.
    prompter_.QueuePath(prm);
    Child<QPushButton>(dialog, "button1013")->click();
    EXPECT_EQ(Child<QLineEdit>(dialog, "edit1053")->text().toStdString(), prm.string());
    Child<QRadioButton>(dialog, "radio1002")->click();
    dialog.reject();
  }
  // Target 1 uses slot 0. Both the switch and the path chosen before reject() are back at their
  // initial values.
  EXPECT_FALSE(state_.useReplacement[0]);
  EXPECT_TRUE(state_.replacementFiles[0].empty());
  {
    ReplacementDialog dialog(state_, prompter_);
    prompter_.QueuePath(prm);
    Child<QPushButton>(dialog, "button1013")->click();
    Child<QRadioButton>(dialog, "radio1002")->click();
    dialog.accept();
  }
  EXPECT_TRUE(state_.useReplacement[0]);
  EXPECT_EQ(state_.replacementFiles[0], prm);
}

}  // namespace
}  // namespace velmor
