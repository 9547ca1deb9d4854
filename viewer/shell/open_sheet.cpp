/*
 * Runs the Open command as a chain of checks, a selection dialog and the legend load, where a
 * failing step ends it early. Only after all of them does it clear image_loaded and set
 * kPhaseLoadPending; the sheet itself is left to the paint. Changes made on the way, such as the
 * cleared scale bar flags, stay when a later step stops.
 */
#include "viewer/shell/open_sheet.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "geodesy/grid.h"
#include "viewer/shell/legend_loading.h"

namespace velmor {
namespace {

constexpr char kChooseKind[] =
    "「ファイル」メニューの「地図の種類」でデータの読込み先を\n指定してください。";
constexpr long kHachijoRegion = 4739;

bool IsFolder(const std::string& folder) {
  std::string path = folder;
  // A lone "/" keeps its slash, since it would otherwise become an empty path.
  if (path.size() > 1 && path.back() == '/') path.pop_back();
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

}  // namespace

OpenOutcome OpenSheet(OpenSheetContext& context, const OpenSheetHooks& hooks) {
  AppPaths& paths = context.paths;
  DisplayRecords& records = context.records;
  ViewState& view = records.view;
  Prompter& prompter = context.prompter;
  if (!hooks.guardCommand || !hooks.guardCommand()) return OpenOutcome::kRefused;
  if (paths.currentDataFolder.empty() || !IsValidMapKind(paths.mapKind)) {
    prompter.ShowMessage(std::string("読込みデータのパスが指定されていません。\n") + kChooseKind);
    return OpenOutcome::kStopped;
  }
  if (!IsFolder(paths.currentDataFolder)) {
    prompter.ShowMessage("指定のフォルダ\n " + paths.currentDataFolder + " \nは存在しません。\n" +
                         kChooseKind);
    return OpenOutcome::kStopped;
  }
  view.overlays.scaleBarReshow = false;
  // Kept in a local because the data check receives paths and may change the map kind; the
  // comparison after it detects that.
  const int kind = paths.mapKind;
  // Kinds count from 1, so kind 2 uses entry 1; IsValidMapKind has already ruled out an index
  // outside the array.
  if (paths.currentDataFolder == paths.savedDataFolders[kind - 1]) {
    if (!CheckDataFolder(paths, context.networkWarningSuppressed, hooks.dataFolder, prompter)) {
      return OpenOutcome::kStopped;
    }
    if (paths.mapKind != kind || paths.currentDataFolder.empty()) {
      return OpenOutcome::kMapKindNeeded;
    }
  }
  if (!hooks.runSelection || !hooks.runSelection()) return OpenOutcome::kSelectionCancelled;
  view.overlays.scaleBar = false;
  const SheetState& sheet = records.sheet;
  if (kind == kMapKind50000 && FirstMeshCode(sheet.swGridX, sheet.swGridY) == kHachijoRegion &&
      hooks.showHachijoNotice) {
    hooks.showHachijoNotice();
  }
  // Compared before LoadSheetLegend, which is handed the same records.
  const bool coloursChanged = LayerSettingsChanged(records.colours, records.visibility, kind);
  if (LoadSheetLegend(paths, records, context.legendStyles, prompter) == LegendOutcome::kStop) {
    return OpenOutcome::kStopped;
  }
  // With no sheet loaded yet the settings are reset without a question; otherwise the user
  // decides.
  if (coloursChanged &&
      (!view.sheetLoaded ||
       prompter.AskYesNo("表示内容の設定に変更があります。\n初期の設定に戻しますか。"))) {
    ResetLayerSettings(records.colours, records.visibility, kind);
    view.hiddenLayerMask = 0;
  }
  records.image.image_loaded = 0;
  view.drawPhase = kPhaseLoadPending;
  return OpenOutcome::kLoadRequested;
}

}  // namespace velmor
