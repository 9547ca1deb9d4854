// The point of a straight line at a given height, for clipping drawn lines.
#pragma once

namespace velmor {

struct IntPoint {
  int x = 0;
  int y = 0;
};

// The point at height y of the line through (x1, y1) and (x2, y2): the
// midpoint's x for a horizontal segment, the common x for a vertical one,
// else x rounded to the nearest integer.
IntPoint LineXAtY(int x1, int y1, int x2, int y2, int y);

}  // namespace velmor
