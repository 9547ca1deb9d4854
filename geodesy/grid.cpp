/*
 * Converts between angles, grid units and mesh codes. Positions stay fractional until a code is
 * built; the code functions then drop the fraction and split the whole units by division and
 * remainder, and the reverse functions multiply the digits back, which yields the corner of the
 * mesh and not the original point.
 */
#include "geodesy/grid.h"

#include <cmath>

namespace velmor {
namespace {

// Truncation toward zero that stays defined for values no long can hold.
long TruncToLong(double value) {
  // Infinities give 0 as a NaN does, not the limit below.
  if (!std::isfinite(value)) return 0;
  constexpr double kLimit = 1e9;  // far beyond any grid of the earth
  if (value > kLimit) return static_cast<long>(kLimit);
  if (value < -kLimit) return static_cast<long>(-kLimit);
  return static_cast<long>(value);
}

}  // namespace

GridPoint GeoToGrid(GeoSeconds point) {
  return GridPoint{(point.longitude - kGridOriginLongitudeSeconds) / kGridUnitLongitudeSeconds,
                   point.latitude / kGridUnitLatitudeSeconds};
}

GridPoint DmsToGrid(int latDegrees, int latMinutes, double latSeconds, int lonDegrees,
                    int lonMinutes, double lonSeconds) {
  // The literals repeat the origin and unit constants that GeoToGrid uses, so both must change
  // together.
  return GridPoint{((lonDegrees - 100) * 3600.0 + lonMinutes * 60.0 + lonSeconds) / 45.0,
                   (latDegrees * 3600.0 + latMinutes * 60.0 + latSeconds) / 30.0};
}

long FirstMeshCode(double x, double y) {
  const long gx = TruncToLong(x);
  const long gy = TruncToLong(y);
  return (gy / 80) * 100 + gx / 80;
}

long ThirdMeshCode(double x, double y) {
  const long gx = TruncToLong(x);
  const long gy = TruncToLong(y);
  // For x = 3170 and y = 4280 the parts are 53, 39, 4, 5, 0 and 0, giving 53394500.
  return (gy / 80) * 1000000 + (gx / 80) * 10000 + ((gy % 80) / 10) * 1000 +
         ((gx % 80) / 10) * 100 + (gy % 10) * 10 + gx % 10;
}

GridPoint ThirdMeshCodeToGrid(long code) {
  const long pp = code / 1000000;
  const long uu = (code / 10000) % 100;
  const long q = (code / 1000) % 10;
  const long v = (code / 100) % 10;
  const long r = (code / 10) % 10;
  const long w = code % 10;
  return GridPoint{static_cast<double>(uu * 80 + v * 10 + w),
                   static_cast<double>(pp * 80 + q * 10 + r)};
}

GridPoint FirstMeshCodeToGrid(long regionCode) {
  return GridPoint{static_cast<double>((regionCode % 100) * 80),
                   static_cast<double>((regionCode / 100) * 80)};
}

}  // namespace velmor
