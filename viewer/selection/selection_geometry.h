// Geometry of the selection dialogs: the squared extent in grid units, the
// mapping of grid points to dialog pixels, the map area of each dialog and
// the pixel frame of a sheet candidate.
#pragma once

#include "viewer/model/candidate_list.h"

namespace velmor {

// Pixel values are held within this bound, so that points far outside the
// dialog stay defined integers.
inline constexpr int kPixelLimit = 30000;

struct DialogPoint {
  int x = 0;
  int y = 0;
};

// Extent variant (1:25,000 and 1:50,000): the shorter grid range grows about
// its centre to the length of the longer one. Returns the grown extent.
GridExtent SquareExtentByGrowingShorterRange(const GridExtent& extent);

// Area variant (1:200,000): when the map rectangle is narrower than tall the
// y range is set to the length of the x range, else the x range to the length
// of the y range, about its centre; a range may shrink as well as grow.
GridExtent SquareExtentByMapRectShape(const GridExtent& extent, const PixelRect& mapRect);

// The transform of a squared extent onto the map rectangle. A range of no
// length (or no number) is taken as one grid unit, so scales stay finite.
SelectionTransform MakeTransform(const PixelRect& mapRect, const GridExtent& squaredExtent);

// px = trunc((x - xMin) * sx + left), py = top + trunc(bottom - ((y - yMin) * sy + top)),
// each limited to +-kPixelLimit. `mapBottom` is the map rectangle's bottom.
DialogPoint GridToPixel(const SelectionTransform& transform, int mapBottom, GridPoint point);

// The bands of controls around the map areas (pixels): what the fractions
// of the client size give at the design height of 700 pixels.
inline constexpr int kMapTop25000 = 77;    // trunc(0.11 * 700)
inline constexpr int kMapBelow25000 = 70;  // trunc(0.1 * 700)
inline constexpr int kMapTopArea = 140;    // trunc(0.2 * 700)
inline constexpr int kMapBelowArea = 28;   // trunc(0.04 * 700)
// The legend box of the 1:25,000 dialog: 288 pixels wide, from 63 to 6
// pixels above the bottom (0.6 * 760 to 0.98 * 760, 0.91 * 700 to
// 700 - 0.009 * 700 at the design size).
inline constexpr int kLegendWidth25000 = 288;
inline constexpr int kLegendAbove25000 = 63;
inline constexpr int kLegendBelow25000 = 6;

// Map areas in dialog pixels for a client area of width w and height h: the
// fractions of the width (0.02 w + 0.96 w; 0.05 w + 0.9 w) between the bands.
PixelRect MapArea25000(int clientWidth, int clientHeight);
PixelRect MapArea50000And200000(int clientWidth, int clientHeight);  // 1:50,000 and 1:200,000
// The legend box, its right edge at 0.98 w.
PixelRect LegendBox25000(int clientWidth, int clientHeight);

// The pixel frame of a candidate: (x1, y1) from swCorner, (x2, y2) from
// neCorner, so x1 <= x2 and y2 <= y1 for a proper frame.
struct FramePixels {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
FramePixels CandidateFrame(const SelectionTransform& transform, int mapBottom,
                           const SheetCandidate& entry);

// One third of the pixel height of a frame (absolute value).
double LabelLineStep(const FramePixels& frame);

bool Contains(const PixelRect& rect, int px, int py);  // edges included

// The extent of a region ppuu: its own 80 x 80 square.
GridExtent RegionSquare(long regionCode);

// Widens the extent to the south-west and north-east corners of every entry
// (only those with displayFlag != 0 when `displayedOnly`), then by `margin`
// grid units on every side.
GridExtent WidenToCandidates(GridExtent extent, const CandidateList& list, bool displayedOnly,
                             double margin);

}  // namespace velmor
