// Where a view point lies on the displayed sheet, in both datums: the
// computation behind the position tool's dialog and the status bar's live
// readout, so that both show the same figures for the same point.
#pragma once

#include <functional>
#include <optional>

#include "geodesy/geo_point.h"
#include "geodesy/sheet_frame.h"
#include "geodesy/sheet_shifts.h"
#include "viewer/model/sheet_state.h"

namespace velmor {

// A clicked point: its fraction of the frame and its place in the sheet's
// own datum (seconds, with the small additions that round the later
// tenth-of-a-second texts).
// The additions to a clicked point's longitude and latitude (seconds).
inline constexpr double kLongitudeRounding = 0.05;
inline constexpr double kLatitudeRounding = 0.049;

struct SheetPoint {
  SheetFraction fraction;
  GeoSeconds geo;
};
SheetPoint SheetPointAt(const SheetFrame& frame, const ViewMapping& mapping, ViewPoint client);

// True when the fraction lies inside the frame (edges included).
bool InsideFrame(SheetFraction fraction);

// The shift lookup of the displayed sheet at a point (seconds); the callers
// decide whether the parameter files are read or remembered.
using SheetShiftFinder = std::function<SheetShiftResult(GeoSeconds point)>;

struct SheetPosition {
  // The sheet's own datum is the world datum (new-frame and old-frame
  // 1:25,000 sheets, 1:200,000 sheets of kanri2KZ.csv).
  bool worldDatumSheet = false;
  // New-frame 1:25,000 sheets: only the world datum is shown.
  bool worldOnly = false;
  int subSheet = -1;  // the inset holding the point (new-frame sheets), else -1
  GeoSeconds world;   // seconds
  // The Tokyo datum, seconds; nullopt when the sheet has no parameter line
  // to convert a world-datum point with.
  std::optional<GeoSeconds> tokyo;
};

// The datum of a sheet's frame seconds and how they reach the world datum.
enum class FrameDatum {
  kWorld,      // kanri2KZ.csv sheets: the record's world-datum frame itself
  kFromWorld,  // new- and old-frame 1:25,000 sheets: a Tokyo-datum frame converted from
               // the record's world corners; the sheet's corner shifts, blended at the
               // point, take it back
  kTokyo,      // the other sheets: the north-west corner's looked-up shift for every point
};
inline FrameDatum FrameDatumOf(const SheetState& sheet) {
  if (sheet.recordFileKind == 3) return FrameDatum::kWorld;
  if (sheet.frameType == 1 || sheet.frameType == 2) return FrameDatum::kFromWorld;
  return FrameDatum::kTokyo;
}

// The shift of a kTokyo sheet: the north-west corner's, less a millionth of
// a second.
inline PointShift TokyoFrameShift(const SheetShiftResult& lookup) {
  return {.lonShift = lookup.shifts.lonShift[kCornerNw] - 1e-6,
          .latShift = lookup.shifts.latShift[kCornerNw] - 1e-6};
}

// The position of a point of the displayed sheet. Points inside an inset of
// a new-frame sheet are moved to their true place. A Tokyo-datum sheet takes
// the north-west corner's shift for every point (less a millionth of a
// second); a world-datum point is taken back to the Tokyo datum with the
// shift blended at the point.
SheetPosition PositionOnSheet(const SheetState& sheet, const SheetPoint& point,
                              const SheetShiftFinder& findShift);

}  // namespace velmor
