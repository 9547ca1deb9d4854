// The map view: a scrolling view whose paint handler is a small state
// machine. Until a sheet is chosen it shows the start screen.
#pragma once

#include <QAbstractScrollArea>
#include <QSize>
#include <QString>

#include "viewer/display/image_buffer.h"
#include "viewer/display/view_renderer.h"
#include "viewer/model/app_paths.h"

namespace velmor {

// Draw phases of the view.
enum DrawPhase : int { kPhaseStartScreen = 98, kPhaseLoadPending = 99, kPhaseApply = 1,
                       kPhaseSteady = 0, kPhaseSuppressed = -90 };

class CVelmor3View : public QAbstractScrollArea {
  Q_OBJECT

 public:
  CVelmor3View(const AppPaths& paths, QWidget* parent = nullptr);

  // Start-up clears the first-draw flag so that the next paint starts afresh.
  void ResetFirstDraw();
  // The image memory reserved when the view was made; when it could not be
  // obtained the first paint asks to end the program.
  ImageBuffer& imageBuffer() { return imageBuffer_; }

  int drawPhase() const { return drawPhase_; }
  DisplayMode displayMode() const { return displayMode_; }

 signals:
  void documentTitleChanged(const QString& title);
  void exitRequested();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void FirstPaint();

  const AppPaths& paths_;
  QSize clientSize_;
  bool firstDrawDone_ = false;
  ImageBuffer imageBuffer_;
  int drawPhase_ = kPhaseStartScreen;
  DisplayMode displayMode_ = DisplayMode::kWaiting;
};

}  // namespace velmor
