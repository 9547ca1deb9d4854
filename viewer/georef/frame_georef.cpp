/*
 * Converts between image pixels and ground seconds in the output datum. GeoreferenceOf first
 * decides from the sheet's records which datum and which kind of shift apply; the conversions then
 * take a point through the frame's fractions and add that shift, or undo it on the way back.
 * GeoreferenceProblem is the check to make beforehand, as the forward path tests nothing itself.
 */
#include "viewer/georef/frame_georef.h"

#include <cmath>

#include "viewer/tools/sheet_position.h"

namespace velmor {
namespace {

// Frame fraction of a position in the frame's own seconds.
SheetFraction FrameFraction(const SheetFrame& frame, GeoSeconds at) {
  // Divides by the spans, so callers need both to be non-zero.
  return {.s = (at.longitude - frame.west) / frame.lonSpan,
          .t = (at.latitude - frame.south) / frame.latSpan};
}

PointShift ShiftAt(const FrameGeoreference& georef, SheetFraction fraction) {
  switch (georef.shift) {
    case FrameGeoreference::Shift::kBlended:
      return InterpolateShift(georef.cornerShifts, fraction);
    case FrameGeoreference::Shift::kNorthWest:
      return georef.northWest;
    case FrameGeoreference::Shift::kNone:
      break;
  }
  return {};
}

}  // namespace

// Anything but kWorld maps to the Tokyo code.
int EpsgCode(GeoDatum datum) { return datum == GeoDatum::kWorld ? 4612 : 4301; }

FrameGeoreference GeoreferenceOf(const SheetState& sheet, const SheetShiftResult& lookup) {
  FrameGeoreference georef;
  georef.frame = sheet.frame;
  switch (FrameDatumOf(sheet)) {
    case FrameDatum::kWorld:
      return georef;
    case FrameDatum::kFromWorld:
      georef.shift = FrameGeoreference::Shift::kBlended;
      georef.cornerShifts = sheet.shifts;
      return georef;
    case FrameDatum::kTokyo:
      break;
  }
  // A negative source means that the lookup found no shift. Only then, and only with no world
  // record and a non-zero datum status, do the frame seconds go out unshifted and labelled as
  // Tokyo.
  const bool tokyoCornersOnly = sheet.worldRecord == 0 && sheet.datumStatus != 0;
  if (tokyoCornersOnly && static_cast<int>(lookup.source) < 0) {
    georef.datum = GeoDatum::kTokyo;
    return georef;
  }
  georef.shift = FrameGeoreference::Shift::kNorthWest;
  georef.northWest = TokyoFrameShift(lookup);
  return georef;
}

std::optional<std::string> GeoreferenceProblem(const SheetState& sheet) {
  const SheetFrame& frame = sheet.frame;
  if (!frame.hasInverse) return std::string(kDegenerateFrame);
  // Written as !(span > 0) so that a NaN span is refused too.
  if (!(frame.lonSpan > 0.0) || !(frame.latSpan > 0.0) || frame.south <= 0.0 || frame.west <= 0.0) {
    return std::string(kMissingCorners);
  }
  return std::nullopt;
}

GeoSeconds FractionToGeo(const FrameGeoreference& georef, SheetFraction fraction) {
  GeoSeconds at = SheetFractionToGeo(georef.frame, fraction);
  // The shift is taken at the fraction, before it is added, which is why the inverse has to
  // iterate.
  const PointShift shift = ShiftAt(georef, fraction);
  at.longitude += shift.lonShift;
  at.latitude += shift.latShift;
  return at;
}

GeoSeconds ImageToGeo(const FrameGeoreference& georef, ImagePoint pixel) {
  return FractionToGeo(georef, ImageToSheetFraction(georef.frame, pixel));
}

std::optional<ImagePoint> GeoToImage(const FrameGeoreference& georef, GeoSeconds geo) {
  const SheetFrame& frame = georef.frame;
  if (!frame.hasInverse || !(frame.lonSpan > 0.0) || !(frame.latSpan > 0.0)) return std::nullopt;
  // The shift depends on the point only through its fraction and changes by
  // hundredths of a second across a sheet: a few rounds settle it.
  SheetFraction fraction = FrameFraction(frame, geo);
  // Each round takes the shift at the last estimate off the target and recomputes the fraction.
  // With no shift or the single north-west one the first round is already exact; only the blended
  // shift gains from the others.
  for (int round = 0; round < 4; ++round) {
    const PointShift shift = ShiftAt(georef, fraction);
    fraction = FrameFraction(frame, {.longitude = geo.longitude - shift.lonShift,
                                     .latitude = geo.latitude - shift.latShift});
  }
  if (!std::isfinite(fraction.s) || !std::isfinite(fraction.t)) return std::nullopt;
  return SheetFractionToImage(frame, fraction);
}

std::array<GeoSeconds, 4> CornerPositions(const FrameGeoreference& georef) {
  std::array<GeoSeconds, 4> corners{};
  for (std::size_t c = 0; c < 4; ++c) corners[c] = FractionToGeo(georef, kCornerFractions[c]);
  return corners;
}

}  // namespace velmor
