/*
 * Shows the scale bar in a small fixed-size box whose size and place are given in dialog units, so
 * both follow the window font. Each paint reads class and length afresh through the reference to
 * the overlay flags, so an update() is enough after they change. Mouse presses are either answered
 * with a hint or left to the map below.
 */
#include "viewer/scale/scale_window.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "viewer/overlays/overlay_painter.h"
#include "viewer/scale/scale_bar_drawing.h"

namespace velmor {
namespace {

constexpr QSize kClientUnits{136, 23};
constexpr QPoint kPlaceUnits{500, 300};
constexpr char kHowToHide[] =
    "このスケールを非表示にするには\n\nメニューの「表示」->「縮尺目盛り」を指定してください。";

// Rounds a * b / c to the nearest integer (c > 0).
int MulDiv(int a, int b, int c) { return static_cast<int>((2LL * a * b + c) / (2LL * c)); }

struct DialogBase {
  int x = 1;
  int y = 1;
};

DialogBase DialogBaseOf(const QFont& font) {
  const QFontMetrics metrics(font);
  // The 52 letters are averaged and rounded: a total of 364 pixels gives 14, then (14 + 1) / 2 =
  // 7. The lower limit of 1 keeps sizes from collapsing to zero.
  const int letters = metrics.horizontalAdvance(
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  return {std::max(1, (letters / 26 + 1) / 2), std::max(1, metrics.height())};
}

}  // namespace

QSize DialogUnitsToPixels(const QFont& dialogFont, QSize dialogUnits) {
  const DialogBase base = DialogBaseOf(dialogFont);
  // With a base of 7 by 15 pixels, 136 by 23 units become 238 by 43 pixels.
  return {MulDiv(dialogUnits.width(), base.x, 4), MulDiv(dialogUnits.height(), base.y, 8)};
}

Cscale::Cscale(const OverlayFlags& overlays, const QFont& labelFont, Prompter& prompter,
               QWidget* owner)
    : QWidget(owner), overlays_(overlays), labelFont_(labelFont), prompter_(prompter) {
  setObjectName(QStringLiteral("Cscale"));
  setWindowTitle(QStringLiteral("縮尺目盛り"));
  // Qt then does not clear the background, so paintEvent must fill the whole box itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Not the map view's hand: a click here is the box's own.
  if (owner != nullptr) setCursor(Qt::ArrowCursor);
  setFixedSize(DialogUnitsToPixels(font(), kClientUnits));
}

void Cscale::PlaceOver(QWidget* owner) {
  if (owner == nullptr) return;
  const QSize offset = DialogUnitsToPixels(font(), QSize(kPlaceUnits.x(), kPlaceUnits.y()));
  // The inner max keeps the upper limit from falling below 0, which std::clamp does not allow; a
  // box larger than its owner sits at the top left. A 238-pixel box in an 800-pixel owner goes no
  // further right than 562.
  const QPoint at(std::clamp(offset.width(), 0, std::max(0, owner->width() - width())),
                  std::clamp(offset.height(), 0, std::max(0, owner->height() - height())));
  // A child is moved in its parent's coordinates, a window of its own in screen coordinates.
  move(parentWidget() == owner ? at : owner->mapToGlobal(at));
}

void Cscale::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  const int textHeight = QFontMetrics(labelFont_).height();
  const OverlayDrawing drawing =
      ScaleBarDrawing(overlays_.scaleClass, overlays_.scaleBarLength, width(), 0, textHeight);
  PaintOverlay(painter, drawing, ViewMapping{}, labelFont_);
  // The edge of the box over the map.
  if (parentWidget() != nullptr) {
    painter.setPen(QPen(QColor(128, 128, 128), 0));
    painter.setBrush(Qt::NoBrush);
    // drawRect puts its right and bottom edges one pixel beyond the size given, so the rectangle
    // is shrunk to keep them visible.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

// An ignored event goes on to the parent, the map view's client area.
void Cscale::mousePressEvent(QMouseEvent* event) {
  const bool forMap = leftClickForMap_ && leftClickForMap_();
  if (event->button() == Qt::LeftButton && !forMap) {
    prompter_.ShowMessage(kHowToHide);
    return;
  }
  event->ignore();
}

void Cscale::closeEvent(QCloseEvent* event) {
  event->accept();
  // Hiding the widget does not come through here, so the controller can remove the box without
  // this signal.
  emit closed();
}

}  // namespace velmor
