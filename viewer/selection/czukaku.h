// The 1:25,000 selection dialog: a 1:200,000 region is chosen, the frames of
// its new-frame and old-frame sheets are drawn over the background map and
// each kind can be hidden.
#pragma once

#include "viewer/selection/candidates_25000.h"
#include "viewer/selection/selection_dialog.h"

class QCheckBox;
class QLabel;

namespace velmor {

class Czukaku : public SelectionDialogBase {
  Q_OBJECT

 public:
  Czukaku(SelectionSession& session, const SelectionHooks& hooks, QWidget* parent = nullptr);

 protected:
  void LayOutControls(int width, int height) override;
  GridExtent SquareExtentForDialog(const GridExtent& extent,
                                   const PixelRect& mapRect) const override;
  void PaintBeforeMap(QPainter& painter) override;
  bool DoubleClickButton(Qt::MouseButton button) const override;
  void RegionChanged(int index) override;

 private:
  void Initialise();
  // The region square of the chosen region, the list built for it and the
  // extent widened to its frames.
  void ShowRegion(int index);
  void FilterChanged(FrameFilter filter);
  Candidates25000Context BuildContext();

  QLabel* note_ = nullptr;
  QCheckBox* newFrames_ = nullptr;
  QCheckBox* oldFrames_ = nullptr;
};

}  // namespace velmor
