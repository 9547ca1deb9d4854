/*
 * Computes transverse Mercator coordinates on GRS80 from truncated power series in the longitude
 * difference from a central meridian. The meridian arc coefficients are worked out at compile time
 * from the squared eccentricity, and MeridianArc uses them to turn a latitude into a distance from
 * the equator. ProjectUtm adds the longitude terms to that arc, and ProjectUtmInZone picks the
 * zone, projects on its meridian and adds the false easting.
 */
#include "geodesy/utm_projection.h"

#include <cmath>
#include <numbers>

namespace velmor {
namespace {

// GRS80.
constexpr double kA = 6378137.0;
constexpr double kE2 = 0.006694380022900787;
// Second eccentricity squared, kE2 / (1 - kE2), so the two must change together.
constexpr double kEp2 = 0.006739496775478957;
constexpr double kK0 = 0.9996;

// Coefficients of the meridian arc series in powers of e^2 up to e^16.
struct ArcSeries {
  double a, b, c, d, e, f, g, h, i;
};

constexpr ArcSeries MakeArcSeries(double e2) {
  const double e4 = e2 * e2, e6 = e4 * e2, e8 = e6 * e2, e10 = e8 * e2, e12 = e10 * e2,
               e14 = e12 * e2, e16 = e14 * e2;
  ArcSeries s{};
  s.a = 1 + 3.0 / 4 * e2 + 45.0 / 64 * e4 + 175.0 / 256 * e6 + 11025.0 / 16384 * e8 +
        43659.0 / 65536 * e10 + 693693.0 / 1048576 * e12 + 19324305.0 / 29360128 * e14 +
        4927697775.0 / 7516192768 * e16;
  s.b = 3.0 / 4 * e2 + 15.0 / 16 * e4 + 525.0 / 512 * e6 + 2205.0 / 2048 * e8 +
        72765.0 / 65536 * e10 + 297297.0 / 262144 * e12 + 135270135.0 / 117440512 * e14 +
        547521975.0 / 469762048 * e16;
  s.c = 15.0 / 64 * e4 + 105.0 / 256 * e6 + 2205.0 / 4096 * e8 + 10395.0 / 16384 * e10 +
        1486485.0 / 2097152 * e12 + 45090045.0 / 58720256 * e14 + 766530765.0 / 939524096 * e16;
  s.d = 35.0 / 512 * e6 + 315.0 / 2048 * e8 + 31185.0 / 131072 * e10 + 165165.0 / 524288 * e12 +
        45090045.0 / 117440512 * e14 + 209053845.0 / 469762048 * e16;
  s.e = 315.0 / 16384 * e8 + 3465.0 / 65536 * e10 + 99099.0 / 1048576 * e12 +
        4099095.0 / 29360128 * e14 + 348423075.0 / 1879048192 * e16;
  s.f = 693.0 / 131072 * e10 + 9009.0 / 524288 * e12 + 4099095.0 / 117440512 * e14 +
        26801775.0 / 469762048 * e16;
  s.g = 3003.0 / 2097152 * e12 + 315315.0 / 58720256 * e14 + 11486475.0 / 939524096 * e16;
  s.h = 45045.0 / 117440512 * e14 + 765765.0 / 469762048 * e16;
  s.i = 765765.0 / 7516192768 * e16;
  return s;
}

constexpr ArcSeries kArc = MakeArcSeries(kE2);

double MeridianArc(double phi) {
  // The divisors 2 to 16 come from integrating the cosine terms of the series. The result is odd
  // in phi: southern latitudes give negative lengths.
  return kA * (1 - kE2) *
         (kArc.a * phi - kArc.b / 2 * std::sin(2 * phi) + kArc.c / 4 * std::sin(4 * phi) -
          kArc.d / 6 * std::sin(6 * phi) + kArc.e / 8 * std::sin(8 * phi) -
          kArc.f / 10 * std::sin(10 * phi) + kArc.g / 12 * std::sin(12 * phi) -
          kArc.h / 14 * std::sin(14 * phi) + kArc.i / 16 * std::sin(16 * phi));
}

}  // namespace

UtmPoint ProjectUtm(GeoDegrees point, double centralMeridianDegrees) {
  constexpr double kDegree = std::numbers::pi / 180.0;
  const double phi = point.latitude * kDegree;
  const double l = (point.longitude - centralMeridianDegrees) * kDegree;
  const double sinPhi = std::sin(phi);
  const double c = std::cos(phi);
  const double t = std::tan(phi);
  const double t2 = t * t, t4 = t2 * t2, t6 = t4 * t2;
  const double eta2 = kEp2 * c * c;
  const double n = kA / std::sqrt(1 - kE2 * sinPhi * sinPhi);
  const double l2 = l * l;
  const double c2 = c * c;

  // Only even powers of l appear, so points equally far east and west of the meridian get the same
  // northing.
  const double northing =
      kK0 *
      (MeridianArc(phi) + n * t * c2 * l2 / 2 +
       n * t * c2 * c2 * l2 * l2 * (5 - t2 + 9 * eta2 + 4 * eta2 * eta2) / 24 +
       n * t * c2 * c2 * c2 * l2 * l2 * l2 * (61 - 58 * t2 + t4 + 270 * eta2 - 330 * t2 * eta2) /
           720 +
       n * t * c2 * c2 * c2 * c2 * l2 * l2 * l2 * l2 * (1385 - 3111 * t2 + 543 * t4 - t6) / 40320);
  // Only odd powers of l appear, so the easting takes the sign of l and is 0 on the meridian.
  const double easting =
      kK0 * (n * c * l + n * c * c2 * l * l2 * (1 - t2 + eta2) / 6 +
             n * c * c2 * c2 * l * l2 * l2 * (5 - 18 * t2 + t4 + 14 * eta2 - 58 * t2 * eta2) / 120 +
             n * c * c2 * c2 * c2 * l * l2 * l2 * l2 * (61 - 479 * t2 + 179 * t4 - t6) / 5040);
  return UtmPoint{easting, northing};
}

double UtmCentralMeridian(double longitudeDegrees) {
  // For 139.7 the floor is 23 and the meridian 141; a boundary such as 144 belongs to the zone
  // east of it and gives 147.
  return 3 + 6 * std::floor(longitudeDegrees / 6);
}

int UtmZone(double longitudeDegrees) {
  // For 139.7 this is floor(53.28) + 1 = 54. Exactly 180 would give 61, which the clamp below
  // brings back to 60.
  const int zone = static_cast<int>(std::floor((longitudeDegrees + 180.0) / 6.0)) + 1;
  return zone < 1 ? 1 : (zone > 60 ? 60 : zone);
}

UtmZonePoint ProjectUtmInZone(GeoDegrees point) {
  constexpr double kFalseEasting = 500000.0;
  const int zone = UtmZone(point.longitude);
  // Zone 54 gives 324 - 183 = 141. The meridian is taken from the clamped zone because at 180
  // degrees UtmCentralMeridian gives 183, while zone 60 needs 177.
  const UtmPoint p = ProjectUtm(point, 6.0 * zone - 183.0);
  return {zone, p.easting + kFalseEasting, p.northing};
}

}  // namespace velmor
