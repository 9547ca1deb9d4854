/*
 * Computes the figures under the cursor and formats them for the status bar and the clipboard.
 * Update rejects the cases without a readout first, then makes sure the shift lookup belongs to
 * the displayed sheet, and derives the mesh code and UTM position from the world-datum position.
 * The lookup is kept between calls and renewed when the sheet's identity changes or SheetChanged
 * was called. current_ follows the cursor, while last_ keeps the latest position that was shown.
 */
#include "viewer/tools/cursor_readout.h"

#include <cstdio>

#include "geodesy/dms_text.h"
#include "geodesy/grid.h"
#include "viewer/model/viewer_catalogues.h"

namespace velmor {
namespace {

// The Hachijo islands' first-order mesh, whose 1:50,000 sheets are not measured.
constexpr long kHachijoMesh = 4739;

// " 35°42′30.3\"" without the degrees' padding: the one-text style of the
// sheet dialogs, in UTF-8.
std::string MarkText(double seconds) {
  const DmsTexts t = FormatDms(seconds);
  // Drops the padding in front of the degrees; a text of blanks alone is kept as it is.
  const std::size_t first = t.degrees.find_first_not_of(' ');
  std::string text = first == std::string::npos ? t.degrees : t.degrees.substr(first);
  text += "°";
  text += t.minutes;
  text += "′";
  text += t.seconds;
  text += '"';
  return text;
}

std::string LatLonText(const char* datum, const GeoSeconds& p) {
  return std::string(datum) + " 北緯" + MarkText(p.latitude) + " 東経" + MarkText(p.longitude);
}

std::string UtmText(const UtmZonePoint& utm) {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "UTM %d帯 E %.0fm N %.0fm", utm.zone, utm.easting,
                utm.northing);
  return buffer;
}

std::string MeshText(long meshCode) {
  char buffer[32];
  // Zero padding keeps the code at eight digits or more: 1234567 becomes "01234567".
  std::snprintf(buffer, sizeof buffer, "%08ld", meshCode);
  return buffer;
}

// Decimal degrees without the additions that round the DMS texts.
std::string DegreesText(const char* datum, const GeoSeconds& p) {
  // The rounding additions are part of the stored seconds, so they are taken off before the
  // division: a latitude of 128430 seconds plus the addition gives 35.675000. The DMS texts in
  // brackets take the stored value unchanged.
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, "%s 北緯 %.6f 東経 %.6f", datum,
                (p.latitude - kLatitudeRounding) / 3600.0,
                (p.longitude - kLongitudeRounding) / 3600.0);
  return std::string(buffer) + " (北緯 " + MarkText(p.latitude) + " 東経 " + MarkText(p.longitude) +
         ")";
}

constexpr char kWorld[] = "世界測地系";
constexpr char kTokyo[] = "日本測地系";

// Guards every dereference of position.tokyo in this code; a sheet marked worldOnly hides the
// Tokyo position even when there is one.
bool ShowsTokyo(const SheetPosition& position) {
  return position.tokyo.has_value() && !position.worldOnly;
}

}  // namespace

std::string ReadoutText(const SheetPosition& position, long meshCode, const UtmZonePoint& utm) {
  std::string text = LatLonText(kWorld, position.world);
  if (ShowsTokyo(position)) text += "  " + LatLonText(kTokyo, *position.tokyo);
  text += "  メッシュ " + MeshText(meshCode) + "  " + UtmText(utm);
  return text;
}

std::string ReadoutClipboardText(const CursorReadout& readout) {
  if (!readout.shown) return {};
  std::string text = DegreesText(kWorld, readout.position.world) + "\n";
  if (ShowsTokyo(readout.position)) text += DegreesText(kTokyo, *readout.position.tokyo) + "\n";
  text += "3次メッシュ " + MeshText(readout.meshCode) + "\n";
  text += UtmText(readout.utm) + "\n";
  return text;
}

