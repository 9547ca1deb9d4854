/*
 * Converts coordinates between the Tokyo and world datums and between latitude/longitude and
 * transverse Mercator metres. The datum shift goes through geocentric x, y, z: out on Bessel,
 * translated, and back on GRS80. ProjectTm and UnprojectTm share one set of series coefficients
 * and are inverses within the accuracy of the series, provided both get the same central meridian.
 * Angles come in and go out in seconds of arc but are radians inside.
 */
#include "tools/sample/geo_math.h"

#include <cmath>
#include <numbers>

namespace velmor::sample {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kSecToRad = kPi / (180.0 * 3600.0);

struct Geocentric {
  double x, y, z;  // metres
};

// The point is taken to lie on the ellipsoid, at height 0; n is the radius of curvature in the
// prime vertical.
Geocentric ToGeocentric(const Ellipsoid& el, double latRad, double lonRad) {
  const double e2 = el.f * (2.0 - el.f);
  const double s = std::sin(latRad);
  const double n = el.a / std::sqrt(1.0 - e2 * s * s);
  return {n * std::cos(latRad) * std::cos(lonRad), n * std::cos(latRad) * std::sin(lonRad),
          n * (1.0 - e2) * s};
}

// Latitude and longitude (radians) of a geocentric point; the height is dropped.
void FromGeocentric(const Ellipsoid& el, const Geocentric& g, double& latRad, double& lonRad) {
  const double e2 = el.f * (2.0 - el.f);
  const double p = std::hypot(g.x, g.y);
  lonRad = std::atan2(g.y, g.x);
  // Exact for height 0, so the loop has only the small height left by the datum change to correct.
  // It runs a fixed ten rounds and divides by cos(lat), so it needs points away from the poles.
  double lat = std::atan2(g.z, p * (1.0 - e2));
  for (int i = 0; i < 10; ++i) {
    const double s = std::sin(lat);
    const double n = el.a / std::sqrt(1.0 - e2 * s * s);
    const double h = p / std::cos(lat) - n;
    lat = std::atan2(g.z, p * (1.0 - e2 * n / (n + h)));
  }
  latRad = lat;
}

struct KruegerSeries {
  double scaledA;  // k0 times the rectifying radius
  double alpha[3], beta[3], delta[3];
  double e;  // first eccentricity
};

KruegerSeries MakeSeries() {
  const double f = kGrs80.f;
  // The third flattening, in whose powers the coefficients are expanded, up to the third.
  const double n = f / (2.0 - f);
  const double n2 = n * n, n3 = n2 * n;
  KruegerSeries k{};
  k.scaledA = 0.9996 * kGrs80.a / (1.0 + n) * (1.0 + n2 / 4.0 + n2 * n2 / 64.0);
  k.alpha[0] = n / 2.0 - 2.0 * n2 / 3.0 + 5.0 * n3 / 16.0;
  k.alpha[1] = 13.0 * n2 / 48.0 - 3.0 * n3 / 5.0;
  k.alpha[2] = 61.0 * n3 / 240.0;
  k.beta[0] = n / 2.0 - 2.0 * n2 / 3.0 + 37.0 * n3 / 96.0;
  k.beta[1] = n2 / 48.0 + n3 / 15.0;
  k.beta[2] = 17.0 * n3 / 480.0;
  k.delta[0] = 2.0 * n - 2.0 * n2 / 3.0 - 2.0 * n3;
  k.delta[1] = 7.0 * n2 / 3.0 - 8.0 * n3 / 5.0;
  k.delta[2] = 56.0 * n3 / 15.0;
  k.e = std::sqrt(f * (2.0 - f));
  return k;
}

const KruegerSeries& Series() {
  // Computed on the first call and shared afterwards; C++ makes this initialisation thread-safe.
  static const KruegerSeries series = MakeSeries();
  return series;
}

}  // namespace

LatLon TokyoToWorldShift(LatLon tokyo) {
  const double lat = tokyo.latSec * kSecToRad;
  const double lon = tokyo.lonSec * kSecToRad;
  Geocentric g = ToGeocentric(kBessel, lat, lon);
  g.x += -146.414;
  g.y += 507.337;
  g.z += 680.507;
  double wLat = 0, wLon = 0;
  FromGeocentric(kGrs80, g, wLat, wLon);
  // The difference, not the position: callers add it to the Tokyo coordinates. Around Tokyo it is
  // about +12 seconds in latitude and -12 in longitude.
  return {wLat / kSecToRad - tokyo.latSec, wLon / kSecToRad - tokyo.lonSec};
}

// 139.7 gives floor 23 and so 141; floor also keeps western longitudes right, -0.5 giving -3.
double ZoneMeridianDeg(double lonDeg) { return 3.0 + 6.0 * std::floor(lonDeg / 6.0); }

EastNorth ProjectTm(LatLon world, double centralMeridianDeg) {
  const KruegerSeries& k = Series();
  const double phi = world.latSec * kSecToRad;
  const double lam = world.lonSec * kSecToRad - centralMeridianDeg * kPi / 180.0;
  const double s = std::sin(phi);
  // Tangent of the conformal latitude.
  const double t = std::sinh(std::atanh(s) - k.e * std::atanh(k.e * s));
  const double xi = std::atan2(t, std::cos(lam));
  const double eta = std::atanh(std::sin(lam) / std::sqrt(1.0 + t * t));
  double e = eta, nn = xi;
  for (int j = 1; j <= 3; ++j) {
    // The terms use the unchanged xi and eta; feeding the running sums back in would give another
    // series.
    e += k.alpha[j - 1] * std::cos(2 * j * xi) * std::sinh(2 * j * eta);
    nn += k.alpha[j - 1] * std::sin(2 * j * xi) * std::cosh(2 * j * eta);
  }
  return {k.scaledA * e, k.scaledA * nn};
}

LatLon UnprojectTm(EastNorth en, double centralMeridianDeg) {
  const KruegerSeries& k = Series();
  const double xi = en.northing / k.scaledA;
  const double eta = en.easting / k.scaledA;
  double xi1 = xi, eta1 = eta;
  for (int j = 1; j <= 3; ++j) {
    xi1 -= k.beta[j - 1] * std::sin(2 * j * xi) * std::cosh(2 * j * eta);
    eta1 -= k.beta[j - 1] * std::cos(2 * j * xi) * std::sinh(2 * j * eta);
  }
  const double chi = std::asin(std::sin(xi1) / std::cosh(eta1));
  double phi = chi;
  // Takes the conformal latitude chi back to the geodetic one.
  for (int j = 1; j <= 3; ++j) phi += k.delta[j - 1] * std::sin(2 * j * chi);
  const double lam = std::atan2(std::sinh(eta1), std::cos(xi1));
  return {phi / kSecToRad, (lam + centralMeridianDeg * kPi / 180.0) / kSecToRad};
}

}  // namespace velmor::sample
