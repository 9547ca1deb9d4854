// Magnetic-north lines of 1:25,000 and 1:50,000 sheets: one per minute of
// world-datum longitude, anchored on the frame's bottom edge and leaning west
// by the sheet's westward declination.
#pragma once

#include <string>

#include "viewer/model/sheet_state.h"
#include "viewer/overlays/overlay_drawing.h"
#include "viewer/overlays/overlay_frame.h"

namespace velmor {

struct MagneticDeclination {
  int degrees = 0;  // west
  int minutes = 0;
};

OverlayDrawing ComputeDeclinationLines(const SheetState& sheet, const OverlayView& view,
                                       MagneticDeclination declination);

// The status text while the lines are shown: "磁針方位西編  %d°%d'".
std::string DeclinationStatusText(MagneticDeclination declination);

}  // namespace velmor
