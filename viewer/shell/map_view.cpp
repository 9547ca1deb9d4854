/*
 * Paints the view in steps that follow one another through viewport()->update(). A paint at a new
 * client size only records the size, the first paint at a settled size sets up the waiting state,
 * and the one after that draws the start screen. ResetFirstDraw sends the view back to the second
 * step.
 */
#include "viewer/shell/map_view.h"

#include <QPainter>
#include <QScrollBar>

#include "common/label_font.h"
#include "viewer/shell/start_screen.h"

namespace velmor {

CVelmor3View::CVelmor3View(const AppPaths& paths, QWidget* parent)
    : QAbstractScrollArea(parent), paths_(paths) {
  setFrameShape(QFrame::NoFrame);
  viewport()->setAutoFillBackground(true);
  QPalette white = viewport()->palette();
  white.setColor(QPalette::Window, Qt::white);
  viewport()->setPalette(white);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void CVelmor3View::ResetFirstDraw() {
  firstDrawDone_ = false;
  viewport()->update();
}

void CVelmor3View::FirstPaint() {
  // The first-draw flag stays false here, so a later paint that gets this far emits exitRequested
  // again.
  if (!imageBuffer_.ready()) {
    emit exitRequested();
    return;
  }
  displayMode_ = DisplayMode::kWaiting;
  emit documentTitleChanged(QStringLiteral(" 表示地図の指定待ち"));
  // The scroll sizes equal the client size: nothing to scroll.
  horizontalScrollBar()->setRange(0, 0);
  verticalScrollBar()->setRange(0, 0);
  firstDrawDone_ = true;
  drawPhase_ = kPhaseStartScreen;
  viewport()->update();
}

void CVelmor3View::paintEvent(QPaintEvent* /*event*/) {
  if (drawPhase_ == kPhaseSuppressed) return;
  const QSize client = viewport()->size();
  // A default QSize is -1 by -1, so the very first paint ends here too.
  if (client != clientSize_) {
    clientSize_ = client;
    viewport()->update();
    return;
  }
  if (!firstDrawDone_) {
    FirstPaint();
    return;
  }
  if (drawPhase_ == kPhaseStartScreen) {
    QPainter painter(viewport());
    LabelFont font;
    LoadLabelFont(font, paths_.tableFolder, 1);
    DrawStartScreen(painter, QPoint(client.width() / 2, client.height() / 2), font);
  }
}

}  // namespace velmor
