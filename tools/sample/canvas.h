// Drawing into the layer bits of a palette image: every operation ORs (or
// clears) bits of the pixels it covers and clips to the image.
#pragma once

#include <cstdint>

#include "tools/sample/text_renderer.h"
#include "tools/sample/tiff_writer.h"

namespace velmor::sample {

class Canvas {
 public:
  explicit Canvas(PaletteImage& image) : image_(image) {}

  void Or(int x, int y, std::uint8_t bits);
  // Half-open rectangle [x0, x1) x [y0, y1).
  void FillRect(int x0, int y0, int x1, int y1, std::uint8_t bits);
  void ClearRect(int x0, int y0, int x1, int y1, std::uint8_t bits);
  void Line(int x0, int y0, int x1, int y1, int thickness, std::uint8_t bits);
  // The ink of `glyphs` with its top-left corner at (x, y) gets `bits`; the
  // ink grown by `halo` pixels gets `maskBits` (the white knock-out that
  // keeps lettering readable over the map).
  void Glyphs(const GlyphMask& glyphs, int x, int y, std::uint8_t bits, std::uint8_t maskBits,
              int halo);

  int Width() const { return image_.width; }
  int Height() const { return image_.height; }

 private:
  PaletteImage& image_;
};

}  // namespace velmor::sample
