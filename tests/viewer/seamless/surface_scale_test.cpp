// The seamless map's scale bar takes its class and length from the ground
// distance across 200 pixels at the window's centre (GRS80 geodesics from
// GeographicLib's GeodSolve), so the same grid gives a longer bar further
// north; a view too close for a class keeps the bar as it was.
#include "viewer/seamless/surface_scale.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

SurfaceView ViewAt(double latitudeDegrees, double lonSecondsPerPixel) {
  return {.datum = SurfaceDatum::kWorld,
          .centre = {.longitude = 139.0 * 3600.0, .latitude = latitudeDegrees * 3600.0},
          .lonSecondsPerPixel = lonSecondsPerPixel,
          .latSecondsPerPixel = lonSecondsPerPixel,
          .width = 800,
          .height = 600};
}

TEST(SurfaceScaleTest, ClassAndLengthFollowTheLatitudeOfTheCentre) {
  struct Case {
    double latitude;
    std::int16_t hundredMetres;
    std::int16_t length;
  };
  // 40 seconds of longitude over 200 pixels: 1014.313 m at 35°, 876.076 m at 45°.
  for (const Case c : {Case{35.0, 10, 197}, Case{45.0, 5, 114}}) {
    OverlayFlags bar;
    ASSERT_TRUE(RecomputeSurfaceScaleBar(ViewAt(c.latitude, 0.2), bar)) << c.latitude;
    EXPECT_EQ(bar.scaleClass, c.hundredMetres) << c.latitude;
    EXPECT_EQ(bar.scaleBarLength, c.length) << c.latitude;
  }
}

TEST(SurfaceScaleTest, AViewTooCloseForAClassKeepsTheBar) {
  OverlayFlags bar;
  bar.scaleClass = 10;
  bar.scaleBarLength = 197;
  // About 100 m across 200 pixels.
  EXPECT_FALSE(RecomputeSurfaceScaleBar(ViewAt(35.0, 0.02), bar));
  EXPECT_EQ(bar.scaleClass, 10);
  EXPECT_EQ(bar.scaleBarLength, 197);
}

}  // namespace
}  // namespace velmor
