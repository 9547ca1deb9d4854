#include "viewer/scale/scale_bar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "viewer/scale/scale_bar_drawing.h"
#include "viewer/view/view_logic.h"

namespace velmor::testing {
namespace {

struct ClassCase {
  double metres;
  std::int16_t hundredMetres;  // 0: no class
  std::string label;
  int divisions;
};

TEST(ScaleClassTest, BoundariesOfTheClassTable) {
  const std::vector<ClassCase> cases = {
      {100000, 200, "20km", 4},
      {19000.5, 200, "20km", 4},
      {19000, 150, "15km", 3},
      {14000.01, 150, "15km", 3},
      {14000, 100, "10km", 5},
      {9000.01, 100, "10km", 5},
      {9000, 50, "5km", 5},
      {4900.1, 50, "5km", 5},
      {4900, 40, "4km", 4},
      {3900, 20, "2km", 4},
      {1900.5, 20, "2km", 4},
      {1900, 10, "1km", 5},
      {900, 5, "500m", 5},
      {490.5, 5, "500m", 5},
      {490, 2, "200m", 4},
      {190.01, 2, "200m", 4},
      {190, 0, "", 0},
      {0, 0, "", 0},
      {std::numeric_limits<double>::quiet_NaN(), 0, "", 0},
  };
  for (const ClassCase& c : cases) {
    SCOPED_TRACE(c.metres);
    const std::optional<ScaleClass> found = ScaleClassForMetresPer200Pixels(c.metres);
    if (c.hundredMetres == 0) {
      EXPECT_FALSE(found);
      continue;
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(found->hundredMetres, c.hundredMetres);
    EXPECT_EQ(std::string(found->label), c.label);
    EXPECT_EQ(found->divisions, c.divisions);
    // The stored class finds its label again.
    ASSERT_TRUE(ScaleClassWithHundredMetres(c.hundredMetres));
    EXPECT_EQ(std::string(ScaleClassWithHundredMetres(c.hundredMetres)->label), c.label);
  }
  EXPECT_FALSE(ScaleClassWithHundredMetres(0));  // nothing computed yet
  EXPECT_FALSE(ScaleClassWithHundredMetres(3));
}

TEST(ScaleBarLengthTest, NearestWholeLengthAndTheShorterOneOnATie) {
  struct Case {
    std::int16_t hundredMetres;
    double metres;
    std::int16_t length;
  };
  const std::vector<Case> cases = {
      {100, 10000, 200},  // 50 m per pixel
      {100, 10050, 199},  // 199.005 pixels
      {20, 3000, 133},    // 133.33 pixels
      {2, 300, 133},
      {200, 21000, 190},  // 190.48 pixels
      // 187.5 pixels: 187 and 188 miss the 15 km by 40 m each.
      {150, 16000, 187},
      {10, 1000, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.metres);
    EXPECT_EQ(ScaleBarLengthFor(c.hundredMetres, c.metres), c.length);
  }
}

// Transverse Mercator of PROJ on the Bessel ellipsoid with the sheet's
// central meridian, as the oracle of the measuring plane.
double ProjDistance(double lon1, double lat1, double lon2, double lat2, double meridian) {
  char command[320];
  std::snprintf(command, sizeof command,
                "printf '%.9f %.9f\\n%.9f %.9f\\n' | proj +proj=tmerc +ellps=bessel +lon_0=%.6f "
                "+lat_0=0 +k=0.9996 +x_0=500000 -f %%.6f",
                lon1, lat1, lon2, lat2, meridian);
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command, "r"), ::pclose);
  double e1 = 0, n1 = 0, e2 = 0, n2 = 0;
  if (!pipe || std::fscanf(pipe.get(), "%lf %lf %lf %lf", &e1, &n1, &e2, &n2) != 4) {
    ADD_FAILURE() << "proj did not answer";
  }
  return std::hypot(e2 - e1, n2 - n1);
}

// A 1:25,000 sheet, 139°30' to 139°37'30" east and 35°40' to 35°45' north
// on the image pixels (100, 100) to (100 + width, 1100), shown in an
// 800 x 600 client area.
class ScaleBarRecomputeTest : public ::testing::Test {
 protected:
  void SetSheet(int pixelWidth) {
    SetSheetFrame(frame,
                  {{{100, 100}, {100, 1100}, {100 + pixelWidth, 1100}, {100 + pixelWidth, 100}}});
    SetSheetBounds(frame, 502200.0, 128400.0, 502650.0, 128700.0);
  }
  void SetUp() override {
    SetSheet(1200);
    view.sheetLoaded = true;
    view.displayMode = DisplayMode::kMagnified;
    view.clientWidth = 800;
    view.clientHeight = 600;
  }

