/*
 * Carries sheet corners from grid units to dialog pixels. An extent, for instance a RegionSquare
 * widened to its candidates, is first squared by one of two variants, then MakeTransform fits it
 * to a map area and GridToPixel applies the result to single points. CandidateFrame does this for
 * the two corners of a sheet. Grid y grows upwards and pixel y downwards, so the flip happens in
 * GridToPixel and a frame's y1 is its lower edge.
 */
#include "viewer/selection/selection_geometry.h"

#include <algorithm>
#include <cmath>

namespace velmor {
namespace {

int TruncLimited(double value) {
  // NaN would pass through the clamp, and converting it to int is undefined, as it is for values
  // beyond the int range. Infinities end at the limit.
  if (std::isnan(value)) return 0;
  return static_cast<int>(
      std::clamp(value, -static_cast<double>(kPixelLimit), static_cast<double>(kPixelLimit)));
}

// Sets the range [lo, hi] to `length` about its centre.
void SetRange(double& lo, double& hi, double length) {
  const double centre = (lo + hi) / 2.0;
  lo = centre - length / 2.0;
  hi = centre + length / 2.0;
}

double UsableSpan(double lo, double hi) {
  const double span = hi - lo;
  return std::isfinite(span) && span > 0.0 ? span : 1.0;
}

}  // namespace

GridExtent SquareExtentByGrowingShorterRange(const GridExtent& extent) {
  GridExtent e = extent;
  const double width = e.xMax - e.xMin;
  const double height = e.yMax - e.yMin;
  // An extent 80 wide and 100 high gives 0.8, so x grows by 10 on each side and the larger range
  // stays as it was.
  if (width / height > 1.0) {
    SetRange(e.yMin, e.yMax, width);
  } else {
    SetRange(e.xMin, e.xMax, height);
  }
  return e;
}

GridExtent SquareExtentByMapRectShape(const GridExtent& extent, const PixelRect& mapRect) {
  GridExtent e = extent;
  const double areaWidth = mapRect.right - mapRect.left;
  const double areaHeight = mapRect.bottom - mapRect.top;
  // The shape of the pixel area decides, not that of the extent. A 700 x 700 client has a 630 x
  // 532 map area, so x takes the length of y even if that cuts x down.
  if (areaWidth / areaHeight < 1.0) {
    SetRange(e.yMin, e.yMax, e.xMax - e.xMin);
  } else {
    SetRange(e.xMin, e.xMax, e.yMax - e.yMin);
  }
  return e;
}

SelectionTransform MakeTransform(const PixelRect& mapRect, const GridExtent& squaredExtent) {
  SelectionTransform t;
  t.originLeft = mapRect.left;
  t.originTop = mapRect.top;
  t.xMin = std::isfinite(squaredExtent.xMin) ? squaredExtent.xMin : 0.0;
  t.yMin = std::isfinite(squaredExtent.yMin) ? squaredExtent.yMin : 0.0;
  // The two scales are independent: 80 units squared on 630 x 532 pixels give 7.875 and 6.65
  // pixels per unit, so the map fills the area without keeping its proportions.
  t.sx = (mapRect.right - mapRect.left) / UsableSpan(squaredExtent.xMin, squaredExtent.xMax);
  t.sy = (mapRect.bottom - mapRect.top) / UsableSpan(squaredExtent.yMin, squaredExtent.yMax);
  return t;
}

DialogPoint GridToPixel(const SelectionTransform& t, int mapBottom, GridPoint point) {
  DialogPoint p;
  p.x = TruncLimited((point.x - t.xMin) * t.sx + t.originLeft);
  // The bracket is the distance below the map's top, truncated before the top is added. With top
  // 140, bottom 672 and scale 6.65, a point 10 units above yMin gives trunc(465.5) + 140 = 605.
  p.y =
      TruncLimited(t.originTop + std::trunc(mapBottom - ((point.y - t.yMin) * t.sy + t.originTop)));
  return p;
}

// The dialogs' map areas keep their fractions of the width; above and below
// them lie bands of controls that keep their height, as deep as the
// fractions make them at the design height of 700 pixels.
PixelRect MapArea25000(int w, int h) {
  PixelRect r;
  r.left = static_cast<int>(0.02 * w);
  // Left and width are truncated separately, so the width is exactly trunc(0.96 * w).
  // WidthForFraction relies on this; truncating 0.98 * w for the right edge could differ by a
  // pixel.
  r.right = r.left + static_cast<int>(0.96 * w);
  r.top = kMapTop25000;
  r.bottom = h - kMapBelow25000;
  return r;
}

PixelRect MapArea50000And200000(int w, int h) {
  PixelRect r;
  r.left = static_cast<int>(0.05 * w);
  r.right = r.left + static_cast<int>(0.9 * w);
  r.top = kMapTopArea;
  r.bottom = h - kMapBelowArea;
  return r;
}

PixelRect LegendBox25000(int w, int h) {
  PixelRect r;
  r.right = static_cast<int>(0.98 * w);
  r.left = r.right - kLegendWidth25000;
  r.top = h - kLegendAbove25000;
  r.bottom = h - kLegendBelow25000;
  return r;
}

FramePixels CandidateFrame(const SelectionTransform& t, int mapBottom, const SheetCandidate& e) {
  const DialogPoint sw = GridToPixel(t, mapBottom, ThirdMeshCodeToGrid(e.swCorner));
  const DialogPoint ne = GridToPixel(t, mapBottom, ThirdMeshCodeToGrid(e.neCorner));
  return FramePixels{sw.x, sw.y, ne.x, ne.y};
}

double LabelLineStep(const FramePixels& frame) { return std::abs(frame.y1 - frame.y2) / 3.0; }

bool Contains(const PixelRect& r, int px, int py) {
  return px >= r.left && px <= r.right && py >= r.top && py <= r.bottom;
}

GridExtent RegionSquare(long regionCode) {
  const GridPoint sw = FirstMeshCodeToGrid(regionCode);
  return GridExtent{sw.x, sw.y, sw.x + 80.0, sw.y + 80.0};
}

GridExtent WidenToCandidates(GridExtent e, const CandidateList& list, bool displayedOnly,
                             double margin) {
  // The extent can only grow here, so what the caller passed in stays covered. The margin is added
  // even if no entry counts.
  for (const SheetCandidate& entry : list.entries) {
    if (displayedOnly && entry.displayFlag == 0) continue;
    const GridPoint sw = ThirdMeshCodeToGrid(entry.swCorner);
    const GridPoint ne = ThirdMeshCodeToGrid(entry.neCorner);
    e.xMin = std::min(e.xMin, sw.x);
    e.yMin = std::min(e.yMin, sw.y);
    e.xMax = std::max(e.xMax, ne.x);
    e.yMax = std::max(e.yMax, ne.y);
  }
  e.xMin -= margin;
  e.yMin -= margin;
  e.xMax += margin;
  e.yMax += margin;
  return e;
}

}  // namespace velmor
