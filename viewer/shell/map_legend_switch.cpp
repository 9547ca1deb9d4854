/*
 * Both switches only edit the view state and leave the redraw to the next paint, which they
 * prepare with kPhaseApply and a cleared paintReady.
 */
#include "viewer/shell/map_legend_switch.h"

namespace velmor {

bool SwitchToLegend(ViewState& view) {
  if (view.displayMode == DisplayMode::kLegend) return false;
  view.overlays.scaleBar = false;
  view.scrollOrigin = view.lastScroll;
  // Saved before the mode is overwritten; the test at the top keeps kLegend from being stored as
  // the map's mode.
  view.savedMode = view.displayMode;
  view.displayMode = DisplayMode::kLegend;
  view.legendScroll = {};
  view.drawPhase = kPhaseApply;
  view.paintReady = false;
  return true;
}

bool SwitchToMap(ViewState& view) {
  if (view.displayMode != DisplayMode::kLegend) return false;
  view.displayMode = view.savedMode;
  // The apply step of the paint restores the kept scroll origin.
  view.savedMode = DisplayMode::kLegend;
  view.drawPhase = kPhaseApply;
  view.paintReady = false;
  return true;
}

}  // namespace velmor
