// Projections checked against PROJ's exact transverse Mercator.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "geodesy/plane_projection.h"
#include "geodesy/utm_projection.h"
#include "tests/support/temp_folder.h"

namespace velmor {
namespace {

struct LonLat {
  double lon, lat;  // degrees
};

// The shell's "command -v" exits with 0 only if it finds the program; without it the comparing
// tests are skipped, not failed.
bool ProjInstalled() { return std::system("command -v proj > /dev/null 2>&1") == 0; }

// Projects the points with `proj <definition>`; easting, northing in metres.
std::vector<PlanePoint> RunProj(const std::string& definition, const std::vector<LonLat>& points) {
  // Stays in scope until pclose has waited for proj, which reads points.txt from this folder.
  testing::TempFolder folder;
  std::ostringstream input;
  // The default of six significant digits would leave a longitude above 100 degrees three
  // decimals, or steps of about 100 m, far coarser than the tolerances.
  input.precision(12);
  for (const LonLat& p : points) input << p.lon << ' ' << p.lat << '\n';
  const std::filesystem::path file = folder.Write("points.txt", input.str());
  const std::string command = "proj -f %.6f " + definition + " < " + file.string();
  std::vector<PlanePoint> result;
  std::FILE* pipe = ::popen(command.c_str(), "r");
  // A failed start gives an empty result, and output that is not two numbers ends the loop below
  // early. Callers must therefore compare the sizes before they index the result.
  if (pipe == nullptr) return result;
  double e = 0, n = 0;
  while (std::fscanf(pipe, "%lf %lf", &e, &n) == 2) result.push_back({e, n});
  ::pclose(pipe);
  return result;
}

std::vector<LonLat> PointsAround(double centralMeridian, double reach) {
  std::vector<LonLat> points;
  for (double lat = 24.0; lat <= 46.0; lat += 1.0) {
    // The small margin keeps the easternmost column even if the added steps round slightly above
    // reach. With a reach of 3.5 there are 29 columns and 23 rows, 667 points.
    for (double d = -reach; d <= reach + 1e-9; d += 0.25)
      points.push_back({centralMeridian + d, lat});
  }
  return points;
}

TEST(ProjectToPlaneTest, MatchesProjOnBesselOverJapan) {
  if (!ProjInstalled()) GTEST_SKIP() << "proj is not installed";
  double worst = 0.0;
  // Steps of 4.5 degrees place the strip both on and off the standard six-degree zones: west edges
  // 120, 124.5, 129 and so on up to 151.5.
  for (double westDegrees = 120.0; westDegrees < 156.0; westDegrees += 4.5) {
    const double centralMeridian = westDegrees + 3.0;
    // The reach of 3.5 goes half a degree past each edge of the strip, where series errors grow.
    const std::vector<LonLat> points = PointsAround(centralMeridian, 3.5);
    const std::vector<PlanePoint> expected =
        RunProj("+proj=tmerc +ellps=bessel +k_0=0.9996 +x_0=500000 +lat_0=0 +lon_0=" +
                    std::to_string(centralMeridian),
                points);
    ASSERT_EQ(expected.size(), points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
      // The point is in degrees but the west edge in seconds of arc, hence the factor 3600.
      const auto got = ProjectToPlane({.longitude = points[i].lon, .latitude = points[i].lat},
                                      westDegrees * 3600.0);
      ASSERT_TRUE(got.has_value());
      worst = std::max({worst, std::abs(got->point.easting - expected[i].easting),
                        std::abs(got->point.northing - expected[i].northing)});
    }
  }
  // Puts the largest difference into the test report, so a loss of accuracy can be seen before it
  // breaks the limit.
  RecordProperty("largest_difference_m", std::to_string(worst));
  EXPECT_LT(worst, 0.001);
}

TEST(ProjectToPlaneTest, CentralMeridianEquatorAndBands) {
  // The central meridian lies 3 degrees east of this edge, at 141.5, the longitude of the points
  // below.
  const double west = 138.5 * 3600;
  const auto onMeridian = ProjectToPlane({.longitude = 141.5, .latitude = 35.0}, west);
  ASSERT_TRUE(onMeridian.has_value());
  EXPECT_EQ(onMeridian->band, 54);
  EXPECT_EQ(onMeridian->point.easting, 500000.0);
  const auto origin = ProjectToPlane({.longitude = 141.5, .latitude = 0.0}, west);
  ASSERT_TRUE(origin.has_value());
  EXPECT_EQ(origin->point.northing, 0.0);
  EXPECT_EQ(origin->point.easting, 500000.0);

  struct Case {
    double westDegrees;
    int band;  // 0: none
  };
  // The band follows the west edge, not the point: edge 125.99 gives 51 although its point at
  // 126.99 lies in zone 52. Edges from 120 up to but not including 156 have a band.
  const Case cases[] = {{119.99, 0}, {120.0, 51},  {125.99, 51}, {126.0, 52},
                        {150.0, 56}, {155.99, 56}, {156.0, 0}};
  for (const Case& c : cases) {
    const auto got =
        ProjectToPlane({.longitude = c.westDegrees + 1, .latitude = 35.0}, c.westDegrees * 3600);
    EXPECT_EQ(got.has_value(), c.band != 0) << c.westDegrees;
    if (got) {
      EXPECT_EQ(got->band, c.band) << c.westDegrees;
    }
  }
}

TEST(ProjectUtmTest, MatchesProjOnGrs80WithoutFalseEasting) {
  if (!ProjInstalled()) GTEST_SKIP() << "proj is not installed";
  double worst = 0.0;
  for (double centralMeridian : {123.0, 129.0, 135.0, 141.0, 147.0}) {
    const std::vector<LonLat> points = PointsAround(centralMeridian, 3.5);
    const std::vector<PlanePoint> expected =
        RunProj("+proj=tmerc +ellps=GRS80 +k_0=0.9996 +x_0=0 +y_0=0 +lat_0=0 +lon_0=" +
                    std::to_string(centralMeridian),
                points);
    ASSERT_EQ(expected.size(), points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
      // Here the central meridian is in degrees, and the easting is counted from it, so points to
      // its west come out negative.
      const UtmPoint got =
          ProjectUtm({.longitude = points[i].lon, .latitude = points[i].lat}, centralMeridian);
      worst = std::max({worst, std::abs(got.easting - expected[i].easting),
                        std::abs(got.northing - expected[i].northing)});
    }
  }
  RecordProperty("largest_difference_m", std::to_string(worst));
  EXPECT_LT(worst, 0.0001);
}

TEST(ProjectUtmTest, ZoneMeridianAndWestOfIt) {
  EXPECT_EQ(UtmCentralMeridian(139.7), 141.0);
  // A zone includes its west edge: 138.0 belongs to the zone centred on 141, and 137.99 to the one
  // before.
  EXPECT_EQ(UtmCentralMeridian(138.0), 141.0);
  EXPECT_EQ(UtmCentralMeridian(137.99), 135.0);
  EXPECT_LT(ProjectUtm({.longitude = 139.0, .latitude = 35.0}, 141.0).easting, 0.0);
  EXPECT_EQ(ProjectUtm({.longitude = 141.0, .latitude = 35.0}, 141.0).easting, 0.0);
}

TEST(ProjectUtmTest, ZoneGridMatchesProjUtm) {
  if (!ProjInstalled()) GTEST_SKIP() << "proj is not installed";
  // Each row: a point and the zone it lies in; the zone edges count east.
  const struct {
    LonLat point;
    int zone;
  } cases[] = {
      {{139.7, 35.7}, 54}, {{138.0, 36.0}, 54}, {{137.999, 36.0}, 53},
      {{127.7, 26.2}, 52}, {{145.5, 43.3}, 55}, {{122.99, 24.5}, 51},
  };
  for (const auto& c : cases) {
    const UtmZonePoint got = ProjectUtmInZone({.longitude = c.point.lon, .latitude = c.point.lat});
    EXPECT_EQ(got.zone, c.zone) << c.point.lon;
    // PROJ's utm adds the 500000 m false easting itself, so ProjectUtmInZone must include it,
    // unlike ProjectUtm above.
    const std::vector<PlanePoint> expected =
        RunProj("+proj=utm +ellps=GRS80 +zone=" + std::to_string(c.zone), {c.point});
    ASSERT_EQ(expected.size(), 1u);
    EXPECT_NEAR(got.easting, expected[0].easting, 0.0001) << c.point.lon;
    EXPECT_NEAR(got.northing, expected[0].northing, 0.0001) << c.point.lat;
  }
  EXPECT_EQ(UtmZone(-180.0), 1);
  // Counting six-degree steps from -180 would give 61 here; the last zone has to take in its east
  // edge.
  EXPECT_EQ(UtmZone(180.0), 60);
}

TEST(PlaneMeasureTest, LengthAndArea) {
  // The ring is closed, with the first corner repeated, so four corners take five points and the
  // length covers all four sides.
  const std::vector<PlanePoint> square = {
      {1000, 2000}, {2000, 2000}, {2000, 3000}, {1000, 3000}, {1000, 2000}};
  EXPECT_DOUBLE_EQ(PolylineLength(square), 4000.0);
  // The sign of the area depends on the direction of the ring, so only its size is compared here.
  EXPECT_DOUBLE_EQ(std::abs(PolygonArea(4, square)), 1000000.0);
  const std::vector<PlanePoint> reversed(square.rbegin(), square.rend());
  EXPECT_DOUBLE_EQ(PolygonArea(4, reversed), -PolygonArea(4, square));
  EXPECT_EQ(PolylineLength(std::span(square).first(1)), 0.0);
  EXPECT_EQ(PolygonArea(0, square), 0.0);
  EXPECT_EQ(PolygonArea(9, square), PolygonArea(4, square)) << "never reads past the ring";
  const std::vector<PlanePoint> far = {{1e300, 0}, {-1e300, 0}};
  // Squaring the difference of 2e300 would overflow to infinity, so the length must be formed
  // without a plain sum of squares.
  EXPECT_TRUE(std::isfinite(PolylineLength(far)));
}

}  // namespace
}  // namespace velmor
