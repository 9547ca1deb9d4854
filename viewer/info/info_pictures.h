// The frame sketches of the information dialogs.
#pragma once

#include <QWidget>

namespace velmor {

// Cjyoho: a grey hatched box; for new-frame sheets the outer frame and the
// basic division drawn on it, the one being shown in red.
class FrameSketch : public QWidget {
 public:
  explicit FrameSketch(QWidget* parent = nullptr);
  void SetState(bool drawOutlines, bool outerShown);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool drawOutlines_ = false;
  bool outerShown_ = true;
};

// CJyoho20New (control 1026): the sheet frame (green), the world-datum
// division (blue) and the Tokyo-datum division (red), with corner dots on
// the quadrilateral shown. Mode 0 frame, 1 world division, 2 Tokyo division.
class FrameImage : public QWidget {
 public:
  explicit FrameImage(QWidget* parent = nullptr);
  void SetMode(int mode);
  int mode() const { return mode_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int mode_ = 1;
};

}  // namespace velmor
