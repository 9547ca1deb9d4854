// The outline of the basic section of a new-frame 1:25,000 sheet, whose
// printed area may reach beyond it.
#pragma once

#include <array>

#include "viewer/model/sheet_state.h"
#include "viewer/overlays/overlay_drawing.h"
#include "viewer/overlays/overlay_frame.h"

namespace velmor {

// cornersNwSwSeNe: the basic section's corners, seconds. One closed polyline
// in a red pen, with points at the midpoints of the west and east sides and
// at the thirds of the south and north sides. Nothing for sheets other than
// new-frame 1:25,000 sheets.
OverlayDrawing ComputeBasicDivision(const SheetState& sheet, const OverlayView& view,
                                    const std::array<GeoSeconds, 4>& cornersNwSwSeNe);

}  // namespace velmor
