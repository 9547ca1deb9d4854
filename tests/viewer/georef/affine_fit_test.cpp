#include "viewer/georef/affine_fit.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "viewer/georef/world_files.h"

namespace velmor {
namespace {

TEST(AffineFit, AnAffineFrameIsFittedExactly) {
  // lon = 139.5 + 0.001 x + 0.0001 y, lat = 35.75 - 0.0002 x - 0.001 y.
  const std::array<ImagePoint, 4> px{{{10, 20}, {15, 820}, {1215, 810}, {1210, 10}}};
  std::array<GeoDegrees, 4> geo{};
  for (std::size_t i = 0; i < 4; ++i) {
    geo[i] = {.longitude = 139.5 + 0.001 * px[i].x + 0.0001 * px[i].y,
              .latitude = 35.75 - 0.0002 * px[i].x - 0.001 * px[i].y};
  }
  const std::optional<AffineFit> fit = FitCorners(px, geo);
  ASSERT_TRUE(fit);
  EXPECT_NEAR(fit->transform.lon[0], 139.5, 1e-12);
  EXPECT_NEAR(fit->transform.lon[1], 0.001, 1e-15);
  EXPECT_NEAR(fit->transform.lat[2], -0.001, 1e-15);
  EXPECT_LT(fit->maxResidualPixels, 1e-6);
}

TEST(AffineFit, TheResidualOfATrapezoidIsHalfItsSkewAtEveryCorner) {
  // A rectangle of coordinates on a trapezoid of pixels whose top edge is
  // 4 pixels shorter: the best affine map misses each corner by one pixel.
  const std::array<ImagePoint, 4> px{{{2, 0}, {0, 100}, {100, 100}, {98, 0}}};
  const std::array<GeoDegrees, 4> geo{{{.longitude = 0, .latitude = 1},
                                       {.longitude = 0, .latitude = 0},
                                       {.longitude = 1, .latitude = 0},
                                       {.longitude = 1, .latitude = 1}}};
  const std::optional<AffineFit> fit = FitCorners(px, geo);
  ASSERT_TRUE(fit);
  EXPECT_NEAR(fit->maxResidualPixels, 1.0, 0.05);
}

TEST(AffineFit, CornersOnOneLineHaveNoFit) {
  const std::array<ImagePoint, 4> px{{{0, 0}, {1, 1}, {2, 2}, {3, 3}}};
  const std::array<GeoDegrees, 4> geo{};
  EXPECT_FALSE(FitCorners(px, geo));
}

TEST(AffineFit, TheWorldFileNamesTheCentreOfTheTopLeftPixel) {
  AffineGeoTransform t;
  t.lon = {139.0, 0.001, 0.0};
  t.lat = {36.0, 0.0, -0.002};
  double v[6] = {};
  ASSERT_EQ(std::sscanf(WorldFileText(t).c_str(), "%lf\n%lf\n%lf\n%lf\n%lf\n%lf", &v[0], &v[1],
                        &v[2], &v[3], &v[4], &v[5]),
            6);
  const double expected[6] = {0.001, 0.0, 0.0, -0.002, 139.0005, 35.999};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(v[i], expected[i], 1e-12) << "line " << i + 1;
}

TEST(AffineFit, PlacementsOfBmpAndView) {
  // Full size: the top output row is the top row of the range.
  const OutputPlacement full = BmpPlacement(100, 10, 20, 30, false);
  EXPECT_DOUBLE_EQ(full.originX, 10);
  EXPECT_DOUBLE_EQ(full.originY, 100 - 20 - 30);
  EXPECT_DOUBLE_EQ(full.step, 1);
  // Half size: 15 rows of every second image row from row 20 up.
  const OutputPlacement half = BmpPlacement(100, 10, 20, 15, true);
  EXPECT_DOUBLE_EQ(half.step, 2);
  EXPECT_DOUBLE_EQ(half.originY, 100 - 1 - (20 + 2 * 14) + 0.5 - 1);
  // The view at scale 4, scrolled by (3, 5), on a screen of ratio 2.
  ViewMapping mapping;
  mapping.scale = 4;
  mapping.scrollX = 3;
  mapping.scrollY = 5;
  const OutputPlacement view = ViewPlacement(mapping, 2.0);
  EXPECT_DOUBLE_EQ(view.originX, 12);
  EXPECT_DOUBLE_EQ(view.originY, 20);
  EXPECT_DOUBLE_EQ(view.step, 2);
}

TEST(SideFiles, NamesFollowGdalsRule) {
  struct Case {
    const char* image;
    const char* world;
    const char* prj;
  };
  const Case cases[] = {
      {"/o/map.bmp", "/o/map.bpw", "/o/map.prj"},
      {"/o/MAP.BMP", "/o/MAP.BPW", "/o/MAP.prj"},
      {"/o/view.png", "/o/view.pgw", "/o/view.prj"},
      {"/o/plain", "/o/plain.wld", "/o/plain.prj"},
  };
  for (const Case& c : cases) {
    const SideFileNames names = SideFilesOf(c.image);
    EXPECT_EQ(names.worldFile, c.world);
    EXPECT_EQ(names.prj, c.prj);
    EXPECT_EQ(names.auxXml, std::string(c.image) + ".aux.xml");
  }
}

}  // namespace
}  // namespace velmor
