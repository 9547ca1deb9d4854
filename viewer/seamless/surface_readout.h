// The status bar's readout on the seamless map: the name of the sheet under
// the cursor, then its position as the sheet view's readout gives it for
// that sheet; and the text 座標をコピー copies from it.
#pragma once

#include <span>
#include <string>

#include "viewer/seamless/placed_sheet.h"
#include "viewer/seamless/seamless_layout.h"
#include "viewer/seamless/surface_measurement.h"
#include "viewer/tools/cursor_readout.h"

namespace velmor {

// The readout of the sheet under `cursor` (not shown outside every frame),
// its text "<sheet name>  <readout of the sheet>", UTF-8.
CursorReadout SurfaceReadoutAt(const SurfaceView& view, std::span<const PlacedSheet* const> sheets,
                               OverlapOrder order, WindowPointF cursor);
// The readout's text; empty outside every frame.
std::string SurfaceReadoutText(const SurfaceView& view, std::span<const PlacedSheet* const> sheets,
                               OverlapOrder order, WindowPointF cursor);

// What 「座標をコピー」 puts on the clipboard on the seamless map, as the sheet
// view does: the last readout shown, then the result of the distance or area
// tool; empty when there is neither.
std::string SurfaceCopyText(const CursorReadout& last, const SurfaceMeasurement& measurement);

}  // namespace velmor
