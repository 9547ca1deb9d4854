// The geometry of the range tools without a screen: which clicks are corners,
// the clipboard rectangle in the client area and the bitmap range in image
// pixels.
#pragma once

#include <cstdint>

#include "geodesy/sheet_frame.h"
#include "viewer/model/view_state.h"
#include "viewer/output/bitmap_range.h"

namespace velmor {

// How far inside the client area a corner click must lie.
enum class CornerRule {
  kInside,        // 0 < x < width, 0 < y < height (clipboard, first corner)
  kInsideBorder,  // 0 < x < width - 1, 0 < y < height - 1 (clipboard, second corner)
  kClientRect,    // 0 <= x < width, 0 <= y < height (bitmap range, both corners)
};
bool CornerAccepted(CornerRule rule, ViewPoint client, std::int32_t clientWidth,
                    std::int32_t clientHeight);

// The two corners of a clipboard range in client pixels: the first one was
// stored with the scroll position of its click and comes back with the
// current one; both are limited to the client rectangle 0..width, 0..height.
struct ClientCorners {
  ViewPoint first;
  ViewPoint second;
};
ClientCorners ClipboardCorners(ScrollPoint firstWithScroll, ScrollPoint scroll, ViewPoint second,
                               std::int32_t clientWidth, std::int32_t clientHeight);

// The rectangle between two corners: negative coordinates become 0, the
// size is the distance of the corners, the origin their upper left.
struct ScreenRect {
  std::int32_t x = 0, y = 0;  // client pixels
  std::int32_t width = 0, height = 0;
  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};
ScreenRect ScreenRectOf(ViewPoint corner1, ViewPoint corner2);

// A corner of the bitmap range on the sheet: s from the west edge, u from
// the north edge (as SheetFractionToView takes it).
struct SheetCorner {
  double s = 0;
  double u = 0;
};
SheetCorner SheetCornerOf(const SheetFraction& fraction);

// The image pixels between two corners, through the frame's forward map:
// columns from the left, rows counted from the bottom of the image, both
// limited to 0..width and 0..height; the range starts at the smaller column
// and row whichever corner was clicked first.
BitmapRange BitmapRangeOf(const SheetFrame& frame, std::int32_t imageWidth,
                          std::int32_t imageHeight, SheetCorner a, SheetCorner b);

}  // namespace velmor
