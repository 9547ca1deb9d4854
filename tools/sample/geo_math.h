// Ellipsoids, the geocentric three-parameter datum shift from the Tokyo
// datum (Bessel 1841) to the world datum (GRS80), and the transverse
// Mercator projection (Krueger series, millimetre accuracy within a zone).
#pragma once

namespace velmor::sample {

struct Ellipsoid {
  double a;  // semi-major axis (metres)
  double f;  // flattening
};

inline constexpr Ellipsoid kBessel{6377397.155, 1.0 / 299.1528128};
inline constexpr Ellipsoid kGrs80{6378137.0, 1.0 / 298.257222101};

struct LatLon {
  double latSec;  // latitude (seconds of arc)
  double lonSec;  // longitude (seconds of arc)
};

// Shift of a Tokyo-datum point into the world datum by the standard
// geocentric translation dx = -146.414 m, dy = +507.337 m, dz = +680.507 m.
// Returns world minus Tokyo, in seconds of arc.
LatLon TokyoToWorldShift(LatLon tokyo);

struct EastNorth {
  double easting;   // metres, no false easting (negative west of the meridian)
  double northing;  // metres from the equator
};

// Transverse Mercator on GRS80 with scale 0.9996; the central meridian in
// degrees.
EastNorth ProjectTm(LatLon world, double centralMeridianDeg);
LatLon UnprojectTm(EastNorth en, double centralMeridianDeg);

// The UTM zone's central meridian for a longitude in degrees: 3 + 6 floor(lon / 6).
double ZoneMeridianDeg(double lonDeg);

}  // namespace velmor::sample
