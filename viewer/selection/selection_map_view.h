// The zoom and pan of a selection dialog's map area. The whole map is the
// squared extent fitted into the map rectangle (zoom 1); zooming shows a
// part of it, in steps of 2x about a point, and panning moves that part
// inside the whole map. Positions on the map are grid units; positions on
// the screen are dialog pixels.
#pragma once

#include "viewer/model/candidate_list.h"

namespace velmor {

// The largest zoom of a map area over its whole map.
inline constexpr double kMaxMapZoom = 8.0;

class SelectionMapView {
 public:
  // The whole map in `mapRect`. A new extent shows the whole map again; a
  // new rectangle with the same extent keeps the zoom and the part shown.
  void Show(const PixelRect& mapRect, const GridExtent& squaredExtent);
  // Back to the whole map.
  void ShowWholeMap();

  double zoom() const { return zoom_; }
  // The part of the whole map shown in the map rectangle.
  const GridExtent& visibleExtent() const { return visible_; }
  // Grid to dialog pixels for the part shown (what painting and the hit
  // test use); at zoom 1 the transform of the whole map.
  SelectionTransform Transform() const;
  // Where the whole map lies in dialog pixels at the current zoom and pan;
  // the map rectangle itself at zoom 1.
  PixelRect WholeMapRect() const;

  GridPoint DialogToGrid(double px, double py) const;
  // Dialog pixels (not truncated) of a grid point.
  void GridToDialog(const GridPoint& point, double& px, double& py) const;

  // `steps` zoom steps of 2x (in when > 0) about the dialog point (px, py):
  // the grid point under it stays under it unless the whole map's edge is
  // reached first. The zoom stays between 1 and kMaxMapZoom. False when
  // nothing changed.
  bool ZoomAt(double px, double py, int steps);
  // The map follows a drag of (dx, dy) dialog pixels, as far as the whole
  // map reaches. False when nothing changed.
  bool PanBy(double dx, double dy);

 private:
  void Clamp();
  double ScaleX() const;
  double ScaleY() const;

  PixelRect rect_;
  GridExtent whole_;
  GridExtent visible_;
  double zoom_ = 1.0;
};

}  // namespace velmor
