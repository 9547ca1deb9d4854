#include "viewer/tools/polygon_crossing.h"

#include <algorithm>

namespace velmor {
namespace {

struct Fraction {
  double s = 0.0;
  double u = 0.0;
  friend bool operator==(const Fraction&, const Fraction&) = default;
};

Fraction At(std::span<const MeasurePoint> points, int index) {
  const MeasurePoint& p = points[static_cast<std::size_t>(index)];
  return {p.s, p.u};
}

// Sign of the turn a -> b -> c: positive left, negative right, 0 in line.
double Turn(Fraction a, Fraction b, Fraction c) {
  return (b.s - a.s) * (c.u - a.u) - (b.u - a.u) * (c.s - a.s);
}

bool BoxesDisjoint(Fraction a, Fraction b, Fraction c, Fraction d) {
  return std::max(a.s, b.s) < std::min(c.s, d.s) || std::max(c.s, d.s) < std::min(a.s, b.s) ||
         std::max(a.u, b.u) < std::min(c.u, d.u) || std::max(c.u, d.u) < std::min(a.u, b.u);
}

// The two edges cross at one point inside both (touching at an end or lying
// in line is no crossing). Vertical edges are handled like any other.
bool CrossInside(Fraction a, Fraction b, Fraction c, Fraction d) {
  const double d1 = Turn(a, b, c);
  const double d2 = Turn(a, b, d);
  const double d3 = Turn(c, d, a);
  const double d4 = Turn(c, d, b);
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

}  // namespace

bool SegmentCrossesPolygon(std::span<const MeasurePoint> points, int segmentCount,
                           CrossingTest test) {
  const int k = segmentCount;
  if (k <= 1) return false;
  const bool closing = test == CrossingTest::kClosing;
  const int startIndex = closing ? 0 : k - 1;
  const int endIndex = closing ? k - 1 : k;
  if (endIndex >= static_cast<int>(points.size())) return false;
  const Fraction start = At(points, startIndex);
  const Fraction end = At(points, endIndex);
  for (int i = endIndex - 1; i >= 1; --i) {
    const Fraction from = At(points, i - 1);
    const Fraction to = At(points, i);
    if (end == from || end == to) return true;
    if (BoxesDisjoint(start, end, from, to) || to == start || (closing && i == 1)) continue;
    if (CrossInside(start, end, from, to)) return true;
  }
  return false;
}

}  // namespace velmor
