// The map area's zoom and pan (grid points under the cursor, limits,
// clamping to the whole map, sheet 4042 against the whole map's edges) and
// the size a dialog opens at (bands around the map area, legible names, the
// screen's room).
#include <gtest/gtest.h>

#include "viewer/selection/selection_dialog_size.h"
#include "viewer/selection/selection_map_view.h"

namespace velmor {
namespace {

constexpr PixelRect kRect{10, 20, 410, 420};           // 400 x 400 pixels
constexpr GridExtent kExtent{3120, 4240, 3200, 4320};  // 80 x 80 grid units
constexpr double kTolerance = 1e-9;

SelectionMapView Shown() {
  SelectionMapView view;
  view.Show(kRect, kExtent);
  return view;
}

void ExpectSameTransform(const SelectionTransform& a, const SelectionTransform& b) {
  EXPECT_EQ(a.originLeft, b.originLeft);
  EXPECT_EQ(a.originTop, b.originTop);
  EXPECT_DOUBLE_EQ(a.xMin, b.xMin);
  EXPECT_DOUBLE_EQ(a.yMin, b.yMin);
  EXPECT_DOUBLE_EQ(a.sx, b.sx);
  EXPECT_DOUBLE_EQ(a.sy, b.sy);
}

TEST(SelectionMapViewTest, TheWholeMapIsTheTransformOfTheSquaredExtent) {
  const SelectionMapView view = Shown();
  EXPECT_EQ(view.zoom(), 1.0);
  ExpectSameTransform(view.Transform(), MakeTransform(kRect, kExtent));
  const PixelRect whole = view.WholeMapRect();
  EXPECT_EQ(whole.left, kRect.left);
  EXPECT_EQ(whole.bottom, kRect.bottom);
  const GridPoint p = view.DialogToGrid(210, 220);
  EXPECT_NEAR(p.x, 3160, kTolerance);
  EXPECT_NEAR(p.y, 4280, kTolerance);
}

TEST(SelectionMapViewTest, ZoomKeepsTheGridPointUnderTheCursorUntilAnEdgeIsReached) {
  struct Case {
    double px, py;
    int steps;
    double zoom;
    bool pointStays;  // false where the whole map's edge stops the view
  } const cases[] = {
      {210, 220, 1, 2, true}, {100, 350, 1, 2, true}, {210, 220, 3, 8, true},
      {300, 60, 2, 4, true},  {12, 22, 1, 2, true},   {210, 220, 5, 8, true},
  };
  for (const Case& c : cases) {
    SelectionMapView view = Shown();
    const GridPoint before = view.DialogToGrid(c.px, c.py);
    ASSERT_TRUE(view.ZoomAt(c.px, c.py, c.steps)) << c.px << "," << c.py;
    EXPECT_EQ(view.zoom(), c.zoom);
    const GridPoint after = view.DialogToGrid(c.px, c.py);
    EXPECT_NEAR(after.x, before.x, 1e-6) << c.px;
    EXPECT_NEAR(after.y, before.y, 1e-6) << c.py;
    EXPECT_NEAR(view.Transform().sx, 5.0 * c.zoom, kTolerance);
  }
  // Zooming in again near the edge after a pan to it: the view stays inside.
  SelectionMapView view = Shown();
  view.ZoomAt(210, 220, 1);
  view.PanBy(1000, 1000);  // to the west and north edges
  view.ZoomAt(400, 400, 1);
  EXPECT_GE(view.visibleExtent().xMin, kExtent.xMin - kTolerance);
  EXPECT_LE(view.visibleExtent().yMax, kExtent.yMax + kTolerance);
  EXPECT_NEAR(view.visibleExtent().xMax - view.visibleExtent().xMin, 20, kTolerance);
}

TEST(SelectionMapViewTest, ZoomStaysBetweenTheWholeMapAndTheLargest) {
  SelectionMapView view = Shown();
  EXPECT_FALSE(view.ZoomAt(210, 220, -1));
  EXPECT_TRUE(view.ZoomAt(210, 220, 10));
  EXPECT_EQ(view.zoom(), kMaxMapZoom);
  EXPECT_FALSE(view.ZoomAt(210, 220, 1));
  EXPECT_TRUE(view.ZoomAt(210, 220, -10));
  EXPECT_EQ(view.zoom(), 1.0);
  ExpectSameTransform(view.Transform(), MakeTransform(kRect, kExtent));
}

TEST(SelectionMapViewTest, PanFollowsTheDragInsideTheWholeMap) {
  SelectionMapView view = Shown();
  EXPECT_FALSE(view.PanBy(30, 30));  // the whole map shown: nothing to move
  view.ZoomAt(210, 220, 1);          // 40 x 40 grid units in the middle
  const GridPoint under = view.DialogToGrid(200, 200);
  EXPECT_TRUE(view.PanBy(25, -15));
  const GridPoint moved = view.DialogToGrid(225, 185);
  EXPECT_NEAR(moved.x, under.x, kTolerance);
  EXPECT_NEAR(moved.y, under.y, kTolerance);
  EXPECT_TRUE(view.PanBy(-5000, 5000));  // far past the east and north edges
  EXPECT_NEAR(view.visibleExtent().xMax, kExtent.xMax, kTolerance);
  EXPECT_NEAR(view.visibleExtent().yMax, kExtent.yMax, kTolerance);
  EXPECT_FALSE(view.PanBy(-10, 10));
  // The whole map's corner now lies at the map rectangle's corner.
  const PixelRect whole = view.WholeMapRect();
  EXPECT_EQ(whole.right, kRect.right);
  EXPECT_EQ(whole.top, kRect.top);
  EXPECT_EQ(whole.left, kRect.left - 400);
  EXPECT_EQ(whole.bottom, kRect.bottom + 400);
}

TEST(SelectionMapViewTest, ANewExtentShowsTheWholeMapANewRectangleKeepsTheZoom) {
  SelectionMapView view = Shown();
  view.ZoomAt(210, 220, 2);
  view.Show(PixelRect{10, 20, 310, 320}, kExtent);
  EXPECT_EQ(view.zoom(), 4.0);
  EXPECT_NEAR(view.Transform().sx, 300.0 / 80 * 4, kTolerance);
  view.Show(PixelRect{10, 20, 310, 320}, GridExtent{0, 0, 80, 80});
  EXPECT_EQ(view.zoom(), 1.0);
  EXPECT_NEAR(view.visibleExtent().xMin, 0, kTolerance);
}

TEST(SelectionMapViewTest, Sheet4042StaysAgainstTheWholeMapNotTheVisiblePart) {
  SelectionMapView view = Shown();
  view.ZoomAt(110, 220, 1);  // the west half of the map shown
  CandidateList list;
  SheetCandidate islands;
  islands.name = "x";
  islands.sheetCode = "4042";
  islands.displayFlag = 1;
  islands.swCorner = 53400000;  // east of the whole map
  islands.neCorner = 53400011;
  list.entries.push_back(islands);
  FrameLayout layout;
  layout.scale = SelectionScale::k200000;
  layout.islandsBlock = true;
  layout.mapRect = kRect;
  layout.transform = view.Transform();
  layout.wholeMapRect = view.WholeMapRect();
  const FramePixels f = PlacedFrame(islands, layout);
  EXPECT_EQ(f.x2, layout.wholeMapRect->right);
  EXPECT_GT(f.x1, kRect.right);  // off the visible part, as on the whole map's east edge
  // The same map position selects it wherever the view has moved it.
  view.PanBy(-400, -400);  // to the south-east corner
  layout.transform = view.Transform();
  layout.wholeMapRect = view.WholeMapRect();
  const FramePixels shown = PlacedFrame(islands, layout);
  EXPECT_EQ(shown.x2, kRect.right);
  EXPECT_EQ(shown.y1, kRect.bottom);
  SelectionState state;
  EXPECT_EQ(ApplyFrameClick(state, list, layout, shown.x2 - 2, (shown.y1 + shown.y2) / 2), 0);
}

TEST(SelectionDialogSizeTest, MapAreaKeepsItsBandsWhenTheDialogShrinks) {
  struct Case {
    SelectionScale scale;
    int w, h;
    PixelRect map;
  } const cases[] = {
      {SelectionScale::k25000, 760, 700, {15, 77, 15 + 729, 630}},
      {SelectionScale::k25000, 610, 480, {12, 77, 12 + 585, 410}},
      {SelectionScale::k50000, 700, 700, {35, 140, 35 + 630, 672}},
      {SelectionScale::k200000, 660, 400, {33, 140, 33 + 594, 372}},
  };
  for (const Case& c : cases) {
    const PixelRect m = MapAreaOf(c.scale, c.w, c.h);
    EXPECT_EQ(m.left, c.map.left) << c.w;
    EXPECT_EQ(m.right, c.map.right) << c.w;
    EXPECT_EQ(m.top, c.map.top) << c.h;
    EXPECT_EQ(m.bottom, c.map.bottom) << c.h;
    const ClientSize back = ClientSizeForMapArea(c.scale, m.right - m.left, m.bottom - m.top);
    EXPECT_LE(back.width, c.w);
    EXPECT_EQ(back.height, c.h);
    const PixelRect again = MapAreaOf(c.scale, back.width, back.height);
    EXPECT_GE(again.right - again.left, m.right - m.left);
  }
  const PixelRect legend = LegendBox25000(760, 700);
  EXPECT_EQ(legend.left, 456);
  EXPECT_EQ(legend.right, 744);
  EXPECT_EQ(legend.top, 637);
  EXPECT_EQ(legend.bottom, 694);
}

TEST(SelectionDialogSizeTest, DesignSizeWhereThereIsRoomElseTheScreenButNotBelowTheMinimum) {
  const ClientSize design{760, 700};
  const ClientSize minimum{610, 400};
  struct Case {
    ClientSize available;
    ClientSize expected;
  } const cases[] = {
      {{1366, 728}, {760, 700}},  // room for the design size
      {{960, 500}, {760, 500}},   // the height shrinks to the screen
      {{683, 344}, {683, 400}},   // never below the minimum
      {{500, 300}, {610, 400}},
  };
  for (const Case& c : cases) {
    const ClientSize size = FitClientSize(design, minimum, c.available);
    EXPECT_EQ(size.width, c.expected.width) << c.available.width;
    EXPECT_EQ(size.height, c.expected.height) << c.available.height;
  }
  // A minimum above the design size keeps the design size.
  const ClientSize big = FitClientSize(design, ClientSize{900, 900}, ClientSize{2000, 2000});
  EXPECT_EQ(big.width, 760);
  EXPECT_EQ(big.height, 700);
}

TEST(SelectionDialogSizeTest, LegibleMapAreaFitsTheWidestNameLineAndTheFirstLine) {
  // Two frames of 10 x 10 grid units, 50 x 50 pixels on the 400 x 400 area.
  CandidateList list;
  SheetCandidate a;
  a.name = "abcd";  // one line
  a.frameType = 2;
  a.displayFlag = 1;
  a.swCorner = 53390000;
  a.neCorner = 53391100;
  SheetCandidate b = a;
  b.name = "abcdefghijkl";  // split after byte 8: "abcdefgh" widest
  b.swCorner = 53391100;
  b.neCorner = 53392200;
  SheetCandidate hidden = b;
  hidden.name = "averyveryverylongname";
  hidden.frameType = 1;  // filtered out below
  list.entries = {a, b, hidden};
  FrameLayout layout;
  layout.scale = SelectionScale::k25000;
  layout.mapRect = kRect;
  layout.transform = MakeTransform(kRect, kExtent);
  layout.filter = FrameFilter::kOldOnly;
  const auto width = [](const std::string& text) { return static_cast<int>(text.size()) * 10; };
  // Widest line 80 + 2 in 50 pixels; first line 6 + 14 in 50 pixels.
  const ClientSize map = LegibleMapArea(list, layout, width, 14);
  EXPECT_EQ(map.width, 656);   // ceil(400 * 82 / 50)
  EXPECT_EQ(map.height, 160);  // ceil(400 * 20 / 50)
  layout.filter = FrameFilter::kNone;
  const ClientSize none = LegibleMapArea(list, layout, width, 14);
  EXPECT_EQ(none.width, 0);
  EXPECT_EQ(none.height, 0);
}

}  // namespace
}  // namespace velmor
