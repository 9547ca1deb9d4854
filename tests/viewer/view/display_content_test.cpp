/*
 * Tests the choice of layer colours and visibility from its tables up to the running dialogs. The
 * layout tables link buttons and check boxes to layer entries, and the visibility flags become a
 * bit mask that hides layers. The dialog edits a working copy of colours and visibility, and
 * accepting it writes them to the display records and asks for a redraw. The picker edits a single
 * colour in place. Temporary folders and timers let the dialogs run without a user.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <fstream>

#include "common/map_kind.h"
#include "platform/scripted_prompter.h"
#include "viewer/view/colour_picker.h"
#include "viewer/view/display_content_dialog.h"
#include "viewer/view/display_content_flow.h"
#include "viewer/view/display_content_layout.h"

namespace velmor {
namespace {

TEST(DisplayContentLayout, EachCheckBoxHidesTheLayerOfItsEntry) {
  struct Case {
    int kind;
    bool northern;
    int dialog;
    std::size_t controls;
  };
  const Case cases[] = {{kMapKind25000, false, 402, 9},
                        {kMapKind50000, false, 32012, 9},
                        {kMapKind50000, true, 32016, 4},
                        {kMapKind200000, false, 401, 9}};
  for (const Case& c : cases) {
    const DisplayContentLayout& layout = DisplayContentLayoutFor(c.kind, c.northern);
    EXPECT_EQ(layout.dialogId, c.dialog);
    EXPECT_EQ(layout.controls.size(), c.controls);
    for (const LayerControl& control : layout.controls) {
      // A control without a check box must have entry 0. Skipping it also keeps the shift below
      // from getting a count of -1.
      if (control.checkBoxId == 0) {
        EXPECT_EQ(control.entry, 0) << c.dialog;
        continue;
      }
      // A fresh set for each control, so the mask holds the bit of this one layer alone: entry 7
      // gives 1 << 6 = 64.
      LayerVisibility visibility;
      visibility.shown[VisibilityIndexOf(control.checkBoxId)] = 0;
      EXPECT_EQ(HiddenLayerMask(visibility), 1u << (control.entry - 1))
          << c.dialog << " button " << control.buttonId;
    }
  }
}

TEST(DisplayContentLayout, ButtonsOfTheDialogs) {
  struct Case {
    int kind;
    bool northern;
    int button;
    int entry;
  };
  const Case cases[] = {{kMapKind25000, false, 201, 8},  {kMapKind25000, false, 208, 0},
                        {kMapKind25000, false, 209, 7},  {kMapKind50000, false, 207, 1},
                        {kMapKind200000, false, 202, 7}, {kMapKind200000, false, 209, 0},
                        {kMapKind50000, true, 205, 3}};
  for (const Case& c : cases) {
    // -1 marks a button that wasn't found. Entry 0 can't serve for that, because it is the
    // expected value of some buttons.
    int entry = -1;
    for (const LayerControl& control : DisplayContentLayoutFor(c.kind, c.northern).controls) {
      if (control.buttonId == c.button) entry = control.entry;
    }
    EXPECT_EQ(entry, c.entry) << c.kind << " " << c.button;
  }
}

TEST(DisplayContentLayout, PickerNames) {
  EXPECT_EQ(PickerLayerName(kMapKind25000, false, 4), "等高線・地下鉄など");
  EXPECT_EQ(PickerLayerName(kMapKind200000, false, 3), "水涯線・水面・湿地");
  // The result here is one full-width space, not an empty string.
  EXPECT_EQ(PickerLayerName(kMapKind200000, false, 1), "　");
  EXPECT_EQ(PickerLayerName(kMapKind50000, true, 4), "基図情報");
  EXPECT_EQ(PickerLayerName(kMapKind50000, false, 4), "等高線、がけ、土堤、温室・畜舎・タンク等");
}

TEST(ColourPickerArithmetic, StepsTypedValuesAndBasicColours) {
  // Steps stop at the ends of the range: 250 + 10 gives 255 and 5 - 10 gives 0, while the other
  // two channels stay as they were.
  EXPECT_EQ(StepChannel({250, 5, 0}, Channel::kRed, 10), (Rgb{255, 5, 0}));
  EXPECT_EQ(StepChannel({250, 5, 0}, Channel::kGreen, -10), (Rgb{250, 0, 0}));
  EXPECT_EQ(StepChannel({250, 5, 0}, Channel::kBlue, 1), (Rgb{250, 5, 1}));
  // Typed text never fails: leading blanks are skipped, numbers are limited to 0 to 255, and text
  // without a number counts as 0.
  EXPECT_EQ(ParseChannel(" 12"), 12);
  EXPECT_EQ(ParseChannel("300"), 255);
  EXPECT_EQ(ParseChannel("-4"), 0);
  EXPECT_EQ(ParseChannel("abc"), 0);
  // Each number is padded on the right to three characters, which keeps the commas in place as
  // values change.
  EXPECT_EQ(ColourText({1, 22, 255}), "R:1  ,G:22 ,B:255");
  const std::vector<Rgb> twenty = BasicColours(true);
  ASSERT_EQ(twenty.size(), 20u);
  EXPECT_EQ(twenty[15], (Rgb{255, 251, 240}));
  const std::vector<Rgb> more = BasicColours(false);
  ASSERT_EQ(more.size(), 27u);
  // The 27 colours are all mixes of three levels, 0, 128 and 255, with red changing slowest and
  // blue fastest. Here i = 2, j = 1, k = 0 gives index 21.
  EXPECT_EQ(more[9 * 2 + 3 * 1 + 0], (Rgb{255, 128, 0})) << "button 218 + 9i + 3j + k";
}

// Gives each test an empty folder in which defcol.dat may or may not exist. The process id in its
// name keeps test programs that run side by side from sharing it.
class DisplayContentDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ =
        std::filesystem::temp_directory_path() / ("velmor_colset_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path folder_;
};

TEST_F(DisplayContentDialogTest, WorkingCopyAndDefaults) {
  ColourTable colours = BuiltInColours(kMapKind25000);
  // Differs from the built-in colour, so the test can tell the colours passed in from the restored
  // defaults.
  colours[4] = {1, 2, 3};
  LayerVisibility visibility;
  visibility.shown[3] = 0;  // 324: contours
  DisplayContentDialog dialog(kMapKind25000, false, folder_, false, colours, visibility);
  EXPECT_EQ(dialog.windowTitle(), "表示内容の設定");
  EXPECT_FALSE(dialog.checkBox(324)->isChecked());
  dialog.checkBox(321)->setChecked(false);
  // Check box 321 belongs to index 0, as 324 does to index 3, and a click reaches the working copy
  // at once.
  EXPECT_EQ(dialog.visibility().shown[0], 0);
  EXPECT_EQ(dialog.colours()[4], (Rgb{1, 2, 3}));

  // Without defcol.dat the built-in colours return; the file wins when present.
  dialog.RestoreDefaults();
  // A default LayerVisibility shows every layer, so restoring must bring back both the box cleared
  // by hand and the one that was hidden at the start.
  EXPECT_EQ(dialog.visibility(), LayerVisibility{});
  EXPECT_TRUE(dialog.checkBox(324)->isChecked());
  EXPECT_EQ(dialog.colours(), BuiltInColours(kMapKind25000));
  // The temporary stream closes at the end of this statement, so the file is complete before it is
  // read. Its first line is colour 0 and its second is colour 1.
  std::ofstream(folder_ / "defcol.dat") << "10 20 30\n40 50 60\n";
  dialog.RestoreDefaults();
  EXPECT_EQ(dialog.colours()[1], (Rgb{40, 50, 60}));
}

TEST(DisplayContentFlow, OkRedrawsInPlace) {
  DisplayRecords records;
  records.view.sheetLoaded = true;
  records.view.displayMode = DisplayMode::kMagnified;
  records.view.drawPhase = kPhaseSteady;
  LayerVisibility visibility;
  visibility.shown[0] = 0;
  ColourTable colours = BuiltInColours(kMapKind50000);
  colours[8] = {9, 9, 9};
  AcceptDisplayContents(records, kMapKind50000, colours, visibility, {40, 50});
  // 128 is 1 << 7, the bit of entry 8, so index 0 of the flags isn't bit 0 of the mask.
  EXPECT_EQ(records.view.hiddenLayerMask, 128);
  EXPECT_EQ(records.colours.Current(kMapKind50000)[8], (Rgb{9, 9, 9}));
  EXPECT_EQ(records.view.scrollOrigin, (ScrollPoint{40, 50}));
  // Accepting goes through the apply phase, not a new load, and the kept origin brings the view
  // back to the same place.
  EXPECT_TRUE(records.view.keepScrollOrigin);
  EXPECT_EQ(records.view.drawPhase, kPhaseApply);
}

TEST(ColourPickerDialog, EnterTakesTheTypedValuesWhereverTheFocusIsAndStaysOpen) {
  // The picker writes through to this variable, so the test can follow each change without closing
  // it.
  Rgb colour{1, 2, 3};
  ColourPicker picker(colour, QStringLiteral("注記"), false);
  picker.show();
  picker.channelEdit(0)->setText(QStringLiteral("300"));
  picker.channelEdit(1)->setText(QStringLiteral("77"));
  // The layer name box, which has the focus when the picker opens.
  QLineEdit* name = picker.findChild<QLineEdit*>("edit274");
  ASSERT_NE(name, nullptr);
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(name, &enter);
  EXPECT_EQ(colour, (Rgb{255, 77, 3}));
  EXPECT_TRUE(picker.isVisible());
  // The limited value is written back to the box, so 300 becomes 255 on screen too. Blue wasn't
  // typed and stays 3.
  EXPECT_EQ(picker.channelEdit(0)->text(), QStringLiteral("255"));
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(name, &escape);
  EXPECT_FALSE(picker.isVisible());
  EXPECT_EQ(colour, (Rgb{1, 2, 3})) << "cancelling restores the remembered colour";
}

TEST(DisplayContentFlow, DialogOfTheLoadedSheetAfterTheMapKindWasLost) {
  AppPaths paths;
  paths.mapKind = kMapKindNone;  // after a failed data check
  DisplayRecords records;
  records.view.sheetLoaded = true;
  // The sheet carries its own map kind, which the command has to use now that the active one is
  // gone.
  records.view.sheetMapKind = kMapKind200000;
  records.view.displayMode = DisplayMode::kWholeSheet;
  records.colours.Current(kMapKind200000) = BuiltInColours(kMapKind200000);
  ScriptedPrompter prompter;
  QString dialogName;
  // The command blocks in the dialog's own event loop, so the steps are queued beforehand and run
  // once that loop starts. Without the accept() call the command wouldn't return.
  QTimer::singleShot(0, [&dialogName] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    dialogName = dialog->objectName();
    dialog->findChild<QCheckBox*>("check328")->setChecked(false);
    static_cast<QDialog*>(dialog)->accept();
  });
  EXPECT_TRUE(RunDisplayContentCommand(paths, records, {}, prompter, nullptr));
  EXPECT_EQ(dialogName, QStringLiteral("Ccolset20"));
  // 64 is 1 << 6, the bit of entry 7; accepting without touching a colour leaves the table as it
  // was.
  EXPECT_EQ(records.view.hiddenLayerMask, 64);
  EXPECT_EQ(records.colours.Current(kMapKind200000), BuiltInColours(kMapKind200000));
}

}  // namespace
}  // namespace velmor
