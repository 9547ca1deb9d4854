/*
 * Checks SegmentCrossesPolygon on small hand-made polygons whose coordinates are fractions of the
 * sheet. One mode tests the edge to the newest point against the earlier edges, the other tests
 * the edge that closes the polygon. The index argument differs between them: the newest mode gets
 * the index of the last point, the closing mode the number of points.
 */
#include "viewer/tools/polygon_crossing.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace velmor {
namespace {

std::vector<MeasurePoint> Points(std::initializer_list<std::pair<double, double>> fractions) {
  std::vector<MeasurePoint> points;
  for (const auto& [s, u] : fractions) points.push_back({s, u, {}});
  return points;
}

struct NewestCase {
  const char* name;
  std::vector<MeasurePoint> points;  // the last one is the new point
  bool crosses;
};

TEST(SegmentCrossesPolygonTest, NewestEdge) {
  // A new point that coincides with an earlier one counts as crossing, even the one just before
  // it. Ending in the middle of an earlier edge does not, nor does running along one: in the
  // collinear case the edges share 0.3 to 0.6 at height 0.5.
  const NewestCase cases[] = {
      {"bow tie", Points({{0.1, 0.1}, {0.9, 0.1}, {0.1, 0.9}, {0.9, 0.9}, {0.5, 0.0}}), true},
      {"convex", Points({{0.1, 0.1}, {0.9, 0.1}, {0.9, 0.9}, {0.1, 0.9}}), false},
      {"on an earlier point", Points({{0.1, 0.1}, {0.9, 0.1}, {0.9, 0.9}, {0.9, 0.1}}), true},
      {"double click", Points({{0.1, 0.1}, {0.9, 0.1}, {0.9, 0.9}, {0.9, 0.9}}), true},
      {"collinear overlap",
       Points({{0.1, 0.5}, {0.6, 0.5}, {0.6, 0.9}, {0.8, 0.9}, {0.8, 0.5}, {0.3, 0.5}}), false},
      // A vertical earlier edge crossed by a horizontal new one.
      {"vertical edge", Points({{0.5, 0.1}, {0.5, 0.9}, {0.9, 0.9}, {0.9, 0.5}, {0.1, 0.5}}), true},
      // A vertical new edge crossing a horizontal earlier one.
      {"vertical new edge", Points({{0.1, 0.5}, {0.9, 0.5}, {0.9, 0.9}, {0.5, 0.9}, {0.5, 0.1}}),
       true},
      {"touches an end only", Points({{0.1, 0.1}, {0.9, 0.1}, {0.9, 0.9}, {0.5, 0.1}}), false},
  };
  for (const NewestCase& c : cases) {
    // With four points k is 3, and the edge tested runs from point 2 to point 3.
    const int k = static_cast<int>(c.points.size()) - 1;
    EXPECT_EQ(SegmentCrossesPolygon(c.points, k, CrossingTest::kNewest), c.crosses) << c.name;
  }
}

// Coinciding points count as crossing in the double click case above, but not while there are only
// two points.
TEST(SegmentCrossesPolygonTest, TwoPointsNeverCross) {
  const auto points = Points({{0.1, 0.1}, {0.1, 0.1}});
  EXPECT_FALSE(SegmentCrossesPolygon(points, 1, CrossingTest::kNewest));
}

TEST(SegmentCrossesPolygonTest, ClosingEdge) {
  // 0 -> 1 -> 2 -> 3, closing 3 -> 0 crosses edge 1 -> 2.
  const auto crossing = Points({{0.1, 0.5}, {0.5, 0.1}, {0.5, 0.9}, {0.9, 0.5}});
  EXPECT_TRUE(SegmentCrossesPolygon(crossing, 4, CrossingTest::kClosing));
  const auto square = Points({{0.1, 0.1}, {0.9, 0.1}, {0.9, 0.9}, {0.1, 0.9}});
  // The closing edge shares its ends with both neighbouring edges, and those shared corners must
  // not count as crossings.
  EXPECT_FALSE(SegmentCrossesPolygon(square, 4, CrossingTest::kClosing));
}

}  // namespace
}  // namespace velmor
