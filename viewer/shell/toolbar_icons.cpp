/*
 * Draws the tool bar icons as vector shapes, so they stay sharp at any size. ToolBarIcon wraps a
 * VectorIconEngine that holds just the command id. Requests for a pixmap and direct painting both
 * end in its paint method, which maps the design grid onto the target and lets DrawGlyph pick the
 * shapes. The drawing helpers leave their pen and brush set in the painter, so code that follows
 * them must set what it needs.
 */
#include "viewer/shell/toolbar_icons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "viewer/shell/command_table.h"

namespace velmor {
namespace {

const QColor kInk(40, 40, 40);
const QColor kBlue(30, 90, 200);
const QColor kGreen(40, 150, 60);
const QColor kRed(200, 40, 40);
const QColor kPaper(250, 250, 240);

// Shapes are drawn on a 20 x 20 design grid and scaled to the requested size.
void DrawMagnifier(QPainter& p, bool plus) {
  p.setPen(QPen(kInk, 1.6));
  p.setBrush(QColor(220, 235, 255));
  p.drawEllipse(QPointF(8, 8), 5.5, 5.5);
  p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
  // The handle starts just outside the lens: at 45 degrees the rim lies near 8 + 5.5 x 0.71 =
  // 11.9.
  p.drawLine(QPointF(12.2, 12.2), QPointF(17.5, 17.5));
  p.setPen(QPen(kBlue, 1.6));
  p.drawLine(QPointF(5, 8), QPointF(11, 8));
  // The horizontal bar serves both icons; the upright one turns minus into plus.
  if (plus) p.drawLine(QPointF(8, 5), QPointF(8, 11));
}

// A small map sheet with a green and a blue line, placed relative to the frame so that it works at
// several sizes. For the frame (2.5, 3.5, 15, 13) the green line runs from (4.5, 10) to (15.5, 8).
void DrawSheet(QPainter& p, const QRectF& r) {
  p.setPen(QPen(kInk, 1));
  p.setBrush(kPaper);
  p.drawRect(r);
  p.setPen(QPen(kGreen, 1));
  p.drawLine(QPointF(r.left() + 2, r.center().y()), QPointF(r.right() - 2, r.center().y() - 2));
  p.setPen(QPen(kBlue, 1));
  p.drawLine(QPointF(r.left() + 3, r.bottom() - 2), QPointF(r.right() - 3, r.top() + 3));
}

void DrawClipboard(QPainter& p) {
  p.setPen(QPen(kInk, 1));
  p.setBrush(QColor(200, 160, 100));
  p.drawRoundedRect(QRectF(3, 3, 13, 15), 1.5, 1.5);
  p.setBrush(QColor(190, 190, 190));
  p.drawRect(QRectF(7, 1.5, 5, 3));
  p.setBrush(Qt::white);
  // DrawGlyph passes this same rectangle to DrawRange as the page area, so the two must change
  // together.
  p.drawRect(QRectF(5, 6, 9, 10));
}

void DrawDisk(QPainter& p) {
  p.setPen(QPen(kInk, 1));
  p.setBrush(QColor(60, 80, 160));
  p.drawRect(QRectF(2.5, 2.5, 15, 15));
  p.setBrush(Qt::white);
  // This label rectangle is repeated in DrawGlyph as the area for DrawRange.
  p.drawRect(QRectF(5, 2.5, 10, 6));
  p.setBrush(QColor(200, 200, 200));
  p.drawRect(QRectF(6, 12, 8, 5.5));
}

// Marks what a command copies: a solid frame on the edge of the area for the whole, a dashed one 2
// units inside for a part. The area (5, 6, 9, 10) gives a dashed frame at (7, 8, 5, 6).
void DrawRange(QPainter& p, bool whole, const QRectF& area) {
  if (whole) {
    p.setPen(QPen(kRed, 1.2));
  } else {
    p.setPen(QPen(kRed, 1.2, Qt::DashLine));
  }
  // Without a brush the page or label underneath stays visible.
  p.setBrush(Qt::NoBrush);
  p.drawRect(whole ? area : area.adjusted(2, 2, -2, -2));
}

// Shapes are painted back to front, so the order of the calls decides what covers what. An id
// without a case draws nothing and gives an empty icon.
void DrawGlyph(QPainter& p, int id) {
  switch (id) {
    case kCmdOpen: {
      p.setPen(QPen(kInk, 1));
      p.setBrush(QColor(240, 200, 90));
      QPainterPath folder;
      folder.moveTo(2, 5);
      folder.lineTo(7, 5);
      folder.lineTo(9, 7);
      folder.lineTo(17, 7);
      folder.lineTo(17, 16);
      folder.lineTo(2, 16);
      folder.closeSubpath();
      p.drawPath(folder);
      DrawSheet(p, QRectF(7, 2.5, 10, 8));
      p.setBrush(QColor(250, 220, 120));
      // The front flap comes last and hides the foot of the sheet, which reaches down to 10.5
      // while the flap starts at 9.
      p.drawPolygon(QPolygonF({QPointF(4, 9), QPointF(19, 9), QPointF(17, 16), QPointF(2, 16)}));
      break;
    }
    case kCmdMapKind:
      // Each further sheet lies 2 units to the left and 3 down, over the one before it.
      DrawSheet(p, QRectF(6, 2.5, 11, 9));
      DrawSheet(p, QRectF(4, 5.5, 11, 9));
      DrawSheet(p, QRectF(2, 8.5, 11, 9));
      break;
    case kCmdInformation:
      p.setPen(QPen(kBlue, 1.2));
      p.setBrush(QColor(225, 235, 255));
      p.drawEllipse(QPointF(10, 10), 8, 8);
      p.setPen(Qt::NoPen);
      p.setBrush(kBlue);
      p.drawEllipse(QPointF(10, 5.8), 1.4, 1.4);
      p.drawRect(QRectF(8.8, 8.5, 2.4, 7));
      break;
    case kCmdRangeToClipboard:
    case kCmdViewToClipboard:
      DrawClipboard(p);
      DrawRange(p, id == kCmdViewToClipboard, QRectF(5, 6, 9, 10));
      break;
    case kCmdRangeToBmp:
    case kCmdWholeToBmp:
      DrawDisk(p);
      DrawRange(p, id == kCmdWholeToBmp, QRectF(5, 2.5, 10, 6));
      break;
    case kCmdZoomIn:
    case kCmdZoomOut:
      DrawMagnifier(p, id == kCmdZoomIn);
      break;
    case kCmdMap:
      DrawSheet(p, QRectF(2.5, 3.5, 15, 13));
      break;
    case kCmdSeamless:  // four sheets joined at their frames
      DrawSheet(p, QRectF(1.5, 1.5, 8.5, 8.5));
      DrawSheet(p, QRectF(10, 1.5, 8.5, 8.5));
      DrawSheet(p, QRectF(1.5, 10, 8.5, 8.5));
      DrawSheet(p, QRectF(10, 10, 8.5, 8.5));
      break;
    case kCmdLegend:
      p.setPen(QPen(kInk, 1));
      p.setBrush(kPaper);
      p.drawRect(QRectF(2.5, 2.5, 15, 15));
      for (int i = 0; i < 3; ++i) {
        const QColor swatch[] = {kGreen, kBlue, kRed};
        p.setBrush(swatch[i]);
        // The rows are 4.5 apart, with swatches at 4.5, 9 and 13.5. The lines at 5.8, 10.3 and
        // 14.8 meet them about halfway down.
        p.drawRect(QRectF(4.5, 4.5 + 4.5 * i, 3, 2.5));
        p.drawLine(QPointF(9.5, 5.8 + 4.5 * i), QPointF(15.5, 5.8 + 4.5 * i));
      }
      break;
    case kCmdScaleBar:
      p.setPen(QPen(kInk, 1));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(1.5, 8.5, 17, 4));
      p.setBrush(kInk);
      // The bar of 17 units has four parts of 4.25. The first and third are filled, starting at
      // 1.5 and 10, and the white base shows as the others.
      p.drawRect(QRectF(1.5, 8.5, 4.25, 4));
      p.drawRect(QRectF(10, 8.5, 4.25, 4));
      break;
    case kCmdDisplayContents:
      p.setPen(QPen(kInk, 1));
      p.setBrush(QColor(235, 210, 170));
      p.drawEllipse(QRectF(2, 3, 16, 14));
      for (int i = 0; i < 4; ++i) {
        const QColor dot[] = {kRed, kGreen, kBlue, QColor(240, 200, 40)};
        p.setBrush(dot[i]);
        // The dots stand at x = 6, 9, 12 and 15, with y alternating between 9 and 7.
        p.drawEllipse(QPointF(6 + 3 * i, i % 2 ? 7 : 9), 1.6, 1.6);
      }
      break;
    case kCmdRedraw: {
      p.setPen(QPen(kGreen, 2.2, Qt::SolidLine, Qt::RoundCap));
      p.setBrush(Qt::NoBrush);
      // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. The arc
      // starts at 60 degrees and sweeps 290, leaving a gap on the right; the arrowhead below sits
      // on its start.
      p.drawArc(QRectF(3.5, 3.5, 13, 13), 60 * 16, 290 * 16);
      p.setPen(Qt::NoPen);
      p.setBrush(kGreen);
      p.drawPolygon(QPolygonF({QPointF(11, 1), QPointF(16, 4.5), QPointF(10.5, 7.5)}));
      break;
    }
    case kCmdBasicDivisionLines:
      DrawSheet(p, QRectF(2.5, 2.5, 15, 15));
      p.setPen(QPen(kRed, 1.2));
      p.drawLine(QPointF(10, 2.5), QPointF(10, 17.5));
      p.drawLine(QPointF(2.5, 10), QPointF(17.5, 10));
      break;
    case kCmdWorldGrid:
      p.setPen(QPen(kBlue, 1.1));
      p.setBrush(QColor(225, 240, 255));
      p.drawEllipse(QPointF(10, 10), 8, 8);
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QPointF(10, 10), 3.5, 8);
      p.drawLine(QPointF(2, 10), QPointF(18, 10));
      // At 4 units from the centre the circle is about 6.9 wide to each side, so this line from
      // 3.5 to 16.5 stays inside it.
      p.drawLine(QPointF(3.5, 6), QPointF(16.5, 6));
      p.drawLine(QPointF(3.5, 14), QPointF(16.5, 14));
      break;
    case kCmdMeshLines:
      p.setPen(QPen(kInk, 1));
      p.setBrush(kPaper);
      p.drawRect(QRectF(2.5, 2.5, 15, 15));
      p.setPen(QPen(QColor(160, 60, 160), 1));
      for (int i = 1; i < 3; ++i) {
        // Lines at 7.5 and 12.5 split the 15-unit frame into three by three cells.
        p.drawLine(QPointF(2.5 + 5 * i, 2.5), QPointF(2.5 + 5 * i, 17.5));
        p.drawLine(QPointF(2.5, 2.5 + 5 * i), QPointF(17.5, 2.5 + 5 * i));
      }
      break;
    case kCmdDeclinationLines:
      p.setPen(QPen(kInk, 1));
      p.setBrush(Qt::white);
      p.drawEllipse(QPointF(10, 10), 8, 8);
      p.setPen(Qt::NoPen);
      p.setBrush(kRed);
      p.drawPolygon(QPolygonF({QPointF(8, 3), QPointF(12, 10), QPointF(8.5, 10.5)}));
      p.setBrush(kInk);
      // This half of the needle is the red one turned by 180 degrees about the centre (10, 10):
      // (8, 3) becomes (12, 17). A change to one half needs the same change to the other.
      p.drawPolygon(QPolygonF({QPointF(12, 17), QPointF(8, 10), QPointF(11.5, 9.5)}));
      break;
    case kCmdMeasurePosition:
      p.setPen(QPen(kBlue, 1.4));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QPointF(10, 10), 5, 5);
      p.drawLine(QPointF(10, 1.5), QPointF(10, 18.5));
      p.drawLine(QPointF(1.5, 10), QPointF(18.5, 10));
      break;
    case kCmdMeasureDistance:
      p.setPen(QPen(kRed, 1.6));
      p.drawLine(QPointF(3, 16), QPointF(9, 6));
      p.drawLine(QPointF(9, 6), QPointF(17, 11));
      p.setPen(Qt::NoPen);
      p.setBrush(kInk);
      // Drawn after the lines so that the dots cover their ends and the joint.
      for (QPointF c : {QPointF(3, 16), QPointF(9, 6), QPointF(17, 11)}) p.drawEllipse(c, 1.8, 1.8);
      break;
    case kCmdMeasureArea:
      p.setPen(QPen(kRed, 1.4));
      p.setBrush(QColor(255, 200, 200));
      p.drawPolygon(QPolygonF({QPointF(3, 15), QPointF(6, 4), QPointF(16, 6), QPointF(17, 16)}));
      break;
    case kCmdHelp:
      p.setPen(QPen(kBlue, 1.2));
      p.setBrush(QColor(255, 250, 200));
      p.drawEllipse(QPointF(10, 10), 8, 8);
      p.setPen(kBlue);
      {
        QFont font = p.font();
        // The size is in grid units, because the painter is already scaled; the mark grows with
        // the icon.
        font.setPixelSize(13);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRectF(2, 2, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
      }
      break;
    default:
      break;
  }
}

