// A small 5 x 7 pixel font of digits, capital letters and a few signs, for
// the digit glyphs of the bitmap output resources. '~' draws a degree sign.
#pragma once

#include <array>
#include <cstdint>

namespace velmor::sample {

inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 7;

// Row bits of one character, bit 4 the leftmost column; blank for characters
// the font lacks (lower-case letters map to capitals).
std::array<std::uint8_t, kGlyphHeight> GlyphRows(char c);

}  // namespace velmor::sample
