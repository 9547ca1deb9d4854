// The marks of the measuring tools over the map: the position tool's point,
// and the points and lines of the distance and area tools.
#pragma once

#include "geodesy/sheet_frame.h"
#include "viewer/model/view_state.h"
#include "viewer/tools/measurement_state.h"

class QPainter;

namespace velmor {

// Pure blue pen 2 pixels wide and a blue brush; a point is a filled circle
// of radius 4 pixels.
void DrawMeasurementMarks(QPainter& painter, const MeasurementTool& tool, const MouseTools& tools,
                          const SheetFrame& frame, const ViewMapping& mapping);

}  // namespace velmor
