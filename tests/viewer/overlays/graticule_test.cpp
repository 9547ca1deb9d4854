#include "viewer/overlays/graticule.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/cp932.h"
#include "overlay_fixture.h"

namespace velmor {
namespace {

using testing::Sheet25000;
using testing::Sheet50000;
using testing::UniformShifts;
using testing::ViewOf;

std::string Utf8OfCp932(const std::string& bytes) { return Cp932ToUtf8(bytes).value_or(""); }

TEST(Graticule, Sheet25000LinesAtWorldMinutesShiftedFromTheFrame) {
  const SheetState sheet = Sheet25000();
  OverlayView view = ViewOf(1, 1.0, 4800, 3300);
  view.lookup = UniformShifts(-11.7, 11.6);
  const OverlayDrawing d = ComputeGraticule(sheet, view);
  // World 139°45' lies 11.7" (117 px) east of the Tokyo frame line; the line
  // west of the frame is left out, the one beyond the east edge too.
  std::vector<int> xs;
  std::vector<int> ys;
  for (const Segment& s : d.lines) {
    if (s.y1 == 0 && s.y2 == 600) xs.push_back(s.x1);
    if (s.x1 == 0 && s.x2 == 800) ys.push_back(s.y1);
  }
  EXPECT_EQ(xs, (std::vector<int>{217, 817, 1417, 2017, 2617, 3217, 3817, 4417}));
  // World 35°40' is 11.6" south of the frame line (the millionth of a
  // second taken off the corner makes it 115 px).
  EXPECT_EQ(ys, (std::vector<int>{215, 815, 1415, 2015, 2615}));
  EXPECT_EQ(d.pen, (Rgb{0, 0, 255}));
  EXPECT_EQ(d.text, (Rgb{64, 0, 0}));

  ASSERT_GE(d.labels.size(), 2u);
  const OverlayLabel& top = d.labels[0];
  EXPECT_EQ(top.text, Utf8OfCp932("139\xDF"
                                  "45'"));
  EXPECT_EQ(top.x, 217);
  EXPECT_EQ(top.y, 2);
  EXPECT_EQ(top.align, LabelAlign::kCentre);
  EXPECT_EQ(top.strip, LabelStrip::kAbove);
  EXPECT_EQ(d.labels[1].y, 600);
  EXPECT_EQ(d.labels[1].base, LabelBase::kBottom);
  const auto lat = std::find_if(d.labels.begin(), d.labels.end(),
                                [](const OverlayLabel& l) { return l.y == 215; });
  ASSERT_NE(lat, d.labels.end());
  EXPECT_EQ(lat->text, "35\uFF9F40'");
  EXPECT_EQ(lat->x, 2);
  EXPECT_EQ(lat->strip, LabelStrip::kLeft);
}

TEST(Graticule, WholeSheetViewAppliesScaleAndOffset) {
  const SheetState sheet = Sheet25000();
  OverlayView view = ViewOf(1, 2.0, 4800, 3300);
  view.mapping.offsetX = 10;
  view.mapping.offsetY = 20;
  view.mapping.scrollY = 5;
  view.lookup = UniformShifts(-11.7, 11.6);
  const OverlayDrawing d = ComputeGraticule(sheet, view);
  // NW at (60, 70), 300 px per minute.
  ASSERT_FALSE(d.lines.empty());
  EXPECT_EQ(d.lines.front(), (Segment{118, 5, 118, 605}));
  // Labels follow the scrolled client edges.
  EXPECT_EQ(d.labels.front().y, 7);
}

TEST(Graticule, ReducedViewsLabelEveryLineWithItsOwnMinute) {
  // At a tenth of the sheet a pixel is a second: a label read back from the
  // truncated pixel would name the minute before.
  const SheetState sheet = Sheet25000();
  OverlayView view = ViewOf(1, 10.0, 4800, 3300);
  view.lookup = UniformShifts(-11.7, 11.6);
  const OverlayDrawing d = ComputeGraticule(sheet, view);
  std::vector<std::string> top;
  for (const OverlayLabel& l : d.labels) {
    if (l.strip == LabelStrip::kAbove) top.push_back(l.text);
  }
  EXPECT_EQ(top, (std::vector<std::string>{"139\uFF9F45'", "139\uFF9F46'", "139\uFF9F47'",
                                           "139\uFF9F48'", "139\uFF9F49'", "139\uFF9F50'",
                                           "139\uFF9F51'", "139\uFF9F52'"}));
}

// Longitude lines: x at the client top; latitude lines: y at the client left.
struct LineFamilies {
  std::vector<int> xs, ys;
};

LineFamilies FamiliesOf(const OverlayDrawing& d, const OverlayView& view) {
  LineFamilies f;
  for (const Segment& s : d.lines) {
    if (s.y1 == view.mapping.scrollY && s.x1 == s.x2) f.xs.push_back(s.x1);
    if (s.x1 == view.mapping.scrollX && s.y1 == s.y2) f.ys.push_back(s.y1);
  }
  return f;
}

TEST(Graticule, NewFrameSheetKeepsItsFrameLinesAtEveryScale) {
  // World corners on whole minutes: the west and north frame lines are
  // graticule lines. At scale 1.6 the corner pixel 100 lies at 62.5 view
  // pixels and the frame at 62.
  SheetState sheet = Sheet25000();
  sheet.frameType = 1;
  sheet.worldNwLat = {35, 40, 0.0};
  sheet.worldNwLon = {139, 45, 0.0};
  OverlayView view = ViewOf(1, 1.6, 4800, 3300);
  view.lookup = UniformShifts(-11.7, 11.6);
  const LineFamilies f = FamiliesOf(ComputeGraticule(sheet, view), view);
  ASSERT_FALSE(f.xs.empty());
  ASSERT_FALSE(f.ys.empty());
  EXPECT_EQ(f.xs.front(), 62);
  EXPECT_EQ(f.ys.front(), 62);
  EXPECT_EQ(f.ys.back(), 62 + 5 * 375);  // the south frame line
}

TEST(Graticule, EastFrameLineOfA50000SheetLiesOnTheFrame) {
  // At scale 7.1 the frame is 1014 px wide; 1014 / 15 * 15 falls short of
  // 1014 in floating point, and a plain truncation put the line at 1013.
  const SheetState sheet = Sheet50000();
  const OverlayView view = ViewOf(2, 7.1, 7400, 5000);
  const LineFamilies f = FamiliesOf(ComputeGraticule(sheet, view), view);
  ASSERT_FALSE(f.xs.empty());
  EXPECT_EQ(f.xs.back(), 1014);
}

TEST(Graticule, SubSheetLinesAtTheWorldMinutesOfTheTruePosition) {
  // The sub-sheet table keeps the true corner in the Tokyo datum of the
  // frame (world minus the sheet's south-west shift): truly 138°53'30"
  // 33°20' in the world datum.
  SheetState sheet = Sheet25000();
  sheet.shifts = UniformShifts(-12.0, 12.0);
  sheet.subSheets.entries.push_back({503400.0, 128100.0, 503550.0, 128200.0, 500022.0, 119988.0});
  OverlayView view = ViewOf(1, 1.0, 4800, 3300);
  view.clientHeight = 3300;
  view.lookup = UniformShifts(-12.0, 12.0);
  const OverlayDrawing d = ComputeGraticule(sheet, view);
  auto has = [&](Segment s) {
    return std::find(d.lines.begin(), d.lines.end(), s) != d.lines.end();
  };
  // 138°54' lies 30" (300 px) east of the inset's west edge, 33°21' 40"
  // (400 px) south of its north edge at 33°21'40"; the Tokyo-datum values
  // would put them at 3280 and 2380.
  EXPECT_TRUE(has({3400, 2100, 3400, 3100}));
  EXPECT_TRUE(has({3100, 2500, 4600, 2500}));
  EXPECT_FALSE(has({3280, 2100, 3280, 3100}));
  EXPECT_FALSE(has({3100, 2380, 4600, 2380}));
  const auto label = std::find_if(d.labels.begin(), d.labels.end(),
                                  [](const OverlayLabel& l) { return l.x == 3400 && l.y == 2096; });
  ASSERT_NE(label, d.labels.end());
  EXPECT_EQ(label->text, "138\uFF9F54'");
}

TEST(Graticule, ExtensionFlagsLetLinesBeyondTheFrame) {
  SheetState sheet = Sheet25000();
  OverlayView view = ViewOf(1, 1.0, 4800, 3300);
  view.lookup = UniformShifts(-11.7, 11.6);
  view.mapping.offsetX = 0;
  const auto count = [&] { return ComputeGraticule(sheet, view).lines.size(); };
  const std::size_t plain = count();
  // The next line east (x 5017) needs the extension and must lie on the image.
  sheet.extendsEast = true;
  EXPECT_EQ(count(), plain);
  view.imageWidth = 5100;
  EXPECT_EQ(count(), plain + 1);
  sheet.extendsEast = false;
  EXPECT_EQ(count(), plain);
}

TEST(Graticule, Sheet25000LinesStopAtSubSheets) {
  SheetState sheet = Sheet25000();
  // Printed in the south-east corner: 150" x 100" of the sheet.
  sheet.subSheets.entries.push_back({503400.0, 128100.0, 503550.0, 128200.0, 500010.0, 120000.0});
  OverlayView view = ViewOf(1, 1.0, 4800, 3300);
  view.clientHeight = 3300;
  view.lookup = UniformShifts(-11.7, 11.6);
  const OverlayDrawing d = ComputeGraticule(sheet, view);
  std::vector<Segment> at3217;
  for (const Segment& s : d.lines) {
    if (s.x1 == 3217 && s.x2 == 3217) at3217.push_back(s);
  }
  // Rectangle (3100, 2100) - (4600, 3100).
  EXPECT_EQ(at3217, (std::vector<Segment>{{3217, 0, 3217, 2100}, {3217, 3100, 3217, 3300}}));
  // The inset's own lines from its true position: 30" past a minute.
  const auto inset = std::find(d.lines.begin(), d.lines.end(), Segment{3400, 2100, 3400, 3100});
  EXPECT_NE(inset, d.lines.end());
  const auto label = std::find_if(d.labels.begin(), d.labels.end(),
                                  [](const OverlayLabel& l) { return l.x == 3400 && l.y == 2096; });
  ASSERT_NE(label, d.labels.end());
  EXPECT_EQ(label->text, "138\uFF9F54'");
}

TEST(Graticule, Sheet50000FrameMovedByTheMeanShift) {
  const SheetState sheet = Sheet50000();
  OverlayView view = ViewOf(2, 1.0, 7400, 5000);
  view.lookup = UniformShifts(-11.75, 11.5);
  const OverlayDrawing d = ComputeGraticule(sheet, view);
  // Frame moved 94 px east and 92 px south: the minute lines follow it.
  std::vector<Segment> first(d.lines.begin(), d.lines.begin() + 3);
  EXPECT_EQ(first,
            (std::vector<Segment>{{94, 92, 94, 4892}, {94, 0, 94, 92}, {94, 4892, 94, 5000}}));
  std::vector<int> lats;
  for (const Segment& s : d.lines) {
    if (s.x1 == 0 && s.x2 == 800) lats.push_back(s.y1);
  }
  EXPECT_EQ(lats.size(), 10u);
  EXPECT_EQ(lats.front(), 92);
  EXPECT_EQ(lats.back(), 92 + 9 * 480);
  // Labels from the Tokyo corner: minutes carried below zero.
  const auto lat1 = std::find_if(d.labels.begin(), d.labels.end(),
                                 [](const OverlayLabel& l) { return l.y == 572 && l.x == 2; });
  ASSERT_NE(lat1, d.labels.end());
  EXPECT_EQ(lat1->text, "35\uFF9F59'");
  EXPECT_EQ(d.labels.front().text, "140\uFF9F0'");
}

TEST(Graticule, Sheet50000AtScaleTwoKeepsLatitudeLinesToTheFrameAndImage) {
  const SheetState sheet = Sheet50000();
  OverlayView view = ViewOf(2, 2.0, 7400, 5000);
  view.lookup = UniformShifts(-11.75, 11.5);
  const OverlayDrawing d = ComputeGraticule(sheet, view);
  // NW (47, 46), NE (3647, 46); image 3700 wide in view pixels.
  const auto line = std::find(d.lines.begin(), d.lines.end(), Segment{47, 46, 3647, 46});
  EXPECT_NE(line, d.lines.end());
  EXPECT_NE(std::find(d.lines.begin(), d.lines.end(), Segment{0, 46, 47, 46}), d.lines.end());
  EXPECT_NE(std::find(d.lines.begin(), d.lines.end(), Segment{3647, 46, 3700, 46}), d.lines.end());
}

TEST(Graticule, NoMeanShiftWhenTheLookupFailed) {
  const SheetState sheet = Sheet50000();
  const OverlayView view = ViewOf(2, 1.0, 7400, 5000);
  const OverlayDrawing d = ComputeGraticule(sheet, view);
  ASSERT_FALSE(d.lines.empty());
  EXPECT_EQ(d.lines.front(), (Segment{0, 0, 0, 4800}));
}

TEST(Graticule, FramedSheetsOf50000HaveNoLabels) {
  SheetState sheet = Sheet50000();
  sheet.frameType = 1;
  const OverlayDrawing d = ComputeGraticule(sheet, ViewOf(2, 1.0, 7400, 5000));
  EXPECT_FALSE(d.lines.empty());
  EXPECT_TRUE(d.labels.empty());
}

TEST(Graticule, Sheet200000UsesFiveMinuteSteps) {
  SheetState sheet;
  SetSheetFrame(sheet.frame, {{{0, 0}, {0, 4000}, {6000, 4000}, {6000, 0}}});
  SetSheetBounds(sheet.frame, 504000.0, 126000.0, 507600.0, 129600.0);  // 1° x 1°
  sheet.tokyoNwLat = {36, 0, 0.0};
  sheet.tokyoNwLon = {140, 0, 0.0};
  const OverlayDrawing d = ComputeGraticule(sheet, ViewOf(3, 1.0, 6000, 4000));
  std::vector<int> xs;
  for (const Segment& s : d.lines) {
    if (s.y1 == 0 && s.y2 == 4000 && s.x1 == s.x2) xs.push_back(s.x1);
  }
  // 100 px per minute: every 500 px from the west edge to the east edge.
  ASSERT_EQ(xs.size(), 13u);
  EXPECT_EQ(xs[1], 500);
  EXPECT_EQ(d.labels[2].text, "140\uFF9F5'");
}

TEST(Graticule, Sheet200000InsetsGetTheirOwnLinesAndInterruptTheSheetLines) {
  SheetState sheet;
  SetSheetFrame(sheet.frame, {{{0, 0}, {0, 4000}, {6000, 4000}, {6000, 0}}});
  SetSheetBounds(sheet.frame, 504000.0, 127200.0, 507600.0, 129600.0);  // 1° x 40'
  sheet.tokyoNwLat = {36, 0, 0.0};
  sheet.tokyoNwLon = {140, 0, 0.0};
  OverlayView view = ViewOf(3, 1.0, 6000, 4000);
  // Printed 10' east and 10' north of the south-west corner, 1000 x 800 px;
  // truly at 125°2'30" 30°1' and 10' x 8' large.
  InsetFrame inset;
  inset.printed = {504600.0, 127800.0, 505200.0, 128280.0, 450150.0, 108060.0};
  inset.width = 1000;
  inset.height = 800;
  inset.corners = {{{.longitude = 450150.0, .latitude = 108540.0},
                    {.longitude = 450150.0, .latitude = 108060.0},
                    {.longitude = 450750.0, .latitude = 108060.0},
                    {.longitude = 450750.0, .latitude = 108540.0}}};
  view.insets.push_back(inset);
  const OverlayDrawing d = ComputeGraticule(sheet, view);
  auto has = [&](Segment s) {
    return std::find(d.lines.begin(), d.lines.end(), s) != d.lines.end();
  };
  // Rectangle (1000, 2200) - (2000, 3000); the sheet's line at x 1000 stops there.
  EXPECT_TRUE(has({1000, 0, 1000, 2200}));
  EXPECT_TRUE(has({1000, 3000, 1000, 4000}));
  EXPECT_FALSE(has({1000, 0, 1000, 4000}));
  // Five-minute marks of the inset: 125°5' and 125°10', 30°5'.
  EXPECT_TRUE(has({1250, 2200, 1250, 3000}));
  EXPECT_TRUE(has({1750, 2200, 1750, 3000}));
  EXPECT_TRUE(has({1000, 2600, 2000, 2600}));
  EXPECT_FALSE(has({750, 2200, 750, 3000}));
  auto label = [&](int x, int y) {
    const auto it = std::find_if(d.labels.begin(), d.labels.end(),
                                 [&](const OverlayLabel& l) { return l.x == x && l.y == y; });
    return it == d.labels.end() ? std::string() : it->text;
  };
  EXPECT_EQ(label(1250, 2196), "125\uFF9F5'");
  EXPECT_EQ(label(1250, 3004), "125\uFF9F5'");
  EXPECT_EQ(label(1002, 2600), "30\uFF9F5'");
  EXPECT_EQ(label(2000, 2598), "30\uFF9F5'");
}

TEST(Graticule, Sheet200000InsetsComeFromTheSubSheetTable) {
  // The inset of the test above as the sheet's opening records it: printed
  // in the Tokyo datum of the frame, its true corner moved by the sheet's
  // south-west shift. The frame is moved 20 px east and south by the mean
  // shift; the inset stays where it is printed.
  SheetState sheet;
  SetSheetFrame(sheet.frame, {{{0, 0}, {0, 4000}, {6000, 4000}, {6000, 0}}});
  SetSheetBounds(sheet.frame, 504000.0, 127200.0, 507600.0, 129600.0);
  sheet.tokyoNwLat = {36, 0, 0.0};
  sheet.tokyoNwLon = {140, 0, 0.0};
  sheet.secondsPerPixel = {0.6, 0.6, 0.6, 0.6};
  sheet.frameType = 1;
  sheet.worldRecord = 1;
  sheet.shifts = UniformShifts(-12.0, 12.0);
  sheet.subSheets.entries.push_back({504600.0, 127800.0, 505200.0, 128280.0, 450162.0, 108048.0});
  OverlayView view = ViewOf(3, 1.0, 6000, 4000);
  view.lookup = UniformShifts(-12.0, 12.0);
  const OverlayDrawing d = ComputeGraticule(sheet, view);
  auto has = [&](Segment s) {
    return std::find(d.lines.begin(), d.lines.end(), s) != d.lines.end();
  };
  EXPECT_TRUE(has({1020, 20, 1020, 2200}));
  EXPECT_TRUE(has({1020, 3000, 1020, 4020}));
  EXPECT_TRUE(has({1250, 2200, 1250, 3000}));
  EXPECT_TRUE(has({1000, 2600, 2000, 2600}));
  const auto label = std::find_if(d.labels.begin(), d.labels.end(),
                                  [](const OverlayLabel& l) { return l.x == 1250 && l.y == 2196; });
  ASSERT_NE(label, d.labels.end());
  EXPECT_EQ(label->text, "125\uFF9F5'");
}

}  // namespace
}  // namespace velmor
