// GPS points placed on the sheet by the frame rule of every kind of sheet:
// waypoints written by gpsbabel at the frame corners land on the corner
// pixels, lines are cut at the frame and at the insets, and a click on a
// drawn point reads back its position.
#include <gtest/gtest.h>

#include <cmath>

#include "gpx/geodesic.h"
#include "tests/support/temp_folder.h"
#include "tests/viewer/tracks/track_test_sheets.h"
#include "viewer/tracks/track_layer_logic.h"

namespace velmor {
namespace {

using testing::WaypointAt;

constexpr double kWest = 139.5 * 3600, kEast = 139.625 * 3600;
constexpr double kSouth = (35.0 + 40.0 / 60) * 3600, kNorth = (35.0 + 45.0 / 60) * 3600;

struct CornerCase {
  const char* sheetKind;
  SheetState sheet;
  // The world-datum shift (seconds) at the corners NW, SW, SE, NE.
  std::array<GeoSeconds, 4> shift;
};

std::vector<CornerCase> CornerCases() {
  const SheetState newFrame = testing::NewFrameSheet();
  std::array<GeoSeconds, 4> newShift;
  for (int i = 0; i < 4; ++i) {
    newShift[i] = {.longitude = newFrame.shifts.lonShift[i],
                   .latitude = newFrame.shifts.latShift[i]};
  }
  // A Tokyo-datum sheet moves every point by its north-west shift, less a
  // millionth of a second.
  const GeoSeconds tokyo{.longitude = -11.7 - 1e-6, .latitude = 11.6 - 1e-6};
  return {
      {"Tokyo-datum 1:50,000", testing::TokyoDatumSheet(), {tokyo, tokyo, tokyo, tokyo}},
      {"new-frame 1:25,000 (world datum)", newFrame, newShift},
      {"1:200,000 of the world-datum catalogue", testing::RegionalWorldSheet(), {}},
  };
}

TEST(SheetPlacementTest, WaypointsAtTheFrameCornersLandOnTheCornerPixels) {
  testing::TempFolder folder;
  const std::array<GeoSeconds, 4> corners = {GeoSeconds{.longitude = kWest, .latitude = kNorth},
                                             GeoSeconds{.longitude = kWest, .latitude = kSouth},
                                             GeoSeconds{.longitude = kEast, .latitude = kSouth},
                                             GeoSeconds{.longitude = kEast, .latitude = kNorth}};
  for (const CornerCase& c : CornerCases()) {
    SCOPED_TRACE(c.sheetKind);
    std::vector<WaypointAt> waypoints;
    for (int i = 0; i < 4; ++i) {
      waypoints.push_back({(corners[i].latitude + c.shift[i].latitude) / 3600.0,
                           (corners[i].longitude + c.shift[i].longitude) / 3600.0,
                           "corner" + std::to_string(i)});
    }
    TrackLayerLogic layer(c.sheet, [] { return testing::TokyoSheetShift(); });
    layer.list().Add(
        MakeLoadedGpsFile("corners.gpx", testing::GpsbabelGpx(waypoints, folder.path()), {}));
    const SheetTracks& placed = layer.Placed();
    ASSERT_EQ(placed.waypoints.size(), 4u);
    for (int i = 0; i < 4; ++i) {
      const PixelPoint& corner = c.sheet.frame.cornerPx[i];
      EXPECT_NEAR(placed.waypoints[i].at.pixel.x, corner.x, 1.0) << "corner " << i;
      EXPECT_NEAR(placed.waypoints[i].at.pixel.y, corner.y, 1.0) << "corner " << i;
      EXPECT_EQ(placed.waypoints[i].name, "corner" + std::to_string(i));
    }
    // The track through the four corners runs along the frame, all of it inside.
    ASSERT_EQ(placed.lines.size(), 1u);
    EXPECT_EQ(placed.lines[0].pixels.size(), 4u);
    EXPECT_NEAR(placed.insideMetres[0], layer.list().files()[0].lengthMetres, 1e-3);
  }
}

TEST(SheetPlacementTest, AClickOnADrawnPointReadsItsTimeElevationAndBothDatums) {
  testing::TempFolder folder;
  const SheetState sheet = testing::TokyoDatumSheet();
  TrackLayerLogic layer(sheet, [] { return testing::TokyoSheetShift(); });
  // The Tokyo-datum point 35°42'30" 139°33'45" of the sheet, in the world datum.
  const double lat = (35.0 * 3600 + 42.5 * 60 + 11.6) / 3600.0;
  const double lon = (139.0 * 3600 + 33.75 * 60 - 11.7) / 3600.0;
  layer.list().Add(MakeLoadedGpsFile(
      "one.gpx", testing::GpsbabelGpx({{lat, lon, "mid"}, {lat + 0.001, lon, "b"}}, folder.path()),
      {}));
  const PixelTransform identity;
  const ImagePoint drawn = layer.Placed().waypoints.at(0).at.pixel;
  const std::optional<std::string> text = layer.PointTextAt({drawn.x + 3, drawn.y - 2}, identity);
  ASSERT_TRUE(text.has_value());
  EXPECT_NE(text->find("2024/05/01 18:00:00"), std::string::npos) << *text;
  EXPECT_NE(text->find("標高 100.0m"), std::string::npos) << *text;
  EXPECT_NE(text->find("日本測地系 北緯35°42′30.0\" 東経139°33′45.0\""), std::string::npos)
      << *text;
  EXPECT_NE(text->find("世界測地系 北緯35°42′41.6\" 東経139°33′33.3\""), std::string::npos)
      << *text;
  EXPECT_FALSE(layer.PointTextAt({drawn.x + 30, drawn.y}, identity).has_value());
  layer.list().SetHidden(0, true);
  EXPECT_FALSE(layer.PointTextAt(drawn, identity).has_value()) << "hidden files are not picked";
}

TEST(SheetPlacementTest, LinesAreCutAtTheFrameAndPointsBeyondTheSheetsAreNotDrawn) {
  GpxData data;
  GpxTrack track;
  const double lat = 35.7;
  // From a quarter of the frame's width west of it to its middle.
  const auto point = [](double latitude, double longitude) {
    GpxPoint p;
    p.latitude = latitude;
    p.longitude = longitude;
    return p;
  };
  track.segments.push_back({point(lat, 139.5 - 0.125 / 2), point(lat, 139.5625)});
  GpxPoint far = point(51.5, -0.1);
  far.outsideJapan = true;
  track.segments.push_back({point(lat, 139.55), far, point(lat, 139.6)});
  data.tracks.push_back(track);
  const SheetState sheet = testing::RegionalWorldSheet();
  TrackLayerLogic layer(sheet, {});
  layer.list().Add(MakeLoadedGpsFile("cut.gpx", data, {}));
  const SheetTracks& placed = layer.Placed();
  ASSERT_EQ(placed.lines.size(), 1u) << "the second segment is only single points";
  const SheetFrame& frame = sheet.frame;
  const double t = (lat * 3600 - kSouth) / (kNorth - kSouth);
  const ImagePoint edge = SheetFractionToImage(frame, {.s = 0.0, .t = t});
  EXPECT_NEAR(placed.lines[0].pixels.front().x, edge.x, 0.01);
  EXPECT_NEAR(placed.lines[0].pixels.front().y, edge.y, 0.01);
  // The inside part is half of the first segment.
  const double first = GeodesicDistance(lat, 139.5 - 0.0625, lat, 139.5625);
  EXPECT_NEAR(placed.insideMetres[0], first / 2, first * 1e-3);
  // The two points beside the far one are drawn as points, the far one not.
  EXPECT_EQ(placed.points.size(), 3u);
}

TEST(SheetPlacementTest, InsetsShowTheirTrueAreaAndHideTheFrameBeneath) {
  testing::TempFolder folder;
  const SheetState sheet = testing::NewFrameSheetWithInset();
  // The inset's true south-west corner, with the shift blended where it is
  // printed (s = 0.8, t = 0): 0.2 SW + 0.8 SE.
  const double trueLat = (35.5 * 3600 + 0.2 * 11.5 + 0.8 * 11.4) / 3600.0;
  const double trueLon = ((139.0 + 50.0 / 60) * 3600 + 0.2 * -11.8 + 0.8 * -11.6) / 3600.0;
  // A point whose own place lies under the printed inset: hidden there.
  const double underLat = (kSouth + 30.0 + 11.45) / 3600.0;
  const double underLon = (kEast - 30.0 - 11.6) / 3600.0;
  TrackLayerLogic layer(sheet, [] { return testing::TokyoSheetShift(); });
  layer.list().Add(MakeLoadedGpsFile(
      "inset.gpx",
      testing::GpsbabelGpx({{trueLat, trueLon, "inset"}, {underLat, underLon, "under"}},
                           folder.path()),
      {}));
  const SheetTracks& placed = layer.Placed();
  ASSERT_EQ(placed.waypoints.size(), 1u);
  EXPECT_EQ(placed.waypoints[0].name, "inset");
  EXPECT_NEAR(placed.waypoints[0].at.pixel.x, 100 + 0.8 * 1210, 1.0);
  EXPECT_NEAR(placed.waypoints[0].at.pixel.y, 1110 - 0.8 * 10, 1.0);
  // A click on it reads the true position, as the position tool does.
  const std::optional<std::string> text = layer.PointTextAt(placed.waypoints[0].at.pixel, {});
  ASSERT_TRUE(text.has_value());
  EXPECT_NE(text->find("世界測地系 北緯35°30′11.4\" 東経139°49′48.4\""), std::string::npos)
      << *text;
  // The track between the two runs from the inset outwards, and nothing of
  // it is drawn under the inset in the frame.
  for (const SheetPolyline& line : placed.lines) {
    for (const ImagePoint& p : line.pixels) {
      const SheetFraction f = ImageToSheetFraction(sheet.frame, {p.x, p.y});
      const bool underInset = f.s > 0.8 + 1e-6 && f.t < 0.2 - 1e-6;
      EXPECT_FALSE(underInset) << p.x << "," << p.y;
    }
  }
}

}  // namespace
}  // namespace velmor
