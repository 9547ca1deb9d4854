// The status bar's readout on the seamless map: the name of the sheet under
// the cursor, then its position as the sheet view's readout gives it for
// that sheet.
#pragma once

#include <span>
#include <string>

#include "viewer/seamless/placed_sheet.h"
#include "viewer/seamless/seamless_layout.h"

namespace velmor {

// "<sheet name>  <readout of the sheet>", UTF-8; empty outside every frame.
std::string SurfaceReadoutText(const SurfaceView& view, std::span<const PlacedSheet* const> sheets,
                               OverlapOrder order, WindowPointF cursor);

}  // namespace velmor
