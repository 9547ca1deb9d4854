/*
 * Exercises the view state behind the map window without opening one: loading a sheet, zooming,
 * scrolling, resizing and choosing a true paper scale. A command changes the ViewState and sets
 * its phase to kPhaseApply; ApplyView then works out the scroll position and makes the view steady
 * and ready to paint, and FinishPaint deals with what had to wait for the paint. Scale means image
 * pixels per window pixel, so a larger number shows a smaller picture and 1 is full resolution.
 * Most expectations are worked out for a 1,000 x 700 window.
 */
#include "viewer/view/view_logic.h"

#include <gtest/gtest.h>

#include <cmath>

#include "viewer/display/view_geometry.h"

namespace velmor {
namespace {

// A sheet loaded into a 1,000 x 700 window.
ViewState LoadedView(ImageSize image) {
  ViewState view;
  // The client size has to be set before ApplySheetLoad, which derives the fit scale and the
  // centring offsets from it.
  view.clientWidth = 1000;
  view.clientHeight = 700;
  ApplySheetLoad(view, image);
  return view;
}

TEST(ViewLogic, LoadFitsTheSheetAndResetsTheView) {
  ViewState view;
  view.clientWidth = 1000;
  view.clientHeight = 700;
  // Tool, scroll and legend start with values a fresh view would not have, so the checks below
  // prove that loading resets them.
  view.tools.zoomRectangle = true;
  view.scrollOrigin = {30, 40};
  view.legendSize = kLegendHalf;
  ApplySheetLoad(view, {5400, 3600});
  // The width decides the fit: 5400 / 1000 = 5.4 is larger than 3600 / 700 = 5.14, and the larger
  // ratio is needed for both sides to fit.
  EXPECT_DOUBLE_EQ(view.scale, 5.4);
  EXPECT_DOUBLE_EQ(view.fitScale, 5.4);
  EXPECT_EQ(view.imageOffsetX, 0);
  EXPECT_EQ(view.imageOffsetY, 16);  // (700 - 3600 / 5.4) / 2 rounded down
  EXPECT_EQ(view.fitOffsetY, 16);
  EXPECT_EQ(view.displayMode, DisplayMode::kWholeSheet);
  // Loading only requests the new view. Painting must wait until ApplyView has set paintReady.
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
  // The new scale is the old one times the share of the window that the deciding side takes, cut
  // to one decimal. Below 2 the result snaps to a whole step: up to 1.5 gives 1, 1.6 and above
  // gives 2. The row at exactly 1.6 guards against a binary fraction just under the decimal value
  // being cut one step too low.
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

  // x = 0 lies on the window border and is refused. The tool stays armed with no corner taken, so
  // the next click still counts as the first one.
  EXPECT_EQ(ZoomRectangleClick(view, {0, 50}, {}).message, "クリックされた位置が不正です");
  EXPECT_EQ(view.tools.rubberBandState, 0);
  EXPECT_TRUE(ZoomRectangleClick(view, {100, 116}, {}).startRubberBand);
  EXPECT_EQ(view.tools.rubberBandState, 1);

  // The rectangle is 300 x 200 pixels: 5.4 x 300 / 1000 = 1.62, cut to 1.6, which becomes scale 2.
  const ViewCommandResult second = ZoomRectangleClick(view, {400, 316}, {});
  EXPECT_TRUE(second.endRubberBand);
  EXPECT_EQ(view.displayMode, DisplayMode::kMagnified);
  EXPECT_DOUBLE_EQ(view.scale, 2);
  // The centring offsets belong to the whole-sheet view. A magnified view is placed by its scroll
  // position, so leftovers would shift the picture.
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
  // ApplyView completes the phase that the second click requested.
  EXPECT_EQ(view.drawPhase, kPhaseSteady);
  EXPECT_TRUE(view.paintReady);
}

TEST(ViewLogic, RectangleReachingFullResolutionDisarmsAfterThePaint) {
  ViewState view = LoadedView({5400, 3600});
  ArmZoomRectangle(view);
  ZoomRectangleClick(view, {100, 100}, {});
  // 200 of 1,000 pixels gives 5.4 x 0.2 = 1.08, which becomes 1, the closest view there is.
  const ViewCommandResult second = ZoomRectangleClick(view, {300, 200}, {});
  EXPECT_DOUBLE_EQ(view.scale, 1);
  EXPECT_EQ(second.status, "");
  ApplyView(view, {5400, 3600}, {});
  // The tool is still armed up to here. FinishPaint disarms it, supplies the message about the
  // limit, and stores the scroll position that was painted.
  const PaintEnd end = FinishPaint(view, {7, 9});
  EXPECT_EQ(end.status, std::optional<std::string>("これ以上の拡大はできません。"));
  EXPECT_FALSE(view.tools.zoomRectangle);
  EXPECT_EQ(view.lastScroll, (ScrollPoint{7, 9}));
  EXPECT_EQ(ArmZoomRectangle(view).message, "これ以上の拡大は出来ません。");
}

TEST(ViewLogic, SecondCornerOutsideResetsAndAWholeSheetRectangleDisarms) {
  ViewState view = LoadedView({5400, 3600});
  ArmZoomRectangle(view);
  ZoomRectangleClick(view, {100, 100}, {});
  // The window is 1,000 wide, so x = 1000 is just outside. The first corner is dropped too, and
  // both have to be given again.
  EXPECT_EQ(ZoomRectangleClick(view, {1000, 100}, {}).message,
            "クリックされた位置が不正です\n\nもう一度指定してください。");
  EXPECT_EQ(view.tools.rubberBandState, 0);
  EXPECT_EQ(view.displayMode, DisplayMode::kWholeSheet);

  // Fit scale 1.9: a rectangle of 0.9 of the width gives 1.71, cut to 1.7,
  // which becomes 2 >= 1.9.
  view = LoadedView({1900, 1330});
  ArmZoomRectangle(view);
  ZoomRectangleClick(view, {50, 50}, {});
  // The rectangle is 900 pixels wide. A result at or above the fit scale would not enlarge
  // anything, so the view falls back to the whole sheet at 1.9 rather than keeping the 2.
  ZoomRectangleClick(view, {950, 100}, {});
  EXPECT_EQ(view.displayMode, DisplayMode::kWholeSheet);
  EXPECT_DOUBLE_EQ(view.scale, 1.9);
  EXPECT_FALSE(view.tools.zoomRectangle);
}

TEST(ViewLogic, ZoomOutDoublesAndReturnsToTheWholeSheet) {
  ViewState view = LoadedView({5400, 3600});
  EXPECT_EQ(ZoomOut(view, {}, {5400, 3600}).message, "これ以上の縮小はできません。");
  // The magnified view is set up by hand, including the cleared offset, so that the zoom-out is
  // tested apart from the rectangle tool.
  view.displayMode = DisplayMode::kMagnified;
  view.scale = 2;
  view.imageOffsetY = 0;
  ZoomOut(view, {100, 200}, {5400, 3600});
  EXPECT_DOUBLE_EQ(view.scale, 4);
  EXPECT_EQ(view.displayMode, DisplayMode::kMagnified);
  // The window centre is converted to image pixels with the scale from before the doubling: (100 +
  // 500) x 2 = 1200. Using the new scale here would move the view to another part of the sheet.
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
  // The size passed in differs from the loaded sheet on purpose. The doubled scale 4 is still
  // below the fit scale 5.4 and the height still fills the window, so the width alone triggers the
  // return to the whole sheet.
  ZoomOut(view, {}, {3000, 3600});  // 3000 / 4 < 1000
  EXPECT_EQ(view.displayMode, DisplayMode::kWholeSheet);
}

TEST(ViewLogic, CommandsWithoutSheetAndOnTheLegend) {
  ViewState view;
  EXPECT_EQ(ArmZoomRectangle(view).message, "地図が選択されていません。");
  EXPECT_EQ(ZoomOut(view, {}, {}).message, "地図が選択されていません。");
  view = LoadedView({5400, 3600});
  view.displayMode = DisplayMode::kLegend;
  // The legend has two sizes, full and half, instead of a free scale. It is already full here, so
  // there is nothing to enlarge.
  EXPECT_EQ(ArmZoomRectangle(view).message, "凡例の拡大は出来ません。");
  EXPECT_TRUE(ZoomOut(view, {}, {}).message.empty());
  EXPECT_EQ(view.legendSize, kLegendHalf);
  EXPECT_EQ(ZoomOut(view, {}, {}).message, "凡例のこれ以上の縮小はできません。");
  // On a half-size legend the same command restores the full size at once and leaves the rectangle
  // tool unarmed.
  EXPECT_TRUE(ArmZoomRectangle(view).message.empty());
  EXPECT_EQ(view.legendSize, kLegendFull);
  EXPECT_FALSE(view.tools.zoomRectangle);
}

TEST(ViewLogic, ZoomHidesTheScaleBarForReshowAfterThePaint) {
  ViewState view = LoadedView({5400, 3600});
  view.overlays.scaleBar = true;
  // Arming takes the scale bar off the screen and notes in scaleBarReshow that it was there.
  // FinishPaint passes that on once and clears the note.
  ArmZoomRectangle(view);
  EXPECT_FALSE(view.overlays.scaleBar);
  EXPECT_TRUE(view.overlays.scaleBarReshow);
  EXPECT_TRUE(FinishPaint(view, {}).showScaleBar);
  EXPECT_FALSE(view.overlays.scaleBarReshow);
}

TEST(ViewLogic, RefusedZoomOutRepaintsToShowTheHiddenScaleBarAgain) {
  ViewState view = LoadedView({5400, 3600});
  view.overlays.scaleBar = true;
  // The zoom is refused, but the bar has already been hidden by then. Without a repaint
  // FinishPaint would not run and the bar would stay away.
  const ViewCommandResult refused = ZoomOut(view, {}, {5400, 3600});
  EXPECT_EQ(refused.message, "これ以上の縮小はできません。");
  EXPECT_TRUE(refused.invalidate) << "the paint's end shows the scale bar again";
  EXPECT_TRUE(view.overlays.scaleBarReshow);
  EXPECT_FALSE(ZoomOut(view, {}, {5400, 3600}).invalidate) << "nothing hidden, nothing to paint";
}

TEST(ViewLogic, DisplayedMapKindIsThatOfTheLoadedSheet) {
  ViewState view;
  // The sheet's own kind wins over the argument when a sheet is loaded and its kind is not 0.
  // Otherwise the argument is returned.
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
  // Centring would give 5400 / 2 - 500 = 2200 across and 0 - 350 = -350 down. Both are brought
  // into the scroll limits, giving 1700 and 0.
  view.zoomCentreX = 5400;
  view.zoomCentreY = 0;
  EXPECT_EQ(ApplyView(view, {5400, 3600}, {}), (ScrollPoint{1700, 0})) << "limited to the image";
  view.scrollOrigin = {123, 456};
  // The flag is used up by one ApplyView, so the call after the next returns to the position
  // derived from the zoom centre.
  view.keepScrollOrigin = true;
  EXPECT_EQ(ApplyView(view, {5400, 3600}, {}), (ScrollPoint{123, 456})) << "kept once";
  EXPECT_EQ(ApplyView(view, {5400, 3600}, {}), (ScrollPoint{1700, 0}));
  // A saved legend mode marks the return from the legend. The stored scrollOrigin is used again
  // although keepScrollOrigin is already cleared, and savedMode is reset so that this happens
  // once.
  view.savedMode = DisplayMode::kLegend;
  EXPECT_EQ(ApplyView(view, {5400, 3600}, {}), (ScrollPoint{123, 456})) << "back from the legend";
  EXPECT_EQ(view.savedMode, DisplayMode::kWaiting);
  view.displayMode = DisplayMode::kLegend;
  // The legend is limited by its own size: 2000 - 1000 = 1000 across, while 10 is within 1000 -
  // 700 = 300 down.
  view.legendScroll = {5000, 10};
  EXPECT_EQ(ApplyView(view, {}, {2000, 1000}), (ScrollPoint{1000, 10}));
  view.legendSize = kLegendHalf;
  // ScrollExtent gives the size of the whole picture, not the largest scroll position; the window
  // size has not been subtracted.
  EXPECT_EQ(ScrollExtent(view, {}, {2000, 1000}), (ScrollPoint{1000, 500}));
}

TEST(ViewLogic, AutomaticScrollingNearTheEdges) {
  struct Case {
    int x, y;
    int lineX, lineY, period;
  };
  // The inner rectangle lies four pixels inside the window. The period is 200 ms divided by the
  // pixels outside it, in whole numbers: 200 / 3 = 66. Scrolling so speeds up towards the border,
  // and confining the cursor first keeps the fastest period at 50.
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
  // With no tool active there is nothing to cancel, and the result tells the caller so.
  EXPECT_FALSE(CancelMouseTools(view));
  view.tools.zoomRectangle = true;
  view.tools.rubberBandState = 1;
  view.tools.measuredPoints = 3;
  EXPECT_TRUE(CancelMouseTools(view));
  EXPECT_FALSE(view.tools.zoomRectangle);
  EXPECT_EQ(view.tools.rubberBandState, 0);
  EXPECT_EQ(view.tools.measuredPoints, 0);
}

// The image point under a client point of the view as it is painted.
struct ImageAt {
  double x, y;
};
ImageAt ImagePointAt(const ViewState& view, ScrollPoint client, ScrollPoint scroll) {
  // The centring offsets count in the whole-sheet view alone; other modes are placed by scrolling.
  const bool whole = view.displayMode == DisplayMode::kWholeSheet;
  return {(client.x + scroll.x - (whole ? view.imageOffsetX : 0)) * view.scale,
          (client.y + scroll.y - (whole ? view.imageOffsetY : 0)) * view.scale};
}

TEST(ViewLogic, ZoomStepsKeepThePointUnderTheCursor) {
  // A 10,800 x 7,200 sheet in 1,000 x 700 pixels: fit scale 10.8.
  constexpr ImageSize kImage{10800, 7200};
  struct Case {
    const char* name;
    double startScale;  // 0: the whole sheet
    ScrollPoint scroll;
    ScrollPoint cursor;
    int steps;
    double expectedScale;
  };
  // A step goes to the next power of two in its direction, not to half or double the scale: 10.8
  // goes in to 8, and 2.7 goes in to 2 or out to 4.
  const Case cases[] = {
      {"whole sheet in", 0, {}, {300, 200}, 1, 8},
      {"whole sheet in twice", 0, {}, {600, 400}, 2, 4},
      {"8 in", 8, {100, 80}, {700, 500}, 1, 4},
      {"4 in", 4, {900, 700}, {120, 640}, 1, 2},
      {"2 in", 2, {2000, 1500}, {999, 0}, 1, 1},
      {"rectangle scale 2.7 in", 2.7, {1500, 1000}, {400, 300}, 1, 2},
      {"rectangle scale 1.6 in", 1.6, {3000, 2000}, {10, 690}, 1, 1},
      {"1 out", 1, {4000, 3000}, {300, 200}, -1, 2},
      {"2 out", 2, {2000, 1500}, {800, 100}, -1, 4},
      {"2.7 out", 2.7, {1500, 1000}, {500, 350}, -1, 4},
      {"4 out", 4, {1000, 700}, {500, 350}, -1, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ViewState view;
    view.clientWidth = 1000;
    view.clientHeight = 700;
    ApplySheetLoad(view, kImage);
    // Settles the phase first, so that kPhaseApply further down can only come from ZoomAtPoint.
    ApplyView(view, kImage, {});
    if (c.startScale > 0) {
      view.displayMode = DisplayMode::kMagnified;
      view.scale = c.startScale;
      view.imageOffsetX = view.imageOffsetY = 0;
    }
    // Has to be taken before the zoom, which overwrites the scale and offsets it is computed from.
    const ImageAt before = ImagePointAt(view, c.cursor, c.scroll);
    ASSERT_TRUE(ZoomAtPoint(view, c.cursor, c.scroll, kImage, c.steps));
    EXPECT_EQ(view.drawPhase, kPhaseApply);
    EXPECT_EQ(view.displayMode, DisplayMode::kMagnified);
    EXPECT_DOUBLE_EQ(view.scale, c.expectedScale);
    // For "4 in" the cursor is over image x (120 + 900) x 4 = 4080. At scale 2 that is 2040, so a
    // scroll of 2040 - 120 = 1920 keeps it there. The table's positions stay clear of the scroll
    // limits, which would otherwise move the point.
    const ScrollPoint scroll = ApplyView(view, kImage, {});
    const ImageAt after = ImagePointAt(view, c.cursor, scroll);
    // Within one window pixel at the new scale.
    EXPECT_LE(std::abs(after.x - before.x), view.scale);
    EXPECT_LE(std::abs(after.y - before.y), view.scale);
  }
}

TEST(ViewLogic, ZoomStepsStopAtFullResolutionAndAtTheWholeSheet) {
  constexpr ImageSize kImage{5400, 3600};  // fit scale 5.4
  ViewState view = LoadedView(kImage);
  ApplyView(view, kImage, {});
  // Outward from the whole sheet: nothing to do.
  EXPECT_FALSE(ZoomAtPoint(view, {500, 350}, {}, kImage, -1));
  // A refused step must not request a new view, so the phase stays steady.
  EXPECT_EQ(view.drawPhase, kPhaseSteady);
  // Inward: 4, 2, 1, then the limit.
  for (double expected : {4.0, 2.0, 1.0}) {
    ASSERT_TRUE(ZoomAtPoint(view, {500, 350}, view.lastScroll, kImage, 1));
    // lastScroll is normally stored by FinishPaint. No paint happens here, so the test carries it
    // over for the next step to start from.
    view.lastScroll = ApplyView(view, kImage, {});
    EXPECT_DOUBLE_EQ(view.scale, expected);
  }
  EXPECT_FALSE(ZoomAtPoint(view, {500, 350}, view.lastScroll, kImage, 1));
  EXPECT_EQ(view.drawPhase, kPhaseSteady);
  // Outward: 2, 4, then 8 passes the fit and gives the whole sheet again.
  ASSERT_TRUE(ZoomAtPoint(view, {500, 350}, view.lastScroll, kImage, -2));
  view.lastScroll = ApplyView(view, kImage, {});
  EXPECT_DOUBLE_EQ(view.scale, 4);
  ASSERT_TRUE(ZoomAtPoint(view, {500, 350}, view.lastScroll, kImage, -1));
  EXPECT_EQ(view.displayMode, DisplayMode::kWholeSheet);
  EXPECT_DOUBLE_EQ(view.scale, 5.4);
  // Coming from the magnified view the offset was 0. It has to be restored, or the sheet would sit
  // at the top of the window.
  EXPECT_EQ(view.imageOffsetY, view.fitOffsetY);
  EXPECT_EQ(ApplyView(view, kImage, {}), (ScrollPoint{0, 0}));

  // Nothing without a sheet, in the legend or while a rubber band is dragged.
  ViewState none;
  EXPECT_FALSE(ZoomAtPoint(none, {1, 1}, {}, kImage, 1));
  ViewState legend = LoadedView(kImage);
  legend.displayMode = DisplayMode::kLegend;
  EXPECT_FALSE(ZoomAtPoint(legend, {1, 1}, {}, kImage, 1));
  ViewState dragging = LoadedView(kImage);
  dragging.tools.zoomRectangle = true;
  // The corner already taken belongs to the current scale, so zooming in the middle of the drag is
  // refused.
  dragging.tools.rubberBandState = 1;
  EXPECT_FALSE(ZoomAtPoint(dragging, {1, 1}, {}, kImage, 1));
}

TEST(ViewLogic, AResizeFitsTheWholeSheetAgain) {
  constexpr ImageSize kImage{5400, 3600};
  struct Case {
    const char* name;
    DisplayMode mode;
    double scale;
    std::int32_t width, height;
    bool applies;
    DisplayMode modeAfter;
    double scaleAfter;
  };
  // Shown at 4, the sheet measures 1350 x 900 and fits into 1800 x 1200, so the magnified view
  // turns into the whole sheet at 3. At 2 it measures 2700 x 1800 and stays magnified. In the
  // legend the scale is refitted for the return, but the result is false because the picture on
  // screen doesn't change.
  const Case cases[] = {
      {"whole sheet, larger", DisplayMode::kWholeSheet, 5.4, 1800, 1200, true,
       DisplayMode::kWholeSheet, 3},
      {"whole sheet, smaller", DisplayMode::kWholeSheet, 5.4, 540, 700, true,
       DisplayMode::kWholeSheet, 10},
      {"whole sheet, same size", DisplayMode::kWholeSheet, 5.4, 1000, 700, false,
       DisplayMode::kWholeSheet, 5.4},
      {"magnified keeps its scale", DisplayMode::kMagnified, 2, 1800, 1200, false,
       DisplayMode::kMagnified, 2},
      {"magnified showing all of it", DisplayMode::kMagnified, 4, 1800, 1200, true,
       DisplayMode::kWholeSheet, 3},
      {"legend keeps showing", DisplayMode::kLegend, 5.4, 1800, 1200, false, DisplayMode::kLegend,
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ViewState view = LoadedView(kImage);
    ApplyView(view, kImage, {});
    view.scale = c.scale;
    if (c.mode == DisplayMode::kLegend) {
      // The legend remembers the whole sheet as the view to go back to, and it is that view's
      // scale which is refitted.
      view.savedMode = DisplayMode::kWholeSheet;
    } else if (c.mode == DisplayMode::kMagnified) {
      view.imageOffsetX = view.imageOffsetY = 0;
    }
    view.displayMode = c.mode;
    view.clientWidth = c.width;
    view.clientHeight = c.height;
    EXPECT_EQ(RefitToClient(view, kImage, {c.width, c.height}), c.applies);
    EXPECT_EQ(view.displayMode, c.modeAfter);
    EXPECT_DOUBLE_EQ(view.scale, c.scaleAfter);
    // The stored fit must follow the window in every row, even where the visible view stays as it
    // is, because later zooming compares against it.
    const WindowFit fit = FitToWindow(kImage.stride, kImage.height, c.width, c.height);
    EXPECT_DOUBLE_EQ(view.fitScale, fit.scale);
    EXPECT_EQ(view.fitOffsetX, fit.offset_x);
    EXPECT_EQ(view.fitOffsetY, fit.offset_y);
  }
  // The whole-sheet view returns to the fit of the current window.
  ViewState view = LoadedView(kImage);
  view.displayMode = DisplayMode::kMagnified;
  view.scale = 2;
  view.clientWidth = 2700;
  view.clientHeight = 1800;
  RefitToClient(view, kImage, {2700, 1800});
  ReturnToWholeSheet(view);
  // The fit of the new window is 5400 / 2700 = 2. The 5.4 computed at loading no longer applies.
  EXPECT_DOUBLE_EQ(view.scale, 2);
  EXPECT_EQ(view.displayMode, DisplayMode::kWholeSheet);
}

TEST(ViewLogic, DragPansByTheDragDistanceWithinTheScrollRange) {
  struct Case {
    ScrollPoint start, drag, expected;
  };
  // The picture follows the mouse, so the drag is subtracted from the scroll position: 100 - 30 =
  // 70 and 100 + 20 = 120. The result is held between 0 and the limits of 400 and 300.
  const Case cases[] = {
      {{100, 100}, {30, -20}, {70, 120}},
      {{10, 10}, {30, 30}, {0, 0}},          // not before the start of the range
      {{390, 290}, {-30, -30}, {400, 300}},  // nor past its end
      {{0, 0}, {0, 0}, {0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PannedScroll(c.start, c.drag, {400, 300}), c.expected);
  }
}

TEST(ViewLogic, OnScreenScaleTexts) {
  struct Case {
    double denominator;
    const char* text;
  };
  // The denominator is rounded to two significant digits, whatever its size: 37412 becomes 37,000
  // and 9480 becomes 9,500.
  const Case cases[] = {
      {25000, "表示縮尺 約1:25,000"},
      {24990.2, "表示縮尺 約1:25,000"},
      {37412, "表示縮尺 約1:37,000"},
      {199400, "表示縮尺 約1:200,000"},
      {1234567, "表示縮尺 約1:1,200,000"},
      {9480, "表示縮尺 約1:9,500"},
      {0, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(OnScreenScaleText(c.denominator), c.text) << c.denominator;
}

TEST(ViewLogic, TrueScaleShowsThePaperScaleOnTheScreen) {
  // A 1:25,000 sheet scanned at 0.1 mm per pixel: 2.5 m of ground per pixel.
  constexpr double kMetres = 2.5;
  struct Case {
    const char* name;
    ImageSize image;
    double dpi;
    DisplayMode mode;
    double scale;
  };
  // At 96 dpi one screen pixel is 0.2646 mm: 2.5 m per image pixel gives
  // 1:9,449 at scale 1, so 1:25,000 needs 2.646 image pixels per screen pixel.
  const Case cases[] = {
      {"magnified", {9000, 7000}, 96, DisplayMode::kMagnified, 25000 / (kMetres * 96 / 0.0254)},
      {"small sheet shown whole and centred",
       {2000, 1500},
       96,
       DisplayMode::kWholeSheet,
       25000 / (kMetres * 96 / 0.0254)},
      {"full resolution is the limit", {9000, 7000}, 300, DisplayMode::kMagnified, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ViewState view = LoadedView(c.image);
    ApplyView(view, c.image, {});
    ASSERT_TRUE(ZoomToTrueScale(view, {}, c.image, kMetres, c.dpi, 25000));
    EXPECT_EQ(view.displayMode, c.mode);
    EXPECT_NEAR(view.scale, c.scale, 1e-9);
    EXPECT_EQ(view.drawPhase, kPhaseApply);
    if (c.mode == DisplayMode::kWholeSheet) {
      // The offsets follow from the true scale, not from the stored fit: (1000 - 756) / 2 gives
      // 122, with fractions cut off.
      EXPECT_EQ(view.imageOffsetX, static_cast<int>((1000 - c.image.stride / view.scale) / 2));
      EXPECT_EQ(view.imageOffsetY, static_cast<int>((700 - c.image.height / view.scale) / 2));
    }
    // At the limit of 1 the requested paper scale is not reached, so the text is checked just for
    // the other rows.
    if (c.scale > 1) {
      EXPECT_EQ(OnScreenScaleText(OnScreenScaleDenominator(kMetres, view.scale, c.dpi)),
                "表示縮尺 約1:25,000");
    }
  }
  ViewState legend = LoadedView({9000, 7000});
  legend.displayMode = DisplayMode::kLegend;
  EXPECT_FALSE(ZoomToTrueScale(legend, {}, {9000, 7000}, kMetres, 96, 25000));
  ViewState none;
  EXPECT_FALSE(ZoomToTrueScale(none, {}, {9000, 7000}, kMetres, 96, 25000));
  EXPECT_EQ(PaperScaleOf(kMapKind50000), 50000);
  EXPECT_EQ(PaperScaleOf(kMapKindNone), 0);
}

TEST(ViewLogic, GroundSizeOfAnImagePixel) {
  // 7'30" x 5' at 35.6 degrees north on 4,518 x 3,704 pixels: about 2.5 m.
  SheetFrame frame;
  SetSheetFrame(frame, {{{100, 100}, {100, 3804}, {4618, 3804}, {4618, 100}}});
  // The bounds are in seconds of arc: 502200 / 3600 = 139.5 degrees east and 128160 / 3600 = 35.6
  // degrees north. The differences of 450 and 300 are the 7'30" and 5' of the sheet.
  SetSheetBounds(frame, 502200.0, 128160.0, 502650.0, 128460.0);
  const std::optional<double> metres = GroundMetresPerImagePixel(frame);
  ASSERT_TRUE(metres.has_value());
  // 450" of longitude: 30.87 m per second along the equator-like circle,
  // times cos(35.6 degrees), over 4,518 pixels.
  EXPECT_NEAR(*metres, 450 * 30.87 * std::cos(35.63 * 3.14159265 / 180) / 4518, 0.02);
  // A frame without corners and bounds gives no value, so callers have to test the result before
  // using it.
  EXPECT_FALSE(GroundMetresPerImagePixel(SheetFrame{}).has_value());
}

}  // namespace
}  // namespace velmor
