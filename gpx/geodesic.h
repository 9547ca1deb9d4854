// Lengths on the GRS80 ellipsoid (the world datum's): the geodesic between
// two points by Vincenty's inverse formula, and the length of a track.
#pragma once

#include <span>
#include <vector>

#include "gpx/gpx_data.h"

namespace velmor {

// GRS80: semi-major axis (metres) and flattening.
inline constexpr double kGrs80A = 6378137.0;
inline constexpr double kGrs80F = 1.0 / 298.257222101;

// The geodesic distance in metres between two points (degrees). Vincenty's
// iteration agrees with the exact geodesic to well under a millimetre for
// points that are not nearly antipodal; where it does not converge (nearly
// antipodal points only, never two consecutive points of a track) the
// distance on the sphere of the ellipsoid's mean radius is returned.
double GeodesicDistance(double latitude1, double longitude1, double latitude2, double longitude2);

// The sum of the geodesics between consecutive points (metres).
double PolylineGeodesicLength(std::span<const GpxPoint> points);

// Every segment of a track or route, summed (metres).
double TrackLength(const GpxTrack& track);

}  // namespace velmor
