// Synthetic sheets for the overlay tests: a 1:25,000 sheet of 7.5' x 5' with
// its north-west corner at 35°40'N 139°45'E (10 image pixels per second,
// frame from (100, 100) to (4600, 3100)) and a 1:50,000 sheet of 15' x 10'
// at 36°N 140°E (8 pixels per second, frame from (0, 0) to (7200, 4800)).
#pragma once

#include "viewer/model/sheet_state.h"
#include "viewer/overlays/overlay_frame.h"

namespace velmor::testing {

inline SheetState Sheet25000() {
  SheetState sheet;
  SetSheetFrame(sheet.frame, {{{100, 100}, {100, 3100}, {4600, 3100}, {4600, 100}}});
  SetSheetBounds(sheet.frame, 503100.0, 128100.0, 503550.0, 128400.0);
  sheet.tokyoNwLat = {35, 40, 0.0};
  sheet.tokyoNwLon = {139, 45, 0.0};
  sheet.secondsPerPixel = {0.1, 0.1, 0.1, 0.1};
  return sheet;
}

inline SheetState Sheet50000() {
  SheetState sheet;
  SetSheetFrame(sheet.frame, {{{0, 0}, {0, 4800}, {7200, 4800}, {7200, 0}}});
  SetSheetBounds(sheet.frame, 504000.0, 129000.0, 504900.0, 129600.0);
  sheet.tokyoNwLat = {36, 0, 0.0};
  sheet.tokyoNwLon = {140, 0, 0.0};
  sheet.secondsPerPixel = {0.125, 0.125, 0.125, 0.125};
  return sheet;
}

// Shifts of world minus Tokyo, the same at every corner.
inline CornerShifts UniformShifts(double lonSeconds, double latSeconds) {
  CornerShifts shifts;
  shifts.lonShift.fill(lonSeconds);
  shifts.latShift.fill(latSeconds);
  return shifts;
}

inline OverlayView ViewOf(int mapKind, double scale, int imageWidth, int imageHeight) {
  OverlayView view;
  view.mapKind = mapKind;
  view.mapping.scale = scale;
  view.clientWidth = 800;
  view.clientHeight = 600;
  view.imageWidth = imageWidth;
  view.imageHeight = imageHeight;
  return view;
}

}  // namespace velmor::testing
