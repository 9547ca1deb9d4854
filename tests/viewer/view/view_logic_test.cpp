#include "viewer/view/view_logic.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

// A sheet loaded into a 1,000 x 700 window.
ViewState LoadedView(ImageSize image) {
  ViewState view;
  view.clientWidth = 1000;
  view.clientHeight = 700;
  ApplySheetLoad(view, image);
  return view;
}

TEST(ViewLogic, LoadFitsTheSheetAndResetsTheView) {
  ViewState view;
  view.clientWidth = 1000;
  view.clientHeight = 700;
  view.tools.zoomRectangle = true;
  view.scrollOrigin = {30, 40};
  view.legendSize = kLegendHalf;
  ApplySheetLoad(view, {5400, 3600});
  EXPECT_DOUBLE_EQ(view.scale, 5.4);
  EXPECT_DOUBLE_EQ(view.fitScale, 5.4);
  EXPECT_EQ(view.imageOffsetX, 0);
  EXPECT_EQ(view.imageOffsetY, 16);  // (700 - 3600 / 5.4) / 2 rounded down
  EXPECT_EQ(view.fitOffsetY, 16);
  EXPECT_EQ(view.displayMode, DisplayMode::kWholeSheet);
  EXPECT_EQ(view.drawPhase, kPhaseApply);
  EXPECT_FALSE(view.paintReady);
  EXPECT_TRUE(view.sheetLoaded);
  EXPECT_FALSE(view.tools.zoomRectangle);
  EXPECT_EQ(view.scrollOrigin, (ScrollPoint{0, 0}));
  EXPECT_EQ(view.legendSize, kLegendFull);
}

TEST(ViewLogic, ZoomRectangleScaleRules) {
  struct Case {
    double scale;
    int w, h;
    double expected;
    const char* why;
  };
  const Case cases[] = {
      {5.4, 300, 200, 2, "5.4 x 0.3 = 1.62, cut to 1.6, becomes 2"},
      {5.0, 300, 200, 1, "1.5 becomes 1"},
      {5.4, 500, 200, 2.7, "cut to one decimal"},
      {5.4, 200, 350, 2.7, "the height decides when it is not smaller"},
      {8.0, 200, 100, 2, "exactly 1.6 is not cut to 1.5"},
      {5.4, 0, 0, 1, "a click without a drag"},
      {4.0, 700, 200, 2.8, "from 2 on the cut value stays"},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(ZoomRectangleScale(c.scale, c.w, c.h, 1000, 700), c.expected) << c.why;
  }
}

TEST(ViewLogic, ZoomRectangleFromArmingToMagnifiedView) {
  ViewState view = LoadedView({5400, 3600});
  const ViewCommandResult armed = ArmZoomRectangle(view);
  EXPECT_TRUE(armed.message.empty());
  EXPECT_EQ(armed.status, "拡大範囲は四角の対角2点をマウスで指定してください。");
  EXPECT_TRUE(view.tools.zoomRectangle);

  EXPECT_EQ(ZoomRectangleClick(view, {0, 50}, {}).message, "クリックされた位置が不正です");
  EXPECT_EQ(view.tools.rubberBandState, 0);
  EXPECT_TRUE(ZoomRectangleClick(view, {100, 116}, {}).startRubberBand);
  EXPECT_EQ(view.tools.rubberBandState, 1);

  const ViewCommandResult second = ZoomRectangleClick(view, {400, 316}, {});
  EXPECT_TRUE(second.endRubberBand);
  EXPECT_EQ(view.displayMode, DisplayMode::kMagnified);
  EXPECT_DOUBLE_EQ(view.scale, 2);
  EXPECT_EQ(view.imageOffsetX, 0);
  EXPECT_EQ(view.imageOffsetY, 0);
  // Centre (250, 216) minus the centring offset (0, 16), times 5.4.
  EXPECT_DOUBLE_EQ(view.zoomCentreX, 250 * 5.4);
  EXPECT_DOUBLE_EQ(view.zoomCentreY, 200 * 5.4);
  EXPECT_TRUE(view.tools.zoomRectangle) << "stays armed for further rectangles";
  EXPECT_EQ(second.status,
            "拡大は、最大表示まで拡大されるか、マウスの右ボタンで解除するまで続けて操作できます。");
  EXPECT_EQ(view.drawPhase, kPhaseApply);

  // The next view centres the zoom centre: 1350 / 2 - 500, 1080 / 2 - 350.
  EXPECT_EQ(ApplyView(view, {5400, 3600}, {}), (ScrollPoint{175, 190}));
  EXPECT_EQ(view.drawPhase, kPhaseSteady);
  EXPECT_TRUE(view.paintReady);
}

