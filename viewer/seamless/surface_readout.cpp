/*
 * Builds the status bar's readout for a cursor position and the text copied from it. The cursor
 * goes from window pixels to seconds in the surface's datum, then to the sheet that SheetAt picks
 * and to a fraction of that sheet's frame. PositionOnSheet turns this into the position whose
 * world coordinates give the mesh code and the UTM values.
 */
#include "viewer/seamless/surface_readout.h"

#include "common/cp932.h"
#include "geodesy/grid.h"
#include "geodesy/utm_projection.h"
#include "viewer/tools/cursor_readout.h"
#include "viewer/tools/sheet_position.h"

namespace velmor {

CursorReadout SurfaceReadoutAt(const SurfaceView& view, std::span<const PlacedSheet* const> sheets,
                               OverlapOrder order, WindowPointF cursor) {
  const GeoSeconds at = WindowToGeo(view, cursor);
  const std::optional<std::size_t> index = SheetAt(sheets, order, at, view.datum);
  if (!index) return {};
  const PlacedSheet& sheet = *sheets[*index];
  SheetPoint point;
  point.fraction = GeoToFraction(sheet, at, view.datum);
  // Worked out from the fraction and the sheet's frame, because `at` is in the surface's datum,
  // which need not be the sheet's.
  point.geo = SheetFractionToGeo(sheet.state.frame, point.fraction);
  // Only the geographic position gets the rounding terms; the fraction stays as computed.
  point.geo.longitude += kLongitudeRounding;
  point.geo.latitude += kLatitudeRounding;
  // The shifts placing the sheet came from its lookup; without one the
  // sheet shows its own datum only.
  const SheetShiftFinder finder = [&sheet](GeoSeconds) {
    return SheetShiftResult{
        .source = sheet.hasShift ? ShiftSource::kDefaultFile : ShiftSource::kNotFound,
        .shifts = sheet.state.shifts};
  };
  CursorReadout readout;
  readout.shown = true;
  readout.position = PositionOnSheet(sheet.state, point, finder);
  const GridPoint grid = GeoToGrid(readout.position.world);
  readout.meshCode = ThirdMeshCode(grid.x, grid.y);
  readout.utm = ProjectUtmInZone(InDegrees(readout.position.world));
  readout.text = Cp932ToUtf8Lossy(sheet.state.name) + "  " +
                 ReadoutText(readout.position, readout.meshCode, readout.utm);
  return readout;
}

std::string SurfaceReadoutText(const SurfaceView& view, std::span<const PlacedSheet* const> sheets,
                               OverlapOrder order, WindowPointF cursor) {
  return SurfaceReadoutAt(view, sheets, order, cursor).text;
}

std::string SurfaceCopyText(const CursorReadout& last, const SurfaceMeasurement& measurement) {
  std::string text = ReadoutClipboardText(last);
  const std::string result = measurement.ResultText();
  // The check keeps a blank line off the clipboard when nothing is measured.
  if (!result.empty()) text += result + "\n";
  return text;
}

}  // namespace velmor