class VectorIconEngine : public QIconEngine {
 public:
  explicit VectorIconEngine(int id) : id_(id) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    // Saving and restoring keeps the scale, opacity, font, pens and brushes set for the icon out
    // of the caller's painter.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The move comes before the scaling, so the offset stays in the caller's units. In a 32 x 32
    // rectangle the factor is 1.6, and grid point (10, 10) lands 16 units from the corner each
    // way.
    painter->translate(rect.topLeft());
    painter->scale(rect.width() / 20.0, rect.height() / 20.0);
    // A disabled icon is the same drawing, faded; the other modes and the on/off state make no
    // difference.
    if (mode == QIcon::Disabled) painter->setOpacity(0.35);
    DrawGlyph(*painter, id_);
    painter->restore();
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return scaledPixmap(size, mode, state, 1.0);
  }

  // QIcon asks for `size` in device pixels at `scale` device pixels per
  // unit: the shapes are drawn at that resolution, not enlarged afterwards.
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    // A scale of zero or less falls back to 1, which also keeps the division below valid.
    const qreal ratio = scale > 0 ? scale : 1.0;
    QPixmap pixmap(size);
    pixmap.setDevicePixelRatio(ratio);
    // A new pixmap has undefined content, so it is cleared before the shapes are drawn.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // With the ratio set, the painter works in logical units: 40 x 40 pixels at scale 2 give a 20
    // x 20 rectangle, still drawn with all 40 pixels.
    paint(&painter, QRect(QPoint(0, 0), (QSizeF(size) / ratio).toSize()), mode, state);
    return pixmap;
  }

  // The id is the engine's entire state, so a new engine with the same id is a full copy. The
  // caller owns it.
  QIconEngine* clone() const override { return new VectorIconEngine(id_); }

 private:
  int id_;
};

}  // namespace

// The QIcon takes ownership of the engine.
QIcon ToolBarIcon(int commandId) { return QIcon(new VectorIconEngine(commandId)); }

}  // namespace velmor
