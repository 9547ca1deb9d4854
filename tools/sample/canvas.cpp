/*
 * Draws rectangles, lines and glyph masks by setting bits in a caller-owned palette image, which
 * must outlive the canvas. Lines and glyph halos are built from FillRect, so its clipping and its
 * OR apply to them as well. Since drawing adds bits, layers may overlap without erasing each
 * other; ClearRect is the way to take bits out.
 */
#include "tools/sample/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace velmor::sample {

void Canvas::Or(int x, int y, std::uint8_t bits) {
  if (bits == 0 || x < 0 || y < 0 || x >= image_.width || y >= image_.height) return;
  image_.pixels[static_cast<std::size_t>(y) * image_.width + x] |= bits;
}

void Canvas::FillRect(int x0, int y0, int x1, int y1, std::uint8_t bits) {
  if (bits == 0) return;
  // Limiting the loop bounds to the image clips the rectangle; one that is outside or inverted
  // runs no iterations.
  for (int y = std::max(0, y0); y < std::min(image_.height, y1); ++y) {
    std::uint8_t* row = image_.pixels.data() + static_cast<std::size_t>(y) * image_.width;
    for (int x = std::max(0, x0); x < std::min(image_.width, x1); ++x) row[x] |= bits;
  }
}

void Canvas::ClearRect(int x0, int y0, int x1, int y1, std::uint8_t bits) {
  const auto keep = static_cast<std::uint8_t>(~bits);
  for (int y = std::max(0, y0); y < std::min(image_.height, y1); ++y) {
    std::uint8_t* row = image_.pixels.data() + static_cast<std::size_t>(y) * image_.width;
    for (int x = std::max(0, x0); x < std::min(image_.width, x1); ++x) row[x] &= keep;
  }
}

void Canvas::Line(int x0, int y0, int x1, int y1, int thickness, std::uint8_t bits) {
  // One step per pixel of the longer axis leaves no gaps, and equal end points still give one
  // stamp.
  const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
  // Thickness 3 covers offsets -1 to 1; thickness 4 covers -1 to 2, the extra pixel going right
  // and down.
  const int lo = -(thickness - 1) / 2;
  for (int i = 0; i <= steps; ++i) {
    const double t = steps == 0 ? 0.0 : static_cast<double>(i) / steps;
    const int x = static_cast<int>(std::lround(x0 + (x1 - x0) * t));
    const int y = static_cast<int>(std::lround(y0 + (y1 - y0) * t));
    FillRect(x + lo, y + lo, x + lo + thickness, y + lo + thickness, bits);
  }
}

void Canvas::Glyphs(const GlyphMask& glyphs, int x, int y, std::uint8_t bits, std::uint8_t maskBits,
                    int halo) {
  for (int gy = 0; gy < glyphs.height; ++gy) {
    for (int gx = 0; gx < glyphs.width; ++gx) {
      if (!glyphs.At(gx, gy)) continue;
      if (maskBits != 0) {
        FillRect(x + gx - halo, y + gy - halo, x + gx + halo + 1, y + gy + halo + 1, maskBits);
      }
      Or(x + gx, y + gy, bits);
    }
  }
}

}  // namespace velmor::sample
