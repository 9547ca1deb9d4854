/*
 * Paints the start panel, 628 by 300 pixels, around a given centre. Filled rectangles are laid
 * from the outermost inwards, then the texts go on top, so the order of the calls decides what
 * stays visible. Positions are fixed offsets from the centre; only the text widths are measured.
 * The painter's state is saved and restored around it all.
 */
#include "viewer/view/start_screen.h"

#include <QFontMetrics>

#include "platform/qt/label_font_qt.h"

namespace velmor {
namespace {

// Windows rectangles exclude their right and bottom edges.
QRect FromCorners(int left, int top, int right, int bottom) {
  // QRect includes both corner points, hence the minus one: left 0 and right 10 cover pixels 0 to
  // 9, a width of 10.
  return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// Changes a copy of the font; a negative weight keeps the weight it came with.
QFont WithHeight(const LabelFont& font, int height, int weight = -1) {
  LabelFont sized = font;
  sized.height = height;
  if (weight >= 0) sized.weight = weight;
  return ToQFont(sized);
}

// Text centred horizontally on x with its top at y.
void DrawCentredTop(QPainter& painter, int x, int y, const QString& text) {
  const QFontMetrics metrics(painter.font());
  // drawText expects the baseline, so the ascent is added to the top. The metrics come from the
  // painter's current font, which must be set beforehand.
  painter.drawText(x - metrics.horizontalAdvance(text) / 2, y + metrics.ascent(), text);
}

// White outline one pixel left, up, right and down, then the text in blue.
void DrawEmbossed(QPainter& painter, int x, int y, const QString& text) {
  painter.setPen(Qt::white);
  for (const QPoint offset : {QPoint(-1, 0), QPoint(0, -1), QPoint(1, 0), QPoint(0, 1)}) {
    DrawCentredTop(painter, x + offset.x(), y + offset.y(), text);
  }
  painter.setPen(QColor(0, 0, 255));
  DrawCentredTop(painter, x, y, text);
}

}  // namespace

void DrawStartScreen(QPainter& painter, QPoint centre, const LabelFont& font) {
  const int cx = centre.x();
  const int cy = centre.y();
  painter.save();
  // Each smaller rectangle leaves a rim of the one below: 314 against 309 gives a green border 5
  // pixels wide.
  painter.fillRect(FromCorners(cx - 314, cy - 150, cx + 314, cy + 150), QColor(0, 255, 0));
  painter.fillRect(FromCorners(cx - 309, cy - 145, cx + 309, cy + 145), QColor(0, 255, 255));
  painter.fillRect(FromCorners(cx - 305, cy - 140, cx + 305, cy + 140), QColor(255, 255, 255));
  painter.fillRect(FromCorners(cx - 265, cy - 100, cx + 265, cy), QColor(128, 128, 128));
  painter.fillRect(FromCorners(cx - 260, cy - 95, cx + 260, cy - 5), QColor(192, 192, 192));

  painter.setBackgroundMode(Qt::TransparentMode);
  painter.setFont(WithHeight(font, 25));
  DrawEmbossed(painter, cx, cy - 80, QStringLiteral("「ルセナ（地図画像）表示ソフト Ver.4.2」"));
  DrawEmbossed(painter, cx, cy - 40, QStringLiteral("〈 世界測地系対応 〉"));

  painter.setFont(WithHeight(font, 18));
  painter.setPen(QColor(90, 90, 90));
  DrawCentredTop(painter, cx, cy + 55, QStringLiteral(" はじめに地図選択を行います。"));

  painter.setPen(QColor(0, 0, 255));
  painter.setBrush(QColor(192, 192, 192));
  // With this one-pixel pen the outline reaches one pixel beyond the QRect, so its right edge
  // falls on cx + 98.
  painter.drawRect(FromCorners(cx - 94, cy + 98, cx + 98, cy + 119));
  painter.setFont(WithHeight(font, 14, 400));
  const QString hint = QStringLiteral("「ファイル」→「開く」を実行");
  // Here cy + 114 is already the baseline, unlike the tops passed to DrawCentredTop.
  painter.drawText(cx - QFontMetrics(painter.font()).horizontalAdvance(hint) / 2, cy + 114, hint);
  painter.restore();
}

}  // namespace velmor
