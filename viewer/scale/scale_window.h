// The scale bar window Cscale: a small box drawn on top of the map view that
// draws the bar of the current view. A left click explains how to hide it;
// the clicks meant for the map (a tool's left click, the right and middle
// buttons, the wheel) pass through to the view below.
#pragma once

#include <QFont>
#include <QPoint>
#include <QSize>
#include <QWidget>
#include <functional>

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
  // `labelFont`. `owner` is the widget (the map view's client area) it is
  // drawn on; without one it is a window of its own.
  Cscale(const OverlayFlags& overlays, const QFont& labelFont, Prompter& prompter, QWidget* owner);

  // The box's place: 500, 300 dialog units from the top left of the owner,
  // moved in so that it stays inside the owner.
  void PlaceOver(QWidget* owner);
  // True while the map wants a left click (a tool is armed): the click then
  // passes through the box.
  void SetLeftClickForMap(std::function<bool()> forMap) { leftClickForMap_ = std::move(forMap); }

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
  std::function<bool()> leftClickForMap_;
};

}  // namespace velmor
