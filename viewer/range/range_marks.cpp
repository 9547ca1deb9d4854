/*
 * Draws the range tools' bands and corner mark over the view, from the state in MouseTools.
 * DrawRangeTools computes the first corner in client pixels again on each call, from its stored
 * scroll or sheet position, so it follows the map when the view scrolls. The three functions it
 * calls save and restore the painter, so their pen, clip and XOR mode do not reach later painting.
 */
#include "viewer/range/range_marks.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <QRegion>

namespace velmor {

void DrawClipboardBand(QPainter& painter, QPoint corner, QPoint cursor) {
  painter.save();
  // XOR with white flips every colour bit, so the outline shows on black as well as on white.
  painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  painter.setPen(QPen(Qt::white, 1));
  painter.setBrush(Qt::NoBrush);
  // A stroked QRect covers one pixel more than its size: the outline passes
  // through both corners this way.
  painter.drawRect(QRect(corner, cursor).normalized().adjusted(0, 0, -1, -1));
  painter.restore();
}

void DrawBitmapBand(QPainter& painter, QPoint corner, QPoint cursor) {
  const QRect outer = QRect(corner, cursor).normalized();
  const QRect inner =
      outer.adjusted(kRangeBarWidth, kRangeBarWidth, -kRangeBarWidth, -kRangeBarWidth);
  // A region, so that the corners where two bars meet are inverted only once.
  const QRegion bars = inner.isValid() ? QRegion(outer).subtracted(QRegion(inner)) : QRegion(outer);
  painter.save();
  // Intersecting keeps a clip the caller has already set.
  painter.setClipRegion(bars, Qt::IntersectClip);
  painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  painter.fillRect(outer, Qt::white);
  painter.restore();
}

void DrawRangeCornerMark(QPainter& painter, QPoint corner) {
  const QColor blue(0, 0, 255);
  painter.save();
  painter.setPen(QPen(blue, 2, Qt::SolidLine));
  painter.setBrush(blue);
  painter.drawEllipse(QRectF(corner.x() - kRangeCornerMarkSize, corner.y() - kRangeCornerMarkSize,
                             2.0 * kRangeCornerMarkSize, 2.0 * kRangeCornerMarkSize));
  painter.restore();
}

void DrawRangeTools(QPainter& painter, const MouseTools& tools, const SheetFrame& frame,
                    const ViewMapping& mapping, QPoint cursor) {
  if (tools.clipboardRange && tools.clipboardRangeState == 1 && tools.rubberBandVisible) {
    const QPoint corner(tools.rangeCorner.x - mapping.scrollX,
                        tools.rangeCorner.y - mapping.scrollY);
    DrawClipboardBand(painter, corner, cursor);
  }
  if (tools.bitmapRange && tools.bitmapRangeState == 1) {
    const ViewPoint at =
        SheetFractionToView(frame, mapping, tools.rangeCornerS, tools.rangeCornerU);
    const QPoint corner(at.x, at.y);
    if (tools.rubberBandVisible) DrawBitmapBand(painter, corner, cursor);
    // The mark comes after the band, which would otherwise invert its blue.
    DrawRangeCornerMark(painter, corner);
  }
}

}  // namespace velmor
