#include "reference_renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "viewer/display/view_geometry.h"

namespace velmor::testing {
namespace {

struct Rect {
  std::int64_t x = 0, y = 0, w = 0, h = 0;
};

// The source index under the centre of destination pixel d when `src`
// pixels are stretched over `dst` pixels.
std::int64_t StretchSource(std::int64_t d, std::int64_t src, std::int64_t dst) {
  return ((2 * d + 1) * src) / (2 * dst);
}

std::int64_t Floor(double v) { return static_cast<std::int64_t>(std::floor(v)); }

// The reduction rules word for word.
int KeepThree(int a, int b, int c) {
  if (a >= 128) return a;
  if (b >= 128) return b;
  if (c >= 128) return c;
  if (a < 2) return b > 1 ? b : (c > 1 ? c : a);
  return a;
}
int KeepTwo(int a, int b) {
  if (a >= 128) return a;
  if (b >= 128 || (a < 2 && b > 1)) return b;
  return a;
}

// Lines are given the background outside the first rectangle drawn on them;
// lines no rectangle touches are all background.
class Painter {
 public:
  Painter(FrameBuffer& frame, std::uint32_t background)
      : frame_(frame), background_(background), covered_(frame.height(), false) {}

  void Put(std::int64_t x, std::int64_t y, std::uint32_t colour) {
    frame_.Line(static_cast<std::int32_t>(y))[x] = colour;
  }
  void Begin(std::int64_t y, std::int64_t xa, std::int64_t xb) {
    if (covered_[y]) return;
    covered_[y] = true;
    for (std::int64_t x = 0; x < frame_.width(); ++x) {
      if (x < xa || x >= xb) Put(x, y, background_);
    }
  }
  void Finish() {
    for (std::int32_t y = 0; y < frame_.height(); ++y) {
      if (!covered_[y]) Begin(y, 0, 0);
    }
  }
  FrameBuffer& frame() { return frame_; }

