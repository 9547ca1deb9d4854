/*
 * Solves the line's normal form for x, after horizontal and vertical segments have returned early;
 * the first of these returns also keeps nx from being zero in the division.
 */
#include "geodesy/line_at_y.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace velmor {

IntPoint LineXAtY(int x1, int y1, int x2, int y2, int y) {
  if (y1 == y2) return IntPoint{static_cast<int>((static_cast<long long>(x1) + x2) / 2), y};
  if (x1 == x2) return IntPoint{x1, y};
  const double dy = static_cast<double>(y2) - y1;
  const double dx = static_cast<double>(x2) - x1;
  const double length = std::sqrt(dy * dy + dx * dx);
  double nx = dy / length;
  double ny = dx / length;
  double c = (static_cast<double>(y1) * x2 - static_cast<double>(y2) * x1) / length;
  if (c < 0) {
    nx = -nx;
    ny = -ny;
    c = -c;
  }
  // Nearly horizontal lines can put x far outside int, hence the clamp before the cast.
  const double x = std::trunc((y * ny - c) / nx + 0.5);
  return IntPoint{
      static_cast<int>(std::clamp(x, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX))),
      y};
}

}  // namespace velmor