TEST(ViewLogic, RectangleReachingFullResolutionDisarmsAfterThePaint) {
  ViewState view = LoadedView({5400, 3600});
  ArmZoomRectangle(view);
  ZoomRectangleClick(view, {100, 100}, {});
  const ViewCommandResult second = ZoomRectangleClick(view, {300, 200}, {});
  EXPECT_DOUBLE_EQ(view.scale, 1);
  EXPECT_EQ(second.status, "");
  ApplyView(view, {5400, 3600}, {});
  const PaintEnd end = FinishPaint(view, {7, 9});
  EXPECT_EQ(end.message, "これ以上の拡大はできません。");
  EXPECT_FALSE(view.tools.zoomRectangle);
  EXPECT_EQ(view.lastScroll, (ScrollPoint{7, 9}));
  EXPECT_EQ(ArmZoomRectangle(view).message, "これ以上の拡大は出来ません。");
}

TEST(ViewLogic, SecondCornerOutsideResetsAndAWholeSheetRectangleDisarms) {
  ViewState view = LoadedView({5400, 3600});
  ArmZoomRectangle(view);
  ZoomRectangleClick(view, {100, 100}, {});
  EXPECT_EQ(ZoomRectangleClick(view, {1000, 100}, {}).message,
            "クリックされた位置が不正です\n\nもう一度指定してください。");
  EXPECT_EQ(view.tools.rubberBandState, 0);
  EXPECT_EQ(view.displayMode, DisplayMode::kWholeSheet);

  // Fit scale 1.9: a rectangle of 0.9 of the width gives 1.71, cut to 1.7,
  // which becomes 2 >= 1.9.
  view = LoadedView({1900, 1330});
  ArmZoomRectangle(view);
  ZoomRectangleClick(view, {50, 50}, {});
  ZoomRectangleClick(view, {950, 100}, {});
  EXPECT_EQ(view.displayMode, DisplayMode::kWholeSheet);
  EXPECT_DOUBLE_EQ(view.scale, 1.9);
  EXPECT_FALSE(view.tools.zoomRectangle);
}

TEST(ViewLogic, ZoomOutDoublesAndReturnsToTheWholeSheet) {
  ViewState view = LoadedView({5400, 3600});
  EXPECT_EQ(ZoomOut(view, {}, {5400, 3600}).message, "これ以上の縮小はできません。");
  view.displayMode = DisplayMode::kMagnified;
  view.scale = 2;
  view.imageOffsetY = 0;
  ZoomOut(view, {100, 200}, {5400, 3600});
  EXPECT_DOUBLE_EQ(view.scale, 4);
  EXPECT_EQ(view.displayMode, DisplayMode::kMagnified);
  EXPECT_DOUBLE_EQ(view.zoomCentreX, (100 + 500) * 2);
  EXPECT_DOUBLE_EQ(view.zoomCentreY, (200 + 350) * 2);
  ZoomOut(view, {}, {5400, 3600});
  EXPECT_EQ(view.displayMode, DisplayMode::kWholeSheet) << "8 >= 5.4";
  EXPECT_DOUBLE_EQ(view.scale, 5.4);
  EXPECT_EQ(view.imageOffsetY, 16);
  EXPECT_EQ(view.drawPhase, kPhaseApply);
}

TEST(ViewLogic, ZoomOutToAnImageNarrowerThanTheWindowShowsTheWholeSheet) {
  ViewState view = LoadedView({5400, 3600});
  view.displayMode = DisplayMode::kMagnified;
  view.scale = 2;
  ZoomOut(view, {}, {3000, 3600});  // 3000 / 4 < 1000
  EXPECT_EQ(view.displayMode, DisplayMode::kWholeSheet);
}

TEST(ViewLogic, CommandsWithoutSheetAndOnTheLegend) {
  ViewState view;
  EXPECT_EQ(ArmZoomRectangle(view).message, "地図が選択されていません。");
  EXPECT_EQ(ZoomOut(view, {}, {}).message, "地図が選択されていません。");
  view = LoadedView({5400, 3600});
  view.displayMode = DisplayMode::kLegend;
  EXPECT_EQ(ArmZoomRectangle(view).message, "凡例の拡大は出来ません。");
  EXPECT_TRUE(ZoomOut(view, {}, {}).message.empty());
  EXPECT_EQ(view.legendSize, kLegendHalf);
  EXPECT_EQ(ZoomOut(view, {}, {}).message, "凡例のこれ以上の縮小はできません。");
  EXPECT_TRUE(ArmZoomRectangle(view).message.empty());
  EXPECT_EQ(view.legendSize, kLegendFull);
  EXPECT_FALSE(view.tools.zoomRectangle);
}

