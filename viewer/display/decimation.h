// The rules that choose one pixel value out of two or three neighbours when a
// view is reduced, so that thin map features survive: values of 128 and
// above carry the annotation layer and win first; values 0 and 1 (background
// and the lowest layer) give way to any other layer.
#pragma once

#include <cstdint>

namespace velmor {

// Of neighbours a, b (left to right): a if a >= 128; else b if b >= 128 or
// (a < 2 and b > 1); else a.
constexpr std::uint8_t KeepOfTwo(std::uint8_t a, std::uint8_t b) {
  const bool take_b = a < 128 && (b >= 128 || (a < 2 && b > 1));
  return take_b ? b : a;
}

// Of neighbours a, b, c: the first of them that is >= 128; else, when a < 2,
// b if b > 1, else c if c > 1, else a; otherwise a. This equals applying the
// two-pixel rule twice.
constexpr std::uint8_t KeepOfThree(std::uint8_t a, std::uint8_t b, std::uint8_t c) {
  return KeepOfTwo(KeepOfTwo(a, b), c);
}

}  // namespace velmor
