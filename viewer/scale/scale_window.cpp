#include "viewer/scale/scale_window.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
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
  const int letters = metrics.horizontalAdvance(
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  return {std::max(1, (letters / 26 + 1) / 2), std::max(1, metrics.height())};
}

}  // namespace

QSize DialogUnitsToPixels(const QFont& dialogFont, QSize dialogUnits) {
  const DialogBase base = DialogBaseOf(dialogFont);
  return {MulDiv(dialogUnits.width(), base.x, 4), MulDiv(dialogUnits.height(), base.y, 8)};
}

Cscale::Cscale(const OverlayFlags& overlays, const QFont& labelFont, Prompter& prompter,
               QWidget* owner)
    : QWidget(owner,
              Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      overlays_(overlays),
      labelFont_(labelFont),
      prompter_(prompter) {
  setObjectName(QStringLiteral("Cscale"));
  setWindowTitle(QStringLiteral("縮尺目盛り"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFixedSize(DialogUnitsToPixels(font(), kClientUnits));
}

void Cscale::PlaceOver(QWidget* owner) {
  if (owner == nullptr) return;
  const QSize offset = DialogUnitsToPixels(font(), QSize(kPlaceUnits.x(), kPlaceUnits.y()));
  QPoint at = owner->mapToGlobal(QPoint(0, 0)) + QPoint(offset.width(), offset.height());
  if (const QScreen* screen = owner->screen()) {
    const QRect area = screen->availableGeometry();
    const QSize outer = frameGeometry().size().expandedTo(size());
    at.setX(
        std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - outer.width())));
    at.setY(
        std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height())));
  }
  move(at);
}

void Cscale::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  const int textHeight = QFontMetrics(labelFont_).height();
  const OverlayDrawing drawing =
      ScaleBarDrawing(overlays_.scaleClass, overlays_.scaleBarLength, width(), 0, textHeight);
  PaintOverlay(painter, drawing, ViewMapping{}, labelFont_);
}

void Cscale::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) prompter_.ShowMessage(kHowToHide);
}

void Cscale::closeEvent(QCloseEvent* event) {
  event->accept();
  emit closed();
}

}  // namespace velmor
