/*
 * Turns the corners picked by the range tools into checked clicks, screen rectangles and image
 * ranges, as pure functions without shared state. For the clipboard, ClipboardCorners brings both
 * corners into the current client area and ScreenRectOf makes the rectangle. For the bitmap
 * output, SheetCornerOf expresses a corner relative to the sheet and BitmapRangeOf maps two such
 * corners to pixels.
 */
#include "viewer/range/range_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace velmor {
namespace {

ViewPoint LimitToClient(ViewPoint p, std::int32_t clientWidth, std::int32_t clientHeight) {
  // The inner max keeps the bounds in the order std::clamp requires, even for a negative client
  // size.
  return {std::clamp(p.x, 0, std::max(0, clientWidth)),
          std::clamp(p.y, 0, std::max(0, clientHeight))};
}

// Image column and row from the bottom of a corner, limited to the image.
struct ImageCorner {
  std::int32_t column = 0;
  std::int32_t rowFromBottom = 0;
};

ImageCorner ImageCornerOf(const SheetFrame& frame, std::int32_t imageWidth,
                          std::int32_t imageHeight, SheetCorner corner) {
  const ImagePoint pixel = SheetFractionToImage(frame, {.s = corner.s, .t = 1.0 - corner.u});
  // Truncated like the view's own drawing coordinates; a NaN (no frame) lands at 0.
  auto whole = [](double value, std::int32_t limit) {
    if (std::isnan(value)) return 0;
    return static_cast<std::int32_t>(
        std::clamp(std::trunc(value), 0.0, static_cast<double>(std::max(0, limit))));
  };
  const std::int32_t height = std::max(0, imageHeight);
  // Flips the row count: in an image 1000 high, y = 200.7 is cut to 200 and gives 800 from the
  // bottom.
  return {whole(pixel.x, imageWidth), height - whole(pixel.y, height)};
}

}  // namespace

bool CornerAccepted(CornerRule rule, ViewPoint client, std::int32_t clientWidth,
                    std::int32_t clientHeight) {
  switch (rule) {
    case CornerRule::kInside:
      return client.x > 0 && client.x < clientWidth && client.y > 0 && client.y < clientHeight;
    case CornerRule::kInsideBorder:
      return client.x > 0 && client.x < clientWidth - 1 && client.y > 0 &&
             client.y < clientHeight - 1;
    case CornerRule::kClientRect:
      return client.x >= 0 && client.x < clientWidth && client.y >= 0 && client.y < clientHeight;
  }
  return false;
}

ClientCorners ClipboardCorners(ScrollPoint firstWithScroll, ScrollPoint scroll, ViewPoint second,
                               std::int32_t clientWidth, std::int32_t clientHeight) {
  // A click at x = 200 with scroll 300 was stored as 500; at scroll 350 it is now at 150.
  const ViewPoint first{firstWithScroll.x - scroll.x, firstWithScroll.y - scroll.y};
  return {LimitToClient(first, clientWidth, clientHeight),
          LimitToClient(second, clientWidth, clientHeight)};
}

ScreenRect ScreenRectOf(ViewPoint corner1, ViewPoint corner2) {
  // (-5, 10) and (20, 4) become (0, 10) and (20, 4), so the origin is (0, 4) and the size 20 x 6.
  const ViewPoint a{std::max(0, corner1.x), std::max(0, corner1.y)};
  const ViewPoint b{std::max(0, corner2.x), std::max(0, corner2.y)};
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
}

SheetCorner SheetCornerOf(const SheetFraction& fraction) { return {fraction.s, 1.0 - fraction.t}; }

BitmapRange BitmapRangeOf(const SheetFrame& frame, std::int32_t imageWidth,
                          std::int32_t imageHeight, SheetCorner a, SheetCorner b) {
  const ImageCorner p = ImageCornerOf(frame, imageWidth, imageHeight, a);
  const ImageCorner q = ImageCornerOf(frame, imageWidth, imageHeight, b);
  BitmapRange range;
  range.firstColumn = std::min(p.column, q.column);
  // The larger column is not part of the range: 10 and 40 give 30 columns, 10 to 39. As a corner
  // may reach the image width, the last column can still be included.
  range.width = std::abs(p.column - q.column);
  range.firstRow = std::min(p.rowFromBottom, q.rowFromBottom);
  range.height = std::abs(p.rowFromBottom - q.rowFromBottom);
  return range;
}

}  // namespace velmor
