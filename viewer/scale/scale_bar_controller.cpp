/*
 * Keeps the scale bar window, its menu check mark and the flag in the shared view record in step.
 * The flag leads: Toggle changes it and then makes or destroys the window, while Sync follows when
 * other code has cleared it. Class and length are recomputed after each applied view, and the
 * window reads them from the same record when it paints.
 */
#include "viewer/scale/scale_bar_controller.h"

#include <QEvent>
#include <QTimer>

#include "common/label_font.h"
#include "platform/qt/label_font_qt.h"
#include "viewer/scale/scale_bar.h"
#include "viewer/scale/scale_bar_command.h"

namespace velmor {

ScaleBarController::ScaleBarController(CVelmor3View& view, DisplayRecords& records,
                                       const AppPaths& paths, Prompter& prompter,
                                       std::function<void()> hachijoNotice,
                                       std::function<void(bool)> setChecked)
    : QObject(&view),
      view_(view),
      records_(records),
      paths_(paths),
      prompter_(prompter),
      hachijoNotice_(std::move(hachijoNotice)),
      setChecked_(std::move(setChecked)) {
  connect(&view_, &CVelmor3View::viewApplied, this, &ScaleBarController::Recompute);
  // The request comes from inside the view's paint handler; the window is
  // made once the paint has finished.
  connect(&view_, &CVelmor3View::scaleBarReshowRequested, this,
          [this] { QTimer::singleShot(0, this, &ScaleBarController::Reshow); });
  viewport_ = view_.viewport();
  viewport_->installEventFilter(this);
}

// The window is a child of the viewport and may already have been deleted with it; the QPointer is
// then null and the delete does nothing.
ScaleBarController::~ScaleBarController() { delete window_.data(); }

bool ScaleBarController::eventFilter(QObject* watched, QEvent* event) {
  // The filter sees the event before the viewport does, so a window whose flag was cleared goes
  // before the map is painted.
  if (watched == viewport_ && event->type() == QEvent::Paint) Sync();
  // The box stays inside the client area.
  if (watched == viewport_ && event->type() == QEvent::Resize && !window_.isNull()) {
    window_->PlaceOver(viewport_);
  }
  return QObject::eventFilter(watched, event);
}

void ScaleBarController::Toggle() {
  switch (
      ToggleScaleBar(records_.view, records_.sheet, paths_.mapKind, prompter_, hachijoNotice_)) {
    case ScaleBarChange::kNone:
      return;
    case ScaleBarChange::kHide:
      DestroyWindow();
      if (setChecked_) setChecked_(false);
      return;
    case ScaleBarChange::kShow:
      if (setChecked_) setChecked_(true);
      CreateWindow();
      return;
  }
}

void ScaleBarController::Sync() {
  if (records_.view.overlays.scaleBar || window_.isNull()) return;
  DestroyWindow();
  if (setChecked_) setChecked_(false);
}

void ScaleBarController::Recompute() {
  // The result can be ignored: on failure the old class and length remain, and the repaint below
  // shows them again.
  RecomputeScaleBar(records_.view, records_.sheet.frame, view_.scrollPosition());
  if (!window_.isNull()) window_->update();
}

void ScaleBarController::Reshow() {
  // Shown again in the meantime (by the command): nothing to do.
  if (records_.view.overlays.scaleBar) return;
  // With the flag clear, this can only show the bar or refuse, so the reshow passes the same
  // checks as the command.
  Toggle();
}

void ScaleBarController::CreateWindow() {
  // At most one window exists, so a leftover one goes first.
  DestroyWindow();
  LabelFont font;
  LoadLabelFont(font, paths_.tableFolder, 0);
  QWidget* owner = view_.viewport();
  window_ = new Cscale(records_.view.overlays, ToQFont(font), prompter_, owner);
  window_->setAttribute(Qt::WA_DeleteOnClose);
  // Asked at each click, so arming a tool later takes effect without remaking the window.
  window_->SetLeftClickForMap([this] { return AnyToolArmed(records_.view.tools); });
  connect(window_, &Cscale::closed, this, &ScaleBarController::WindowClosed);
  window_->PlaceOver(owner);
  window_->show();
}

void ScaleBarController::DestroyWindow() {
  if (window_.isNull()) return;
  Cscale* window = window_;
  // Cleared first, so window() returns null at once although the deletion waits for the event
  // loop. Hiding takes the box off the map in the meantime, and disconnecting keeps a late closed
  // signal from reaching WindowClosed.
  window_ = nullptr;
  window->disconnect(this);
  window->hide();
  window->deleteLater();
}

void ScaleBarController::WindowClosed() {
  // Closed by the user: WA_DeleteOnClose deletes the window.
  window_ = nullptr;
  records_.view.overlays.scaleBar = false;
  if (setChecked_) setChecked_(false);
}

}  // namespace velmor
