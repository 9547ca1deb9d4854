/*
 * Turns the result of whichever measuring tool is on into a list of world-datum vertices in
 * degrees, with the length or area and its text. The position, distance and area cases are tried
 * in that order, and the first one with a result returns. Vertices are computed anew from the
 * stored sheet fractions through the caller's shift finder; the session is only read.
 */
#include "viewer/tools/measured_shape.h"

namespace velmor {
namespace {

MeasuredVertex WorldVertex(const SheetState& sheet, SheetFraction fraction,
                           const SheetShiftFinder& findShift) {
  const SheetPosition position =
      PositionOnSheet(sheet, {fraction, SheetFractionToGeo(sheet.frame, fraction)}, findShift);
  // PositionOnSheet works in arc seconds, the shape in degrees: 126000 / 3600 = 35.
  return {position.world.latitude / 3600.0, position.world.longitude / 3600.0};
}

void AddPoints(MeasuredShape& shape, const MeasurementTool& tool, int count,
               const SheetState& sheet, const SheetShiftFinder& findShift) {
  for (int i = 0; i < count; ++i) {
    const MeasurePoint& p = tool.points[static_cast<std::size_t>(i)];
    // The tools count u down from the north edge, SheetFraction counts t up from the south: u =
    // 0.25 becomes t = 0.75.
    shape.points.push_back(WorldVertex(sheet, {.s = p.s, .t = 1.0 - p.u}, findShift));
  }
}

}  // namespace

std::optional<MeasuredShape> MeasuredShapeOf(const MeasurementSession& session,
                                             const MouseTools& tools, const SheetState& sheet,
                                             const SheetShiftFinder& findShift) {
  const MeasurementTool& tool = session.tool();
  MeasuredShape shape;
  if (tools.position && session.lastPosition()) {
    shape.kind = MeasuredShape::Kind::kPosition;
    shape.points.push_back(WorldVertex(sheet, *session.lastPosition(), findShift));
    return shape;
  }
  if (tools.distance && tool.pointCount >= 2) {
    shape.kind = MeasuredShape::Kind::kDistance;
    AddPoints(shape, tool, tool.pointCount, sheet, findShift);
    shape.lengthMetres = tool.lastDistance;
    shape.description = session.ResultText();
    return shape;
  }
  // A closed polygon keeps its points, the first repeated at segmentCount - 1.
  if (tools.area && session.lastAreaKm2() >= 0.0 && tool.segmentCount >= 4) {
    shape.kind = MeasuredShape::Kind::kArea;
    // A closed triangle has segmentCount 4, so 3 distinct corners are passed on and the repeated
    // first one is left out.
    AddPoints(shape, tool, tool.segmentCount - 1, sheet, findShift);
    shape.areaSquareMetres = session.lastAreaKm2() * 1'000'000.0;
    shape.description = session.ResultText();
    return shape;
  }
  return std::nullopt;
}

}  // namespace velmor