 private:
  FrameBuffer& frame_;
  std::uint32_t background_;
  std::vector<bool> covered_;
};

void DrawStretched(const PixelRows& src, const Argb32Palette& palette, const Rect& dst,
                   Painter& painter) {
  if (dst.w <= 0 || dst.h <= 0) return;
  const std::int64_t xa = std::max<std::int64_t>(0, dst.x);
  const std::int64_t xb = std::min<std::int64_t>(painter.frame().width(), dst.x + dst.w);
  const std::int64_t ya = std::max<std::int64_t>(0, dst.y);
  const std::int64_t yb = std::min<std::int64_t>(painter.frame().height(), dst.y + dst.h);
  if (xa >= xb || ya >= yb) return;
  for (std::int64_t y = ya; y < yb; ++y) {
    painter.Begin(y, xa, xb);
    const std::int64_t r = StretchSource(y - dst.y, src.height, dst.h);
    for (std::int64_t x = xa; x < xb; ++x) {
      const std::int64_t c = StretchSource(x - dst.x, src.stride, dst.w);
      painter.Put(x, y, palette[src.Row(static_cast<std::int32_t>(r))[c]]);
    }
  }
}

void DrawDecimated(int factor, const PixelRows& image, const Argb32Palette& palette,
                   const MapViewParams& view, Painter& painter) {
  const FrameBuffer& frame = painter.frame();
  const bool whole = view.mode == DisplayMode::kWholeSheet;
  const double scale = view.scale;
  std::int64_t first_column = 0;
  std::int64_t column_count = image.stride;
  if (!whole) {
    first_column = std::max<std::int64_t>(0, Floor(view.scroll_x * scale));
    column_count = std::min<std::int64_t>(image.width, Floor(scale * view.client_width + 1));
  }
  const std::int64_t groups = column_count / factor;
  const std::int64_t band_width = (groups + 3) / 4 * 4;
  if (band_width <= 0) return;

  Rect dst;
  if (whole) {
    dst.x = std::int64_t{view.image_offset_x} - view.scroll_x;
    dst.w = Floor(image.stride / scale) + 2;
  } else {
    dst.x = -1;
    const std::int64_t visible = column_count == image.width ? Floor(image.width / scale)
                                                             : std::int64_t{view.client_width} + 1;
    dst.w = visible + (factor == 3 ? 5 : 4);
  }
  const std::int64_t xa = std::max<std::int64_t>(0, dst.x);
  const std::int64_t xb = std::min<std::int64_t>(frame.width(), dst.x + dst.w);
  if (xa >= xb) return;

  const std::int64_t offset_y = whole ? view.image_offset_y : 0;
  const std::int64_t bands = (std::int64_t{image.height} + kBandRows - 1) / kBandRows;
  const auto drawn = [&](std::int64_t k) {
    return whole ||
           BandVisible(static_cast<std::int32_t>(k), view.scroll_y, 0, view.client_height, scale);
  };
  const auto band_top = [&](std::int64_t k) {
    return Floor(kBandRows * static_cast<double>(k) / scale) + offset_y - view.scroll_y;
  };
  for (std::int64_t k = 0; k < bands; ++k) {
    if (!drawn(k)) continue;
    const std::int64_t first_row = k * kBandRows;
    const std::int64_t rows = std::min<std::int64_t>(kBandRows, image.height - first_row);
    const bool last = k + 1 == bands;
    const std::int64_t out_rows = (rows + factor - 1) / factor;
    const std::int64_t top = band_top(k);
    const std::int64_t height = last ? std::llround(rows / scale) + 2
                                     : Floor(kBandRows * static_cast<double>(k + 1) / scale) -
                                           Floor(kBandRows * static_cast<double>(k) / scale) +
                                           (whole ? 2 : 1);
    std::int64_t bottom = top + height;
    if (!last && drawn(k + 1)) bottom = std::min(bottom, band_top(k + 1));
    const std::int64_t ya = std::max<std::int64_t>(0, top);
    const std::int64_t yb = std::min<std::int64_t>(frame.height(), bottom);
    for (std::int64_t y = ya; y < yb; ++y) {
      painter.Begin(y, xa, xb);
      const std::int64_t j = StretchSource(y - top, out_rows, height);
      const std::int64_t r =
          std::min<std::int64_t>(first_row + factor * j + factor - 1, image.height - 1);
      const std::uint8_t* row = image.Row(static_cast<std::int32_t>(r));
      for (std::int64_t x = xa; x < xb; ++x) {
        const std::int64_t i = StretchSource(x - dst.x, band_width, dst.w);
        // Band padding and pixels past the row's end are 0.
        int group[3] = {0, 0, 0};
        if (i < groups) {
          const std::int64_t column = first_column + factor * i;
          for (int n = 0; n < factor; ++n) {
            if (column + n < image.stride) group[n] = row[column + n];
          }
        }
        const int kept =
            factor == 3 ? KeepThree(group[0], group[1], group[2]) : KeepTwo(group[0], group[1]);
        painter.Put(x, y, palette[kept]);
      }
    }
  }
}

}  // namespace

void ReferenceRenderMapView(const PixelRows& image, const Argb32Palette& palette,
                            const MapViewParams& view, FrameBuffer& frame) {
  frame.Resize(view.client_width, view.client_height);
  Painter painter(frame, view.background);
  const double scale = view.scale;
  const bool usable =
      !image.empty() && scale >= 1e-3 && scale <= 1e6 &&
      (view.mode == DisplayMode::kWholeSheet || view.mode == DisplayMode::kMagnified);
  if (usable) {
    if (view.mode == DisplayMode::kWholeSheet || scale >= 3) {
      DrawDecimated(3, image, palette, view, painter);
    } else if (scale >= 2) {
      DrawDecimated(2, image, palette, view, painter);
    } else {
      const Rect dst{std::int64_t{view.image_offset_x} - view.scroll_x,
                     std::int64_t{view.image_offset_y} - view.scroll_y, Floor(image.stride / scale),
                     Floor(image.height / scale)};
      DrawStretched(image, palette, dst, painter);
    }
  }
  painter.Finish();
}

void ReferenceRenderLegend(const PixelRows& legend, const Argb32Palette& palette,
                           const LegendViewParams& view, FrameBuffer& frame) {
  frame.Resize(view.client_width, view.client_height);
  Painter painter(frame, view.background);
  if (!legend.empty()) {
    const std::int64_t divisor = view.half_size ? 2 : 1;
    const Rect dst{-std::int64_t{view.scroll_x}, -std::int64_t{view.scroll_y},
                   legend.stride / divisor, legend.height / divisor};
    DrawStretched(legend, palette, dst, painter);
  }
  painter.Finish();
}

}  // namespace velmor::testing
