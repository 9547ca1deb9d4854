/*
 * Paints the two small sketches of the information dialogs: a hatched box with two nested
 * outlines, and three overlapping boxes with dots on the corners of one of them. The setters only
 * store the state and ask Qt for a repaint, so the drawing happens later in paintEvent, from the
 * stored state and fixed measures alone.
 */
#include "viewer/info/info_pictures.h"

#include <QPainter>

namespace velmor {
namespace {

// The sketch at its designed size in dialog pixels: (395, 165)-(545, 246).
constexpr int kSketchWidth = 150;
constexpr int kSketchHeight = 81;
constexpr int kInnerInset = 8;
constexpr int kDivisionInset = 15;
constexpr int kDotRadius = 4;

void DrawDot(QPainter& painter, QPoint centre, const QColor& colour) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawEllipse(centre, kDotRadius, kDotRadius);
}

}  // namespace

FrameSketch::FrameSketch(QWidget* parent) : QWidget(parent) {
  // With a one-pixel pen, drawRect covers one pixel more than the rectangle's width and height:
  // the outer box of 150 by 81 has its right line at x = 150 and its bottom line at y = 81. The
  // added pixel keeps those lines inside the widget.
  setFixedSize(kSketchWidth + 1, kSketchHeight + 1);
}

void FrameSketch::SetState(bool drawOutlines, bool outerShown) {
  drawOutlines_ = drawOutlines;
  outerShown_ = outerShown;
  update();
}

void FrameSketch::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(QRect(0, 0, kSketchWidth, kSketchHeight),
                   QBrush(QColor(128, 128, 128), Qt::FDiagPattern));
  if (!drawOutlines_) return;
  const QColor red(255, 0, 0);
  const QColor black(0, 0, 0);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(outerShown_ ? red : black);
  painter.drawRect(QRect(QPoint(0, 0), QPoint(kSketchWidth - 1, kSketchHeight - 1)));
  painter.setPen(outerShown_ ? black : red);
  painter.drawRect(QRect(QPoint(kInnerInset, kInnerInset),
                         QPoint(kSketchWidth - 1 - kInnerInset, kSketchHeight - 1 - kInnerInset)));
}

FrameImage::FrameImage(QWidget* parent) : QWidget(parent) {
  setObjectName("picture1026");
  setFixedSize(160, 110);
}

void FrameImage::SetMode(int mode) {
  mode_ = mode;
  update();
}

void FrameImage::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The margin of one dot radius keeps the corner dots inside the widget: of 160 by 110 pixels the
  // frame takes (4, 4) to (155, 105), and a dot at x = 155 reaches 159.
  const QRect whole = rect().adjusted(kDotRadius, kDotRadius, -kDotRadius, -kDotRadius);
  const QRect world = whole.adjusted(kDivisionInset, kDivisionInset, 0, 0);
  const QRect tokyo = whole.adjusted(0, 0, -kDivisionInset, -kDivisionInset);
  const QColor green(0, 255, 0);
  const QColor blue(0, 0, 255);
  const QColor red(255, 0, 0);
  // The order matters, because mode_ is the index into this array.
  const struct {
    QRect box;
    QColor colour;
  } shapes[] = {{whole, green}, {world, blue}, {tokyo, red}};
  painter.setBrush(Qt::NoBrush);
  for (const auto& shape : shapes) {
    painter.setPen(QPen(shape.colour, 2));
    painter.drawRect(shape.box);
  }
  if (mode_ >= 0 && mode_ <= 2) {
    const QRect& box = shapes[mode_].box;
    const QColor& colour = shapes[mode_].colour;
    // The red box shares its top left corner with the frame and the blue one its bottom right
    // corner, so in mode 0 these two dots take the colour of the division that meets the frame
    // there.
    DrawDot(painter, box.topLeft(), mode_ == 0 ? red : colour);
    DrawDot(painter, box.topRight(), colour);
    DrawDot(painter, box.bottomLeft(), colour);
    DrawDot(painter, box.bottomRight(), mode_ == 0 ? blue : colour);
  }
  painter.setPen(Qt::black);
  painter.drawText(whole, Qt::AlignCenter, QStringLiteral("地勢図"));
}

}  // namespace velmor
