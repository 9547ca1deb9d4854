/*
 * Computes how a sheet is scaled and centred in the client area, and which bands of rows a
 * scrolled view touches.
 */
#include "viewer/display/view_geometry.h"

#include <cmath>

namespace velmor {

WindowFit FitToWindow(std::int32_t stride, std::int32_t height, std::int32_t client_width,
                      std::int32_t client_height) {
  if (stride <= 0 || height <= 0 || client_width <= 0 || client_height <= 0) return {};
  const double sx = static_cast<double>(stride) / client_width;
  const double sy = static_cast<double>(height) / client_height;
  WindowFit fit;
  // The larger ratio wins so both sides fit: 1000 x 500 in 500 x 500 gives scale 2 and offset_y
  // (500 - 250) / 2 = 125.
  if (sy < sx) {
    fit.scale = sx;
    fit.offset_y = static_cast<std::int32_t>(std::floor((client_height - height / sx) / 2));
  } else {
    fit.scale = sy;
    fit.offset_x = static_cast<std::int32_t>(std::floor((client_width - stride / sy) / 2));
  }
  return fit;
}

bool BandVisible(std::int32_t band, std::int32_t scroll_y, std::int32_t client_top,
                 std::int32_t client_bottom, double scale) {
  const std::int64_t first_row = std::int64_t{kBandRows} * band;
  const double bottom = (static_cast<double>(client_bottom) + scroll_y) * scale;
  const double top = (static_cast<double>(client_top) + scroll_y) * scale;
  // Both ends are inclusive, so a band that merely touches an edge counts.
  return first_row <= std::trunc(bottom) && first_row + kBandRows >= std::trunc(top);
}

}  // namespace velmor
