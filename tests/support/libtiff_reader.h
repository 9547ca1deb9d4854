// libtiff's reading of an 8-bit image: the reference decoder of the tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace velmor::testing {

// Pixels of an 8-bit, one-sample image, top row first, `width` bytes a row.
struct LibtiffImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;
  std::uint8_t At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
};

// nullopt when libtiff refuses the file or it is no 8-bit one-sample image.
std::optional<LibtiffImage> ReadWithLibtiff(const std::filesystem::path& path);

}  // namespace velmor::testing
