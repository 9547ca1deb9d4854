// The maps of a placed sheet against geodesy's exact inverse of the frame,
// and the choice of grid and top sheet.
#include <gtest/gtest.h>

#include "viewer/seamless/seamless_layout.h"

namespace velmor {
namespace {

// A skewed frame (turned like a sheet far from its zone's meridian) with
// shifts that differ at every corner.
PlacedSheet SkewedSheet(std::int16_t frameType, double west, bool hasShift = true) {
  PlacedSheet p;
  p.frameType = frameType;
  p.hasShift = hasShift;
  SetSheetFrame(p.state.frame, {PixelPoint{60, 40}, PixelPoint{52, 410}, PixelPoint{505, 418},
                                PixelPoint{498, 33}});  // NW SW SE NE
  SetSheetBounds(p.state.frame, west, 128100.0, west + 450.0, 128400.0);
  p.state.shifts.latShift = {11.61, 11.60, 11.64, 11.66};
  p.state.shifts.lonShift = {-11.72, -11.71, -11.75, -11.77};
  return p;
}

TEST(PlacedSheetTest, ImageAndGeographicMapsInvertExactly) {
  const PlacedSheet sheet = SkewedSheet(1, 502650.0);
  const SheetFraction fractions[] = {{.s = 0, .t = 0},     {.s = 1, .t = 0},
                                     {.s = 1, .t = 1},     {.s = 0, .t = 1},
                                     {.s = 0.3, .t = 0.8}, {.s = 0.97, .t = 0.02}};
  for (const SheetFraction f : fractions) {
    SCOPED_TRACE(testing::Message() << f.s << ", " << f.t);
    const SheetFraction back =
        ImageToSheetFraction(sheet.state.frame, SheetFractionToImage(sheet.state.frame, f));
    EXPECT_NEAR(back.s, f.s, 1e-9);
    EXPECT_NEAR(back.t, f.t, 1e-9);
    for (const SurfaceDatum datum : {SurfaceDatum::kTokyo, SurfaceDatum::kWorld}) {
      const SheetFraction again = GeoToFraction(sheet, FractionToGeo(sheet, f, datum), datum);
      EXPECT_NEAR(again.s, f.s, 1e-7);
      EXPECT_NEAR(again.t, f.t, 1e-7);
    }
  }
  // The corners land on the record's corner pixels.
  const ImagePoint ne = SheetFractionToImage(sheet.state.frame, {.s = 1, .t = 1});
  EXPECT_DOUBLE_EQ(ne.x, 498);
  EXPECT_DOUBLE_EQ(ne.y, 33);
  // In the world datum the frame sits where its shift puts it.
  const GeoSeconds sw = FractionToGeo(sheet, {.s = 0, .t = 0}, SurfaceDatum::kWorld);
  EXPECT_NEAR(sw.longitude, 502650.0 - 11.71, 1e-9);
  EXPECT_NEAR(sw.latitude, 128100.0 + 11.60, 1e-9);
}

TEST(SeamlessLayoutTest, GridAndOverlapOrder) {
  const PlacedSheet oldFrame = SkewedSheet(2, 502650.0);
  const PlacedSheet newFrame = SkewedSheet(1, 502650.0 + 440.0);  // overlaps the old one
  const PlacedSheet noShift = SkewedSheet(2, 503100.0, false);
  const PlacedSheet* both[] = {&newFrame, &oldFrame};
  const PlacedSheet* withUnshifted[] = {&oldFrame, &noShift};
  EXPECT_EQ(ChooseSurfaceDatum(both), SurfaceDatum::kWorld);
  EXPECT_EQ(ChooseSurfaceDatum(withUnshifted), SurfaceDatum::kTokyo);
  EXPECT_EQ(SurfaceDatumLabel(SurfaceDatum::kTokyo), "日本測地系");

  // A point in the overlap: the new frame on top by default, the old one
  // when the setting says so; outside both, none.
  const GeoSeconds overlap{.longitude = 502650.0 + 445.0, .latitude = 128250.0};
  struct Case {
    OverlapOrder order;
    const PlacedSheet* top;
  };
  for (const Case c :
       {Case{OverlapOrder::kNewOverOld, &newFrame}, Case{OverlapOrder::kOldOverNew, &oldFrame}}) {
    const std::optional<std::size_t> at = SheetAt(both, c.order, overlap, SurfaceDatum::kTokyo);
    ASSERT_TRUE(at.has_value());
    EXPECT_EQ(both[*at], c.top);
    EXPECT_EQ(both[DrawingOrder(both, c.order).back()], c.top);
  }
  EXPECT_FALSE(SheetAt(both, OverlapOrder::kNewOverOld,
                       {.longitude = 500000.0, .latitude = 128250.0}, SurfaceDatum::kTokyo));
}

}  // namespace
}  // namespace velmor
