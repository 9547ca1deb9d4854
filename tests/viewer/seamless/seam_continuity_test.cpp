// The sample's trunk roads, straight along Tokyo-datum parallels and
// meridians, traced across the edges where adjacent 1:25,000 sheets meet
// on the seamless map at scale 1, in both datums.
#include <cmath>
#include <optional>
#include <vector>

#include "tests/viewer/seamless/seamless_sample_fixture.h"
#include "viewer/seamless/seamless_layout.h"
#include "viewer/seamless/seamless_renderer.h"

namespace velmor {
namespace {

// The trunk roads' courses (Tokyo datum, seconds), as the sample draws them.
constexpr double kRoadLatRow3 = 128200.0;
constexpr double kRoadLatRow2 = 127900.0;
constexpr double kRoadLonColumn5 = 502800.0;
constexpr double kRoadLonColumn4 = 502350.0;

struct SeamCase {
  const char* what;
  const char* first;    // west or south sheet
  const char* second;   // east or north sheet
  bool acrossMeridian;  // the road runs east-west across a north-south edge
  double roadSeconds;   // the road's latitude (east-west) or longitude (north-south)
};

const SeamCase kSeams[] = {
    {"new beside new, east-west", "533935", "533936", true, kRoadLatRow3},
    {"new beside old, east-west", "533936", "533937", true, kRoadLatRow3},
    {"old beside old, east-west", "533924", "533925", true, kRoadLatRow2},
    {"new beside new, north-south", "533935", "533945", false, kRoadLonColumn5},
    {"old under new, north-south", "533925", "533935", false, kRoadLonColumn5},
    {"old beside old, north-south", "533944", "533954", false, kRoadLonColumn4},
};

// Where the road crosses from the first sheet to the second on the grid:
// the edge of the upper sheet where the two overlap, the shared edge else.
GeoSeconds Crossing(const SeamCase& c, const PlacedSheet& first, const PlacedSheet& second,
                    SurfaceDatum datum) {
  const GeoRect a = FrameBounds(first, datum), b = FrameBounds(second, datum);
  const bool firstOnTop = first.frameType == 1 && second.frameType != 1;
  const double edge =
      c.acrossMeridian ? (firstOnTop ? a.east : b.west) : (firstOnTop ? a.north : b.south);
  // The road's position there, through the first sheet's shift.
  const SheetFraction f =
      c.acrossMeridian
          ? SheetFraction{.s = 1.0,
                          .t =
                              (c.roadSeconds - first.state.frame.south) / first.state.frame.latSpan}
          : SheetFraction{.s = (c.roadSeconds - first.state.frame.west) / first.state.frame.lonSpan,
                          .t = 1.0};
  const GeoSeconds road = FractionToGeo(first, f, datum);
  return c.acrossMeridian ? GeoSeconds{.longitude = edge, .latitude = road.latitude}
                          : GeoSeconds{.longitude = road.longitude, .latitude = edge};
}

// Centre of the run of `colour` nearest `expected` along a line of the
// frame (a column for a road across a meridian, a row else).
std::optional<double> RunCentre(const FrameBuffer& frame, bool column, int at, double expected,
                                std::uint32_t colour) {
  constexpr int kSearch = 6;
  double sum = 0;
  int count = 0;
  for (int k = static_cast<int>(std::lround(expected)) - kSearch;
       k <= static_cast<int>(std::lround(expected)) + kSearch; ++k) {
    const std::uint32_t p = column ? frame.Pixel(at, k) : frame.Pixel(k, at);
    if (p == colour) {
      sum += k;
      ++count;
    }
  }
  if (count == 0) return std::nullopt;
  return sum / count;
}

TEST_F(SeamlessSampleTest, TrunkRoadsContinueAcrossSheetEdgesInBothDatums) {
  constexpr int kSize = 120;
  constexpr int kTrace = 12;  // window pixels traced on each side of the edge
  const std::uint32_t roadFill = palette_[1];
  for (const SurfaceDatum datum : {SurfaceDatum::kWorld, SurfaceDatum::kTokyo}) {
    for (const SeamCase& c : kSeams) {
      SCOPED_TRACE(std::string(c.what) + (datum == SurfaceDatum::kWorld ? ", world" : ", Tokyo"));
      const PlacedSheet* first = Place(c.first);
      const PlacedSheet* second = Place(c.second);
      ASSERT_NE(first, nullptr);
      ASSERT_NE(second, nullptr);
      ASSERT_TRUE(first->hasShift && second->hasShift);
      const DecodedSheet* firstImage = Image(*first);
      const DecodedSheet* secondImage = Image(*second);
      ASSERT_NE(firstImage, nullptr);
      ASSERT_NE(secondImage, nullptr);

      const PixelSeconds pixel = SecondsPerImagePixel(first->state.frame);
      SurfaceView view{.datum = datum,
                       .centre = Crossing(c, *first, *second, datum),
                       .lonSecondsPerPixel = pixel.lon,
                       .latSecondsPerPixel = pixel.lat,
                       .width = kSize,
                       .height = kSize};
      const PlacedSheet* sheets[] = {first, second};
      std::vector<SheetLayer> layers;
      for (const std::size_t i : DrawingOrder(sheets, OverlapOrder::kNewOverOld)) {
        layers.push_back({sheets[i], i == 0 ? firstImage : secondImage});
      }
      FrameBuffer frame;
      RenderSeamless(view, layers, palette_, {}, frame);

      // The road lies where its course puts it, and each step along it
      // moves it by at most one pixel, at the edge as everywhere.
      const double expected = kSize / 2.0;
      std::optional<double> previous;
      for (int k = kSize / 2 - kTrace; k <= kSize / 2 + kTrace; ++k) {
        // Along the road: columns eastward, or rows northward (upward).
        const int at = c.acrossMeridian ? k : kSize - 1 - k;
        const std::optional<double> centre =
            RunCentre(frame, c.acrossMeridian, at, expected - 0.5, roadFill);
        ASSERT_TRUE(centre.has_value()) << "no road at " << at;
        EXPECT_NEAR(*centre, expected - 0.5, 2.0) << "at " << at;
        if (previous) {
          EXPECT_LE(std::fabs(*centre - *previous), 1.0) << "step at " << at;
        }
        previous = centre;
      }
    }
  }
}

}  // namespace
}  // namespace velmor
