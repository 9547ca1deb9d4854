// The readout on the seamless map names the sheet under the cursor and
// gives the position that sheet's own readout gives, on either side of an
// edge; outside every frame it is empty.
#include "viewer/seamless/surface_readout.h"
#include "common/cp932.h"
#include "tests/viewer/seamless/seamless_sample_fixture.h"

namespace velmor {
namespace {

TEST_F(SeamlessSampleTest, ReadoutNamesTheSheetUnderTheCursorOnEitherSideOfAnEdge) {
  const PlacedSheet* west = Place("533935");
  const PlacedSheet* east = Place("533936");
  ASSERT_NE(west, nullptr);
  ASSERT_NE(east, nullptr);
  const std::vector<const PlacedSheet*> sheets{west, east};
  // The window centred on the shared edge, a second per pixel.
  const GeoRect a = FrameBounds(*west, SurfaceDatum::kWorld);
  const SurfaceView view{.datum = SurfaceDatum::kWorld,
                         .centre = {.longitude = a.east, .latitude = (a.north + a.south) / 2},
                         .lonSecondsPerPixel = 1.0,
                         .latSecondsPerPixel = 1.0,
                         .width = 400,
                         .height = 200};
  const std::string left =
      SurfaceReadoutText(view, sheets, OverlapOrder::kNewOverOld, {.x = 150.5, .y = 100.5});
  const std::string right =
      SurfaceReadoutText(view, sheets, OverlapOrder::kNewOverOld, {.x = 250.5, .y = 100.5});
  EXPECT_EQ(left.rfind(Cp932ToUtf8Lossy(west->state.name) + "  ", 0), 0u) << left;
  EXPECT_EQ(right.rfind(Cp932ToUtf8Lossy(east->state.name) + "  ", 0), 0u) << right;
  EXPECT_NE(left.find("世界測地系"), std::string::npos) << left;
  // Far beyond both frames.
  SurfaceView away = view;
  away.centre.latitude += 3600.0;
  EXPECT_EQ(SurfaceReadoutText(away, sheets, OverlapOrder::kNewOverOld, {.x = 200.5, .y = 100.5}),
            "");
}

}  // namespace
}  // namespace velmor
