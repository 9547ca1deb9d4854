/*
 * Measures distances in metres over the GRS80 ellipsoid. GeodesicDistance iterates on the
 * longitude difference on an auxiliary sphere until it settles, then turns the resulting arc into
 * metres; if the iteration fails it falls back on SphereDistance. PolylineGeodesicLength sums
 * neighbouring points, and TrackLength sums the segments.
 */
#include "gpx/geodesic.h"

#include <cmath>
#include <numbers>

namespace velmor {
namespace {

constexpr double kRadian = std::numbers::pi / 180.0;
constexpr int kMaxIterations = 200;

double SphereDistance(double phi1, double phi2, double lambda) {
  const double meanRadius = kGrs80A * (1.0 - kGrs80F / 3.0);
  const double h = std::sin((phi2 - phi1) / 2.0);
  const double k = std::sin(lambda / 2.0);
  const double a = h * h + std::cos(phi1) * std::cos(phi2) * k * k;
  // Haversine form, which stays accurate for short distances. The fmin keeps rounding from pushing
  // the argument of asin above 1, which would give NaN.
  return 2.0 * meanRadius * std::asin(std::sqrt(std::fmin(1.0, a)));
}

}  // namespace

double GeodesicDistance(double latitude1, double longitude1, double latitude2, double longitude2) {
  const double f = kGrs80F;
  const double a = kGrs80A;
  const double b = a * (1.0 - f);
  const double phi1 = latitude1 * kRadian;
  const double phi2 = latitude2 * kRadian;
  // Takes the short way round: from 179.5 to -179.5 the difference is -359 degrees, which becomes
  // 1.
  double lon = std::remainder(longitude2 - longitude1, 360.0) * kRadian;
  // Reduced latitudes: the points as they lie on the auxiliary sphere.
  const double u1 = std::atan((1.0 - f) * std::tan(phi1));
  const double u2 = std::atan((1.0 - f) * std::tan(phi2));
  const double sinU1 = std::sin(u1), cosU1 = std::cos(u1);
  const double sinU2 = std::sin(u2), cosU2 = std::cos(u2);

  double lambda = lon;
  double sinSigma = 0.0, cosSigma = 0.0, sigma = 0.0, cos2Alpha = 0.0, cos2SigmaM = 0.0;
  bool converged = false;
  for (int i = 0; i < kMaxIterations; ++i) {
    const double sinLambda = std::sin(lambda), cosLambda = std::cos(lambda);
    const double p = cosU2 * sinLambda;
    const double q = cosU1 * sinU2 - sinU1 * cosU2 * cosLambda;
    sinSigma = std::sqrt(p * p + q * q);
    if (sinSigma == 0.0) return 0.0;  // the same point
    cosSigma = sinU1 * sinU2 + cosU1 * cosU2 * cosLambda;
    sigma = std::atan2(sinSigma, cosSigma);
    const double sinAlpha = cosU1 * cosU2 * sinLambda / sinSigma;
    cos2Alpha = 1.0 - sinAlpha * sinAlpha;
    // On the equator cos2Alpha is 0 and the term drops out.
    cos2SigmaM = cos2Alpha != 0.0 ? cosSigma - 2.0 * sinU1 * sinU2 / cos2Alpha : 0.0;
    const double c = f / 16.0 * cos2Alpha * (4.0 + f * (4.0 - 3.0 * cos2Alpha));
    const double previous = lambda;
    lambda = lon +
             (1.0 - c) * f * sinAlpha *
                 (sigma + c * sinSigma *
                              (cos2SigmaM + c * cosSigma * (-1.0 + 2.0 * cos2SigmaM * cos2SigmaM)));
    // A lambda beyond pi arises for nearly antipodal points; leaving with converged still false
    // selects the spherical distance.
    if (!std::isfinite(lambda) || std::fabs(lambda) > std::numbers::pi) break;
    // 1e-12 radian is about 0.006 mm along the equator.
    if (std::fabs(lambda - previous) < 1e-12) {
      converged = true;
      break;
    }
  }
  if (!converged) return SphereDistance(phi1, phi2, lon);

  // From here the spherical arc sigma is corrected for the flattening, using the values left by
  // the last pass of the loop.
  const double uu = cos2Alpha * (a * a - b * b) / (b * b);
  const double bigA = 1.0 + uu / 16384.0 * (4096.0 + uu * (-768.0 + uu * (320.0 - 175.0 * uu)));
  const double bigB = uu / 1024.0 * (256.0 + uu * (-128.0 + uu * (74.0 - 47.0 * uu)));
  const double deltaSigma =
      bigB * sinSigma *
      (cos2SigmaM + bigB / 4.0 *
                        (cosSigma * (-1.0 + 2.0 * cos2SigmaM * cos2SigmaM) -
                         bigB / 6.0 * cos2SigmaM * (-3.0 + 4.0 * sinSigma * sinSigma) *
                             (-3.0 + 4.0 * cos2SigmaM * cos2SigmaM)));
  return b * bigA * (sigma - deltaSigma);
}

double PolylineGeodesicLength(std::span<const GpxPoint> points) {
  double total = 0.0;
  // Starting at 1 makes an empty list or a single point give 0.
  for (std::size_t i = 1; i < points.size(); ++i) {
    total += GeodesicDistance(points[i - 1].latitude, points[i - 1].longitude, points[i].latitude,
                              points[i].longitude);
  }
  return total;
}

double TrackLength(const GpxTrack& track) {
  double total = 0.0;
  for (const std::vector<GpxPoint>& segment : track.segments) {
    // Segments are measured separately, so the gap between the end of one and the start of the
    // next adds nothing.
    total += PolylineGeodesicLength(segment);
  }
  return total;
}

}  // namespace velmor
