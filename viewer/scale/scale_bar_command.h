// The 縮尺目盛り command (32801): switches the scale bar window on and off.
// No Qt: the caller carries out the change it returns.
#pragma once

#include <functional>

#include "platform/prompter.h"
#include "viewer/model/sheet_state.h"
#include "viewer/model/view_state.h"

namespace velmor {

enum class ScaleBarChange {
  kNone,  // refused, or no class computed yet
  kShow,  // the flag is set: check the menu item and make the window
  kHide,  // the flag is cleared: destroy the window and uncheck the menu item
};

// Refuses without a sheet, in the legend and, after the notice, for a
// 1:50,000 sheet of first-order mesh 4739; otherwise toggles
// view.overlays.scaleBar. Switching on needs a computed class and is
// silently ignored without one. `activeMapKind` is that of the settings; the
// sheet is judged by its own kind (DisplayedMapKind).
ScaleBarChange ToggleScaleBar(ViewState& view, const SheetState& sheet, int activeMapKind,
                              Prompter& prompter, const std::function<void()>& hachijoNotice);

}  // namespace velmor
