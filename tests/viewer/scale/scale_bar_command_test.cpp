/*
 * Exercises the command that switches the scale bar on and off as a plain function, with no window
 * involved. The fixture starts from a loaded sheet with a class and a length already set; tests
 * alter that state, call Toggle and read the returned ScaleBarChange together with the scaleBar
 * flag. Word to the user goes two separate ways, texts recorded by the prompter and a callback
 * counted in notices, so a test can tell which one was used.
 */
#include "viewer/scale/scale_bar_command.h"

#include <gtest/gtest.h>

#include "common/map_kind.h"
#include "platform/scripted_prompter.h"

namespace velmor::testing {
namespace {

class ScaleBarCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    view.sheetLoaded = true;
    view.displayMode = DisplayMode::kWholeSheet;
    view.overlays.scaleClass = 100;
    view.overlays.scaleBarLength = 200;
  }
  ScaleBarChange Toggle(int mapKind = kMapKind25000) {
    return ToggleScaleBar(view, sheet, mapKind, prompter, [this] { ++notices; });
  }

  ViewState view;
  SheetState sheet;
  ScriptedPrompter prompter;
  int notices = 0;
};

TEST_F(ScaleBarCommandTest, TogglesTheFlagOnAndOff) {
  EXPECT_EQ(Toggle(), ScaleBarChange::kShow);
  EXPECT_TRUE(view.overlays.scaleBar);
  EXPECT_EQ(Toggle(), ScaleBarChange::kHide);
  EXPECT_FALSE(view.overlays.scaleBar);
  EXPECT_TRUE(prompter.records().empty());
  // Hidden for a zoom (flag cleared, re-show pending): the command shows it.
  view.overlays.scaleBarReshow = true;
  EXPECT_EQ(Toggle(), ScaleBarChange::kShow);
}

TEST_F(ScaleBarCommandTest, WithoutAClassTheCommandIsSilentlyIgnored) {
  view.overlays.scaleClass = 0;
  EXPECT_EQ(Toggle(), ScaleBarChange::kNone);
  EXPECT_FALSE(view.overlays.scaleBar);
  EXPECT_TRUE(prompter.records().empty());
  // Switching off needs no class.
  view.overlays.scaleBar = true;
  EXPECT_EQ(Toggle(), ScaleBarChange::kHide);
}

TEST_F(ScaleBarCommandTest, RefusesWithoutASheetAndInTheLegend) {
  view.sheetLoaded = false;
  EXPECT_EQ(Toggle(), ScaleBarChange::kNone);
  view.sheetLoaded = true;
  view.displayMode = DisplayMode::kLegend;
  view.overlays.scaleBar = true;  // a refusal changes nothing, even when shown
  EXPECT_EQ(Toggle(), ScaleBarChange::kNone);
  EXPECT_TRUE(view.overlays.scaleBar);
  EXPECT_EQ(prompter.Texts(), (std::vector<std::string>{"地図が選択されていません。",
                                                        "凡例表示では、利用できません。"}));
  EXPECT_EQ(notices, 0);
}

TEST_F(ScaleBarCommandTest, TheHachijoSheetsOfTheFiftyThousandMapsGetTheNotice) {
  // South-west corner in first-order mesh 4739.
  sheet.swGridY = 47 * 80 + 5;
  // Eighty grid steps make one first-order mesh: 47 * 80 + 5 = 3765 and 39 * 80 + 5 = 3125 divide
  // back to 47 and 39, and the 5 keeps the corner off the mesh edge.
  sheet.swGridX = 39 * 80 + 5;
  EXPECT_EQ(Toggle(kMapKind50000), ScaleBarChange::kNone);
  EXPECT_EQ(notices, 1);
  EXPECT_FALSE(view.overlays.scaleBar);
  EXPECT_TRUE(prompter.records().empty());
  // The same mesh on another map kind is no Hachijo sheet.
  EXPECT_EQ(Toggle(kMapKind25000), ScaleBarChange::kShow);
  EXPECT_EQ(notices, 1);
}

TEST_F(ScaleBarCommandTest, TheSheetIsJudgedByItsOwnKindAfterAFailedDataCheck) {
  sheet.swGridY = 47 * 80 + 5;
  sheet.swGridX = 39 * 80 + 5;
  // Toggle passes kMapKindNone below, so only this field still tells that the sheet is a 1:50,000
  // one; the notice appears only if the command falls back on it.
  view.sheetMapKind = kMapKind50000;
  EXPECT_EQ(Toggle(kMapKindNone), ScaleBarChange::kNone);
  EXPECT_EQ(notices, 1);
  EXPECT_FALSE(view.overlays.scaleBar);
}

}  // namespace
}  // namespace velmor::testing
