// The area of a polygon on the GRS80 ellipsoid, with its corners given in
// degrees of the world datum.
#pragma once

#include <span>

#include "geodesy/geo_point.h"

namespace velmor {

// Square metres enclosed by the ring through `corners` (closed from the last
// back to the first; either direction). The ellipsoid is taken onto its
// equal-area (authalic) sphere, where each edge is a great circle and the
// area is the sum of the edges' spherical excesses; for rings of a map's
// size this agrees with the polygon of geodesics to far below a square metre
// per square kilometre. Fewer than three corners enclose nothing.
double EllipsoidPolygonArea(std::span<const GeoDegrees> corners);

}  // namespace velmor
