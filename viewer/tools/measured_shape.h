// What the running measuring tool measured, as world-datum points for a
// GPX or GeoJSON file: the position tool's last point, the distance tool's
// polyline with its length, the area tool's closed polygon with its area.
#pragma once

#include <optional>

#include "gpx/measured_shape_writer.h"
#include "viewer/model/sheet_state.h"
#include "viewer/model/view_state.h"
#include "viewer/tools/measurement_session.h"
#include "viewer/tools/sheet_position.h"

namespace velmor {

// nullopt when the tool that is on has nothing measured yet (or none is on).
// The points are the clicked places themselves (without the additions that
// round the shown texts), taken to the world datum by the sheet's own rule.
std::optional<MeasuredShape> MeasuredShapeOf(const MeasurementSession& session,
                                             const MouseTools& tools, const SheetState& sheet,
                                             const SheetShiftFinder& findShift);

}  // namespace velmor
