/*
 * Decodes an image row by row through libtiff into one contiguous buffer, giving nullopt as soon
 * as opening, the format check or a row fails.
 */
#include "tests/support/libtiff_reader.h"

#include <tiffio.h>

#include <memory>

namespace velmor::testing {

std::optional<LibtiffImage> ReadWithLibtiff(const std::filesystem::path& path) {
  TIFFSetWarningHandler(nullptr);
  const std::unique_ptr<TIFF, void (*)(TIFF*)> tiff(TIFFOpen(path.c_str(), "r"), TIFFClose);
  if (!tiff) return std::nullopt;
  std::uint32_t width = 0, height = 0;
  std::uint16_t bits = 0;
  TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width);
  TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height);
  TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_BITSPERSAMPLE, &bits);
  // The buffer below holds one byte a pixel, so a row must be exactly `width` bytes: an
  // interleaved three-sample image 10 pixels wide has 30-byte rows and is refused.
  if (bits != 8 || TIFFScanlineSize(tiff.get()) != static_cast<tmsize_t>(width)) {
    return std::nullopt;
  }
  LibtiffImage image{static_cast<int>(width), static_cast<int>(height), {}};
  image.pixels.resize(static_cast<std::size_t>(width) * height);
  for (std::uint32_t r = 0; r < height; ++r) {
    if (TIFFReadScanline(tiff.get(), image.pixels.data() + static_cast<std::size_t>(r) * width, r) <
        0) {
      return std::nullopt;
    }
  }
  return image;
}

}  // namespace velmor::testing
