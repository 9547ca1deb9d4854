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
  const bool insetRegional = sheet.recordFileKind == 3;
  if (insetRegional || sheet.frameType == 1 || sheet.frameType == 2) {
    // The frame of a 1:25,000 sheet is kept in the Tokyo datum, converted
    // from the record's world corners with the sheet's shift, so that shift
    // brings the point back to the world datum; the frame of a kanri2KZ
    // sheet is the record's own.
    position.worldDatumSheet = true;
    position.worldOnly = sheet.frameType == 1 && !insetRegional;
    GeoSeconds world = at;
    if (!insetRegional) {
      const PointShift back = InterpolateShift(sheet.shifts, point.fraction);
      world.longitude += back.lonShift;
      world.latitude += back.latShift;
    }
    position.world = world;
    const SheetShiftResult found = findShift(world);
    if (static_cast<int>(found.source) >= 0) {
      const PointShift shift = InterpolateShift(found.shifts, point.fraction);
      position.tokyo = GeoSeconds{.longitude = world.longitude - shift.lonShift,
                                  .latitude = world.latitude - shift.latShift};
    }
    return position;
  }
  const SheetShiftResult shift = findShift(at);
  position.tokyo = at;
  position.world = {.longitude = at.longitude + shift.shifts.lonShift[kCornerNw] - 1e-6,
                    .latitude = at.latitude + shift.shifts.latShift[kCornerNw] - 1e-6};
  return position;
}

}  // namespace velmor
