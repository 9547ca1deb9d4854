// The displayed sheet's frame: a quadrilateral in image pixels and a
// rectangle in latitude and longitude, and the maps between view points,
// image pixels, fractions of the frame and geographic seconds.
#pragma once

#include <array>

#include "geodesy/geo_point.h"
#include "geodesy/sheet_shifts.h"

namespace velmor {

struct PixelPoint {
  int x = 0;  // image pixels, growing rightward
  int y = 0;  // image pixels, growing downward
};

struct SheetFrame {
  double west = 0.0, east = 0.0;         // longitude of the west and east edges, seconds
  double south = 0.0, north = 0.0;       // latitude of the south and north edges, seconds
  double lonSpan = 0.0, latSpan = 0.0;   // east - west, north - south, seconds
  std::array<PixelPoint, 4> cornerPx{};  // NW, SW, SE, NE
  int frameWidth = 0;                    // x(SE) - x(NW), pixels
  int frameHeight = 0;                   // y(SE) - y(NW), pixels
  // Inverse of the frame's pixel map (affine part and the north-east corner
  // neU, neV in the basis of the two edges at the south-west corner). When the
  // corners span no area there is no inverse and every point of the view
  // lies outside the frame.
  bool hasInverse = false;
  double a11 = 0.0, a12 = 0.0, a21 = 0.0, a22 = 0.0, neU = 0.0, neV = 0.0;
  double gridWest = 0.0, gridSouth = 0.0, gridEast = 0.0, gridNorth = 0.0;  // grid units
};

// Stores the corner pixels (NW, SW, SE, NE, the order of the management
// records), the frame size and the inverse coefficients.
void SetSheetFrame(SheetFrame& frame, const std::array<PixelPoint, 4>& cornersNwSwSeNe);

// Stores the frame's edges in seconds with their spans and grid extent.
void SetSheetBounds(SheetFrame& frame, double westSeconds, double southSeconds, double eastSeconds,
                    double northSeconds);

// The view's side of the maps: scale and scroll, and the image offset that
// only the whole-sheet view applies.
struct ViewMapping {
  double scale = 1.0;  // image pixels per view pixel
  bool wholeSheet = false;
  int offsetX = 0, offsetY = 0;  // view pixels where the image's top left lies (whole sheet)
  int scrollX = 0, scrollY = 0;  // scroll position, view pixels
};

// The fraction returned for every point when the frame has no inverse, and
// for points whose inverse is not a real number: outside the frame.
inline constexpr SheetFraction kOutsideFrame{.s = -1.0, .t = -1.0};

struct ViewPoint {
  int x = 0;
  int y = 0;
};

// Image pixel (as reals) of a view point.
struct ImagePoint {
  double x = 0.0;
  double y = 0.0;
};
ImagePoint ViewToImage(const ViewMapping& view, ViewPoint point);

// Exact inverse of the bilinear map that takes the unit square onto the
// frame quadrilateral (SW (0,0), SE (1,0), NE (1,1), NW (0,1)). Values run
// below 0 or above 1 outside the frame.
SheetFraction ViewToSheetFraction(const SheetFrame& frame, const ViewMapping& view,
                                  ViewPoint point);
SheetFraction ImageToSheetFraction(const SheetFrame& frame, ImagePoint pixel);

// The image pixel of a frame position: the bilinear map that takes SW (0,0),
// SE (1,0), NE (1,1) and NW (0,1) onto the frame's corner pixels, whose
// exact inverse ImageToSheetFraction is. Image points are continuous: pixel
// x covers x ... x + 1.
ImagePoint SheetFractionToImage(const SheetFrame& frame, SheetFraction fraction);

// View point of a frame position; u is the fraction from the north edge
// toward the south edge (1 - t). The image pixel of SheetFractionToImage
// through the view's scale and scroll, truncated, one pixel right of and
// below it; results are kept within 16-bit drawing coordinates.
ViewPoint SheetFractionToView(const SheetFrame& frame, const ViewMapping& view, double s, double u);

// (west + s * lonSpan, south + t * latSpan).
GeoSeconds SheetFractionToGeo(const SheetFrame& frame, SheetFraction fraction);

}  // namespace velmor
