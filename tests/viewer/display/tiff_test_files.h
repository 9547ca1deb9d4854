// Small TIFF files for the display tests: a writer of 8-bit single-strip or
// multi-strip files with any byte order and tag form, a PackBits encoder,
// tiffcp as an independent converter, and libtiff as the reference decoder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velmor::testing {

using Bytes = std::vector<std::uint8_t>;
// An image as rows top first, each `width` bytes.
using Rows = std::vector<Bytes>;

struct TiffLayout {
  bool big_endian = false;
  std::uint16_t magic = 42;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  bool sizes_as_long = false;         // ImageWidth/ImageLength as LONG instead of SHORT
  std::uint16_t compression = 32773;  // 1 none, 32773 PackBits
  std::uint32_t rows_per_strip = 0;   // 0: tag left out
  std::uint16_t offsets_type = 4;     // 3 SHORT or 4 LONG
  std::vector<Bytes> strips;          // the encoded data of each strip
  std::uint32_t gap_bytes = 0;        // bytes of 0xFF before each strip
  bool palette = true;                // photometric 3 with a colour map
};

// The file bytes: header, strips in order, offset arrays, then the directory.
Bytes BuildTiff(const TiffLayout& layout);

// PackBits encoding of one row (literal runs of up to 128 bytes, repeats of 3 to 128).
Bytes PackBitsRow(const Bytes& row);

// An uncompressed palette TIFF of `rows` in one strip.
Bytes UncompressedTiff(const Rows& rows, bool big_endian = false);

// A test image with runs, thin lines and every value, `width` x `height`.
Rows PatternImage(std::uint32_t width, std::uint32_t height);

void WriteFile(const std::filesystem::path& path, const Bytes& bytes);
std::filesystem::path TempDir();

bool TiffcpAvailable();
// Runs tiffcp with `options` from `in` to `out`; true on success.
bool RunTiffcp(const std::string& options, const std::filesystem::path& in,
               const std::filesystem::path& out);

// The rows libtiff decodes from the file; nullopt when it refuses it.
std::optional<Rows> LibtiffRows(const std::filesystem::path& path);

}  // namespace velmor::testing
