#include "viewer/display/view_renderer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "viewer/display/row_reduction.h"
#include "viewer/display/view_geometry.h"

namespace velmor {
namespace {

constexpr double kMinScale = 1e-3;
constexpr double kMaxScale = 1e6;

// A destination rectangle in window pixels.
struct Rect {
  std::int64_t x = 0, y = 0, w = 0, h = 0;
};

// The source index under the centre of destination pixel d when `src`
// pixels are stretched over `dst` pixels.
inline std::int64_t StretchSource(std::int64_t d, std::int64_t src, std::int64_t dst) {
  return ((2 * d + 1) * src) / (2 * dst);
}

std::int64_t Floor(double v) { return static_cast<std::int64_t>(std::floor(v)); }

void Fill(std::uint32_t* line, std::int64_t from, std::int64_t to, std::uint32_t colour) {
  if (from < to) std::fill(line + from, line + to, colour);
}

// Palette lookup of n consecutive pixels, eight source bytes at a time. Map
// sheets hold long runs of one value: eight equal bytes become one colour.
void LookupRun(const std::uint8_t* src, std::uint32_t* dst, std::size_t n,
               const Argb32Palette& palette) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull;
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, src + i, 8);
    if (word == (word & 0xFF) * kOnes) {
      const std::uint32_t colour = palette[word & 0xFF];
      for (int k = 0; k < 8; ++k) dst[i + k] = colour;
    } else if constexpr (std::endian::native == std::endian::little) {
      for (int k = 0; k < 8; ++k) dst[i + k] = palette[(word >> (8 * k)) & 0xFF];
    } else {
      for (int k = 0; k < 8; ++k) dst[i + k] = palette[src[i + k]];
    }
  }
  for (; i < n; ++i) dst[i] = palette[src[i]];
}

// line[i] = palette[row[columns[i]]] for i < n, two pixels to a store where
// the byte order allows it.
void StretchRow(const std::uint8_t* row, const std::int32_t* columns, std::size_t n,
                const Argb32Palette& palette, std::uint32_t* line) {
  std::size_t i = 0;
  if constexpr (std::endian::native == std::endian::little) {
    for (; i + 2 <= n; i += 2) {
      const std::uint64_t pair =
          palette[row[columns[i]]] | std::uint64_t{palette[row[columns[i + 1]]]} << 32;
      std::memcpy(line + i, &pair, sizeof pair);
    }
  }
  for (; i < n; ++i) line[i] = palette[row[columns[i]]];
}

// Tracks which frame lines an image or band has written, so that the rest
// gets the background once at the end.
class FramePainter {
 public:
  FramePainter(FrameBuffer& frame, std::uint32_t background)
      : frame_(frame), background_(background), covered_(frame.height(), 0) {}

  FrameBuffer& frame() { return frame_; }
  std::uint32_t background() const { return background_; }

  // Marks line y written over [xa, xb) and gives the rest of it the background.
  std::uint32_t* BeginLine(std::int64_t y, std::int64_t xa, std::int64_t xb) {
    std::uint32_t* line = frame_.Line(static_cast<std::int32_t>(y));
    if (!covered_[y]) {
      Fill(line, 0, xa, background_);
      Fill(line, xb, frame_.width(), background_);
      covered_[y] = 1;
    }
    return line;
  }

  void FinishBackground() {
    for (std::int32_t y = 0; y < frame_.height(); ++y) {
      if (!covered_[y]) Fill(frame_.Line(y), 0, frame_.width(), background_);
    }
  }

 private:
  FrameBuffer& frame_;
  std::uint32_t background_;
  std::vector<std::uint8_t> covered_;
};

