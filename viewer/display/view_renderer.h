// Turns the 8-bit sheet or legend image into the 32-bit pixels the view
// shows: whole-sheet and magnified views reduced band by band, the direct
// full-resolution view, and the legend at full and half size. Each band or
// image is stretched onto its destination rectangle by nearest-neighbour
// sampling (the source pixel under the centre of each window pixel); later
// bands cover earlier ones where their rectangles overlap.
#pragma once

#include <cstdint>
#include <vector>

#include "viewer/display/image_info.h"
#include "viewer/display/layer_colours.h"

namespace velmor {

enum class DisplayMode : std::int16_t {
  kWaiting = 0,
  kLegend = 11,
  kWholeSheet = 12,
  kMagnified = 13,
};

struct MapViewParams {
  DisplayMode mode = DisplayMode::kWholeSheet;
  double scale = 1;                 // image pixels per window pixel
  std::int32_t image_offset_x = 0;  // window pixels; whole-sheet centring, else 0
  std::int32_t image_offset_y = 0;
  std::int32_t scroll_x = 0;  // scroll position, window pixels
  std::int32_t scroll_y = 0;
  std::int32_t client_width = 0;  // client area, window pixels
  std::int32_t client_height = 0;
  std::uint32_t background = 0xFFFFFFFF;  // where no image is drawn
  // Device pixels per window pixel: the frame holds the client area in
  // device pixels (rounded up) and the image is laid out in them, so that at
  // a scale equal to the ratio one image pixel is one device pixel.
  double device_pixel_ratio = 1;
};

struct LegendViewParams {
  bool half_size = false;
  std::int32_t scroll_x = 0;  // window pixels
  std::int32_t scroll_y = 0;
  std::int32_t client_width = 0;
  std::int32_t client_height = 0;
  std::uint32_t background = 0xFFFFFFFF;
  double device_pixel_ratio = 1;  // device pixels per window pixel, as for the map
};

// Opaque 0xAARRGGBB pixels, top line first, laid out so that
// QImage(data(), width(), height(), bytes_per_line(), QImage::Format_RGB32)
// wraps them without copying.
class FrameBuffer {
 public:
  // Sets the size in pixels; the contents are undefined until rendered.
  void Resize(std::int32_t width, std::int32_t height);

  std::uint32_t* data() { return pixels_.data(); }
  const std::uint32_t* data() const { return pixels_.data(); }
  std::int32_t width() const { return width_; }
  std::int32_t height() const { return height_; }
  std::int32_t bytes_per_line() const { return width_ * 4; }
  std::uint32_t* Line(std::int32_t y) { return pixels_.data() + std::size_t(y) * width_; }
  const std::uint32_t* Line(std::int32_t y) const {
    return pixels_.data() + std::size_t(y) * width_;
  }
  std::uint32_t Pixel(std::int32_t x, std::int32_t y) const { return Line(y)[x]; }

 private:
  std::vector<std::uint32_t> pixels_;
  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
};

// The same view with every position, size and the scale in device pixels
// (ratio 1). A ratio that is not a number in (0, 16] counts as 1.
MapViewParams InDevicePixels(const MapViewParams& view);

// Renders the client area (client_width x client_height) of the map view,
// in device pixels. Whole-sheet mode reduces the full width by three in every band; magnified
// mode reduces by three (scale >= 3) or two (2 <= scale < 3) only the visible
// bands and columns, and below scale 2 stretches the whole image directly.
// An empty image, a waiting or legend mode, or a scale outside 0.001 ... 10^6
// gives the background only.
void RenderMapView(const PixelRows& image, const Argb32Palette& palette, const MapViewParams& view,
                   FrameBuffer& frame);

// Renders the legend 1:1 at the origin, or at half its stride and height,
// in window pixels stretched to device pixels.
void RenderLegend(const PixelRows& legend, const Argb32Palette& palette,
                  const LegendViewParams& view, FrameBuffer& frame);

}  // namespace velmor
