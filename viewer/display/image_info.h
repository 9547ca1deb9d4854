// Description of a decoded 8-bit palette image (map sheet or legend picture)
// and the bottom-up row layout shared by the image blocks and the renderer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace velmor {

// Largest width or height the viewer accepts (its image fields are 16-bit).
inline constexpr std::int32_t kMaxImageSide = 32767;

struct ImageInfo {
  std::int16_t big_endian = 0;                   // 1 when the file begins with "MM"
  std::int32_t width = 0;                        // pixels per row (tag 256)
  std::int32_t height = 0;                       // rows (tag 257)
  std::int32_t stride = 0;                       // width rounded up to a multiple of 4
  std::int32_t half_stride = 0;                  // half the width rounded up to a multiple of 4
  std::int64_t data_offset = 0;                  // file offset of the first strip
  std::uint16_t compression = 0;                 // tag 259: 1 uncompressed, otherwise PackBits
  std::int32_t rows_per_strip = 0;               // tag 278; 0 when the file does not give it
  std::vector<std::uint32_t> strip_offsets;      // tag 273, one per strip
  std::vector<std::uint32_t> strip_byte_counts;  // tag 279; may be missing or shorter
  std::int16_t image_loaded = 0;                 // 1 once an image was decoded since the last Open
};

// Width rounded up to a multiple of 4 (width itself when already one).
constexpr std::int32_t StrideForWidth(std::int32_t width) {
  return width <= 0 ? 0 : (width + 3) / 4 * 4;
}

// Half the width, rounded up so that a half-size row holds every second pixel
// of an odd width too, then rounded up to a multiple of 4 (1,001 gives 504).
constexpr std::int32_t HalfStrideForWidth(std::int32_t width) {
  return width <= 0 ? 0 : StrideForWidth((width + 1) / 2);
}

// A read-only view of pixel rows stored bottom row first: image row r (0 is the
// top row of the picture) starts at pixels + (height - 1 - r) * stride.
struct PixelRows {
  const std::uint8_t* pixels = nullptr;
  std::int32_t width = 0;
  std::int32_t stride = 0;
  std::int32_t height = 0;

  bool empty() const { return pixels == nullptr || width <= 0 || height <= 0 || stride < width; }
  const std::uint8_t* Row(std::int32_t r) const {
    return pixels + static_cast<std::size_t>(height - 1 - r) * static_cast<std::size_t>(stride);
  }
};

}  // namespace velmor
