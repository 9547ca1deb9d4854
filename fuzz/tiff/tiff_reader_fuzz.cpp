// Any bytes as a map sheet or as a legend: header, decoding and a frame of
// the result must never fault.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>

#include "viewer/display/image_buffer.h"
#include "viewer/display/image_decoder.h"
#include "viewer/display/layer_colours.h"
#include "viewer/display/tiff_header.h"
#include "viewer/display/view_geometry.h"
#include "viewer/display/view_renderer.h"

namespace {

// Keeps each input fast and small: larger claimed images only exercise the
// header, so no header can make the target allocate or clear gigabytes.
constexpr std::size_t kMaxFuzzPixels = 1 << 18;
constexpr std::int32_t kMaxFuzzSide = 2048;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmor;
  static ImageBuffer buffer;
  static FrameBuffer frame;
  const std::span<const std::uint8_t> file(data, size);

  ImageInfo info;
  if (ReadMapHeader(file, info) != 0) return 0;
  if (info.width > kMaxFuzzSide || info.height > kMaxFuzzSide) return 0;
  const std::size_t pixels = static_cast<std::size_t>(info.stride) * info.height;
  // An empty image clears the whole 21 MB block, which only slows the search.
  if (pixels == 0 || pixels > kMaxFuzzPixels) return 0;
  // The last byte picks what the image goes through, so that an input costs
  // one decode and one frame: the map fitted to a window, the map
  // magnified, or the legend.
  const int path = size > 0 ? data[size - 1] % 3 : 0;
  Argb32Palette palette{};
  if (path == 2) {
    std::int16_t loaded = 0;
    LegendImage legend;
    DecodeLegendImage(file, info, loaded, legend);
    RenderLegend(legend.Rows(), palette, LegendViewParams{true, 3, 2, 40, 30, 0}, frame);
    return 0;
  }
  if (buffer.EnsureImageMemory(info.stride, info.height) != 0) return 0;
  std::atomic<bool> abort{false};
  DecodeMapImage(file, info, buffer, {"a", "b"}, {}, abort);
  const PixelRows rows = buffer.Rows(info);
  MapViewParams view;
  view.client_width = 97;
  view.client_height = 61;
  if (path == 0) {
    const WindowFit fit = FitToWindow(info.stride, info.height, 97, 61);
    view.scale = fit.scale;
    view.image_offset_x = fit.offset_x;
    view.image_offset_y = fit.offset_y;
  } else {
    view.mode = DisplayMode::kMagnified;
    view.scale = 1 + data[0] % 5 * 0.6;
    view.scroll_x = static_cast<std::int32_t>(size % 37);
    view.scroll_y = static_cast<std::int32_t>(size % 53);
  }
  RenderMapView(rows, palette, view, frame);
  return 0;
}