// The finder captures this, so the object has to stay where it was built, and the records and
// paths have to outlive it.
CursorReadoutLogic::CursorReadoutLogic(const DisplayRecords& records, const AppPaths& paths)
    : records_(records), paths_(paths), finder_([this](GeoSeconds at) { return ShiftAt(at); }) {}

// Leaves last_ and the remembered lookup alone, so copying still works and a returning cursor
// needs no new lookup.
void CursorReadoutLogic::Clear() { current_ = CursorReadout{}; }

void CursorReadoutLogic::SheetChanged() { remembered_ = false; }

// Notices a change of map kind, file, sheet code or table folder by itself. Parameter files
// rewritten under the same names are not noticed here and need SheetChanged.
bool CursorReadoutLogic::SameSheet() const {
  return remembered_ && kind_ == DisplayedMapKind(records_.view, paths_.mapKind) &&
         fileName_ == records_.sheet.fileName && sheetCode_ == records_.sheet.sheetCode &&
         tableFolder_ == paths_.tableFolder;
}

void CursorReadoutLogic::Remember() {
  const SheetState& sheet = records_.sheet;
  kind_ = DisplayedMapKind(records_.view, paths_.mapKind);
  fileName_ = sheet.fileName;
  sheetCode_ = sheet.sheetCode;
  tableFolder_ = paths_.tableFolder;
  // The settings depend on the kind stored just above, and the cache must be told to check the
  // files before the lookup reads them. The sheet centre stands in for the cursor in this first
  // lookup.
  settings_ = ViewerCatalogues::ShiftSettings(paths_, kind_);
  // The files are looked at once per sheet; later lookups use what was read.
  cache_.CheckFilesAgain();
  const GeoSeconds centre = SheetFractionToGeo(sheet.frame, {.s = 0.5, .t = 0.5});
  found_ = LookupSheetShifts(settings_, fileName_, sheetCode_, centre, cache_);
  remembered_ = true;
}

// Works on the remembered settings and names, so Remember has to have run for the displayed sheet;
// Update sees to that before it passes finder_ on.
SheetShiftResult CursorReadoutLogic::ShiftAt(GeoSeconds point) {
  // A matching line does not depend on the point; only the nearest-sheet
  // fallback does, and that is answered from the indexed files.
  if (static_cast<int>(found_.source) >= 0) return found_;
  return LookupSheetShifts(settings_, fileName_, sheetCode_, point, cache_);
}

const CursorReadout& CursorReadoutLogic::Update(const ViewMapping& mapping, ViewPoint client) {
  const ViewState& view = records_.view;
  const SheetState& sheet = records_.sheet;
  // Cleared before the early returns, so each of them gives an empty readout. The numeric fields
  // may still hold older figures, so callers have to test shown first.
  current_.shown = false;
  current_.text.clear();
  if (!view.sheetLoaded || view.displayMode == DisplayMode::kLegend) return current_;
  const int kind = DisplayedMapKind(view, paths_.mapKind);
  if (kind == kMapKind50000 && FirstMeshCode(sheet.swGridX, sheet.swGridY) == kHachijoMesh) {
    return current_;
  }
  const SheetPoint point = SheetPointAt(sheet.frame, mapping, client);
  // Tested before the lookup, so a cursor that stays in the margin of a new sheet does not cause
  // the files to be read.
  if (!InsideFrame(point.fraction)) return current_;
  if (!SameSheet()) Remember();
  current_.position = PositionOnSheet(sheet, point, finder_);
  const GeoSeconds& world = current_.position.world;
  const GridPoint grid = GeoToGrid(world);
  current_.meshCode = ThirdMeshCode(grid.x, grid.y);
  current_.utm = ProjectUtmInZone(InDegrees(world));
  current_.text = ReadoutText(current_.position, current_.meshCode, current_.utm);
  current_.shown = true;
  // Reached just for a complete readout, so leaving the frame or switching to the legend does not
  // overwrite the position to be copied.
  last_ = current_;
  return current_;
}

}  // namespace velmor
