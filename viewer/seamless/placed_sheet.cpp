/*
 * Converts between positions on the map's grid and fractions of a sheet's frame, in either datum.
 * The frame itself is kept in the Tokyo datum, so world positions have the sheet's interpolated
 * shift added on the way out and taken off on the way in. Bounds and pixel sizes are derived from
 * the same frame record.
 */
#include "viewer/seamless/placed_sheet.h"

#include <algorithm>
#include <cmath>

namespace velmor {

// The separators keep the parts distinct: 1,23 and 12,3 give different keys. Both overloads must
// build the same text, or a candidate would not match its opened sheet.
SheetKey KeyOf(const SheetCandidate& candidate) {
  return candidate.fileName + '\n' + std::to_string(candidate.nameKey1) + ',' +
         std::to_string(candidate.nameKey2);
}

SheetKey KeyOf(const SheetState& sheet, std::int16_t nameKey1, std::int16_t nameKey2) {
  return sheet.fileName + '\n' + std::to_string(nameKey1) + ',' + std::to_string(nameKey2);
}

namespace {

SheetFraction TokyoFraction(const SheetFrame& frame, GeoSeconds tokyo) {
  // A frame without extent would divide by zero.
  if (frame.lonSpan == 0 || frame.latSpan == 0) return kOutsideFrame;
  return {.s = (tokyo.longitude - frame.west) / frame.lonSpan,
          .t = (tokyo.latitude - frame.south) / frame.latSpan};
}

}  // namespace

SheetFraction GeoToFraction(const PlacedSheet& sheet, GeoSeconds point, SurfaceDatum datum) {
  const SheetFrame& frame = sheet.state.frame;
  if (datum == SurfaceDatum::kTokyo) return TokyoFraction(frame, point);
  // The shift depends on the fraction being sought, so the search starts at the centre and each
  // round looks the shift up at the last result.
  SheetFraction f{.s = 0.5, .t = 0.5};
  for (int round = 0; round < 3; ++round) {
    const PointShift shift = InterpolateShift(sheet.state.shifts, f);
    f = TokyoFraction(frame, {.longitude = point.longitude - shift.lonShift,
                              .latitude = point.latitude - shift.latShift});
  }
  return f;
}

GeoSeconds FractionToGeo(const PlacedSheet& sheet, SheetFraction fraction, SurfaceDatum datum) {
  GeoSeconds p = SheetFractionToGeo(sheet.state.frame, fraction);
  if (datum == SurfaceDatum::kWorld) {
    // No rounds are needed in this direction, because the fraction is already known.
    const PointShift shift = InterpolateShift(sheet.state.shifts, fraction);
    p.longitude += shift.lonShift;
    p.latitude += shift.latShift;
  }
  return p;
}

GeoRect FrameBounds(const PlacedSheet& sheet, SurfaceDatum datum) {
  // Starts inside out, so the first corner sets all four sides.
  GeoRect r{.west = 1e300, .south = 1e300, .east = -1e300, .north = -1e300};
  for (const SheetFraction f : {SheetFraction{.s = 0, .t = 0}, SheetFraction{.s = 1, .t = 0},
                                SheetFraction{.s = 0, .t = 1}, SheetFraction{.s = 1, .t = 1}}) {
    const GeoSeconds p = FractionToGeo(sheet, f, datum);
    r.west = std::min(r.west, p.longitude);
    r.east = std::max(r.east, p.longitude);
    r.south = std::min(r.south, p.latitude);
    r.north = std::max(r.north, p.latitude);
  }
  return r;
}

PixelSeconds SecondsPerImagePixel(const SheetFrame& frame) {
  const auto length = [](const PixelPoint& a, const PixelPoint& b) {
    return std::hypot(static_cast<double>(b.x - a.x), static_cast<double>(b.y - a.y));
  };
  const auto& c = frame.cornerPx;
  // Opposite edges of a scanned frame can differ in length, so their mean is used: 4000 and 4010
  // pixels give 4005.
  const double across =
      (length(c[kCornerNw], c[kCornerNe]) + length(c[kCornerSw], c[kCornerSe])) / 2;
  const double down = (length(c[kCornerNw], c[kCornerSw]) + length(c[kCornerNe], c[kCornerSe])) / 2;
  // Without usable corners the default of one second per pixel is returned instead of dividing by
  // zero.
  if (across <= 0 || down <= 0) return {};
  return {.lon = frame.lonSpan / across, .lat = frame.latSpan / down};
}

}  // namespace velmor
