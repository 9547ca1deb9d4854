// Row-by-row decoding of the strips of an 8-bit image, PackBits or
// uncompressed, straight into the caller's row memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "viewer/display/image_info.h"

namespace velmor {

// Decodes one PackBits row of `width` pixels starting at src[pos], reading no
// further than src[end - 1], into `row` (`stride` bytes, stride >= width).
// A run that crosses the end of the row is cut there (the rest of the run is
// consumed and dropped); pixels the data does not reach and the bytes from
// width to stride are 0. Returns the position after the row's data.
std::size_t DecodePackBitsRow(const std::uint8_t* src, std::size_t pos, std::size_t end,
                              std::uint8_t* row, std::int32_t width, std::int32_t stride);

// False when the strips cannot hold the image `info` describes: no pixels,
// no strip inside the file, or fewer bytes from the strips to their ends than
// the shortest possible coding of every row (a header that claims a larger
// image than the file holds). Checked before any pixel is written.
bool StripsHoldImage(std::span<const std::uint8_t> file, const ImageInfo& info);

// Walks the rows of an image top row first. Each strip is decoded from the
// offset the file gives for it up to its byte count (to the end of the file
// when the count is missing or 0); within a strip the rows follow one another
// in the stream. The last strip runs on to the last row. Rows whose strip lies
// outside the file, or that the data does not reach, come out as 0.
class StripRowDecoder {
 public:
  StripRowDecoder(std::span<const std::uint8_t> file, const ImageInfo& info);

  // Decodes image row `r` into `row` (info.stride bytes). Rows must be
  // requested in increasing order.
  void DecodeRow(std::int32_t r, std::uint8_t* row);

 private:
  void EnterStrip(std::size_t strip);

  std::span<const std::uint8_t> file_;
  const ImageInfo& info_;
  bool packbits_;
  std::int32_t rows_per_strip_ = 0;
  std::size_t strip_ = 0;
  std::int64_t next_strip_row_ = 0;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;  // end of the current strip's data
};

}  // namespace velmor
