// Whether a new edge of the area polygon would cross one of its earlier edges.
#pragma once

#include <span>

#include "viewer/tools/measurement_state.h"

namespace velmor {

enum class CrossingTest {
  kNewest,   // the edge from point k - 1 to point k
  kClosing,  // the edge from point 0 to point k - 1
};

// k = segmentCount: points 0 .. k (newest test) or 0 .. k - 1 (closing test)
// are read from `points` (fractions s, u). An edge that ends exactly on an
// earlier point counts as crossing; edges that only touch at an end, and
// parallel or collinear edges, do not.
bool SegmentCrossesPolygon(std::span<const MeasurePoint> points, int segmentCount,
                           CrossingTest test);

}  // namespace velmor
