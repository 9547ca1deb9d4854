// The switch between the map and its legend, without reloading the sheet.
#pragma once

#include "viewer/model/view_state.h"

namespace velmor {

// Legend command: remembers the map's scroll position and mode and shows the
// legend from its top left. False (nothing changed) in legend mode.
bool SwitchToLegend(ViewState& view);
// Map command: back to the mode and scroll position kept by the legend
// command. False (nothing changed) outside legend mode.
bool SwitchToMap(ViewState& view);

}  // namespace velmor
