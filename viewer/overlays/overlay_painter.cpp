/*
 * Draws an OverlayDrawing with a QPainter, turning each label's anchor into the left end and
 * baseline that drawText takes. The painter's state is saved first and restored last, so the pen,
 * font and translation set here do not reach the caller's later drawing.
 */
#include "viewer/overlays/overlay_painter.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPen>
#include <QString>

namespace velmor {
namespace {

QColor ToQColor(Rgb colour) { return QColor(colour.red, colour.green, colour.blue); }

// The pen width is in logical units, so a pixel ratio of 2 gives 0.5; no device, or a ratio of
// zero or less, gives 1.
double HairlineWidth(const QPainter& painter) {
  const QPaintDevice* device = painter.device();
  const double ratio = device != nullptr ? device->devicePixelRatioF() : 1.0;
  return ratio > 0.0 ? 1.0 / ratio : 1.0;
}

}  // namespace

void PaintOverlay(QPainter& painter, const OverlayDrawing& drawing, const ViewMapping& mapping,
                  const QFont& labelFont) {
  painter.save();
  // Takes the scroll position back off, for lines and labels alike.
  painter.translate(-mapping.scrollX, -mapping.scrollY);
  painter.setRenderHint(QPainter::Antialiasing, false);
  // One device pixel on a screen of any pixel ratio; on a paged device,
  // whose painter is scaled to its own units, one of those units.
  QPen pen(ToQColor(drawing.pen), HairlineWidth(painter));
  pen.setStyle(Qt::SolidLine);
  painter.setPen(pen);
  for (const Segment& s : drawing.lines) painter.drawLine(s.x1, s.y1, s.x2, s.y2);
  if (!drawing.labels.empty()) {
    painter.setFont(labelFont);
    painter.setPen(ToQColor(drawing.text));
    const QFontMetrics metrics(labelFont);
    const int height = metrics.height();
    for (const OverlayLabel& label : drawing.labels) {
      const QString text =
          QString::fromUtf8(label.text.data(), static_cast<qsizetype>(label.text.size()));
      const int width = metrics.horizontalAdvance(text);
      int left = label.x;
      // With a text width of 31 and x = 100, centred text starts at 85 and right-aligned text at
      // 69.
      if (label.align == LabelAlign::kCentre) left -= width / 2;
      if (label.align == LabelAlign::kRight) left -= width;
      int baseline = label.y;
      switch (label.base) {
        case LabelBase::kTop:
          baseline = label.y + metrics.ascent();
          break;
        case LabelBase::kBottom:
          baseline = label.y - metrics.descent();
          break;
        case LabelBase::kBaseline:
          break;
        case LabelBase::kBaselineHalf:
          baseline = label.y + height / 2;
          break;
      }
      if (label.strip == LabelStrip::kAbove) {
        // baseline - ascent is the top of the text box: baseline 50 and ascent 12 put the strip on
        // rows 36 and 37.
        painter.fillRect(left, baseline - metrics.ascent() - 2, width, 2, Qt::white);
      } else if (label.strip == LabelStrip::kLeft) {
        painter.fillRect(label.x - 2, baseline - height + 2, 2, height, Qt::white);
      }
      painter.drawText(left, baseline, text);
    }
  }
  painter.restore();
}

}  // namespace velmor
