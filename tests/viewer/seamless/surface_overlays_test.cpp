// The overlays over the seamless map: lines at their longitudes and
// latitudes across the whole window, unbroken where two sheets of different
// datum shifts meet, in either datum of the surface.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "viewer/seamless/surface_overlays.h"

namespace velmor {
namespace {

// Two sheets side by side (Tokyo datum 500000 ... 500900 seconds east,
// 128000 ... 128300 north), the eastern with a shift larger by half a second.
struct TwoSheets {
  PlacedSheet west, east;
  std::vector<const PlacedSheet*> list{&west, &east};

  TwoSheets() {
    for (PlacedSheet* s : {&west, &east}) {
      const double w = s == &west ? 500000.0 : 500450.0;
      SetSheetFrame(s->state.frame, {PixelPoint{0, 0}, PixelPoint{0, 3000}, PixelPoint{4500, 3000},
                                     PixelPoint{4500, 0}});
      SetSheetBounds(s->state.frame, w, 128000.0, w + 450.0, 128300.0);
      const double lon = s == &west ? -11.7 : -12.2;
      s->state.shifts.lonShift = {lon, lon, lon, lon};
      s->state.shifts.latShift = {11.6, 11.6, 11.6, 11.6};
      s->hasShift = true;
    }
  }
};

SurfaceView WindowOver(SurfaceDatum datum) {
  // 900 x 300 seconds at a second per pixel, centred on the seam.
  return {.datum = datum,
          .centre = {.longitude = 500450.0, .latitude = 128150.0},
          .lonSecondsPerPixel = 1.0,
          .latSecondsPerPixel = 1.0,
          .width = 900,
          .height = 300};
}

// The segments of the drawing that are vertical within a pixel.
std::vector<Segment> Meridians(const OverlayDrawing& d) {
  std::vector<Segment> out;
  for (const Segment& s : d.lines) {
    if (std::abs(s.x1 - s.x2) <= 1 && s.y1 != s.y2) out.push_back(s);
  }
  return out;
}

TEST(SurfaceOverlaysTest, WorldGraticuleOnAWorldSurfaceIsStraightAtEveryWholeMinute) {
  TwoSheets sheets;
  const SurfaceView view = WindowOver(SurfaceDatum::kWorld);
  const SurfaceDatumMap datums(view.datum, sheets.list, sheets.west);
  const OverlayDrawing d = SurfaceGraticule(view, datums, 1);
  // 900 seconds across the window: 15 meridians, each one segment from
  // above the window to below it.
  int inside = 0;
  for (const Segment& s : Meridians(d)) {
    EXPECT_EQ(std::lround(500000.0 + s.x1) % 60, 0) << s.x1;
    if (s.x1 >= 0 && s.x1 <= 900) {
      ++inside;
      EXPECT_LT(std::min(s.y1, s.y2), 0);
      EXPECT_GT(std::max(s.y1, s.y2), 300);
    }
  }
  EXPECT_EQ(inside, 15);
  EXPECT_FALSE(d.labels.empty());
  EXPECT_EQ(d.labels.front().text, PositionLabel(500040.0));  // the first meridian in the window
}

TEST(SurfaceOverlaysTest, OnATokyoSurfaceWorldLinesFollowEachSheetsShiftWithoutABreak) {
  TwoSheets sheets;
  const SurfaceView view = WindowOver(SurfaceDatum::kTokyo);
  const SurfaceDatumMap datums(view.datum, sheets.list, sheets.west);
  const OverlayDrawing d = SurfaceGraticule(view, datums, 1);
  // A parallel runs across the seam: its pieces join end to end.
  std::vector<Segment> parallel;
  for (const Segment& s : d.lines) {
    if (std::abs(s.y1 - s.y2) <= 1 && s.x1 != s.x2) parallel.push_back(s);
  }
  ASSERT_GE(parallel.size(), 2u);
  const int y = parallel.front().y1;
  std::vector<Segment> one;
  for (const Segment& s : parallel) {
    if (std::abs(s.y1 - y) <= 1) one.push_back(s);
  }
  for (std::size_t i = 1; i < one.size(); ++i) {
    EXPECT_EQ(one[i].x1, one[i - 1].x2);
    EXPECT_EQ(one[i].y1, one[i - 1].y2);
  }
  // A world meridian in the west sheet lies 11.7 seconds east of its Tokyo
  // longitude, one in the east sheet 12.2 seconds.
  const GeoSeconds westPoint = datums.FromWorld({.longitude = 500180.0, .latitude = 128150.0});
  const GeoSeconds eastPoint = datums.FromWorld({.longitude = 500720.0, .latitude = 128150.0});
  EXPECT_NEAR(westPoint.longitude, 500180.0 + 11.7, 1e-6);
  EXPECT_NEAR(eastPoint.longitude, 500720.0 + 12.2, 1e-6);
  const SurfaceDatumMap onWorld(SurfaceDatum::kWorld, sheets.list, sheets.west);
  EXPECT_NEAR(onWorld.FromTokyo(eastPoint).longitude, 500720.0, 1e-9);
}

TEST(SurfaceOverlaysTest, MeshAndDeclinationLines) {
  TwoSheets sheets;
  const SurfaceView view = WindowOver(SurfaceDatum::kTokyo);
  const SurfaceDatumMap datums(view.datum, sheets.list, sheets.west);
  // Third-order meshes in the Tokyo datum on a Tokyo surface: every 45
  // seconds, exactly on the window's pixels.
  const OverlayDrawing mesh =
      SurfaceMeshLines(view, datums, {.datum = kMeshTokyo, .type = kMeshThird});
  for (const Segment& s : Meridians(mesh)) {
    EXPECT_EQ(static_cast<int>(std::lround(500000.0 + s.x1)) % 45, 0) << s.x1;
  }
  // 499995 ... 500925: the window and the shift's allowance either side.
  EXPECT_EQ(Meridians(mesh).size(), 21u);
  // Declination lines lean west going north; none on 1:200,000 sheets.
  const OverlayDrawing lines = SurfaceDeclinationLines(view, datums, 1, {.degrees = 7});
  ASSERT_FALSE(lines.lines.empty());
  for (const Segment& s : lines.lines) {
    if (s.y2 < s.y1) EXPECT_LT(s.x2, s.x1);
  }
  EXPECT_TRUE(SurfaceDeclinationLines(view, datums, 3, {.degrees = 7}).lines.empty());
  // Zoomed far out, lines closer than a few pixels are left out.
  SurfaceView far = view;
  far.lonSecondsPerPixel = far.latSecondsPerPixel = 40.0;
  EXPECT_TRUE(
      SurfaceMeshLines(far, datums, {.datum = kMeshTokyo, .type = kMeshThird}).lines.empty());
}

}  // namespace
}  // namespace velmor
