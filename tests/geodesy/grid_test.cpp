/*
 * Checks the conversions between angles, grid units and mesh codes in both directions. One grid
 * unit is a third-order mesh, 45″ in x and 30″ in y, and a first-order mesh spans 80 units each
 * way. Each sample point is turned into codes, then its third code is turned back into a corner
 * that must lie less than one unit south-west of it.
 */
#include "geodesy/grid.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmor {
namespace {

double Dms(int d, int m, double s) { return d * 3600.0 + m * 60.0 + s; }

// Codes of the Japanese grid-square system (first order: 40′ x 1°, second:
// 5′ x 7′30″, third: 30″ x 45″).
TEST(MeshCodeTest, PublishedCodesAroundTokyo) {
  struct Case {
    const char* place;
    double latitude, longitude;  // seconds
    long first, third;
  };
  const Case cases[] = {
      {"Tokyo Station", Dms(35, 40, 52.45), Dms(139, 46, 1.65), 5339, 53394611},
      {"south-west corner of 5339", Dms(35, 20, 0), Dms(139, 0, 0), 5339, 53390000},
      {"just inside the north-east corner of 5339", Dms(35, 59, 59), Dms(139, 59, 59), 5339,
       53397799},
      {"south-west corner of 533945", Dms(35, 40, 0), Dms(139, 37, 30), 5339, 53394500},
      {"last third mesh of 533945", Dms(35, 44, 45), Dms(139, 44, 15), 5339, 53394599},
      {"a point in Sapporo", Dms(43, 3, 50), Dms(141, 21, 14), 6441, 64414278},
      {"a point in Naha", Dms(26, 12, 45), Dms(127, 40, 50), 3927, 39272554},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    const GridPoint grid = GeoToGrid({.longitude = c.longitude, .latitude = c.latitude});
    EXPECT_EQ(FirstMeshCode(grid.x, grid.y), c.first);
    EXPECT_EQ(ThirdMeshCode(grid.x, grid.y), c.third);
    // The code's south-west corner holds the point within one unit.
    const GridPoint corner = ThirdMeshCodeToGrid(c.third);
    EXPECT_LE(corner.x, grid.x);
    EXPECT_LT(grid.x, corner.x + 1);
    EXPECT_LE(corner.y, grid.y);
    EXPECT_LT(grid.y, corner.y + 1);
  }
}

TEST(MeshCodeTest, CodesToGridCorners) {
  // Code digits alternate, latitude before longitude: 5339 46 11 gives x from 39, 6 and 1, and y
  // from 53, 4 and 1.
  EXPECT_EQ(ThirdMeshCodeToGrid(53394611).x, 39 * 80 + 6 * 10 + 1);
  EXPECT_EQ(ThirdMeshCodeToGrid(53394611).y, 53 * 80 + 4 * 10 + 1);
  EXPECT_EQ(FirstMeshCodeToGrid(5339).x, 3120);
  EXPECT_EQ(FirstMeshCodeToGrid(5339).y, 4240);
  const GridPoint dms = DmsToGrid(35, 20, 0, 139, 0, 0);
  EXPECT_DOUBLE_EQ(dms.x, 3120);
  EXPECT_DOUBLE_EQ(dms.y, 4240);
}

TEST(MeshCodeTest, AbsurdGridValuesStayDefined) {
  EXPECT_EQ(FirstMeshCode(std::nan(""), 1e300), 12500000 * 100);
  // The L suffix matters: 12500000 * 10000 does not fit a 32-bit int.
  EXPECT_EQ(ThirdMeshCode(-1e300, std::nan("")), -12500000L * 10000);
}

}  // namespace
}  // namespace velmor
