// Shared pieces of the bitmap output tests: the temporary folder, small
// synthetic images and picture files, and the PIL reader used as an oracle.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"
#include "viewer/display/image_info.h"
#include "viewer/output/output_pictures.h"

namespace velmor::testing {

// An 8-bit image with rows stored bottom row first, as the image block holds it.
struct TestImage {
  std::int32_t width = 0, height = 0, stride = 0;
  std::vector<std::uint8_t> bytes;
  TestImage(std::int32_t w, std::int32_t h);
  // Row y counted from the top.
  std::uint8_t& at(std::int32_t x, std::int32_t y) {
    return bytes[static_cast<std::size_t>((height - 1 - y) * stride + x)];
  }
  PixelRows rows() const { return {bytes.data(), width, stride, height}; }
};

// suji.dat with glyph g, row r made of the byte (g + 1) << 4 | (r + 1).
PictureFile FakeDigits();
// scale.dat whose byte at offset o is 0x80 | (o % 127) + 1 ... never 0.
PictureFile FakeScales();
std::uint8_t FakeScaleByte(std::size_t offset);

// The file's bytes as unsigned values.
std::vector<std::uint8_t> ReadByteValues(const std::filesystem::path& file);

// What PIL reads from a BMP file.
struct PilImage {
  std::string mode;
  int width = 0, height = 0;
  std::vector<int> palette;  // red, green, blue of the first 16 entries
  std::vector<int> pixels;   // top row first
};
// nullopt when no Python with PIL is available.
std::optional<PilImage> ReadWithPil(const std::filesystem::path& bmp);

}  // namespace velmor::testing
