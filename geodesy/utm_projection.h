// The Gauss-Krueger (transverse Mercator) projection on the GRS80 ellipsoid
// that the converter uses for the frame corners of a world-datum record.
#pragma once

#include "geodesy/geo_point.h"

namespace velmor {

struct UtmPoint {
  double easting = 0.0;   // metres from the central meridian (negative west of it)
  double northing = 0.0;  // metres from the equator
};

// Projects a point with the given central meridian (degrees): scale 0.9996
// on the central meridian, no false easting or northing. Against PROJ's
// exact tmerc over Japan (latitudes 24 to 46 degrees, up to 3.5 degrees from
// the central meridian) it differs by at most 0.00002 m; the tests hold it
// to 0.0001 m.
UtmPoint ProjectUtm(GeoDegrees point, double centralMeridianDegrees);

// Central meridian of the 6-degree UTM zone holding a longitude (degrees):
// 3 + 6 * floor(longitude / 6).
double UtmCentralMeridian(double longitudeDegrees);

// A position in the UTM grid of its own zone, northern hemisphere.
struct UtmZonePoint {
  int zone = 0;           // 1 to 60; 54 holds 138 to 144 degrees east
  double easting = 0.0;   // metres, 500,000 on the zone's central meridian
  double northing = 0.0;  // metres from the equator
};

// The 6-degree zone of a longitude (degrees east, -180 to 180):
// floor((longitude + 180) / 6) + 1, 180 degrees east counted in zone 60.
int UtmZone(double longitudeDegrees);

// The point in its zone's grid, as PROJ's "+proj=utm +zone=N +ellps=GRS80"
// gives it (the same accuracy as ProjectUtm).
UtmZonePoint ProjectUtmInZone(GeoDegrees point);

}  // namespace velmor
