// A part of the sheet image to write as a bitmap file, in image pixels with
// rows counted from the bottom of the image.
#pragma once

#include <cstdint>

namespace velmor {

struct BitmapRange {
  std::int32_t firstColumn = 0;
  std::int32_t firstRow = 0;  // counted from the bottom row of the image
  std::int32_t width = 0;
  std::int32_t height = 0;
  friend bool operator==(const BitmapRange&, const BitmapRange&) = default;
};

}  // namespace velmor
