/*
 * Draws fixed roads onto a sheet image by turning their geographic course into image pixels and
 * colouring by distance from it. Each road becomes a chain of short segments through ToPixel, and
 * DistanceToSegment then decides between core, edge and untouched for the pixels around each
 * segment. Pixels are overwritten, not ORed, so the layers beneath disappear under a road.
 */
#include "tools/sample/crossing_roads.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/sample/geo_math.h"

namespace velmor::sample {
namespace {

// Seconds of arc: 128200 is 35° 36′ 40″ north and 502800 is 139° 40′ east.
constexpr CrossingRoad kRoads[4] = {
    {true, 128200.0, 501300.0, 504000.0},
    {true, 127900.0, 501300.0, 504000.0},
    {false, 502800.0, 127800.0, 129000.0},
    {false, 502350.0, 127800.0, 129000.0},
};

struct PixelF {
  double x, y;
};

// Image pixel (pixel x centred at x) of a Tokyo-datum point.
PixelF ToPixel(const SheetGeometry& g, double lonSec, double latSec) {
  // LatLon takes the latitude first, the reverse of this function's parameters.
  const LatLon tokyo{latSec, lonSec};
  const LatLon shift = TokyoToWorldShift(tokyo);
  const EastNorth en =
      ProjectTm({tokyo.latSec + shift.latSec, tokyo.lonSec + shift.lonSec}, g.zoneMeridianDeg);
  // Image rows grow downwards while northings grow upwards, so y is measured down from originN.
  return {(en.easting - g.originE) / g.metresPerPixel,
          (g.originN - en.northing) / g.metresPerPixel};
}

double DistanceToSegment(double px, double py, PixelF a, PixelF b) {
  const double vx = b.x - a.x, vy = b.y - a.y;
  const double length2 = vx * vx + vy * vy;
  // Clamping k makes the distance beyond an end that to the end point: from (13, 4) to the segment
  // (0, 0)-(10, 0) it is 5. A zero-length segment counts as the point a.
  const double k =
      length2 > 0 ? std::clamp(((px - a.x) * vx + (py - a.y) * vy) / length2, 0.0, 1.0) : 0.0;
  return std::hypot(px - (a.x + k * vx), py - (a.y + k * vy));
}

}  // namespace

const CrossingRoad (&CrossingRoads())[4] { return kRoads; }

void DrawCrossingRoads(PaletteImage& image, const SheetGeometry& g, bool small,
                       std::uint8_t fillBits, std::uint8_t edgeBits,
                       const std::function<bool(int x, int y)>& onMap) {
  const double core = small ? 1.0 : 4.0;  // half width of the fill, pixels
  const double edge = small ? 1.0 : 1.5;
  const double reach = core + edge;
  // Points every 5 seconds keep the course within a hundredth of a pixel of
  // its projected curve.
  constexpr double kStepSeconds = 5.0;
  for (const CrossingRoad& road : kRoads) {
    std::vector<PixelF> course;
    // The tolerance keeps the end point in the course: 501300 to 504000 gives 541 points. A length
    // that is not a multiple of the step would stop short of its end.
    for (double v = road.fromSeconds; v <= road.toSeconds + 1e-9; v += kStepSeconds) {
      course.push_back(road.alongParallel ? ToPixel(g, v, road.fixedSeconds)
                                          : ToPixel(g, road.fixedSeconds, v));
    }
    for (std::size_t i = 0; i + 1 < course.size(); ++i) {
      const PixelF a = course[i], b = course[i + 1];
      // The box around the segment, grown by reach and clipped to the image; a segment off the
      // image leaves an empty range.
      const int x0 = std::max(0, static_cast<int>(std::floor(std::min(a.x, b.x) - reach)));
      const int x1 =
          std::min(image.width - 1, static_cast<int>(std::ceil(std::max(a.x, b.x) + reach)));
      const int y0 = std::max(0, static_cast<int>(std::floor(std::min(a.y, b.y) - reach)));
      const int y1 =
          std::min(image.height - 1, static_cast<int>(std::ceil(std::max(a.y, b.y) + reach)));
      for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
          const double d = DistanceToSegment(x, y, a, b);
          if (d > reach || !onMap(x, y)) continue;
          std::uint8_t& pixel = image.pixels[static_cast<std::size_t>(y) * image.width + x];
          if (d <= core) {
            // An edge never replaces fill, while fill replaces an earlier edge. Overlapping
            // segments therefore leave no edge marks inside the road, and crossings stay open.
            pixel = fillBits;
          } else if (pixel != fillBits) {
            pixel = edgeBits;
          }
        }
      }
    }
  }
}

}  // namespace velmor::sample
