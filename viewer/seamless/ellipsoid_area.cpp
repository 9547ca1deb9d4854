/*
 * Computes a polygon's area by carrying its corners to a sphere of equal area and summing a signed
 * spherical excess for each edge.
 */
#include "viewer/seamless/ellipsoid_area.h"

#include <cmath>
#include <numbers>

#include "gpx/geodesic.h"

namespace velmor {
namespace {

constexpr double kE2 = kGrs80F * (2.0 - kGrs80F);

// q of the authalic latitude: sin(beta) = q(phi) / q(90 degrees).
double AuthalicQ(double sinPhi) {
  const double e = std::sqrt(kE2);
  return (1.0 - kE2) * (sinPhi / (1.0 - kE2 * sinPhi * sinPhi) -
                        std::log((1.0 - e * sinPhi) / (1.0 + e * sinPhi)) / (2.0 * e));
}

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

}  // namespace

double EllipsoidPolygonArea(std::span<const GeoDegrees> corners) {
  if (corners.size() < 3) return 0.0;
  const double qPole = AuthalicQ(1.0);
  // Squared radius of the sphere whose surface equals that of the ellipsoid.
  const double radius2 = kGrs80A * kGrs80A * qPole / 2.0;
  const auto halfTanBeta = [&](const GeoDegrees& p) {
    const double beta = std::asin(AuthalicQ(std::sin(Radians(p.latitude))) / qPole);
    return std::tan(beta / 2.0);
  };
  double excess = 0.0;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const GeoDegrees& a = corners[i];
    const GeoDegrees& b = corners[(i + 1) % corners.size()];
    // Takes the short way round: from 179 to -179 degrees the difference is 2, not -358.
    const double dLon = std::remainder(Radians(b.longitude - a.longitude), 2.0 * std::numbers::pi);
    const double ta = halfTanBeta(a), tb = halfTanBeta(b);
    excess += 2.0 * std::atan(std::tan(dLon / 2.0) * (ta + tb) / (1.0 + ta * tb));
  }
  // The sign of the sum depends only on the ring's direction, so it is dropped.
  return std::fabs(excess) * radius2;
}

}  // namespace velmor
