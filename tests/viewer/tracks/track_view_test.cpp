// The per-paint thinning and cutting of long tracks, and their lines for the
// bitmap output.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/viewer/tracks/track_test_sheets.h"
#include "viewer/tracks/track_layer_logic.h"
#include "viewer/tracks/track_view.h"

namespace velmor {
namespace {

// A track of `count` points waving across the regional test sheet, inside its frame.
GpxData LongTrack(int count) {
  GpxData data;
  data.tracks.emplace_back();
  data.tracks[0].segments.emplace_back();
  for (int i = 0; i < count; ++i) {
    GpxPoint p;
    p.latitude = 35.68 + 0.05 * i / count + 0.002 * std::sin(i * 0.001);
    p.longitude = 139.502 + 0.12 * i / count;
    data.tracks[0].segments[0].push_back(p);
  }
  return data;
}

TEST(TrackViewTest, AWholeSheetViewKeepsAboutOnePointPerPixel) {
  const SheetState sheet = testing::RegionalWorldSheet();
  TrackLayerLogic layer(sheet, {});
  layer.list().Add(MakeLoadedGpsFile("long.gpx", LongTrack(100000), {}));
  ViewMapping whole;
  whole.scale = 2.0;
  whole.wholeSheet = true;
  whole.offsetX = 10;
  std::vector<DevicePath> paths;
  std::size_t count = 0;
  TracksOnDevice(layer.Placed(), layer.Shown(), ViewTransformOf(whole), {0, 0, 700, 600}, 1.0,
                 paths, count);
  ASSERT_EQ(count, 1u);
  const std::vector<DevicePoint>& points = paths[0].points;
  // The track spans about 600 x 300 view pixels: far fewer points than 100,000.
  EXPECT_LT(points.size(), 4000u);
  EXPECT_GT(points.size(), 500u);
  // Its ends are where the image pixels of its ends are drawn.
  const ImagePoint first = layer.Placed().lines[0].pixels.front();
  EXPECT_NEAR(points.front().x, first.x / 2.0 + 10, 1e-3);
  EXPECT_NEAR(points.front().y, first.y / 2.0, 1e-3);
}

TEST(TrackViewTest, AMagnifiedViewDrawsOnlyWhatItShows) {
  const SheetState sheet = testing::RegionalWorldSheet();
  TrackLayerLogic layer(sheet, {});
  layer.list().Add(MakeLoadedGpsFile("long.gpx", LongTrack(100000), {}));
  ViewMapping magnified;
  magnified.scale = 1.0;
  magnified.scrollX = 600;
  magnified.scrollY = 400;
  std::vector<DevicePath> paths;
  std::size_t count = 0;
  const DeviceArea area{0, 0, 200, 150};
  TracksOnDevice(layer.Placed(), layer.Shown(), ViewTransformOf(magnified), area, 1.0, paths,
                 count);
  std::size_t drawn = 0;
  for (std::size_t i = 0; i < count; ++i) {
    drawn += paths[i].points.size();
    for (std::size_t j = 1; j < paths[i].points.size(); ++j) {
      const DevicePoint& a = paths[i].points[j - 1];
      const DevicePoint& b = paths[i].points[j];
      // No step lies wholly beyond one side of the widened area.
      EXPECT_FALSE(a.x < -16 && b.x < -16);
      EXPECT_FALSE(a.x > 216 && b.x > 216);
    }
  }
  EXPECT_GT(drawn, 0u);
  EXPECT_LT(drawn, 1000u);
  // A hidden file is not drawn at all.
  layer.list().SetHidden(0, true);
  TracksOnDevice(layer.Placed(), layer.Shown(), ViewTransformOf(magnified), area, 1.0, paths,
                 count);
  EXPECT_EQ(count, 0u);
}

TEST(TrackViewTest, BitmapLinesJoinTheShownLinesPixelByPixel) {
  const SheetState sheet = testing::RegionalWorldSheet();
  TrackLayerLogic layer(sheet, {});
  EXPECT_TRUE(layer.ImageSegments().empty()) << "no file, no line";
  layer.list().Add(MakeLoadedGpsFile("long.gpx", LongTrack(5000), {}));
  const std::vector<Segment> segments = layer.ImageSegments();
  ASSERT_FALSE(segments.empty());
  for (std::size_t i = 1; i < segments.size(); ++i) {
    EXPECT_EQ(segments[i].x1, segments[i - 1].x2);
    EXPECT_EQ(segments[i].y1, segments[i - 1].y2);
    EXPECT_FALSE(segments[i].x1 == segments[i].x2 && segments[i].y1 == segments[i].y2);
  }
  layer.list().SetHidden(0, true);
  EXPECT_TRUE(layer.ImageSegments().empty());
}

}  // namespace
}  // namespace velmor
