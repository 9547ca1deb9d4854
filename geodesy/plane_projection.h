// Plane measurement of distance and area on the displayed sheet: points are
// projected by a transverse Mercator projection of the Bessel ellipsoid whose
// central meridian lies 3 degrees east of the sheet's west edge.
#pragma once

#include <optional>
#include <span>

#include "geodesy/geo_point.h"

namespace velmor {

struct PlanePoint {
  double easting = 0.0;   // metres
  double northing = 0.0;  // metres
};

struct PlanePosition {
  PlanePoint point;
  int band = 0;  // 51 to 56: the 6-degree band that holds the central meridian
};

// Projects a point for a sheet whose west edge lies at sheetWestSeconds.
// The central meridian is west + 3 degrees; it must lie in one of the bands
// starting at 123, 129, ..., 153 degrees (that is, the west edge in 120 to
// 156 degrees east), else nullopt.
//
// The series is the transverse Mercator projection (scale 0.9996 on the
// central meridian, false easting 500000 m, origin at the equator). Against
// PROJ's exact tmerc over Japan (latitudes 24 to 46 degrees, up to 3.5
// degrees from the central meridian) it differs by at most 0.00015 m; the
// tests hold it to 0.001 m.
std::optional<PlanePosition> ProjectToPlane(GeoDegrees point, double sheetWestSeconds);

// Sum of the straight segments between consecutive points, metres; 0 for
// fewer than two points.
double PolylineLength(std::span<const PlanePoint> points);

// Signed area of a ring of edgeCount edges, square metres: the ring holds
// edgeCount + 1 points with the last equal to the first (points beyond the
// span are not read). The sign follows the direction of travel; 0 when
// edgeCount <= 0.
double PolygonArea(int edgeCount, std::span<const PlanePoint> ring);

}  // namespace velmor
