// Lengths on GRS80 against GeodSolve (GeographicLib's exact geodesic).
#include "gpx/geodesic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <vector>

#include "gpx/gpx_reader.h"
#include "tests/gpx/tool_output.h"
#include "tests/support/temp_folder.h"

namespace velmor {
namespace {

struct Pair {
  double lat1, lon1, lat2, lon2;
};

// GeodSolve's distances (metres) on GRS80 for the pairs, in one run.
std::vector<double> GeodSolveDistances(const std::vector<Pair>& pairs) {
  testing::TempFolder folder;
  std::string input;
  for (const Pair& p : pairs) {
    char line[160];
    std::snprintf(line, sizeof line, "%.12f %.12f %.12f %.12f\n", p.lat1, p.lon1, p.lat2, p.lon2);
    input += line;
  }
  const auto file = folder.Write("pairs.txt", input);
  const testing::ToolOutput out =
      testing::RunTool(std::string(VELMOR_GEODSOLVE) + " -i -e 6378137 1/298.257222101 -p 6 < " +
                       testing::Quoted(file.string()));
  EXPECT_EQ(out.status, 0);
  std::vector<double> distances;
  std::istringstream lines(out.text);
  double azimuth1, azimuth2, distance;
  while (lines >> azimuth1 >> azimuth2 >> distance) distances.push_back(distance);
  return distances;
}

// Within 1 mm per km, and 1 mm for short lines.
double Tolerance(double metres) { return std::max(1e-3, metres * 1e-6); }

TEST(GeodesicTest, AgreesWithGeodSolveWithinAMillimetrePerKilometre) {
  const std::vector<Pair> pairs = {
      {35.6586, 139.7454, 35.6587, 139.7455},  // about 14 m in Tokyo
      {35.0, 139.0, 35.025, 139.03},           // a hike
      {43.0621, 141.3544, 26.2124, 127.6809},  // Sapporo to Naha
      {24.0, 123.0, 46.0, 154.0},              // across every sheet
      {0.0, 0.0, 0.0, 90.0},                   // along the equator
      {-10.0, 179.9, -10.0, -179.9},           // over the antimeridian
      {35.0, 135.0, 36.0, 135.0},              // along a meridian
      {20.0, 122.0, 20.0, 122.0},              // the same point
  };
  const std::vector<double> expected = GeodSolveDistances(pairs);
  ASSERT_EQ(expected.size(), pairs.size());
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    const Pair& p = pairs[i];
    SCOPED_TRACE(i);
    EXPECT_NEAR(GeodesicDistance(p.lat1, p.lon1, p.lat2, p.lon2), expected[i],
                Tolerance(expected[i]));
  }
}

TEST(GeodesicTest, NearlyAntipodalPointsStillGiveAFiniteLength) {
  const double metres = GeodesicDistance(0.0, 0.0, 0.5, 179.7);
  EXPECT_TRUE(std::isfinite(metres));
  const std::vector<double> expected = GeodSolveDistances({{0.0, 0.0, 0.5, 179.7}});
  ASSERT_EQ(expected.size(), 1u);
  // The sphere that stands in where the iteration fails is within 0.5 %.
  EXPECT_NEAR(metres, expected[0], expected[0] * 5e-3);
}

TEST(GeodesicTest, TrackLengthOfAGpsbabelTrackIsTheSumOfItsGeodesics) {
  const GpxReadResult read =
      ReadGpxFile(std::string(VELMOR_GPX_DATA_DIR) + "/track_waypoints_11.gpx");
  ASSERT_EQ(read.status, GpxReadStatus::kRead);
  const std::vector<GpxPoint>& points = read.data.tracks.at(0).segments.at(0);
  std::vector<Pair> pairs;
  for (std::size_t i = 1; i < points.size(); ++i) {
    pairs.push_back(
        {points[i - 1].latitude, points[i - 1].longitude, points[i].latitude, points[i].longitude});
  }
  double expected = 0.0;
  for (double d : GeodSolveDistances(pairs)) expected += d;
  EXPECT_NEAR(TrackLength(read.data.tracks[0]), expected, Tolerance(expected));
  EXPECT_GT(expected, 3000.0);
}

}  // namespace
}  // namespace velmor
