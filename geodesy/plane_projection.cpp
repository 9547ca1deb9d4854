/*
 * Projects positions onto a plane in metres and measures lengths and areas there. ProjectToPlane
 * yields the points that PolylineLength and PolygonArea take; those two use plain plane geometry.
 * The projection is centred on the sheet's own meridian, so points can be measured together only
 * when projected with the same west edge.
 */
#include "geodesy/plane_projection.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velmor {
namespace {

// Bessel 1841.
constexpr double kA = 6377397.155;
// kEp2 is kE2 / (1 - kE2) and the arc coefficients are series in kE2, so these change together or
// not at all.
constexpr double kE2 = 0.006674372231315;
constexpr double kEp2 = 0.006719218798677;
constexpr double kK0 = 0.9996;
constexpr double kFalseEasting = 500000.0;
constexpr double kRho = 0.017453292519944444;  // degrees to radians
// Meridian arc series.
constexpr double kArcA = 1.005037306048555;
constexpr double kArcB = 0.0050478492403;
constexpr double kArcC = 1.0563786831e-05;
constexpr double kArcD = 2.0633322e-08;
constexpr double kArcE = 3.8853e-11;
constexpr double kArcF = 7e-14;

constexpr std::array<double, 6> kBandMeridians = {123, 129, 135, 141, 147, 153};

}  // namespace

std::optional<PlanePosition> ProjectToPlane(GeoDegrees point, double sheetWestSeconds) {
  // A west edge of 500400 seconds (139 degrees) gives lambda0 = 142, inside 141 to 147, so band =
  // 54. The band is only reported: the series works from lambda0, not from the band's meridian.
  const double lambda0 = sheetWestSeconds / 3600.0 + 3.0;
  int band = -1;
  for (std::size_t i = 0; i < kBandMeridians.size(); ++i) {
    if (kBandMeridians[i] <= lambda0 && lambda0 < kBandMeridians[i] + 6) {
      band = 51 + static_cast<int>(i);
      break;
    }
  }
  if (band < 0) return std::nullopt;

  const double phi = point.latitude * kRho;
  const double dLambda = (point.longitude - lambda0) * kRho;
  const double s = std::sin(phi);
  const double c = std::cos(phi);
  const double t2 = (s / c) * (s / c);
  const double eta2 = kEp2 * c * c;
  const double w = std::sqrt(1.0 - kE2 * s * s);
  const double n = kA / w;
  const double l = c * dLambda;
  const double h = l * l;

  // Meridian distance from the equator to phi; on the central meridian, where dLambda is 0, kK0
  // times this is the whole northing.
  const double arc = kA * (1.0 - kE2) *
                     (kArcA * phi - kArcB / 2 * std::sin(2 * phi) + kArcC / 4 * std::sin(4 * phi) -
                      kArcD / 6 * std::sin(6 * phi) + kArcE / 8 * std::sin(8 * phi) -
                      kArcF / 10 * std::sin(10 * phi));

  const double easting = kK0 * n * l *
                             (1 + h / 6 * (1 - t2 + eta2) +
                              h * h / 120 * (5 - 18 * t2 + t2 * t2 + 14 * eta2 - 58 * t2 * eta2)) +
                         kFalseEasting;
  const double northing =
      kK0 * (arc + n * s * dLambda * l / 2 *
                       (1 + h / 12 * (5 - t2 + 9 * eta2 + 4 * eta2 * eta2) +
                        h * h / 360 * (61 - 58 * t2 + t2 * t2 + 270 * eta2 - 330 * t2 * eta2)));
  return PlanePosition{PlanePoint{easting, northing}, band};
}

double PolylineLength(std::span<const PlanePoint> points) {
  double length = 0.0;
  for (std::size_t k = 1; k < points.size(); ++k) {
    length += std::hypot(points[k - 1].easting - points[k].easting,
                         points[k - 1].northing - points[k].northing);
  }
  return length;
}

double PolygonArea(int edgeCount, std::span<const PlanePoint> ring) {
  if (edgeCount <= 0 || ring.size() < 2) return 0.0;
  const std::size_t edges =
      std::min<std::size_t>(static_cast<std::size_t>(edgeCount), ring.size() - 1);
  double twice = 0.0;
  for (std::size_t k = 0; k < edges; ++k) {
    // The unit square (0,0), (1,0), (1,1), (0,1), (0,0) adds 0, 0, 2, 0 and gives +1, so
    // counter-clockwise is positive. No closing edge is added.
    twice += (ring[k].easting - ring[k + 1].easting) * (ring[k].northing + ring[k + 1].northing);
  }
  return twice / 2.0;
}

}  // namespace velmor
