/*
 * Works out the row widths, heights and file sizes of a bitmap range and formats them for the
 * dialog. WriteMapBmp takes its dimensions from the same figures, so the text and the written file
 * agree.
 */
#include "viewer/output/bmp_output_settings.h"

#include <cstdio>

namespace velmor {
namespace {

std::string SizeText(std::int64_t bytes, std::int32_t width, std::int32_t height, int dpi) {
  char text[96];
  std::snprintf(text, sizeof text, "サイズ %5ld KB  (%3d x %3d)  %ddpi",
                static_cast<long>(bytes / 1024), static_cast<int>(width), static_cast<int>(height),
                dpi);
  return text;
}

}  // namespace

BitmapSizeFigures ComputeSizeFigures(std::int32_t width, std::int32_t height) {
  BitmapSizeFigures s;
  s.rowWidth = RoundUpToEight(width);
  s.height = height > 0 ? height : 0;
  // Widened to 64 bits before multiplying, so large ranges do not overflow.
  s.fileSize = std::int64_t{s.height} * (s.rowWidth / 2) + kBmpHeadBytes;
  // For example, 1000 / 2 = 500 becomes 504 pixels, a row of 252 bytes.
  s.halfRowWidth = RoundUpToEight(s.rowWidth / 2);
  s.halfHeight = s.height / 2;
  s.halfFileSize = std::int64_t{s.halfHeight} * (s.halfRowWidth / 2) + kBmpHeadBytes;
  return s;
}

std::string FullSizeText(const BitmapSizeFigures& sizes) {
  return SizeText(sizes.fileSize, sizes.rowWidth, sizes.height, 254);
}

std::string HalfSizeText(const BitmapSizeFigures& sizes) {
  return SizeText(sizes.halfFileSize, sizes.halfRowWidth, sizes.halfHeight, 127);
}

}  // namespace velmor
