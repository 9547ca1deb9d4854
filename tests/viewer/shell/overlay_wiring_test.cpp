/*
 * Triggers the main window's overlay commands through their actions and checks that the flag in
 * the view records, the action's check mark and enabling, and the texts shown to the user agree.
 * The frame and the commands are built on the same paths and records, so a test fills these in and
 * then announces a sheet by emitting the view's load signal by hand. Overlays that need the shift
 * to the world datum also need a parameter file, written before the command is triggered.
 */
#include <cstdio>
#include <filesystem>

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include "geodesy/grid.h"

#include "platform/scripted_prompter.h"
#include "tests/support/temp_folder.h"
#include "viewer/shell/command_table.h"
#include "viewer/shell/feature_commands.h"
#include "viewer/shell/main_frame.h"
#include "viewer/view/map_view.h"

namespace velmor {
namespace {

// The overlay commands of the main window on a hand-filled displayed sheet.
class OverlayWiring : public ::testing::Test {
 protected:
  // Sets the kind twice, as the selected kind in paths_ and as the displayed sheet's kind in the
  // records; the two can part later, as after a failed data check. The signal comes last because
  // its receivers look at the fields filled in before it.
  void Load(int mapKind, std::int16_t frameType) {
    paths_.mapKind = static_cast<std::int16_t>(mapKind);
    records_.view.sheetMapKind = static_cast<std::int16_t>(mapKind);
    records_.sheet.frameType = frameType;
    records_.view.sheetLoaded = true;
    records_.view.displayMode = DisplayMode::kWholeSheet;
    emit frame_.view()->sheetLoadFinished();
  }
  QAction* Action(int id) { return frame_.action(id); }
  // A table folder with one parameter file.
  void WriteParameterFile(const char* name, const char* text) {
    // A folder of this test's own: the tests run side by side.
    const std::filesystem::path& table = tableFolder_.path();
    // Binary mode keeps the LF line ends as written on every platform.
    std::FILE* file = std::fopen((table / name).c_str(), "wb");
    // A failed ASSERT leaves only this helper, and the calling test runs on.
    ASSERT_NE(file, nullptr);
    std::fputs(text, file);
    // Closing flushes the text, so a command that opens the file later finds it complete.
    std::fclose(file);
    paths_.tableFolder = table.string() + "/";
  }
  // A 1:25,000 sheet with a parameter line and a declination of 7°20'.
  void LoadSheetWithDeclination() {
    // The file holds two header lines and then one line that starts with the sheet's code. The
    // corner set below fits that code: 53 / 1.5 is 35°20' and the 4 adds 4 x 5', which gives a
    // south edge at 35°40' and a north edge at 35°45'; 39 + 100 with 6 x 7.5' gives the west edge
    // at 139°45'.
    WriteParameterFile("25_2000.prm", "h1\nh2\n533946,11.6,-11.6\n");
    records_.sheet.fileName = records_.sheet.sheetCode = "533946";
    records_.sheet.tokyoNwLat = {35, 45, 0.0};
    records_.sheet.tokyoNwLon = {139, 45, 0.0};
    records_.sheet.declinationDegrees = 7;
    records_.sheet.declinationMinutes = 20;
    Load(kMapKind25000, 1);
  }

