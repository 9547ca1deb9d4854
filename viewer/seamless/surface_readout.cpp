#include "viewer/seamless/surface_readout.h"

#include "common/cp932.h"
#include "geodesy/grid.h"
#include "geodesy/utm_projection.h"
#include "viewer/tools/cursor_readout.h"
#include "viewer/tools/sheet_position.h"

namespace velmor {

std::string SurfaceReadoutText(const SurfaceView& view, std::span<const PlacedSheet* const> sheets,
                               OverlapOrder order, WindowPointF cursor) {
  const GeoSeconds at = WindowToGeo(view, cursor);
  const std::optional<std::size_t> index = SheetAt(sheets, order, at, view.datum);
  if (!index) return {};
  const PlacedSheet& sheet = *sheets[*index];
  SheetPoint point;
  point.fraction = GeoToFraction(sheet, at, view.datum);
  point.geo = SheetFractionToGeo(sheet.state.frame, point.fraction);
  point.geo.longitude += kLongitudeRounding;
  point.geo.latitude += kLatitudeRounding;
  // The shifts placing the sheet came from its lookup; without one the
  // sheet shows its own datum only.
  const SheetShiftFinder finder = [&sheet](GeoSeconds) {
    return SheetShiftResult{
        .source = sheet.hasShift ? ShiftSource::kDefaultFile : ShiftSource::kNotFound,
        .shifts = sheet.state.shifts};
  };
  const SheetPosition position = PositionOnSheet(sheet.state, point, finder);
  const GridPoint grid = GeoToGrid(position.world);
  const long mesh = ThirdMeshCode(grid.x, grid.y);
  return Cp932ToUtf8Lossy(sheet.state.name) + "  " +
         ReadoutText(position, mesh, ProjectUtmInZone(InDegrees(position.world)));
}

}  // namespace velmor
