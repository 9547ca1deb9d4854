// Where a world-datum position lies on the displayed sheet. The sheet's own
// rule for a clicked point (PositionOnSheet: the datum of its frame, the
// shift of a Tokyo-datum sheet, the true position of an inset) is inverted,
// so that a drawn GPS point and a click on it give the same position.
//
// A sheet has one region for its frame and, on new-frame 1:25,000 sheets,
// one more for each inset: a position inside an inset's true area is drawn
// in the inset, and the frame shows nothing of it where the inset is printed.
#pragma once

#include <utility>
#include <vector>

#include "geodesy/geo_point.h"
#include "geodesy/sheet_frame.h"
#include "viewer/model/sheet_state.h"
#include "viewer/tools/sheet_position.h"

namespace velmor {

// A piece [from, to] of a segment's parameter (0 at its start, 1 at its end).
using SegmentPiece = std::pair<double, double>;

class SheetPlacer {
 public:
  // `findShift` answers every lookup of the sheet (the caller remembers the
  // sheet's parameter line).
  SheetPlacer(const SheetState& sheet, SheetShiftFinder findShift);

  // 0 when the frame has no extent (nothing can be placed), else 1 + insets.
  int RegionCount() const;
  // The fraction of the frame at which region `region` shows a world-datum
  // position. It lies outside the region's area when the region does not
  // show the position; positions close to the area are placed exactly,
  // those far from it closely enough to cut lines at the area's edges.
  SheetFraction Place(int region, GeoSeconds world) const;
  // The pieces of the straight segment a-b (fractions of region `region`)
  // that lie in the region's area, in order.
  void Clip(int region, SheetFraction a, SheetFraction b, std::vector<SegmentPiece>& out) const;
  // The position a fraction of the frame stands for, as a click there gives it.
  SheetPosition PositionAt(SheetFraction fraction) const;

 private:
  struct Box {
    double s0 = 0.0, s1 = 1.0, t0 = 0.0, t1 = 1.0;
  };
  SheetFraction Solve(const SheetState& rule, int inset, SheetFraction guess,
                      GeoSeconds world) const;
  SheetFraction Linear(GeoSeconds printed) const;

  const SheetState& sheet_;
  SheetState frameRule_;  // the sheet without its insets
  SheetShiftFinder findShift_;
  GeoSeconds centreShift_;                // world minus the sheet's own datum at the centre
  std::vector<Box> insets_;               // printed rectangles in fractions
  std::vector<GeoSeconds> insetOffsets_;  // printed minus true, seconds
};

}  // namespace velmor