  // The order of these members matters: frame_ is built from paths_ and records_, and commands_
  // from nearly all of them, so each must be declared after what it takes. Destruction runs the
  // other way and ends commands_ before the frame.
  testing::TempFolder tableFolder_;
  AppPaths paths_;
  DisplayRecords records_;
  CMainFrame frame_{paths_, records_};
  ViewerCatalogues catalogues_;
  SelectionMemory memory_;
  ScriptedPrompter prompter_;
  FeatureCommands commands_{frame_, paths_, records_, catalogues_, memory_, prompter_, {}};
};

TEST_F(OverlayWiring, BasicDivisionOnANewFrameSheetTogglesItsFlagAndCheckMark) {
  Load(kMapKind25000, 1);
  // Set directly, without its command, to show that switching on the basic division lines switches
  // the mesh lines off.
  records_.view.overlays.mesh = true;
  ASSERT_TRUE(Action(kCmdBasicDivisionLines)->isEnabled());
  Action(kCmdBasicDivisionLines)->trigger();
  EXPECT_TRUE(records_.view.overlays.basicDivision);
  EXPECT_FALSE(records_.view.overlays.mesh);
  EXPECT_TRUE(Action(kCmdBasicDivisionLines)->isChecked());
  EXPECT_FALSE(Action(kCmdMeshLines)->isChecked());
  EXPECT_EQ(prompter_.Texts(),
            std::vector<std::string>{"新図式2万5千分1地形図の基本区画線を表示します。"});
  Action(kCmdBasicDivisionLines)->trigger();
  EXPECT_FALSE(records_.view.overlays.basicDivision);
  EXPECT_FALSE(Action(kCmdBasicDivisionLines)->isChecked());
}

TEST_F(OverlayWiring, BeforeAnySheetTheMapKindDecidesTheEnabling) {
  // 1:25,000 and no sheet (no frame type): no basic division lines.
  EXPECT_FALSE(Action(kCmdBasicDivisionLines)->isEnabled());
  EXPECT_TRUE(Action(kCmdDeclinationLines)->isEnabled());
  EXPECT_TRUE(Action(kCmdMeshLines)->isEnabled());
  // A second window with its own records is needed because no load signal is sent here: the
  // enabling must already be right once the commands are constructed.
  AppPaths paths;
  paths.mapKind = kMapKind200000;
  DisplayRecords records;
  CMainFrame frame{paths, records};
  FeatureCommands commands{frame, paths, records, catalogues_, memory_, prompter_, {}};
  EXPECT_FALSE(frame.action(kCmdDeclinationLines)->isEnabled());
  EXPECT_FALSE(frame.action(kCmdBasicDivisionLines)->isEnabled());
  EXPECT_TRUE(frame.action(kCmdMeshLines)->isEnabled());
}

// The basic division lines need both the 1:25,000 kind and frame type 1; either alone is not
// enough. In these rows the declination lines depend on the kind only. The rows run on one window,
// so each load must also replace the enabling left by the row before.
TEST_F(OverlayWiring, EnablingFollowsTheLoadedSheet) {
  struct Case {
    int mapKind;
    std::int16_t frameType;
    bool basicDivision, declination;
  } cases[] = {
      {kMapKind25000, 1, true, true},    {kMapKind25000, 2, false, true},
      {kMapKind50000, 0, false, true},   {kMapKind200000, 1, false, false},
      {kMapKind200000, 0, false, false},
  };
  for (const Case& c : cases) {
    Load(c.mapKind, c.frameType);
    EXPECT_EQ(Action(kCmdBasicDivisionLines)->isEnabled(), c.basicDivision) << c.mapKind;
    EXPECT_EQ(Action(kCmdDeclinationLines)->isEnabled(), c.declination) << c.mapKind;
  }
}

TEST_F(OverlayWiring, DeclinationWithoutConversionParametersIsRefused) {
  Load(kMapKind25000, 1);
  const QString pane = frame_.messagePaneText();
  // Triggering a checkable action flips its check mark before the handler runs, so a refusal has
  // to take the mark back as well as leave the flag alone.
  Action(kCmdDeclinationLines)->trigger();
  EXPECT_FALSE(records_.view.overlays.declination);
  EXPECT_FALSE(Action(kCmdDeclinationLines)->isChecked());
  EXPECT_EQ(
      prompter_.Texts(),
      std::vector<std::string>{
          "世界測地系への変換パラメータを取得できないため、\n\n磁針方位線は、表示できません。"});
  EXPECT_EQ(frame_.messagePaneText(), pane);
}

TEST_F(OverlayWiring, DeclinationOnPutsTheSheetsDeclinationIntoTheMessagePane) {
  LoadSheetWithDeclination();
  records_.view.overlays.grid = true;
  Action(kCmdDeclinationLines)->trigger();
  EXPECT_TRUE(records_.view.overlays.declination);
  EXPECT_FALSE(records_.view.overlays.grid);
  EXPECT_TRUE(Action(kCmdDeclinationLines)->isChecked());
  EXPECT_FALSE(Action(kCmdWorldGrid)->isChecked());
  EXPECT_EQ(prompter_.Texts(), std::vector<std::string>{"磁針方位線を表示します。"});
  // The 7 and 20 come from the sheet's declination fields.
  EXPECT_EQ(frame_.messagePaneText(), QStringLiteral("磁針方位西編  7°20'"));
  Action(kCmdDeclinationLines)->trigger();
  EXPECT_FALSE(records_.view.overlays.declination);
  EXPECT_FALSE(Action(kCmdDeclinationLines)->isChecked());
  // Switching the lines off leaves a single space in the pane, not an empty text.
  EXPECT_EQ(frame_.messagePaneText(), QStringLiteral(" "));
}

TEST_F(OverlayWiring, TheDeclinationTextLeavesWithTheLinesItDescribes) {
  LoadSheetWithDeclination();
  Action(kCmdDeclinationLines)->trigger();
  ASSERT_EQ(frame_.messagePaneText(), QStringLiteral("磁針方位西編  7°20'"));
  Action(kCmdBasicDivisionLines)->trigger();
  EXPECT_TRUE(records_.view.overlays.basicDivision);
  EXPECT_FALSE(records_.view.overlays.declination);
  EXPECT_EQ(frame_.messagePaneText(), QStringLiteral(" "));

  // A text that has replaced it in the meantime stays.
  Action(kCmdDeclinationLines)->trigger();
  frame_.SetMessagePane(QStringLiteral("マウスで距離を計測する位置を指定して下さい。"));
  // Switching on the grid takes the declination lines away, but the pane is only blanked while it
  // still shows the declination text.
  Action(kCmdWorldGrid)->trigger();
  EXPECT_FALSE(records_.view.overlays.declination);
  EXPECT_EQ(frame_.messagePaneText(),
            QStringLiteral("マウスで距離を計測する位置を指定して下さい。"));
}

TEST_F(OverlayWiring, AnOverlayTheNextSheetDoesNotOfferIsSwitchedOff) {
  Load(kMapKind50000, 0);
  records_.view.overlays.mesh = true;
  // Loading a sheet that still offers the overlay keeps it on, and the check mark catches up with
  // the flag that was set by hand.
  Load(kMapKind50000, 0);
  EXPECT_TRUE(records_.view.overlays.mesh);
  EXPECT_TRUE(Action(kCmdMeshLines)->isChecked());

  Load(kMapKind25000, 1);  // a new-frame sheet: no mesh lines
  EXPECT_FALSE(records_.view.overlays.mesh);
  EXPECT_FALSE(Action(kCmdMeshLines)->isChecked());
  EXPECT_FALSE(Action(kCmdMeshLines)->isEnabled());

  records_.view.overlays.declination = true;
  Load(kMapKind200000, 0);
  EXPECT_FALSE(records_.view.overlays.declination);
  EXPECT_FALSE(Action(kCmdDeclinationLines)->isChecked());
}

TEST_F(OverlayWiring, AfterAFailedDataCheckTheCommandsServeTheDisplayedSheet) {
  WriteParameterFile("50_2000.prm", "h1\nh2\n523900,11.6,-11.6,11.6,-11.6,11.6,-11.6,11.6,-11.6\n");
  records_.sheet.fileName = records_.sheet.sheetCode = "523900";
  records_.sheet.tokyoNwLat = {35, 0, 0.0};
  records_.sheet.tokyoNwLon = {139, 0, 0.0};
  Load(kMapKind50000, 0);
  paths_.mapKind = kMapKindNone;  // the data check failed; the sheet stays
  // Called by hand because changing the kind sends no signal. The enabling must now come from the
  // displayed sheet's kind, since the selected kind is none.
  commands_.UpdateOverlayCommands();
  EXPECT_TRUE(Action(kCmdDeclinationLines)->isEnabled());

  // The shift lookup reads the 1:50,000 parameter file.
  Action(kCmdWorldGrid)->trigger();
  EXPECT_TRUE(records_.view.overlays.grid);
  EXPECT_EQ(prompter_.Texts(), std::vector<std::string>{"世界測地系のグリッド線を表示します。"});

  // The Hachijo sheets of the 1:50,000 maps are recognised.
  int notices = 0;
  commands_.SetHachijoNotice([&notices] { ++notices; });
  const GridPoint sw = FirstMeshCodeToGrid(4739);
  // Puts the sheet's south-west corner one unit beyond that of mesh 4739 on both axes.
  records_.sheet.swGridX = sw.x + 1;
  records_.sheet.swGridY = sw.y + 1;
  // The grid is already on, so an ordinary trigger would switch it off. For these sheets the
  // notice comes instead and the flag stays as it was; the distance tool and the scale bar
  // likewise stay off, which makes three notices.
  Action(kCmdWorldGrid)->trigger();
  EXPECT_TRUE(records_.view.overlays.grid);
  Action(kCmdMeasureDistance)->trigger();
  records_.view.overlays.scaleClass = 100;
  Action(kCmdScaleBar)->trigger();
  EXPECT_EQ(notices, 3);
  EXPECT_FALSE(records_.view.tools.distance);
  EXPECT_FALSE(records_.view.overlays.scaleBar);

  // 地形図情報 opens the dialog of the 1:50,000 sheets.
  QString caption;
  // Must be queued before the trigger, which does not return while the modal dialog runs its own
  // event loop. The timer fires inside that loop, reads the title and closes the dialog; with no
  // dialog the caption stays empty and the last check fails.
  QTimer::singleShot(0, [&caption] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return;
    caption = modal->windowTitle();
    if (auto* ok = modal->findChild<QPushButton*>("button1")) ok->click();
  });
  Action(kCmdInformation)->trigger();
  EXPECT_EQ(caption, QStringLiteral("地形図情報の表示"));
}

}  // namespace
}  // namespace velmor