// Stretches the whole of `src` (stride x height pixels) onto `dst`.
void DrawStretched(const PixelRows& src, const Argb32Palette& palette, const Rect& dst,
                   FramePainter& painter) {
  FrameBuffer& frame = painter.frame();
  if (dst.w <= 0 || dst.h <= 0) return;
  const std::int64_t xa = std::max<std::int64_t>(0, dst.x);
  const std::int64_t xb = std::min<std::int64_t>(frame.width(), dst.x + dst.w);
  const std::int64_t ya = std::max<std::int64_t>(0, dst.y);
  const std::int64_t yb = std::min<std::int64_t>(frame.height(), dst.y + dst.h);
  if (xa >= xb || ya >= yb) return;
  const std::size_t n = static_cast<std::size_t>(xb - xa);
  const bool one_to_one = dst.w == src.stride;
  std::vector<std::int32_t> columns;
  if (!one_to_one) {
    columns.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
      columns[i] = static_cast<std::int32_t>(StretchSource(xa + i - dst.x, src.stride, dst.w));
    }
  }
  std::int64_t previous_row = -1;
  const std::uint32_t* previous_line = nullptr;
  for (std::int64_t y = ya; y < yb; ++y) {
    std::uint32_t* line = painter.BeginLine(y, xa, xb) + xa;
    const std::int64_t r = StretchSource(y - dst.y, src.height, dst.h);
    if (r == previous_row) {
      std::memcpy(line, previous_line, n * sizeof(std::uint32_t));
      continue;
    }
    const std::uint8_t* row = src.Row(static_cast<std::int32_t>(r));
    if (one_to_one) {
      LookupRun(row + (xa - dst.x), line, n, palette);
    } else {
      StretchRow(row, columns.data(), n, palette, line);
    }
    previous_row = r;
    previous_line = line;
  }
}

// Where each window pixel of [xa, xb) takes its colour from in the reduced
// row: index 0 is the band's padding (value 0), index 1 + g the group g of
// the reduced groups, which start at image column `first`.
struct ReducedColumns {
  std::int64_t xa = 0, xb = 0;
  std::int32_t first = 0;  // first image column of the first group reduced
  std::int32_t count = 0;  // groups reduced
  std::vector<std::uint32_t> index;
};

template <int kFactor>
void ReduceRow(const std::uint8_t* row, std::int32_t stride, const ReducedColumns& cols,
               std::uint8_t* out) {
  if constexpr (kFactor == 3) {
    ReduceGroupsOfThree(row, stride, cols.first, cols.count, out);
  } else {
    ReduceGroupsOfTwo(row, stride, cols.first, cols.count, out);
  }
}

// Cache lines of memory wanted soon, requested one at a time between other
// work: requested all at once they would stall the processor.
class Prefetcher {
 public:
  Prefetcher() = default;
  Prefetcher(const std::uint8_t* p, std::int64_t bytes) : base_(p), bytes_(bytes) {}
  void One() {
    if (done_ < bytes_) __builtin_prefetch(base_ + done_);
    done_ += kCacheLine;
  }
  void Rest() {
    for (; done_ < bytes_; done_ += kCacheLine) __builtin_prefetch(base_ + done_);
  }

 private:
  static constexpr std::int64_t kCacheLine = 64;
  const std::uint8_t* base_ = nullptr;
  std::int64_t bytes_ = 0;
  std::int64_t done_ = 0;
};

// Colours of the reduced values the window pixels take, two pixels to a
// store where the byte order allows it; meanwhile the next source row is
// fetched.
void LookupReduced(const std::uint8_t* reduced, const ReducedColumns& cols,
                   const Argb32Palette& palette, std::uint32_t* line, Prefetcher& ahead) {
  const std::uint32_t* index = cols.index.data();
  const std::size_t n = cols.index.size();
  std::size_t i = 0;
  if constexpr (std::endian::native == std::endian::little) {
    for (; i + 16 <= n; i += 16) {
      for (std::size_t k = i; k < i + 16; k += 2) {
        const std::uint64_t pair =
            palette[reduced[index[k]]] | std::uint64_t{palette[reduced[index[k + 1]]]} << 32;
        std::memcpy(line + k, &pair, sizeof pair);
      }
      ahead.One();
    }
  }
  for (; i < n; ++i) line[i] = palette[reduced[index[i]]];
  ahead.Rest();
}

