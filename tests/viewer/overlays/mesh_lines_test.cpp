#include "viewer/overlays/mesh_lines.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "overlay_fixture.h"

namespace velmor {
namespace {

using testing::Sheet25000;
using testing::Sheet50000;
using testing::UniformShifts;
using testing::ViewOf;

struct Families {
  std::vector<int> xs;  // longitude lines, x at the client top
  std::vector<int> ys;  // latitude lines, y at the client left
};

Families Split(const OverlayDrawing& d, const OverlayView& view) {
  Families f;
  for (const Segment& s : d.lines) {
    if (s.y1 == view.mapping.scrollY && s.x1 == s.x2) f.xs.push_back(s.x1);
    if (s.x1 == view.mapping.scrollX && s.y1 == s.y2) f.ys.push_back(s.y1);
  }
  return f;
}

std::vector<int> Steps(int first, int step, int count) {
  std::vector<int> values;
  for (int i = 0; i < count; ++i) values.push_back(first + i * step);
  return values;
}

TEST(MeshLines, ThirdOrderMeshOnAFrameAtMeshBoundaries) {
  const SheetState sheet = Sheet25000();
  const OverlayView view = ViewOf(1, 1.0, 4800, 3300);
  const Families f = Split(ComputeMeshLines(sheet, view, {kMeshTokyo, kMeshThird}), view);
  // 11 of each, the frame lines included: every 45" (450 px) and 30" (300 px).
  EXPECT_EQ(f.xs, Steps(100, 450, 11));
  EXPECT_EQ(f.ys, Steps(100, 300, 11));
}

TEST(MeshLines, IntegratedMeshesUseTheirSpacings) {
  SheetState sheet = Sheet25000();
  sheet.tokyoNwLat = {35, 40, 10.0};  // the corner lies 10" past a 150" boundary
  const OverlayView view = ViewOf(1, 1.0, 4800, 3300);
  const Families five = Split(ComputeMeshLines(sheet, view, {kMeshTokyo, kMeshFivefold}), view);
  // Multiples of 150", the first 10" south of the corner.
  EXPECT_EQ(five.ys, Steps(200, 1500, 2));
  EXPECT_EQ(five.xs, Steps(100, 2250, 3));
  const Families two = Split(ComputeMeshLines(sheet, view, {kMeshTokyo, kMeshTwofold}), view);
  EXPECT_EQ(two.xs, Steps(100, 900, 6));
  EXPECT_TRUE(ComputeMeshLines(sheet, view, {kMeshTokyo, 4}).lines.empty());
}

TEST(MeshLines, WorldDatumOn25000UsesTheWorldCorner) {
  const SheetState sheet = Sheet25000();
  OverlayView view = ViewOf(1, 1.0, 4800, 3300);
  view.lookup = UniformShifts(-12.0, 12.0);
  const Families f = Split(ComputeMeshLines(sheet, view, {kMeshWorld, kMeshThird}), view);
  // World corner 139°44'48" 35°40'12" (less 1e-6): the world boundaries
  // 139°45' and 35°40' lie 12" east and 12" south of the unmoved frame.
  ASSERT_FALSE(f.xs.empty());
  ASSERT_FALSE(f.ys.empty());
  EXPECT_EQ(f.xs.front(), 100 + 120);
  EXPECT_EQ(f.ys.front(), 100 + 119);
}

TEST(MeshLines, WorldDatumMovesA50000FrameByTheMeanShift) {
  const SheetState sheet = Sheet50000();
  OverlayView view = ViewOf(2, 1.0, 7400, 5000);
  view.lookup = UniformShifts(-11.75, 11.5);
  const OverlayDrawing tokyo = ComputeMeshLines(sheet, view, {kMeshTokyo, kMeshThird});
  const OverlayDrawing world = ComputeMeshLines(sheet, view, {kMeshWorld, kMeshThird});
  ASSERT_FALSE(tokyo.lines.empty());
  ASSERT_FALSE(world.lines.empty());
  EXPECT_EQ(tokyo.lines.front(), (Segment{0, 0, 0, 4800}));
  EXPECT_EQ(world.lines.front(), (Segment{94, 92, 94, 4892}));
}

TEST(MeshLines, LinesWithinFourPixelsOfAnEdgeAreKept) {
  struct Case {
    double cornerSeconds;  // of the Tokyo north-west longitude past 139°45'
    int firstX;
  };
  // A boundary 2 px west of the frame is kept, one 5 px west is not.
  for (const Case c : {Case{0.25, 98}, Case{0.5, 545}}) {
    SheetState sheet = Sheet25000();
    sheet.tokyoNwLon = {139, 45, c.cornerSeconds};
    const OverlayView view = ViewOf(1, 1.0, 4800, 3300);
    const Families f = Split(ComputeMeshLines(sheet, view, {kMeshTokyo, kMeshThird}), view);
    ASSERT_FALSE(f.xs.empty());
    EXPECT_EQ(f.xs.front(), c.firstX) << c.cornerSeconds;
  }
}

TEST(MeshLines, SubSheetsGetTheirOwnMeshFromTheirTruePosition) {
  SheetState sheet = Sheet25000();
  // Printed at (3100, 2100) - (4600, 3100); truly 150" x 100" from 138°53'30" 33°20'.
  sheet.subSheets.entries.push_back({503400.0, 128100.0, 503550.0, 128200.0, 500010.0, 120000.0});
  OverlayView view = ViewOf(1, 1.0, 4800, 3300);
  view.clientHeight = 3300;
  const OverlayDrawing d = ComputeMeshLines(sheet, view, {kMeshTokyo, kMeshThird});
  auto has = [&](Segment s) {
    return std::find(d.lines.begin(), d.lines.end(), s) != d.lines.end();
  };
  // The sheet's boundary at x 4150 stops at the inset.
  EXPECT_TRUE(has({4150, 0, 4150, 2100}));
  EXPECT_TRUE(has({4150, 3100, 4150, 3300}));
  // The inset's boundaries: 500040" and every 45" on, 120090" and every 30" down.
  for (const Segment s : {Segment{3400, 2100, 3400, 3100}, Segment{3850, 2100, 3850, 3100},
                          Segment{4300, 2100, 4300, 3100}, Segment{3100, 2200, 4600, 2200},
                          Segment{3100, 3100, 4600, 3100}}) {
    EXPECT_TRUE(has(s)) << s.x1 << "," << s.y1;
  }
  EXPECT_FALSE(has({4750, 2100, 4750, 3100}));
}

TEST(MeshLines, WorldDatumSubSheetMeshFromTheWorldTruePosition) {
  // The table keeps the true corner in the Tokyo datum (world minus the
  // sheet's south-west shift); truly 138°53'18" 33°20'12" in the world datum.
  SheetState sheet = Sheet25000();
  sheet.shifts = UniformShifts(-12.0, 12.0);
  sheet.subSheets.entries.push_back({503400.0, 128100.0, 503550.0, 128200.0, 500010.0, 120000.0});
  OverlayView view = ViewOf(1, 1.0, 4800, 3300);
  view.clientHeight = 3300;
  view.lookup = UniformShifts(-12.0, 12.0);
  auto has = [](const OverlayDrawing& d, Segment s) {
    return std::find(d.lines.begin(), d.lines.end(), s) != d.lines.end();
  };
  const OverlayDrawing world = ComputeMeshLines(sheet, view, {kMeshWorld, kMeshThird});
  // World boundaries 500040" (42" east of the west edge) and 120090" (22"
  // south of the north edge at 120112").
  EXPECT_TRUE(has(world, {3520, 2100, 3520, 3100}));
  EXPECT_TRUE(has(world, {3100, 2320, 4600, 2320}));
  EXPECT_FALSE(has(world, {3400, 2100, 3400, 3100}));
  const OverlayDrawing tokyo = ComputeMeshLines(sheet, view, {kMeshTokyo, kMeshThird});
  EXPECT_TRUE(has(tokyo, {3400, 2100, 3400, 3100}));
  EXPECT_TRUE(has(tokyo, {3100, 2200, 4600, 2200}));
}

TEST(MeshLines, FrameEdgeLinesLieOnTheFrameAtEveryScale) {
  // At scale 5.6 the 1:50,000 frame is 857 px high; 857 / 600 * 600 falls
  // short of 857 in floating point.
  const SheetState sheet = Sheet50000();
  const OverlayView view = ViewOf(2, 5.6, 7400, 5000);
  const Families f = Split(ComputeMeshLines(sheet, view, {kMeshTokyo, kMeshThird}), view);
  ASSERT_FALSE(f.ys.empty());
  EXPECT_EQ(f.ys.back(), 857);
}

TEST(MeshLines, Sheet200000BelowScaleTwoTakesThe50000Extents) {
  SheetState sheet;
  SetSheetFrame(sheet.frame, {{{0, 0}, {0, 4000}, {6000, 4000}, {6000, 0}}});
  SetSheetBounds(sheet.frame, 504000.0, 127200.0, 507600.0, 129600.0);
  sheet.tokyoNwLat = {36, 0, 0.0};
  sheet.tokyoNwLon = {140, 0, 0.0};
  OverlayView view = ViewOf(3, 1.0, 6000, 4000);
  view.mapping.scrollX = 1000;
  view.mapping.scrollY = 1000;
  const OverlayDrawing d = ComputeMeshLines(sheet, view, {kMeshTokyo, kMeshFivefold});
  // 150" of latitude are 250 px: the line 1000 px below the north edge
  // crosses the client area.
  EXPECT_NE(std::find(d.lines.begin(), d.lines.end(), Segment{1000, 1000, 1800, 1000}),
            d.lines.end());
  view.mapping.scale = 2.0;
  const OverlayDrawing frameWide = ComputeMeshLines(sheet, view, {kMeshTokyo, kMeshFivefold});
  EXPECT_NE(std::find(frameWide.lines.begin(), frameWide.lines.end(), Segment{0, 500, 3000, 500}),
            frameWide.lines.end());
}

}  // namespace
}  // namespace velmor
