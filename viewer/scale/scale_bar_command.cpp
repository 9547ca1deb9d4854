/*
 * Decides what the command does to the scale-bar flag and tells the caller which window and menu
 * work follows. The refusals come first and leave the flag as it is.
 */
#include "viewer/scale/scale_bar_command.h"

#include "viewer/overlays/overlay_commands.h"

namespace velmor {

ScaleBarChange ToggleScaleBar(ViewState& view, const SheetState& sheet, int activeMapKind,
                              Prompter& prompter, const std::function<void()>& hachijoNotice) {
  if (!view.sheetLoaded) {
    prompter.ShowMessage("地図が選択されていません。");
    return ScaleBarChange::kNone;
  }
  if (view.displayMode == DisplayMode::kLegend) {
    prompter.ShowMessage("凡例表示では、利用できません。");
    return ScaleBarChange::kNone;
  }
  if (IsHachijoSheet(sheet, DisplayedMapKind(view, activeMapKind))) {
    if (hachijoNotice) hachijoNotice();
    return ScaleBarChange::kNone;
  }
  OverlayFlags& flags = view.overlays;
  // Tested before the class, so a visible bar can be switched off even when the class is 0.
  if (flags.scaleBar) {
    flags.scaleBar = false;
    return ScaleBarChange::kHide;
  }
  if (flags.scaleClass == 0) return ScaleBarChange::kNone;
  flags.scaleBar = true;
  return ScaleBarChange::kShow;
}

}  // namespace velmor
