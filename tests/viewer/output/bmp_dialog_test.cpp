/*
 * Drives the real dialog widget with clicks and typed text and checks that its controls follow the
 * logic object behind it. The logic is built on the test's own settings object, so the outcome is
 * read from there once accept() has run.
 */
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/scripted_prompter.h"
#include "viewer/output/bmp_dialog.h"

namespace velmor {
namespace {

template <typename T>
T* Control(QWidget& dialog, int id) {
  // The object name is the id in decimal, and the type must match too: 323 is found as a
  // QCheckBox, not as a QRadioButton.
  T* control = dialog.findChild<T*>(QString::number(id));
  if (!control) ADD_FAILURE() << "no control " << id;
  return control;
}

TEST(BmpDialogWidget, ShowsTheLogicAndPassesClicksOn) {
  BmpOutputSettings settings;
  BmpDialogInputs inputs;
  // 1001 pixels round up to a row of 1008, and 1008 / 2 * 500 + 118 = 252118 bytes show as 246 KB.
  inputs.sizes = ComputeSizeFigures(1001, 500);
  inputs.meshShown = true;
  ScriptedPrompter prompter;
  BmpDialogLogic logic(settings, inputs, prompter, {});
  Cbmpfil dialog(logic);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("ビットマップ出力"));
  EXPECT_EQ(Control<QLabel>(dialog, 341)->text(),
            QStringLiteral("サイズ   246 KB  (1008 x 500)  254dpi"));
  EXPECT_TRUE(Control<QRadioButton>(dialog, 1004)->isChecked());
  EXPECT_TRUE(Control<QCheckBox>(dialog, 323)->isChecked());
  EXPECT_TRUE(Control<QRadioButton>(dialog, 1006)->isEnabled());

  Control<QCheckBox>(dialog, 324)->click();
  EXPECT_TRUE(Control<QCheckBox>(dialog, 324)->isChecked());
  EXPECT_FALSE(Control<QCheckBox>(dialog, 323)->isChecked());
  for (int id = 1006; id <= 1010; ++id) {
    EXPECT_FALSE(Control<QRadioButton>(dialog, id)->isEnabled()) << id;
  }
  // The scale cannot be checked on so narrow an output.
  Control<QCheckBox>(dialog, 321)->click();
  EXPECT_FALSE(Control<QCheckBox>(dialog, 321)->isChecked());

  Control<QLineEdit>(dialog, 271)->setText(QStringLiteral("/tmp/none/typed"));
  dialog.accept();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(settings.fileName, "/tmp/none/typed");
  EXPECT_TRUE(settings.declinationOption);
  // The whole list is compared, so accept() must not prompt as well.
  EXPECT_EQ(prompter.Texts(),
            std::vector<std::string>{"サイズが小さいのでスケールは入れられません。"});
}

}  // namespace
}  // namespace velmor
