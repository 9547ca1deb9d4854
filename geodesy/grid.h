// Grid coordinates of the Japanese grid-square system: one unit is a
// third-order mesh (45 seconds of longitude by 30 seconds of latitude),
// x counted from 100 degrees east, y from the equator. A first-order mesh
// (one 1:200,000 region) is 80 x 80 units, a second-order mesh 10 x 10.
#pragma once

#include "geodesy/geo_point.h"

namespace velmor {

struct GridPoint {
  double x = 0.0;  // grid units east of 100 degrees east
  double y = 0.0;  // grid units north of the equator
};

inline constexpr double kGridOriginLongitudeSeconds = 360000.0;
inline constexpr double kGridUnitLongitudeSeconds = 45.0;
inline constexpr double kGridUnitLatitudeSeconds = 30.0;

GridPoint GeoToGrid(GeoSeconds point);

// Degrees, minutes and seconds of latitude and longitude to grid units.
GridPoint DmsToGrid(int latDegrees, int latMinutes, double latSeconds, int lonDegrees,
                    int lonMinutes, double lonSeconds);

// Mesh codes of a grid point; x and y are first truncated to whole units.
// First-order code ppuu, e.g. 5339; third-order code ppuuqvrw, e.g. 53394500.
long FirstMeshCode(double x, double y);
long ThirdMeshCode(double x, double y);

// South-west corner of a third-order mesh ppuuqvrw: y = pp*80 + q*10 + r,
// x = uu*80 + v*10 + w.
GridPoint ThirdMeshCodeToGrid(long code);

// South-west corner of a first-order mesh (region) ppuu: (uu*80, pp*80).
GridPoint FirstMeshCodeToGrid(long regionCode);

}  // namespace velmor
