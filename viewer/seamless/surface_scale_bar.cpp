/*
 * Keeps the scale bar box in step with the flag, the map and the viewport's size. Sync creates or
 * removes the box, and each move of the view refreshes bar_, which the box was given when made.
 * When the user closes the box, the flag is cleared and closed_ runs; Destroy does neither.
 */
#include "viewer/seamless/surface_scale_bar.h"

#include <QEvent>

#include "common/label_font.h"
#include "platform/qt/label_font_qt.h"
#include "viewer/seamless/surface_scale.h"

namespace velmor {

SurfaceScaleBar::SurfaceScaleBar(SeamlessView& view, DisplayRecords& records, const AppPaths& paths,
                                 Prompter& prompter, std::function<bool()> leftClickForMap,
                                 std::function<void()> closed)
    : QObject(&view),
      view_(view),
      records_(records),
      paths_(paths),
      prompter_(prompter),
      leftClickForMap_(std::move(leftClickForMap)),
      closed_(std::move(closed)) {
  connect(&view_, &SeamlessView::viewMoved, this, &SurfaceScaleBar::Recompute);
  viewport_ = view_.viewport();
  viewport_->installEventFilter(this);
}

// The QPointer is null if the box has already been deleted, and deleting null does nothing.
SurfaceScaleBar::~SurfaceScaleBar() { delete window_.data(); }

bool SurfaceScaleBar::eventFilter(QObject* watched, QEvent* event) {
  // The box stays inside the map's area.
  if (watched == viewport_ && event->type() == QEvent::Resize && !window_.isNull()) {
    window_->PlaceOver(viewport_);
  }
  return QObject::eventFilter(watched, event);
}

void SurfaceScaleBar::Sync() {
  if (!records_.view.overlays.scaleBar || view_.map() == nullptr) {
    Destroy();
    return;
  }
  // Comes before the box is made, so that bar_ is filled in for its first paint.
  Recompute();
  if (!window_.isNull()) return;
  LabelFont font;
  LoadLabelFont(font, paths_.tableFolder, 0);
  QWidget* owner = view_.viewport();
  window_ = new Cscale(bar_, ToQFont(font), prompter_, owner);
  window_->setAttribute(Qt::WA_DeleteOnClose);
  window_->SetLeftClickForMap(leftClickForMap_);
  connect(window_, &Cscale::closed, this, [this] {
    // Closed by the user: WA_DeleteOnClose deletes the window.
    window_ = nullptr;
    records_.view.overlays.scaleBar = false;
    if (closed_) closed_();
  });
  window_->PlaceOver(owner);
  window_->show();
}

void SurfaceScaleBar::Recompute() {
  if (view_.map() == nullptr) return;
  // The values are recomputed even without a box; only the repaint depends on one.
  if (RecomputeSurfaceScaleBar(view_.map()->view(), bar_) && !window_.isNull()) {
    window_->update();
  }
}

void SurfaceScaleBar::Destroy() {
  if (window_.isNull()) return;
  Cscale* window = window_;
  window_ = nullptr;
  // Disconnected before hiding, so that the closed handler cannot clear the flag for a removal the
  // user did not ask for.
  window->disconnect(this);
  window->hide();
  window->deleteLater();
}

}  // namespace velmor