template <int kFactor>
void DrawDecimated(const PixelRows& image, const Argb32Palette& palette, const MapViewParams& view,
                   FramePainter& painter) {
  FrameBuffer& frame = painter.frame();
  const bool whole = view.mode == DisplayMode::kWholeSheet;
  const double scale = view.scale;
  // Image columns taken: the full stride for the whole sheet, else the
  // visible ones.
  std::int64_t first_column = 0;
  std::int64_t column_count = image.stride;
  if (!whole) {
    first_column = std::max<std::int64_t>(0, Floor(view.scroll_x * scale));
    column_count = std::min<std::int64_t>(image.width, Floor(scale * view.client_width + 1));
  }
  const std::int64_t groups = column_count / kFactor;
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
    dst.w = visible + (kFactor == 3 ? 5 : 4);
  }
  ReducedColumns cols;
  cols.xa = std::max<std::int64_t>(0, dst.x);
  cols.xb = std::min<std::int64_t>(frame.width(), dst.x + dst.w);
  if (cols.xa >= cols.xb) return;
  // Group i of the band starts at image column first_column + kFactor * i;
  // groups that start at or past the stride hold only 0, as the padding does.
  const std::int64_t inside_groups =
      std::min(groups, (image.stride - first_column + kFactor - 1) / kFactor);
  std::vector<std::int64_t> group_of(static_cast<std::size_t>(cols.xb - cols.xa), -1);
  std::int64_t lowest = inside_groups, highest = -1;
  for (std::int64_t x = cols.xa; x < cols.xb; ++x) {
    const std::int64_t i = StretchSource(x - dst.x, band_width, dst.w);
    if (i >= inside_groups) continue;
    group_of[x - cols.xa] = i;
    lowest = std::min(lowest, i);
    highest = std::max(highest, i);
  }
  if (highest >= 0) {
    cols.first = static_cast<std::int32_t>(first_column + kFactor * lowest);
    cols.count = static_cast<std::int32_t>(highest - lowest + 1);
  }
  cols.index.resize(group_of.size());
  for (std::size_t k = 0; k < group_of.size(); ++k) {
    cols.index[k] = group_of[k] < 0 ? 0 : static_cast<std::uint32_t>(1 + group_of[k] - lowest);
  }
  std::vector<std::uint8_t> reduced(1 + static_cast<std::size_t>(cols.count), 0);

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
    const std::int64_t out_rows = (rows + kFactor - 1) / kFactor;
    const std::int64_t top = band_top(k);
    const std::int64_t height = last ? std::llround(rows / scale) + 2
                                     : Floor(kBandRows * static_cast<double>(k + 1) / scale) -
                                           Floor(kBandRows * static_cast<double>(k) / scale) +
                                           (whole ? 2 : 1);
    // Lines the next band covers are left to it.
    std::int64_t bottom = top + height;
    if (!last && drawn(k + 1)) bottom = std::min(bottom, band_top(k + 1));
    const std::int64_t ya = std::max<std::int64_t>(0, top);
    const std::int64_t yb = std::min<std::int64_t>(frame.height(), bottom);
    std::int64_t previous_row = -1;
    const std::uint32_t* previous_line = nullptr;
    const auto source_row = [&](std::int64_t y) {
      const std::int64_t j = StretchSource(y - top, out_rows, height);
      return std::min<std::int64_t>(first_row + kFactor * j + kFactor - 1, image.height - 1);
    };
    for (std::int64_t y = ya; y < yb; ++y) {
      std::uint32_t* line = painter.BeginLine(y, cols.xa, cols.xb);
      const std::int64_t r = source_row(y);
      Prefetcher ahead;
      if (y + 1 < yb && source_row(y + 1) != r) {
        ahead = Prefetcher(
            image.Row(static_cast<std::int32_t>(source_row(y + 1))) + cols.first,
            std::min<std::int64_t>(std::int64_t{cols.count} * kFactor, image.stride - cols.first));
      }
      if (r == previous_row) {
        std::memcpy(line + cols.xa, previous_line + cols.xa,
                    static_cast<std::size_t>(cols.xb - cols.xa) * sizeof(std::uint32_t));
        continue;
      }
      ReduceRow<kFactor>(image.Row(static_cast<std::int32_t>(r)), image.stride, cols,
                         reduced.data() + 1);
      LookupReduced(reduced.data(), cols, palette, line + cols.xa, ahead);
      previous_row = r;
      previous_line = line;
    }
  }
}

