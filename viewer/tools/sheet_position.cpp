/*
 * Converts a view point to a fraction of the sheet and to seconds, then to a position in the world
 * and Tokyo datums. PositionOnSheet first undoes an inset's displacement, then follows the datum
 * of the sheet's frame. The shift lookup is left to the caller's function.
 */
#include "viewer/tools/sheet_position.h"

#include "geodesy/sub_sheets.h"

namespace velmor {

SheetPoint SheetPointAt(const SheetFrame& frame, const ViewMapping& mapping, ViewPoint client) {
  const SheetFraction f = ViewToSheetFraction(frame, mapping, client);
  return {f,
          {.longitude = f.s * frame.lonSpan + frame.west + kLongitudeRounding,
           .latitude = f.t * frame.latSpan + frame.south + kLatitudeRounding}};
}

bool InsideFrame(SheetFraction fraction) {
  return fraction.s >= 0.0 && fraction.s <= 1.0 && fraction.t >= 0.0 && fraction.t <= 1.0;
}

SheetPosition PositionOnSheet(const SheetState& sheet, const SheetPoint& point,
                              const SheetShiftFinder& findShift) {
  SheetPosition position;
  GeoSeconds at = point.geo;
  if (sheet.frameType == 1) {
    const int inset = FindSubSheet(sheet.subSheets, at);
    if (inset >= 0) {
      position.subSheet = inset;
      at = MoveToTruePosition(sheet.subSheets.entries[static_cast<std::size_t>(inset)], at);
    }
  }
  const FrameDatum datum = FrameDatumOf(sheet);
  if (datum == FrameDatum::kTokyo) {
    const PointShift shift = TokyoFrameShift(findShift(at));
    position.tokyo = at;
    position.world = {.longitude = at.longitude + shift.lonShift,
                      .latitude = at.latitude + shift.latShift};
    return position;
  }
  position.worldDatumSheet = true;
  position.worldOnly = sheet.frameType == 1 && datum == FrameDatum::kFromWorld;
  GeoSeconds world = at;
  if (datum == FrameDatum::kFromWorld) {
    // The blend uses the fraction on the printed sheet, even when an inset has moved the point
    // elsewhere.
    const PointShift back = InterpolateShift(sheet.shifts, point.fraction);
    world.longitude += back.lonShift;
    world.latitude += back.latShift;
  }
  position.world = world;
  const SheetShiftResult found = findShift(world);
  // A negative source means that no shifts were found, and tokyo then stays empty. Shifts lead
  // from Tokyo to world, so they are subtracted here.
  if (static_cast<int>(found.source) >= 0) {
    const PointShift shift = InterpolateShift(found.shifts, point.fraction);
    position.tokyo = GeoSeconds{.longitude = world.longitude - shift.lonShift,
                                .latitude = world.latitude - shift.latShift};
  }
  return position;
}

}  // namespace velmor
