// A colour of the settings files (colour tables, selcol.dat): 0 ... 255 each.
#pragma once

#include <cstdint>

namespace velmor {

struct Rgb {
  std::int16_t red = 0, green = 0, blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

}  // namespace velmor
