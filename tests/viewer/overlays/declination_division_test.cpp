#include <gtest/gtest.h>

#include <algorithm>

#include "overlay_fixture.h"
#include "viewer/overlays/basic_division.h"
#include "viewer/overlays/declination_lines.h"
#include "viewer/overlays/graticule.h"
#include "viewer/overlays/mesh_lines.h"

namespace velmor {
namespace {

using testing::Sheet25000;
using testing::Sheet50000;
using testing::UniformShifts;
using testing::ViewOf;

TEST(DeclinationLines, LeanWestByTheDeclinationAndStartOnTheWestSide) {
  const SheetState sheet = Sheet25000();
  // Scale 3: frame (33, 33) - (1533, 1033), 1000 px high, 200 px per minute.
  OverlayView view = ViewOf(1, 3.0, 4800, 3300);
  view.lookup = UniformShifts(-11.7, 11.6);
  const OverlayDrawing d = ComputeDeclinationLines(sheet, view, {7, 20});
  ASSERT_GE(d.lines.size(), 2u);
  // tan(7°20') * 1000 = 128.7: the top lies 129 px west of the bottom.
  EXPECT_EQ(d.lines[1], (Segment{143, 33, 272, 1033}));
  // The first line's top falls west of the frame: it starts on the west side.
  EXPECT_EQ(d.lines[0], (Segment{33, 728, 72, 1033}));
  EXPECT_EQ(d.pen, (Rgb{0, 0, 255}));
}

TEST(DeclinationLines, EndOnTheEastSideAndOnlyFor25000And50000) {
  const SheetState sheet = Sheet50000();
  OverlayView view = ViewOf(2, 1.0, 8000, 5000);
  view.lookup = UniformShifts(-11.75, 11.5);
  const OverlayDrawing d = ComputeDeclinationLines(sheet, view, {7, 0});
  ASSERT_FALSE(d.lines.empty());
  // The last line runs from 7184 on the top to 7774 on the bottom, past the
  // east side (7294) of the moved frame: it ends where it crosses that side.
  EXPECT_EQ(d.lines.back(), (Segment{7184, 92, 7294, 986}));
  view.mapKind = 3;
  EXPECT_TRUE(ComputeDeclinationLines(sheet, view, {7, 0}).lines.empty());
}

TEST(DeclinationLines, EastwardDeclinationEndsOnTheEastSide) {
  const SheetState sheet = Sheet25000();
  OverlayView view = ViewOf(1, 3.0, 4800, 3300);
  view.lookup = UniformShifts(-11.7, 11.6);
  const OverlayDrawing d = ComputeDeclinationLines(sheet, view, {-7, -20});
  ASSERT_FALSE(d.lines.empty());
  // The last line leans east: its top (1600) lies east of the east side
  // (1533), so it starts where it crosses that side.
  EXPECT_EQ(d.lines.back(), (Segment{1533, 556, 1472, 1033}));
  for (const Segment& s : d.lines) {
    EXPECT_GE(std::min(s.x1, s.x2), 33);
    EXPECT_LE(std::max(s.x1, s.x2), 1533);
  }
}

TEST(DeclinationLines, LinesWestOfTheFrameAreLeftOut) {
  // A 1:50,000 image with 600 px of margin west of the frame: the minute
  // line whose bottom lies in the margin leans further west and has no part
  // on the frame.
  SheetState sheet = Sheet50000();
  SetSheetFrame(sheet.frame, {{{600, 0}, {600, 4800}, {7800, 4800}, {7800, 0}}});
  const OverlayView view = ViewOf(2, 1.0, 8000, 5000);
  const OverlayDrawing d = ComputeDeclinationLines(sheet, view, {7, 0});
  ASSERT_FALSE(d.lines.empty());
  for (const Segment& s : d.lines) {
    EXPECT_GE(std::min(s.x1, s.x2), 600) << s.x1 << "," << s.y1 << " " << s.x2 << "," << s.y2;
    EXPECT_LE(std::max(s.y1, s.y2), 4800);
  }
}

TEST(DeclinationLines, StatusText) {
  EXPECT_EQ(DeclinationStatusText({7, 20}), "磁針方位西編  7°20'");
}

// A new-frame 1:25,000 sheet: the only kind with a basic section.
SheetState NewFrameSheet() {
  SheetState sheet = Sheet25000();
  sheet.frameType = 1;
  return sheet;
}

TEST(BasicDivision, SectionEqualToTheFrameTracesTheFrame) {
  const SheetState sheet = NewFrameSheet();
  const OverlayView view = ViewOf(1, 1.0, 4800, 3300);
  const std::array<GeoSeconds, 4> corners{{{.longitude = 503100.0, .latitude = 128400.0},
                                           {.longitude = 503100.0, .latitude = 128100.0},
                                           {.longitude = 503550.0, .latitude = 128100.0},
                                           {.longitude = 503550.0, .latitude = 128400.0}}};
  const OverlayDrawing d = ComputeBasicDivision(sheet, view, corners);
  EXPECT_EQ(d.pen, (Rgb{255, 0, 0}));
  const std::vector<Segment> expected{{100, 100, 100, 1600},    {100, 1600, 100, 3100},
                                      {100, 3100, 1600, 3100},  {1600, 3100, 3100, 3100},
                                      {3100, 3100, 4600, 3100}, {4600, 3100, 4600, 1600},
                                      {4600, 1600, 4600, 100},  {4600, 100, 3100, 100},
                                      {3100, 100, 1600, 100},   {1600, 100, 100, 100}};
  EXPECT_EQ(d.lines, expected);
}

TEST(BasicDivision, SectionInsideTheFrame) {
  const SheetState sheet = NewFrameSheet();
  const OverlayView view = ViewOf(1, 1.0, 4800, 3300);
  // 6" inside on the west and north, 3" on the east and south.
  const std::array<GeoSeconds, 4> corners{{{.longitude = 503106.0, .latitude = 128394.0},
                                           {.longitude = 503106.0, .latitude = 128103.0},
                                           {.longitude = 503547.0, .latitude = 128103.0},
                                           {.longitude = 503547.0, .latitude = 128394.0}}};
  const OverlayDrawing d = ComputeBasicDivision(sheet, view, corners);
  ASSERT_EQ(d.lines.size(), 10u);
  EXPECT_EQ(d.lines[0].x1, 160);
  EXPECT_EQ(d.lines[0].y1, 160);
  EXPECT_EQ(d.lines[2].x1, 160);
  EXPECT_EQ(d.lines[2].y1, 3070);
  EXPECT_EQ(d.lines[5].x1, 4570);
  EXPECT_EQ(d.lines[5].y1, 3070);
  EXPECT_EQ(d.lines[7].x1, 4570);
  EXPECT_EQ(d.lines[7].y1, 160);
}

TEST(BasicDivision, NothingForSheetsWithoutABasicSection) {
  // The flag survives a change of map kind; a framed 1:200,000 sheet (its
  // record has no basic section) or an old-frame sheet draws nothing.
  const std::array<GeoSeconds, 4> none{};
  SheetState framed200000 = NewFrameSheet();
  EXPECT_TRUE(ComputeBasicDivision(framed200000, ViewOf(3, 1.0, 4800, 3300), none).lines.empty());
  const SheetState oldFrame = Sheet25000();
  EXPECT_TRUE(ComputeBasicDivision(oldFrame, ViewOf(1, 1.0, 4800, 3300), none).lines.empty());
}

TEST(OverlayBadData, DegenerateFramesDrawNothingUnreasonable) {
  struct Case {
    const char* what;
    double west, south, east, north;
    std::array<PixelPoint, 4> corners;
  };
  const Case cases[] = {
      {"zero spans", 503100.0, 128100.0, 503100.0, 128100.0, {}},
      {"tiny span, huge corners",
       503100.0,
       128100.0,
       503100.000001,
       128100.000001,
       {{{0, 0}, {0, 2000000000}, {2000000000, 2000000000}, {2000000000, 0}}}},
      {"reversed",
       503550.0,
       128400.0,
       503100.0,
       128100.0,
       {{{4600, 3100}, {4600, 100}, {100, 100}, {100, 3100}}}},
  };
  for (const Case& c : cases) {
    SheetState sheet = testing::Sheet25000();
    SetSheetFrame(sheet.frame, c.corners);
    SetSheetBounds(sheet.frame, c.west, c.south, c.east, c.north);
    for (int kind : {1, 2, 3}) {
      OverlayView view = ViewOf(kind, 0.5, 4800, 3300);
      view.lookup = UniformShifts(1e300, -1e300);
      const std::array<GeoSeconds, 4> corners{};
      for (const OverlayDrawing& d :
           {ComputeGraticule(sheet, view), ComputeMeshLines(sheet, view, {}),
            ComputeDeclinationLines(sheet, view, {7, 20}),
            ComputeBasicDivision(sheet, view, corners)}) {
        EXPECT_LE(d.lines.size(), 1000u) << c.what;
      }
    }
  }
}

}  // namespace
}  // namespace velmor
