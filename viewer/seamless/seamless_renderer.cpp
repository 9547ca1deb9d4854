#include "viewer/seamless/seamless_renderer.h"

#include <algorithm>
#include <cmath>

namespace velmor {
namespace {

// Pixels between exactly computed points of a row; the maps are linear
// along a row in the Tokyo datum and within a hundredth of a pixel of it
// in the world datum, where the shift varies by hundredths of a second
// across a sheet.
constexpr int kSpan = 128;

struct RowPoint {
  double s, t, x, y;  // frame fraction and image point
};

// Narrows [lo, hi] (pixels from a span's start) to where start + i * step
// lies within [min, max].
void Within(double start, double step, double min, double max, double& lo, double& hi) {
  if (step == 0) {
    if (start < min || start > max) hi = lo - 1;
    return;
  }
  double a = (min - start) / step, b = (max - start) / step;
  if (a > b) std::swap(a, b);
  lo = std::max(lo, a);
  hi = std::min(hi, b);
}

RowPoint At(const SurfaceView& view, const PlacedSheet& sheet, double wx, double wy) {
  const SheetFraction f = GeoToFraction(sheet, WindowToGeo(view, {.x = wx, .y = wy}), view.datum);
  const ImagePoint p = SheetFractionToImage(sheet.state.frame, f);
  return {f.s, f.t, p.x, p.y};
}

// The pixels a layer is sampled from: the image, or a reduced copy when a
// window pixel covers two or more image pixels, so that fewer bytes are read
// and thin features survive as in the sheet view.
struct Source {
  const std::uint8_t* pixels = nullptr;
  std::int32_t width = 0, height = 0;
  double factor = 1.0;
};

Source SourceOf(const DecodedSheet& image, double scale) {
  const ReducedSheet* reduced = nullptr;
  if (scale >= 3.0) {
    reduced = &image.byThree;
  } else if (scale >= 2.0) {
    reduced = &image.byTwo;
  }
  if (reduced != nullptr && !reduced->pixels.empty()) {
    return {reduced->pixels.data(), reduced->width, reduced->height,
            static_cast<double>(reduced->factor)};
  }
  return {image.pixels.data(), image.width, image.height, 1.0};
}

// Draws the layer's rows [rowFrom, rowTo) of the window.
void RenderLayer(const SurfaceView& view, const SheetLayer& layer, const Argb32Palette& palette,
                 const SeamlessColours& colours, int rowFrom, int rowTo, FrameBuffer& frame) {
  const PlacedSheet& sheet = *layer.sheet;
  if (!sheet.state.frame.hasInverse || sheet.state.frame.lonSpan <= 0 ||
      sheet.state.frame.latSpan <= 0) {
    return;
  }
  const GeoRect bounds = FrameBounds(sheet, view.datum);
  const WindowPointF nw = GeoToWindow(view, {.longitude = bounds.west, .latitude = bounds.north});
  const WindowPointF se = GeoToWindow(view, {.longitude = bounds.east, .latitude = bounds.south});
  const int x0 = std::max(0, static_cast<int>(std::floor(nw.x)) - 1);
  const int y0 = std::max(rowFrom, static_cast<int>(std::floor(nw.y)) - 1);
  const int x1 = std::min(view.width, static_cast<int>(std::ceil(se.x)) + 1);
  const int y1 = std::min(rowTo, static_cast<int>(std::ceil(se.y)) + 1);
  const DecodedSheet* image = layer.image;
  Source source;
  if (image != nullptr) {
    source =
        SourceOf(*image, view.lonSecondsPerPixel / SecondsPerImagePixel(sheet.state.frame).lon);
  }
  const double width = source.width, height = source.height;
  for (int y = y0; y < y1; ++y) {
    std::uint32_t* out = frame.Line(y);
    const double wy = y + 0.5;
    RowPoint a = At(view, sheet, x0 + 0.5, wy);
    for (int xa = x0; xa < x1; xa += kSpan) {
      const int xb = std::min(x1, xa + kSpan);
      const RowPoint b = At(view, sheet, xb + 0.5, wy);
      const double n = xb - xa;
      const double ds = (b.s - a.s) / n, dt = (b.t - a.t) / n;
      // Image points in the source's pixels.
      const double ax = a.x / source.factor, ay = a.y / source.factor;
      const double dx = (b.x - a.x) / source.factor / n, dy = (b.y - a.y) / source.factor / n;
      // The pixels of the span inside the frame, then those on the image:
      // each bound is linear along the span.
      double lo = 0, hi = n;
      Within(a.s, ds, 0.0, 1.0, lo, hi);
      Within(a.t, dt, 0.0, 1.0, lo, hi);
      const int frameLo = xa + static_cast<int>(std::ceil(lo - 1e-9));
      const int frameHi = xa + static_cast<int>(std::floor(hi + 1e-9)) + 1;
      double imageLo = lo, imageHi = hi;
      if (image != nullptr) {
        Within(ax, dx, 0.0, width - 1e-6, imageLo, imageHi);
        Within(ay, dy, 0.0, height - 1e-6, imageLo, imageHi);
      }
      const int fromX = std::max(frameLo, xa + static_cast<int>(std::ceil(imageLo - 1e-9)));
      const int toX =
          std::min({frameHi, xb, xa + static_cast<int>(std::floor(imageHi + 1e-9)) + 1});
      const int frameFrom = std::max(frameLo, xa), frameTo = std::min(frameHi, xb);
      if (image == nullptr || fromX >= toX) {
        std::fill(out + std::max(frameFrom, 0), out + std::max(frameTo, frameFrom),
                  colours.emptyFrame);
      } else {
        std::fill(out + frameFrom, out + std::max(frameFrom, fromX), colours.emptyFrame);
        std::fill(out + std::min(toX, frameTo), out + std::max(frameTo, toX), colours.emptyFrame);
      }
      if (image != nullptr && fromX < toX) {
        // 32.32 fixed point along the span.
        constexpr double kOne = 4294967296.0;
        std::int64_t fx = static_cast<std::int64_t>((ax + dx * (fromX - xa)) * kOne);
        std::int64_t fy = static_cast<std::int64_t>((ay + dy * (fromX - xa)) * kOne);
        const auto stepX = static_cast<std::int64_t>(dx * kOne);
        const auto stepY = static_cast<std::int64_t>(dy * kOne);
        const std::uint8_t* pixels = source.pixels;
        const auto rowBytes = static_cast<std::int64_t>(source.width);
        if (stepY == 0) {
          // Along an image row: no multiply per pixel.
          const std::uint8_t* row = pixels + (fy >> 32) * rowBytes;
          for (int x = fromX; x < toX; ++x, fx += stepX) out[x] = palette[row[fx >> 32]];
        } else {
          for (int x = fromX; x < toX; ++x, fx += stepX, fy += stepY) {
            out[x] = palette[pixels[(fy >> 32) * rowBytes + (fx >> 32)]];
          }
        }
      }
      a = b;
    }
  }
}

// Rows per band: a few bands per thread, so that threads that finish early
// take another.
int BandRows(int height, int threads) {
  const int bands = std::max(1, threads * 4);
  return std::max(16, (height + bands - 1) / bands);
}

}  // namespace

void RenderSeamless(const SurfaceView& view, std::span<const SheetLayer> layers,
                    const Argb32Palette& palette, const SeamlessColours& colours,
                    FrameBuffer& frame, BandWorkers* workers) {
  frame.Resize(view.width, view.height);
  if (view.width <= 0 || view.height <= 0) return;
  const int rows = BandRows(view.height, workers != nullptr ? workers->parallelism() : 1);
  const auto band = [&](int k) {
    const int from = k * rows, to = std::min(view.height, from + rows);
    std::fill(frame.Line(from), frame.Line(from) + static_cast<std::size_t>(to - from) * view.width,
              colours.outside);
    for (const SheetLayer& layer : layers) {
      if (layer.sheet != nullptr) RenderLayer(view, layer, palette, colours, from, to, frame);
    }
  };
  const int bands = (view.height + rows - 1) / rows;
  if (workers != nullptr) {
    workers->Run(bands, band);
  } else {
    for (int k = 0; k < bands; ++k) band(k);
  }
}

std::vector<WindowPointF> FrameOutline(const SurfaceView& view, const PlacedSheet& sheet,
                                       int perEdge) {
  const SheetFraction corners[] = {
      {.s = 0, .t = 1}, {.s = 0, .t = 0}, {.s = 1, .t = 0}, {.s = 1, .t = 1}};
  std::vector<WindowPointF> points;
  const int steps = std::max(1, perEdge);
  for (int edge = 0; edge < 4; ++edge) {
    const SheetFraction from = corners[edge], to = corners[(edge + 1) % 4];
    for (int i = 0; i < steps; ++i) {
      const double k = static_cast<double>(i) / steps;
      const SheetFraction f{.s = from.s + (to.s - from.s) * k, .t = from.t + (to.t - from.t) * k};
      points.push_back(GeoToWindow(view, FractionToGeo(sheet, f, view.datum)));
    }
  }
  return points;
}

}  // namespace velmor
