/*
 * Draws geometry that is already in dialog pixels; no coordinates are scaled here, only offset for
 * inner frames, text and outlines. The exported painting functions bracket their work with save
 * and restore, so the caller's pen, font and composition mode survive each call. Line pens have
 * width 0, which Qt draws one pixel wide whatever the painter's scale.
 */
#include "viewer/selection/selection_painter.h"

#include <QFontMetrics>
#include <QPolygon>
#include <QString>

#include "common/cp932.h"

namespace velmor {

QColor ToQColor(const Rgb& rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

void PaintPolylines(QPainter& painter, const std::vector<std::vector<DialogPoint>>& lines,
                    const Rgb& colour) {
  painter.save();
  painter.setPen(QPen(ToQColor(colour), 0, Qt::SolidLine));  // one device pixel
  for (const std::vector<DialogPoint>& line : lines) {
    if (line.size() < 2) continue;
    QPolygon polygon;
    polygon.reserve(static_cast<int>(line.size()));
    for (const DialogPoint& p : line) polygon << QPoint(p.x, p.y);
    painter.drawPolyline(polygon);
  }
  painter.restore();
}

namespace {

// Closes the rectangle by repeating its first corner as the fifth point; draws in the pen the
// caller has set.
void FrameOutline(QPainter& painter, int x1, int y1, int x2, int y2) {
  const QPoint points[] = {{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}, {x1, y1}};
  painter.drawPolyline(points, 5);
}

}  // namespace

void PaintFrames(QPainter& painter, const std::vector<FrameDrawing>& frames,
                 const QFont& labelFont) {
  painter.save();
  painter.setFont(labelFont);
  painter.setBackgroundMode(Qt::TransparentMode);
  const QFontMetrics metrics(labelFont);
  for (const FrameDrawing& d : frames) {
    const FramePixels& f = d.frame;
    painter.setPen(QPen(ToQColor(d.pen), 0, Qt::SolidLine));
    FrameOutline(painter, f.x1, f.y1, f.x2, f.y2);
    // y1 is the lower edge on the screen, so the inner frame lies two pixels inside: corners (10,
    // 90) and (50, 20) give (12, 88) and (48, 22).
    if (d.innerFrame) FrameOutline(painter, f.x1 + 2, f.y1 - 2, f.x2 - 2, f.y2 + 2);
    if (d.diagonal) {
      painter.drawLine(d.diagonal->from.x, d.diagonal->from.y, d.diagonal->to.x, d.diagonal->to.y);
    }
    painter.setPen(ToQColor(d.textColour));
    for (const FrameText& t : d.texts) {
      const QString text = QString::fromStdString(Cp932ToUtf8Lossy(t.text));
      const int width = metrics.horizontalAdvance(text);
      // drawText takes the baseline, so the ascent is added to the top. A text 31 pixels wide
      // centred at 100 starts at 85.
      painter.drawText(t.centreX - width / 2, t.top + metrics.ascent(), text);
    }
  }
  painter.restore();
}

void PaintXorRect(QPainter& painter, const PixelRect& r, const Rgb& colour) {
  if (r.right <= r.left || r.bottom <= r.top) return;
  painter.save();
  painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  // Filling the same rectangle again in the same colour restores the pixels, so a highlight is
  // removed by repeating the call.
  painter.fillRect(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top), ToQColor(colour));
  painter.restore();
}

void PaintOutline(QPainter& painter, const PixelRect& r, const QColor& colour) {
  painter.save();
  painter.setPen(QPen(colour, 0));
  const QPoint points[] = {{r.left, r.top},
                           {r.left, r.bottom - 1},
                           {r.right - 1, r.bottom - 1},
                           {r.right - 1, r.top},
                           {r.left, r.top}};
  painter.drawPolyline(points, 5);
  painter.restore();
}

}  // namespace velmor
