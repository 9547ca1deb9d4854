// The scale bar box over the seamless map: shown while the scale-bar flag is
// on and the map is shown, with the class and length for the latitude of
// the window's centre, recomputed after every move of the map.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

#include "platform/prompter.h"
#include "viewer/model/app_paths.h"
#include "viewer/model/display_records.h"
#include "viewer/scale/scale_window.h"
#include "viewer/seamless/seamless_view.h"

namespace velmor {

class SurfaceScaleBar : public QObject {
  Q_OBJECT

 public:
  // A child of `view`; records.view.overlays.scaleBar says whether the box is
  // wanted. `leftClickForMap` is true while a tool wants the map's left
  // click; `closed` runs after the user closed the box (the flag cleared).
  SurfaceScaleBar(SeamlessView& view, DisplayRecords& records, const AppPaths& paths,
                  Prompter& prompter, std::function<bool()> leftClickForMap,
                  std::function<void()> closed);
  ~SurfaceScaleBar() override;

  // Shows or removes the box after the flag or the mode changed.
  void Sync();
  // The box while it exists, else null.
  Cscale* window() const { return window_; }
  // The class and length the box draws.
  const OverlayFlags& bar() const { return bar_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Recompute();
  void Destroy();

  SeamlessView& view_;
  // Used by the event filter, which still runs while the view is being
  // destroyed: the view itself must not be called then.
  QPointer<QWidget> viewport_;
  DisplayRecords& records_;
  const AppPaths& paths_;
  Prompter& prompter_;
  std::function<bool()> leftClickForMap_;
  std::function<void()> closed_;
  OverlayFlags bar_;
  QPointer<Cscale> window_;
};

}  // namespace velmor
