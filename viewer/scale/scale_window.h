// The floating scale bar window Cscale: a small tool window over the main
// window that draws the bar of the current view. A left click explains how
// to hide it.
#pragma once

#include <QFont>
#include <QPoint>
#include <QSize>
#include <QWidget>

#include "platform/prompter.h"
#include "viewer/model/view_state.h"

namespace velmor {

// Pixels of a size in dialog units for a window in `dialogFont`: a quarter
// of the average letter width across, an eighth of the text height down.
QSize DialogUnitsToPixels(const QFont& dialogFont, QSize dialogUnits);

class Cscale : public QWidget {
  Q_OBJECT

 public:
  // Draws the class and length held in `overlays` at every paint, in
  // `labelFont`. `owner` is the main window the tool window floats over.
  Cscale(const OverlayFlags& overlays, const QFont& labelFont, Prompter& prompter, QWidget* owner);

  // The window's place: 500, 300 dialog units from the top left of the
  // owner's client area, kept on the owner's screen.
  void PlaceOver(QWidget* owner);

 signals:
  // The user closed the window.
  void closed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  const OverlayFlags& overlays_;
  QFont labelFont_;
  Prompter& prompter_;
};

}  // namespace velmor
