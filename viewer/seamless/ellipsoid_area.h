// The area of a polygon on the GRS80 ellipsoid, with its corners given in
// degrees of the world datum.
#pragma once

#include <span>

#include "geodesy/geo_point.h"

namespace velmor {

// Square metres enclosed by the ring through `corners` (closed from the last
// back to the first; either direction). The ellipsoid is taken onto its
// equal-area (authalic) sphere, where each edge is a great circle and the
// area is the sum of the edges' spherical excesses. For rings a few tens of
// kilometres across this agrees with the polygon of geodesics to a few parts
// in a million (the edges differ slightly from geodesics). Fewer than three
// corners enclose nothing.
double EllipsoidPolygonArea(std::span<const GeoDegrees> corners);

}  // namespace velmor