  SheetFrame frame;
  ViewState view;
};

TEST_F(ScaleBarRecomputeTest, MeasuresTwoHundredPixelsAtTheCentreOfTheView) {
  view.scale = 2;
  const ScrollPoint scroll{30, 40};
  ASSERT_TRUE(RecomputeScaleBar(view, frame, scroll));
  // The client centre (400, 300) and (600, 300) lie on image pixels
  // (860, 680) and (1260, 680): 760 and 1160 of 1200 pixels east of the west
  // edge, 420 of 1000 pixels north of the south edge.
  const double lat = (128400.0 + 0.42 * 300 + 0.05) / 3600;
  const double metres = ProjDistance((502200.0 + 760.0 / 1200 * 450 + 0.05) / 3600, lat,
                                     (502200.0 + 1160.0 / 1200 * 450 + 0.05) / 3600, lat, 142.5);
  EXPECT_NEAR(*MeasureMetresPer200Pixels(frame, MappingOf(view, scroll), 800, 600), metres, 0.01);
  ASSERT_TRUE(ScaleClassForMetresPer200Pixels(metres));
  EXPECT_EQ(view.overlays.scaleClass, 20);  // about 3.8 km per 200 pixels
  EXPECT_EQ(view.overlays.scaleBarLength, ScaleBarLengthFor(20, metres));
  EXPECT_NEAR(view.overlays.scaleBarLength, 2000 / (metres / 200), 1.0);
}

TEST_F(ScaleBarRecomputeTest, KeepsTheOldValuesWhenNothingCanBeMeasured) {
  view.overlays.scaleClass = 50;
  view.overlays.scaleBarLength = 123;
  const auto unchanged = [&] {
    return view.overlays.scaleClass == 50 && view.overlays.scaleBarLength == 123;
  };
  // 200 pixels of a sheet 24,000 pixels wide are 3.75 seconds, about 95 m.
  SetSheet(24000);
  view.scale = 1;
  EXPECT_FALSE(RecomputeScaleBar(view, frame, {}));
  EXPECT_TRUE(unchanged());
  SetSheet(1200);
  view.displayMode = DisplayMode::kLegend;
  EXPECT_FALSE(RecomputeScaleBar(view, frame, {}));
  view.displayMode = DisplayMode::kWholeSheet;
  view.sheetLoaded = false;
  EXPECT_FALSE(RecomputeScaleBar(view, frame, {}));
  EXPECT_TRUE(unchanged());
  // A west edge outside the bands of the measuring plane.
  view.sheetLoaded = true;
  SetSheetBounds(frame, 100.0 * 3600, 128400.0, 100.0 * 3600 + 450, 128700.0);
  EXPECT_FALSE(RecomputeScaleBar(view, frame, {}));
  EXPECT_TRUE(unchanged());
  // Corners that span no area: every point lies outside the frame.
  SetSheetBounds(frame, 502200.0, 128400.0, 502650.0, 128700.0);
  SetSheetFrame(frame, {{{100, 100}, {100, 100}, {100, 100}, {100, 100}}});
  EXPECT_FALSE(RecomputeScaleBar(view, frame, {}));
  EXPECT_TRUE(unchanged());
}

TEST(ScaleBarDrawingTest, FiftyMetresPerPixelGivesFourTicksFortyPixelsApart) {
  const int h = 12;
  const OverlayDrawing d = ScaleBarDrawing(100, ScaleBarLengthFor(100, 10000), 300, 0, h);
  EXPECT_EQ(d.pen, (Rgb{0, 0, 255}));
  EXPECT_EQ(d.text, (Rgb{0, 0, 0}));
  // x0 = 150 - 100, y0 = 2h.
  const std::vector<Segment> expected = {
      {50, 18, 50, 27},                                                                // left end
      {50, 24, 250, 24},  {50, 26, 250, 26},  {50, 27, 250, 27},                       // bar
      {250, 27, 250, 18},                                                              // right end
      {90, 27, 90, 20},   {130, 27, 130, 20}, {170, 27, 170, 20}, {210, 27, 210, 20},  // ticks
  };
  EXPECT_EQ(d.lines, expected);
  ASSERT_EQ(d.labels.size(), 2u);
  EXPECT_EQ(d.labels[0].text, "10km");
  EXPECT_EQ(d.labels[0].x, 250);
  EXPECT_EQ(d.labels[0].y, 8);  // y0 - h/3 - h, the top of the text
  EXPECT_EQ(d.labels[0].align, LabelAlign::kCentre);
  EXPECT_EQ(d.labels[0].base, LabelBase::kTop);
  EXPECT_EQ(d.labels[1].text, "0");
  EXPECT_EQ(d.labels[1].x, 50);
  EXPECT_EQ(d.labels[1].y, 8);
  EXPECT_EQ(d.labels[1].align, LabelAlign::kLeft);
}

TEST(ScaleBarDrawingTest, ThirdsTruncateAndANarrowClientStartsLeftOfIt) {
  const OverlayDrawing d = ScaleBarDrawing(150, 187, 100, 5, 16);
  // x0 = 50 - 93 = -43, y0 = 5 + 32; ticks at trunc(187/3) and trunc(374/3).
  ASSERT_EQ(d.lines.size(), 7u);
  EXPECT_EQ(d.lines[0], (Segment{-43, 29, -43, 40}));
  EXPECT_EQ(d.lines[1], (Segment{-43, 37, 144, 37}));
  EXPECT_EQ(d.lines[5], (Segment{19, 40, 19, 32}));
  EXPECT_EQ(d.lines[6], (Segment{81, 40, 81, 32}));
  EXPECT_EQ(d.labels[0].text, "15km");
  EXPECT_EQ(d.labels[0].x, 144);
  EXPECT_EQ(d.labels[0].y, 37 - 5 - 16);
  EXPECT_EQ(d.labels[1].x, -43);
  // No class: nothing is drawn.
  const OverlayDrawing none = ScaleBarDrawing(0, 187, 100, 5, 16);
  EXPECT_TRUE(none.lines.empty());
  EXPECT_TRUE(none.labels.empty());
}

}  // namespace
}  // namespace velmor::testing
