// Writer of 8-bit palette TIFF files in the form the map discs use: one image
// directory, width and height as SHORT (some legend pictures carry them as
// LONG), several strips laid out one after
// another right behind the directory, rows packed one by one with PackBits
// (or stored uncompressed), and a 256-entry colour map.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace velmor::sample {

struct Rgb {
  std::uint8_t r, g, b;
};

struct PaletteImage {
  int width = 0;                     // pixels, at most 32767
  int height = 0;                    // rows, at most 32767
  std::vector<std::uint8_t> pixels;  // row-major, top row first
  std::array<Rgb, 256> palette{};
  // Scan resolution in dots per inch, as a fraction: 0.1 mm of the printed
  // map per pixel is 254 dpi.
  std::uint32_t dpiNumerator = 254;
  std::uint32_t dpiDenominator = 1;
};

enum class ByteOrder { kLittleEndian, kBigEndian };
enum class Compression { kPackBits, kNone };
enum class DimensionType { kShort, kLong };

// The complete file contents.
std::string EncodeTiff(const PaletteImage& image, ByteOrder order, Compression compression,
                       DimensionType dimensions = DimensionType::kShort);

// PackBits encoding of one row (no run crosses the row end).
void PackBitsRow(const std::uint8_t* row, int width, std::string& out);

}  // namespace velmor::sample