// Screens go up to a few device pixels per window pixel; anything else
// (not a number, not positive, absurdly large) is taken as 1.
double UsableRatio(double ratio) { return ratio > 0 && ratio <= 16 ? ratio : 1; }

std::int32_t DeviceLength(std::int32_t window, double ratio) {
  return static_cast<std::int32_t>(std::ceil(window * ratio));
}

std::int32_t DevicePosition(std::int32_t window, double ratio) {
  return static_cast<std::int32_t>(std::lround(window * ratio));
}

}  // namespace

void FrameBuffer::Resize(std::int32_t width, std::int32_t height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  pixels_.resize(static_cast<std::size_t>(width_) * height_);
}

MapViewParams InDevicePixels(const MapViewParams& view) {
  const double ratio = UsableRatio(view.device_pixel_ratio);
  MapViewParams device = view;
  device.device_pixel_ratio = 1;
  if (ratio == 1) return device;
  device.scale = view.scale / ratio;
  device.image_offset_x = DevicePosition(view.image_offset_x, ratio);
  device.image_offset_y = DevicePosition(view.image_offset_y, ratio);
  device.scroll_x = DevicePosition(view.scroll_x, ratio);
  device.scroll_y = DevicePosition(view.scroll_y, ratio);
  device.client_width = DeviceLength(view.client_width, ratio);
  device.client_height = DeviceLength(view.client_height, ratio);
  return device;
}

void RenderMapView(const PixelRows& image, const Argb32Palette& palette,
                   const MapViewParams& windowView, FrameBuffer& frame) {
  const MapViewParams view = InDevicePixels(windowView);
  frame.Resize(view.client_width, view.client_height);
  FramePainter painter(frame, view.background);
  const double scale = view.scale;
  const bool usable =
      !image.empty() && scale >= kMinScale && scale <= kMaxScale &&
      (view.mode == DisplayMode::kWholeSheet || view.mode == DisplayMode::kMagnified);
  if (usable) {
    if (view.mode == DisplayMode::kWholeSheet || scale >= 3) {
      DrawDecimated<3>(image, palette, view, painter);
    } else if (scale >= 2) {
      DrawDecimated<2>(image, palette, view, painter);
    } else {
      const Rect dst{std::int64_t{view.image_offset_x} - view.scroll_x,
                     std::int64_t{view.image_offset_y} - view.scroll_y, Floor(image.stride / scale),
                     Floor(image.height / scale)};
      DrawStretched(image, palette, dst, painter);
    }
  }
  painter.FinishBackground();
}

void RenderLegend(const PixelRows& legend, const Argb32Palette& palette,
                  const LegendViewParams& view, FrameBuffer& frame) {
  const double ratio = UsableRatio(view.device_pixel_ratio);
  frame.Resize(DeviceLength(view.client_width, ratio), DeviceLength(view.client_height, ratio));
  FramePainter painter(frame, view.background);
  if (!legend.empty()) {
    const std::int32_t divisor = view.half_size ? 2 : 1;
    const Rect dst{-std::int64_t{DevicePosition(view.scroll_x, ratio)},
                   -std::int64_t{DevicePosition(view.scroll_y, ratio)},
                   DevicePosition(legend.stride / divisor, ratio),
                   DevicePosition(legend.height / divisor, ratio)};
    DrawStretched(legend, palette, dst, painter);
  }
  painter.FinishBackground();
}

}  // namespace velmor
