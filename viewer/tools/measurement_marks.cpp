/*
 * Paints the points and lines of the running measurement over the map. Points are stored as sheet
 * fractions and mapped to view pixels at each call, so the marks follow the map when the mapping
 * changes. The painter's pen and brush are restored at the end.
 */
#include "viewer/tools/measurement_marks.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <algorithm>

namespace velmor {
namespace {

QPoint ViewOf(const MeasurePoint& p, const SheetFrame& frame, const ViewMapping& mapping) {
  const ViewPoint v = SheetFractionToView(frame, mapping, p.s, p.u);
  return {v.x, v.y};
}

void DrawPointMark(QPainter& painter, QPoint at) {
  painter.drawEllipse(QRectF(at.x() - 4, at.y() - 4, 8, 8));
}

}  // namespace

void DrawMeasurementMarks(QPainter& painter, const MeasurementTool& tool, const MouseTools& tools,
                          const SheetFrame& frame, const ViewMapping& mapping) {
  const bool lines = tools.distance || tools.area;
  if (!(tools.position && tool.HasFirstPoint()) && !lines) return;
  painter.save();
  const QColor blue(0, 0, 255);
  painter.setPen(QPen(blue, 2, Qt::SolidLine));
  painter.setBrush(blue);
  if (tools.position && tool.HasFirstPoint()) {
    DrawPointMark(painter, ViewOf(tool.first(), frame, mapping));
  }
  if (lines) {
    const int segments = std::min<int>(tool.segmentCount, kMeasurePointSlots);
    // Closing a polygon without points leaves segmentCount 1 and pointCount 0; the second test
    // keeps a stale first point from being drawn then.
    if (segments == 1 && tool.pointCount >= 1) {
      DrawPointMark(painter, ViewOf(tool.first(), frame, mapping));
    }
    // A closed triangle has segmentCount 4 with points[3] equal to points[0], so the third line
    // drawn here is the closing edge.
    for (int i = 1; i < segments; ++i) {
      const QPoint from = ViewOf(tool.points[static_cast<std::size_t>(i - 1)], frame, mapping);
      const QPoint to = ViewOf(tool.points[static_cast<std::size_t>(i)], frame, mapping);
      painter.drawLine(from, to);
      DrawPointMark(painter, from);
      DrawPointMark(painter, to);
    }
  }
  painter.restore();
}

}  // namespace velmor
