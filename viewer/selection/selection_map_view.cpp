/*
 * Keeps the part of the map that a zoomed and panned map area shows. Show supplies the pixel
 * rectangle and the whole extent, which the other methods build on, so it has to come first.
 * ZoomAt and PanBy change the visible extent and finish with Clamp, which holds it inside the
 * whole one. Scales are derived from the visible extent on each call, and Transform hands that
 * extent to MakeTransform for drawing and hit tests.
 */
#include "viewer/selection/selection_map_view.h"

#include <algorithm>
#include <cmath>

#include "viewer/selection/selection_geometry.h"

namespace velmor {
namespace {

bool SameExtent(const GridExtent& a, const GridExtent& b) {
  return a.xMin == b.xMin && a.yMin == b.yMin && a.xMax == b.xMax && a.yMax == b.yMax;
}

double Span(double lo, double hi) {
  const double span = hi - lo;
  // Same fallback as in MakeTransform, so that both arrive at the same scale.
  return std::isfinite(span) && span > 0.0 ? span : 1.0;
}

// Moves [lo, lo + length) inside [wholeLo, wholeHi].
double ClampStart(double lo, double length, double wholeLo, double wholeHi) {
  // std::clamp is undefined when its upper bound lies below the lower one; the inner max prevents
  // that when the length exceeds the whole range, and the start is then wholeLo.
  return std::clamp(lo, wholeLo, std::max(wholeLo, wholeHi - length));
}

}  // namespace

void SelectionMapView::Show(const PixelRect& mapRect, const GridExtent& squaredExtent) {
  rect_ = mapRect;
  // An unchanged extent keeps zoom and pan, so a mere resize changes just the rectangle. A new
  // extent starts again with the whole map.
  if (SameExtent(squaredExtent, whole_)) return;
  whole_ = squaredExtent;
  ShowWholeMap();
}

void SelectionMapView::ShowWholeMap() {
  zoom_ = 1.0;
  visible_ = whole_;
}

double SelectionMapView::ScaleX() const {
  return (rect_.right - rect_.left) / Span(visible_.xMin, visible_.xMax);
}

double SelectionMapView::ScaleY() const {
  return (rect_.bottom - rect_.top) / Span(visible_.yMin, visible_.yMax);
}

SelectionTransform SelectionMapView::Transform() const { return MakeTransform(rect_, visible_); }

PixelRect SelectionMapView::WholeMapRect() const {
  // Returns the rectangle itself, free of rounding. When zoomed in, the result is larger than
  // rect_ and reaches beyond it.
  if (zoom_ == 1.0) return rect_;
  double left = 0, top = 0, right = 0, bottom = 0;
  GridToDialog(GridPoint{whole_.xMin, whole_.yMax}, left, top);
  GridToDialog(GridPoint{whole_.xMax, whole_.yMin}, right, bottom);
  return PixelRect{static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)),
                   static_cast<int>(std::lround(right)), static_cast<int>(std::lround(bottom))};
}

GridPoint SelectionMapView::DialogToGrid(double px, double py) const {
  return GridPoint{visible_.xMin + (px - rect_.left) / ScaleX(),
                   visible_.yMin + (rect_.bottom - py) / ScaleY()};
}

void SelectionMapView::GridToDialog(const GridPoint& point, double& px, double& py) const {
  px = rect_.left + (point.x - visible_.xMin) * ScaleX();
  py = rect_.bottom - (point.y - visible_.yMin) * ScaleY();
}

bool SelectionMapView::ZoomAt(double px, double py, int steps) {
  // Each step doubles or halves the zoom. The clamp yields exactly 1.0 at the lower end, which the
  // comparisons with 1.0 depend on.
  const double zoom = std::clamp(zoom_ * std::exp2(steps), 1.0, kMaxMapZoom);
  if (zoom == zoom_) return false;
  // Must be read before zoom_ and visible_ change, as it is the grid point to hold under the
  // cursor.
  const GridPoint anchor = DialogToGrid(px, py);
  const double width = Span(whole_.xMin, whole_.xMax) / zoom;
  const double height = Span(whole_.yMin, whole_.yMax) / zoom;
  zoom_ = zoom;
  // Zooming from 80 to 40 units with the cursor a quarter across puts the anchor 20 units in and
  // the new xMin 20 - 10 = 10 units in. Clamp may still shift this near the map's edge.
  visible_.xMin = anchor.x - (px - rect_.left) / (rect_.right - rect_.left) * width;
  visible_.yMin = anchor.y - (rect_.bottom - py) / (rect_.bottom - rect_.top) * height;
  visible_.xMax = visible_.xMin + width;
  visible_.yMax = visible_.yMin + height;
  Clamp();
  return true;
}

bool SelectionMapView::PanBy(double dx, double dy) {
  const GridExtent before = visible_;
  const double width = visible_.xMax - visible_.xMin;
  const double height = visible_.yMax - visible_.yMin;
  // Dragging right uncovers what lies to the left, so x falls; y rises because pixels count
  // downwards. The upper ends are rebuilt from the saved spans to keep the scale.
  visible_.xMin -= dx / ScaleX();
  visible_.yMin += dy / ScaleY();
  visible_.xMax = visible_.xMin + width;
  visible_.yMax = visible_.yMin + height;
  Clamp();
  // False if clamping undid the whole move, as it does at zoom 1.
  return !SameExtent(before, visible_);
}

void SelectionMapView::Clamp() {
  if (zoom_ == 1.0) {
    visible_ = whole_;
    return;
  }
  const double width = visible_.xMax - visible_.xMin;
  const double height = visible_.yMax - visible_.yMin;
  visible_.xMin = ClampStart(visible_.xMin, width, whole_.xMin, whole_.xMax);
  visible_.yMin = ClampStart(visible_.yMin, height, whole_.yMin, whole_.yMax);
  visible_.xMax = visible_.xMin + width;
  visible_.yMax = visible_.yMin + height;
}

}  // namespace velmor
