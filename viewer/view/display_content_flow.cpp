/*
 * Runs the display-content dialog for the displayed map and stores the accepted values in the
 * shared records. Nothing is painted here: the draw phase is set so that the view's next paint
 * rebuilds its palette and scroll state.
 */
#include "viewer/view/display_content_flow.h"

#include "viewer/view/display_content_dialog.h"
#include "viewer/view/view_logic.h"

namespace velmor {

void AcceptDisplayContents(DisplayRecords& records, int mapKind, const ColourTable& colours,
                           const LayerVisibility& visibility, ScrollPoint scroll) {
  records.colours.Current(mapKind) = colours;
  records.visibility = visibility;
  ViewState& view = records.view;
  view.hiddenLayerMask = HiddenLayerMask(visibility);
  if (view.sheetLoaded) {
    view.scrollOrigin = scroll;
    if (view.displayMode != DisplayMode::kWholeSheet) view.keepScrollOrigin = true;
  }
  // The apply phase makes the view build its palette from the new mask and colours, and clearing
  // paintReady holds back steady painting meanwhile.
  view.drawPhase = kPhaseApply;
  view.paintReady = false;
}

bool RunDisplayContentCommand(const AppPaths& paths, DisplayRecords& records, ScrollPoint scroll,
                              Prompter& prompter, QWidget* parent) {
  if (!records.view.sheetLoaded) {
    prompter.ShowMessage("地図が選択されていません。");
    return false;
  }
  if (records.view.displayMode == DisplayMode::kLegend) {
    prompter.ShowMessage("凡例表示中は「表示内容の設定」はできません。");
    return false;
  }
  // The same kind is used for reading and storing, so edited colours return to the table they came
  // from.
  const int kind = DisplayedMapKind(records.view, paths.mapKind);
  DisplayContentDialog dialog(kind, records.sheet.northernStyleFlag == 1, paths.tableFolder,
                              paths.screenColourDepth == 8, records.colours.Current(kind),
                              records.visibility, parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  AcceptDisplayContents(records, kind, dialog.colours(), dialog.visibility(), scroll);
  return true;
}

}  // namespace velmor
