// The 1:50,000 dialog (Careaset1: regions of index.csv) and the 1:200,000
// dialog (Careaset: blocks of blkarea.dat).
#pragma once

#include <vector>

#include "viewer/selection/candidates_area.h"
#include "viewer/selection/region_blocks.h"
#include "viewer/selection/selection_dialog.h"

namespace velmor {

// Places the controls both dialogs share and returns the builder context.
class AreaSelectionDialog : public SelectionDialogBase {
  Q_OBJECT

 public:
  // The scale is fixed here for the life of the dialog; the base class uses it to pick the map
  // area, the minimum size and the caption rules.
  AreaSelectionDialog(SelectionSession& session, const SelectionHooks& hooks, SelectionScale scale,
                      const char* caption, const char* nameLabel, QWidget* parent);

 protected:
  // Runs from SetClientSize and again on each resize, so it has to give the same places for the
  // same size and must not create controls.
  void LayOutControls(int width, int height) override;
  AreaCandidatesContext BuildContext(int mapKind);
};

class Careaset1 : public AreaSelectionDialog {
  Q_OBJECT

 public:
  Careaset1(SelectionSession& session, const SelectionHooks& hooks, QWidget* parent = nullptr);

 protected:
  // CurrentLayout stores the result as the new extent and passes it in again at the next paint or
  // click, so growth that repeats on an already fitted extent would add up.
  GridExtent SquareExtentForDialog(const GridExtent& extent,
                                   const PixelRect& mapRect) const override;
  // Connected to currentIndexChanged, which also sends -1 when the list is emptied.
  void RegionChanged(int index) override;

 private:
  void ShowRegion(int index);
  std::vector<AreaRegion> regions_;
};

class Careaset : public AreaSelectionDialog {
  Q_OBJECT

 public:
  Careaset(SelectionSession& session, const SelectionHooks& hooks, QWidget* parent = nullptr);

 protected:
  GridExtent SquareExtentForDialog(const GridExtent& extent,
                                   const PixelRect& mapRect) const override;
  // Copied into FrameLayout::islandsBlock each time a layout is made.
  bool IslandsBlock() const override;
  void RegionChanged(int index) override;

 private:
  void ShowBlock(int index);
  std::vector<RegionBlock> blocks_;
  // -1 is no valid index into blocks_, so it can stand for no block before the first is shown.
  int shownBlock_ = -1;
};

}  // namespace velmor
