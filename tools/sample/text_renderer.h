// Japanese map lettering: texts set in the IPA fonts and cut to one-bit
// glyph masks (no antialiasing), so that every run draws the same pixels.
// Needs a QGuiApplication (the offscreen platform serves) while it is used.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace velmor::sample {

enum class Typeface { kGothic, kMincho };

// Ink of a set text: 1 where a glyph covers the pixel.
struct GlyphMask {
  int width = 0, height = 0;  // pixels
  std::vector<std::uint8_t> ink;
  bool At(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height &&
           ink[static_cast<std::size_t>(y) * width + x] != 0;
  }
};

struct TextStyle {
  int pixelSize = 12;  // em height in pixels
  Typeface face = Typeface::kGothic;
  int spacing = 0;        // extra pixels between characters
  bool vertical = false;  // characters stacked top to bottom
};

class TextRenderer {
 public:
  // Loads the Japanese fonts; throws std::runtime_error when no Japanese
  // font is installed.
  TextRenderer();

  // The UTF-8 text in a box of its line height (horizontal) or of one em per
  // character (vertical); a box of width 0 for an empty text.
  GlyphMask Render(const std::string& utf8, const TextStyle& style) const;

  // True when a Mincho face is installed; Gothic stands in for it otherwise.
  bool HasMincho() const { return mincho_ != gothic_; }

 private:
  std::string gothic_, mincho_;  // font family names
  mutable std::mutex mutex_;     // font rasterising is shared by the image workers
};

}  // namespace velmor::sample
