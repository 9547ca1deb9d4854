/*
 * Carries out the overlay commands by changing the flags in records.view.overlays; nothing is
 * drawn here. A command first goes through its refusals, which return false and leave the flags as
 * they were, and only then changes its own flag, with ShowOnly clearing the others when it goes
 * on. ChooseMeshLines also asks a dialog, whose starting values come from PrepareMeshSettings. The
 * Enabled functions decide which flags ClearUnavailableOverlays lets stand.
 */
#include "viewer/overlays/overlay_commands.h"

#include "geodesy/grid.h"

namespace velmor {
namespace {

constexpr char kNoSheet[] = "地図が選択されていません。";
constexpr char kLegendShown[] = "凡例表示では、利用できません。";
constexpr long kHachijoMesh = 4739;

enum class Overlay { kGrid, kMesh, kBasicDivision, kDeclination };

// Switches one overlay on and the other three off.
void ShowOnly(OverlayFlags& flags, Overlay overlay) {
  flags.grid = overlay == Overlay::kGrid;
  flags.mesh = overlay == Overlay::kMesh;
  flags.basicDivision = overlay == Overlay::kBasicDivision;
  flags.declination = overlay == Overlay::kDeclination;
}

bool RefusedForView(const DisplayRecords& records, Prompter& prompter, const char* legendText) {
  if (!records.view.sheetLoaded) {
    prompter.ShowMessage(kNoSheet);
    return true;
  }
  if (records.view.displayMode == DisplayMode::kLegend) {
    prompter.ShowMessage(legendText);
    return true;
  }
  return false;
}

// Without a callback the result is a default-constructed one, since calling an empty std::function
// would throw.
SheetShiftResult Lookup(const OverlayCommandContext& context) {
  if (context.lookupSheet) return context.lookupSheet();
  return {};
}

// The sheet is refused even when no notice callback is set.
bool RefusedForHachijo(const DisplayRecords& records, const OverlayCommandContext& context) {
  if (!IsHachijoSheet(records.sheet, DisplayedMapKind(records.view, context.mapKind))) {
    return false;
  }
  if (context.showHachijoNotice) context.showHachijoNotice();
  return true;
}

bool FromWorldCatalogue(const SheetState& sheet) { return sheet.worldRecord == 1; }

}  // namespace

bool LookupFailed(const SheetShiftResult& result) { return static_cast<int>(result.source) < 0; }

bool IsHachijoSheet(const SheetState& sheet, int mapKind) {
  return mapKind == 2 && FirstMeshCode(sheet.swGridX, sheet.swGridY) == kHachijoMesh;
}

bool ToggleWorldGrid(DisplayRecords& records, const OverlayCommandContext& context,
                     Prompter& prompter) {
  if (RefusedForView(records, prompter, kLegendShown)) return false;
  if (LookupFailed(Lookup(context))) {
    prompter.ShowMessage(
        "世界測地系への変換パラメータを取得できないため、\n\n世界測地系のグリッド線は、表示できませ"
        "ん。");
    return false;
  }
  if (RefusedForHachijo(records, context)) return false;
  OverlayFlags& flags = records.view.overlays;
  if (flags.grid) {
    flags.grid = false;
  } else {
    prompter.ShowMessage("世界測地系のグリッド線を表示します。", MessageIcon::kInformation);
    ShowOnly(flags, Overlay::kGrid);
    // ShowOnly does not touch gridLabelState, so it is set here each time the grid goes on.
    flags.gridLabelState = 1;
  }
  return true;
}

bool ChooseMeshLines(DisplayRecords& records, MeshSettings& settings,
                     const OverlayCommandContext& context, const MeshDialogRunner& runDialog,
                     Prompter& prompter) {
  // A failed lookup ends the command only for a sheet from the world catalogue; for others the
  // dialog still opens, with the Tokyo datum. sheetLoaded is tested first so that no lookup is
  // made without a sheet.
  if (records.view.sheetLoaded && FromWorldCatalogue(records.sheet) &&
      LookupFailed(Lookup(context))) {
    prompter.ShowMessage(
        "世界測地系への変換パラメータを取得できないため、メッシュ線は表示できません。");
    return false;
  }
  if (RefusedForView(records, prompter, kLegendShown)) return false;
  if (RefusedForHachijo(records, context)) return false;
  OverlayFlags& flags = records.view.overlays;
  flags.mesh = true;
  // The dialog edits a copy, so a false result leaves datum and type in settings unchanged;
  // lastLookupFailed is stored either way.
  MeshSettings chosen = settings;
  PrepareMeshSettings(chosen, records.sheet, Lookup(context));
  settings.lastLookupFailed = chosen.lastLookupFailed;
  bool shown = flags.mesh;
  if (runDialog && runDialog(chosen, shown)) {
    settings = chosen;
    flags.mesh = shown;
  }
  // The other overlays are cleared only once the mesh lines are known to be on; if the dialog
  // turns them off, the other flags stay as they were.
  if (flags.mesh) ShowOnly(flags, Overlay::kMesh);
  return true;
}

void PrepareMeshSettings(MeshSettings& settings, const SheetState& sheet,
                         const SheetShiftResult& lookup) {
  // The failure test must come after this line so that it overrides the world datum. When neither
  // applies, the earlier choice of datum stays.
  if (FromWorldCatalogue(sheet) && sheet.frameType != 2) settings.datum = kMeshWorld;
  settings.lastLookupFailed = LookupFailed(lookup);
  if (settings.lastLookupFailed) settings.datum = kMeshTokyo;
}

// Relies on PrepareMeshSettings having stored the lookup's outcome; it makes no lookup itself and
// does not read the chosen datum.
std::string MeshWorldDatumRefusal(const MeshSettings& settings) {
  if (!settings.lastLookupFailed) return {};
  return "世界測地系への変換パラメータを取得できないため、\n\n世界測地系は、表示できません。";
}

bool ToggleBasicDivision(DisplayRecords& records, Prompter& prompter) {
  if (RefusedForView(records, prompter, "凡例表示中は利用できません。")) return false;
  OverlayFlags& flags = records.view.overlays;
  if (flags.basicDivision) {
    flags.basicDivision = false;
  } else {
    ShowOnly(flags, Overlay::kBasicDivision);
    prompter.ShowMessage("新図式2万5千分1地形図の基本区画線を表示します。",
                         MessageIcon::kInformation);
  }
  return true;
}

// statusText is written only when the lines go on; a refusal or switching off leaves the caller's
// text alone.
bool ToggleDeclinationLines(DisplayRecords& records, const OverlayCommandContext& context,
                            MagneticDeclination declination, Prompter& prompter,
                            std::string& statusText) {
  if (RefusedForView(records, prompter, kLegendShown)) return false;
  if (LookupFailed(Lookup(context))) {
    prompter.ShowMessage(
        "世界測地系への変換パラメータを取得できないため、\n\n磁針方位線は、表示できません。");
    return false;
  }
  if (RefusedForHachijo(records, context)) return false;
  OverlayFlags& flags = records.view.overlays;
  if (flags.declination) {
    flags.declination = false;
  } else {
    prompter.ShowMessage("磁針方位線を表示します。", MessageIcon::kInformation);
    ShowOnly(flags, Overlay::kDeclination);
    statusText = DeclinationStatusText(declination);
  }
  return true;
}

// Frame type 1 has mesh lines only when the map kind is 3 and worldRecord is 1; other frame types
// have them for every kind.
bool MeshLinesEnabled(const SheetState& sheet, int mapKind) {
  return !(sheet.frameType == 1 && !(mapKind == 3 && sheet.worldRecord == 1));
}

bool DeclinationLinesEnabled(int mapKind) { return mapKind == 1 || mapKind == 2; }

bool BasicDivisionEnabled(const SheetState& sheet, int mapKind) {
  return mapKind == 1 && sheet.frameType == 1;
}

// The grid flag is left alone, as no rule here covers it. Kind 3 with frame type 1 and worldRecord
// 1 keeps its mesh flag and loses the other two.
void ClearUnavailableOverlays(OverlayFlags& flags, const SheetState& sheet, int mapKind) {
  if (!MeshLinesEnabled(sheet, mapKind)) flags.mesh = false;
  if (!DeclinationLinesEnabled(mapKind)) flags.declination = false;
  if (!BasicDivisionEnabled(sheet, mapKind)) flags.basicDivision = false;
}

}  // namespace velmor
