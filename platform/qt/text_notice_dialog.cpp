/*
 * Sizes a dialog around lines of text and paints them straight onto it, with no label widgets. The
 * constructor measures with font_, and paintEvent steps through lines_ with that same font, so the
 * two must change together.
 */
#include "platform/qt/text_notice_dialog.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmor {

TextNoticeDialog::TextNoticeDialog(const QString& caption, QStringList lines, const QFont& font,
                                   QWidget* parent)
    : QDialog(parent), lines_(std::move(lines)), font_(font) {
  setWindowTitle(caption);
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  // The stretch pushes the button row to the bottom and leaves the space above to the painted
  // text.
  layout->addStretch();
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);
  // Room for the text: its widest line and every line, with the margins above.
  const QFontMetrics metrics(font_);
  int widest = 0;
  for (const QString& line : lines_) widest = std::max(widest, metrics.horizontalAdvance(line));
  const int textHeight = static_cast<int>(lines_.size()) * (metrics.height() + 2);
  // Text 850 wide with an average character of 8 gives 1016: paintEvent starts at 58 and ends at
  // 908.
  resize(std::max(520, widest * 100 / 85 + 2 * metrics.averageCharWidth()),
         std::max(360, textHeight * 100 / 70 + buttons->sizeHint().height()));
}

void TextNoticeDialog::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter painter(this);
  painter.setFont(font_);
  painter.setPen(palette().color(QPalette::WindowText));
  const QFontMetrics metrics(font_);
  const int x = width() * 5 / 100 + metrics.averageCharWidth();
  int top = height() * 15 / 100 + metrics.height() / 2;
  for (const QString& line : lines_) {
    painter.drawText(x, top + metrics.ascent(), line);
    top += metrics.height() + 2;
  }
}

}  // namespace velmor
