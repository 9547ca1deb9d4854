/*
 * Checks how a point is assigned to an inset rectangle of a sheet and moved to the inset's true
 * position, and how the x of a line at a given y is found. FindSubSheet returns the index of an
 * entry or -1, and SameSubSheet compares a point with such an index.
 */
#include "geodesy/sub_sheets.h"

#include <gtest/gtest.h>

#include "geodesy/line_at_y.h"

namespace velmor {
namespace {

TEST(SubSheetTest, FirstRectangleHoldingThePointEdgesIncluded) {
  SubSheetTable table;
  // An entry holds west, south, east, north, then the true west and south. The point (275, 375)
  // lies in both rectangles, and the earlier entry wins.
  table.entries.push_back({100, 200, 300, 400, 5000, 6000});
  table.entries.push_back({250, 350, 500, 600, 7000, 8000});  // overlaps the first
  struct Case {
    const char* reason;
    double x, y;
    int index;
  };
  const Case cases[] = {
      {"inside the first", 150, 250, 0},
      {"in the overlap", 275, 375, 0},
      {"only in the second", 400, 500, 1},
      {"on the west edge", 100, 300, 0},
      {"on the north-east corner", 500, 600, 1},
      {"just outside", 99.99, 300, -1},
      {"outside both", 600, 100, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FindSubSheet(table, {.longitude = c.x, .latitude = c.y}), c.index) << c.reason;
  EXPECT_EQ(FindSubSheet(SubSheetTable{}, {.longitude = 150, .latitude = 250}), -1)
      << "empty table";
}

TEST(SubSheetTest, SamePlaceAndTruePosition) {
  SubSheetTable table;
  table.entries.push_back({100, 200, 300, 400, 5000, 6000});
  EXPECT_TRUE(SameSubSheet(table, 0, {.longitude = 120, .latitude = 220}));
  EXPECT_FALSE(SameSubSheet(table, 0, {.longitude = 900, .latitude = 900}));
  EXPECT_TRUE(SameSubSheet(table, -1, {.longitude = 900, .latitude = 900}))
      << "both outside every inset";
  EXPECT_FALSE(SameSubSheet(table, -1, {.longitude = 120, .latitude = 220}));
  // The distance from the inset's south-west corner is kept: 120 - 100 + 5000 = 5020 and 230 - 200
  // + 6000 = 6030.
  const GeoSeconds moved =
      MoveToTruePosition(table.entries[0], {.longitude = 120, .latitude = 230});
  EXPECT_DOUBLE_EQ(moved.longitude, 5020);
  EXPECT_DOUBLE_EQ(moved.latitude, 6030);
}

TEST(LineXAtYTest, PointOfTheLineAtAHeight) {
  struct Case {
    int x1, y1, x2, y2, y;
    int x;
  };
  // A horizontal line has no single x at a height, so the midpoint (10 + 21) / 2 = 15 is returned,
  // even for y = 99 off the line.
  const Case cases[] = {
      {10, 5, 21, 5, 99, 15},  // horizontal: midpoint (integer division)
      {7, 0, 7, 50, 20, 7},    // vertical: the common x
      {0, 0, 100, 100, 30, 30},  {0, 100, 100, 0, 30, 70},  // c < 0 before the sign change
      {0, 0, 3, 10, 5, 2},                                  // 1.5 rounds up
      {-20, -10, 20, 10, 5, 10},
  };
  for (const Case& c : cases) {
    const IntPoint p = LineXAtY(c.x1, c.y1, c.x2, c.y2, c.y);
    EXPECT_EQ(p.x, c.x) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2 << " at " << c.y;
    EXPECT_EQ(p.y, c.y);
  }
}

}  // namespace
}  // namespace velmor
