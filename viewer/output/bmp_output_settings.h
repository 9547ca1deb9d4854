// The bitmap output settings, kept for the rest of the run, and the size
// figures of a range as the output dialog shows them.
#pragma once

#include <cstdint>
#include <string>

#include "viewer/overlays/mesh_lines.h"

namespace velmor {

enum BmpScaleOption : std::int16_t {
  kScaleOff = 0,
  kScaleOn = 1,
  kScaleNotPossible = 2,  // the output is too narrow for the scale picture
  kScaleUndecided = 3,
};

struct BmpOutputSettings {
  std::string fileName = " ";  // native path (UTF-8); a single blank until one is chosen
  bool halfSize = false;       // 0 full size (等倍), 1 half size (１／２倍)
  std::int16_t scaleOption = kScaleUndecided;
  bool gridOption = false;  // at most one of the three line options is on
  bool meshOption = false;
  bool declinationOption = false;
  std::int16_t meshDatum = kMeshTokyo;
  std::int16_t meshKind = kMeshThird;
};

// Row widths are in pixels and multiples of 8 (two pixels per byte, rows of
// whole 32-bit words); file sizes include the 118 bytes of headers and colours.
struct BitmapSizeFigures {
  std::int32_t rowWidth = 0;      // range width rounded up to a multiple of 8
  std::int32_t height = 0;        // rows of the full-size file
  std::int64_t fileSize = 0;      // full size, bytes
  std::int32_t halfRowWidth = 0;  // rowWidth / 2 rounded up to a multiple of 8
  std::int32_t halfHeight = 0;    // height / 2
  std::int64_t halfFileSize = 0;  // half size, bytes
  friend bool operator==(const BitmapSizeFigures&, const BitmapSizeFigures&) = default;
};

inline constexpr std::int32_t kBmpHeadBytes = 118;  // file header, information header, colours

constexpr std::int32_t RoundUpToEight(std::int32_t value) {
  return value <= 0 ? 0 : (value + 7) / 8 * 8;
}

BitmapSizeFigures ComputeSizeFigures(std::int32_t width, std::int32_t height);

// The size lines of the output dialog: "サイズ %5ld KB  (%3d x %3d)  254dpi"
// and its 127 dpi counterpart for the half size.
std::string FullSizeText(const BitmapSizeFigures& sizes);
std::string HalfSizeText(const BitmapSizeFigures& sizes);

// The scale picture needs an output row of at least this many pixels.
inline constexpr std::int32_t kScaleMinimumRowWidth = 4600;

}  // namespace velmor