TEST(ViewLogic, ZoomHidesTheScaleBarForReshowAfterThePaint) {
  ViewState view = LoadedView({5400, 3600});
  view.overlays.scaleBar = true;
  ArmZoomRectangle(view);
  EXPECT_FALSE(view.overlays.scaleBar);
  EXPECT_TRUE(view.overlays.scaleBarReshow);
  EXPECT_TRUE(FinishPaint(view, {}).showScaleBar);
  EXPECT_FALSE(view.overlays.scaleBarReshow);
}

TEST(ViewLogic, RefusedZoomOutRepaintsToShowTheHiddenScaleBarAgain) {
  ViewState view = LoadedView({5400, 3600});
  view.overlays.scaleBar = true;
  const ViewCommandResult refused = ZoomOut(view, {}, {5400, 3600});
  EXPECT_EQ(refused.message, "これ以上の縮小はできません。");
  EXPECT_TRUE(refused.invalidate) << "the paint's end shows the scale bar again";
  EXPECT_TRUE(view.overlays.scaleBarReshow);
  EXPECT_FALSE(ZoomOut(view, {}, {5400, 3600}).invalidate) << "nothing hidden, nothing to paint";
}

TEST(ViewLogic, DisplayedMapKindIsThatOfTheLoadedSheet) {
  ViewState view;
  view.sheetMapKind = 3;
  EXPECT_EQ(DisplayedMapKind(view, 2), 2) << "no sheet loaded";
  view.sheetLoaded = true;
  EXPECT_EQ(DisplayedMapKind(view, -1), 3) << "after a failed data check";
  view.sheetMapKind = 0;
  EXPECT_EQ(DisplayedMapKind(view, 1), 1);
}

TEST(ViewLogic, AppliedScrollOriginByMode) {
  ViewState view = LoadedView({5400, 3600});
  view.displayMode = DisplayMode::kMagnified;
  view.scale = 2;  // extent 2700 x 1800: scroll limits 1700 x 1100
  view.zoomCentreX = 5400;
  view.zoomCentreY = 0;
  EXPECT_EQ(ApplyView(view, {5400, 3600}, {}), (ScrollPoint{1700, 0})) << "limited to the image";
  view.scrollOrigin = {123, 456};
  view.keepScrollOrigin = true;
  EXPECT_EQ(ApplyView(view, {5400, 3600}, {}), (ScrollPoint{123, 456})) << "kept once";
  EXPECT_EQ(ApplyView(view, {5400, 3600}, {}), (ScrollPoint{1700, 0}));
  view.savedMode = DisplayMode::kLegend;
  EXPECT_EQ(ApplyView(view, {5400, 3600}, {}), (ScrollPoint{123, 456})) << "back from the legend";
  EXPECT_EQ(view.savedMode, DisplayMode::kWaiting);
  view.displayMode = DisplayMode::kLegend;
  view.legendScroll = {5000, 10};
  EXPECT_EQ(ApplyView(view, {}, {2000, 1000}), (ScrollPoint{1000, 10}));
  view.legendSize = kLegendHalf;
  EXPECT_EQ(ScrollExtent(view, {}, {2000, 1000}), (ScrollPoint{1000, 500}));
}

TEST(ViewLogic, AutomaticScrollingNearTheEdges) {
  struct Case {
    int x, y;
    int lineX, lineY, period;
  };
  const Case cases[] = {
      {500, 300, 0, 0, 200},  // inside the shrunk rectangle
      {3, 300, -1, 0, 200},   // one pixel outside: 200 / 1
      {0, 300, -1, 0, 50},    // four pixels outside
      {-40, 300, -1, 0, 50},  // confined to the window first
      {999, 699, 1, 1, 66},   // three pixels right and below
      {500, 1, 0, -1, 66},
  };
  for (const Case& c : cases) {
    const AutoScrollStep step = NextAutoScroll({c.x, c.y}, 1000, 700);
    EXPECT_EQ(step.lineX, c.lineX) << c.x << "," << c.y;
    EXPECT_EQ(step.lineY, c.lineY) << c.x << "," << c.y;
    EXPECT_EQ(step.periodMs, c.period) << c.x << "," << c.y;
  }
}

TEST(ViewLogic, CancelMouseToolsTellsWhetherOneRan) {
  ViewState view;
  EXPECT_FALSE(CancelMouseTools(view));
  view.tools.zoomRectangle = true;
  view.tools.rubberBandState = 1;
  view.tools.measuredPoints = 3;
  EXPECT_TRUE(CancelMouseTools(view));
  EXPECT_FALSE(view.tools.zoomRectangle);
  EXPECT_EQ(view.tools.rubberBandState, 0);
  EXPECT_EQ(view.tools.measuredPoints, 0);
}

}  // namespace
}  // namespace velmor
