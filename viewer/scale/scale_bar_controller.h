// The scale bar on the map view: command 32801, the recomputation after
// every newly applied view, the window's return after a zoom hid it, and
// the window's end when others clear the flag.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

#include "platform/prompter.h"
#include "viewer/model/app_paths.h"
#include "viewer/model/display_records.h"
#include "viewer/scale/scale_window.h"
#include "viewer/view/map_view.h"

namespace velmor {

class ScaleBarController : public QObject {
  Q_OBJECT

 public:
  // A child of `view`. `hachijoNotice` shows the notice about the 1:50,000
  // sheets of mesh 4739; `setChecked` sets the check mark of 32801. The
  // window is drawn on top of the view's client area.
  ScaleBarController(CVelmor3View& view, DisplayRecords& records, const AppPaths& paths,
                     Prompter& prompter, std::function<void()> hachijoNotice,
                     std::function<void(bool)> setChecked);
  ~ScaleBarController() override;

  // Command 32801; the caller has run its command guard.
  void Toggle();
  // Destroys the window and removes the check mark when the scale-bar flag
  // was cleared elsewhere (open, legend, map kind, zoom). Runs before every
  // paint of the view; call it after commands that clear the flag without
  // repainting.
  void Sync();

  // The window while it exists, else null.
  Cscale* window() const { return window_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Recompute();
  void Reshow();
  void CreateWindow();
  void DestroyWindow();
  void WindowClosed();

  CVelmor3View& view_;
  // Used by the event filter, which still runs while the view is being
  // destroyed: the view itself must not be called then.
  QPointer<QWidget> viewport_;
  DisplayRecords& records_;
  const AppPaths& paths_;
  Prompter& prompter_;
  std::function<void()> hachijoNotice_;
  std::function<void(bool)> setChecked_;
  QPointer<Cscale> window_;
};

}  // namespace velmor
