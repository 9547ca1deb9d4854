// The state of the measuring tools (approximate position, distance and
// area): the points of the current measurement and its progress. Which tool
// is on is kept in ViewState's mouse tools, so that the command guard and
// the right button can switch it off.
#pragma once

#include <array>
#include <cstdint>

#include "geodesy/plane_projection.h"

namespace velmor {

enum class MeasureKind { kPosition = 0, kDistance = 1, kArea = 2 };

// Indices 0 to 98 of the point table; index 98 is the highest ever written.
inline constexpr int kMeasurePointSlots = 99;
// The largest number of points of one measurement.
inline constexpr int kMaxMeasurePoints = 98;

struct MeasurePoint {
  double s = -1.0;   // fraction from the west edge
  double u = -1.0;   // fraction from the north edge (1 - t)
  PlanePoint plane;  // metres, on the sheet's measuring plane
};

struct MeasurementTool {
  std::int16_t finished = 0;      // 1 once a right click closed the polyline or polygon
  std::int16_t pointCount = 0;    // accepted points of the current measurement
  std::int16_t segmentCount = 0;  // points the marks are drawn through
  std::int16_t firstSubSheet = -1;
  double lastDistance = 0.0;  // metres, of the current polyline
  // "Do not show again" of each tool's hint, kept until the program ends.
  std::array<bool, 3> hintSuppressed{};
  // points[0]'s fraction is also the position tool's mark; (-1, -1) when none.
  std::array<MeasurePoint, kMeasurePointSlots> points{};

  MeasurePoint& first() { return points[0]; }
  const MeasurePoint& first() const { return points[0]; }
  bool HasFirstPoint() const { return !(points[0].s == -1.0 && points[0].u == -1.0); }
};

}  // namespace velmor
