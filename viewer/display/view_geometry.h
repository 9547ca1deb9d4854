// Geometry of the map view: the fit of a sheet to the window and the bands
// of 60 image rows that reduced views are built from. Window coordinates are
// pixels of the view's client area; scales are image pixels per window pixel.
#pragma once

#include <cstdint>

namespace velmor {

inline constexpr std::int32_t kBandRows = 60;

struct WindowFit {
  double scale = 1;           // image pixels per window pixel
  std::int32_t offset_x = 0;  // window pixels from the left edge to the image
  std::int32_t offset_y = 0;  // window pixels from the top edge to the image
};

// The scale that shows the whole sheet (stride x height pixels) in the client
// area, with the image centred along the other direction. An empty image or
// client area gives scale 1 without offsets.
WindowFit FitToWindow(std::int32_t stride, std::int32_t height, std::int32_t client_width,
                      std::int32_t client_height);

// True when band `band` (image rows 60 * band ... 60 * band + 59) meets the
// client rows client_top ... client_bottom at vertical scroll position
// scroll_y (window pixels).
bool BandVisible(std::int32_t band, std::int32_t scroll_y, std::int32_t client_top,
                 std::int32_t client_bottom, double scale);

}  // namespace velmor
