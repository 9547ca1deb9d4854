#include "viewer/georef/north_up_resample.h"

#include <algorithm>
#include <cmath>

namespace velmor {
namespace {

struct Knot {
  int column = 0;
  ImagePoint at;  // exact source position of the column's centre
};

// The knots strictly between `a` and `b` (both exact), in order: the middle
// is computed and kept only where the line from `a` to `b` strays from it
// by more than `tolerance`, then each half is refined the same way.
bool AddKnots(const GridToImage& toImage, double y, const Knot& a, const Knot& b, double tolerance,
              std::vector<Knot>& knots) {
  if (b.column - a.column < 2) return true;
  const int m = a.column + (b.column - a.column) / 2;
  const std::optional<ImagePoint> exact = toImage({m + 0.5, y});
  if (!exact) return false;
  const double f = static_cast<double>(m - a.column) / (b.column - a.column);
  if (std::abs(a.at.x + f * (b.at.x - a.at.x) - exact->x) <= tolerance &&
      std::abs(a.at.y + f * (b.at.y - a.at.y) - exact->y) <= tolerance) {
    return true;
  }
  const Knot middle{m, *exact};
  if (!AddKnots(toImage, y, a, middle, tolerance, knots)) return false;
  knots.push_back(middle);
  return AddKnots(toImage, y, middle, b, tolerance, knots);
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ResampleNearest(const PixelRows& image,
                                                         const PixelWindow& window, int width,
                                                         int height, const GridToImage& toImage,
                                                         double tolerance) {
  if (width <= 0 || height <= 0) return std::vector<std::uint8_t>();
  std::vector<std::uint8_t> grid(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                                 0);
  // A point on a pixel's edge belongs to the pixel after it, rounding noise
  // aside.
  constexpr double kEdge = 1e-10;
  constexpr std::int64_t kAhead = 256;  // columns
  const double left = window.left, top = window.top;
  const std::uint64_t spanX = static_cast<std::uint64_t>(window.width) << 32;
  const std::uint64_t spanY = static_cast<std::uint64_t>(window.height) << 32;
  // Row r of the window starts at firstRow - r * stride (the image is kept
  // bottom row first).
  const std::uint8_t* const firstRow = image.Row(window.top) + window.left;
  const std::ptrdiff_t stride = image.stride;
  std::vector<Knot> knots;
  for (int row = 0; row < height; ++row) {
    const double y = row + 0.5;
    const std::optional<ImagePoint> first = toImage({0.5, y});
    const std::optional<ImagePoint> last = toImage({width - 0.5, y});
    if (!first || !last) return std::nullopt;
    knots.assign(1, Knot{0, *first});
    const Knot end{width - 1, *last};
    if (!AddKnots(toImage, y, knots.front(), end, tolerance, knots)) return std::nullopt;
    knots.push_back(end);
    std::uint8_t* out =
        grid.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(width);
    // Positions in 32.32 fixed point from the window's top left corner: one
    // unsigned compare per axis tells whether a point lies inside. Points
    // beyond 2^28 pixels are cut to that; they lie far outside any window,
    // and the steps between two cut points cannot overflow.
    const auto fixed = [](double v) {
      v = !(v > -0x1p28) ? -0x1p28 : !(v < 0x1p28) ? 0x1p28 : v;
      return static_cast<std::int64_t>(std::floor(v * 0x1p32));
    };
    const auto run = [&](int column, int count, const ImagePoint& from, const ImagePoint& to) {
      std::int64_t x = fixed(from.x + kEdge - left), v = fixed(from.y + kEdge - top);
      const std::int64_t stepX = (fixed(to.x + kEdge - left) - x) / std::max(count, 1);
      const std::int64_t stepY = (fixed(to.y + kEdge - top) - v) / std::max(count, 1);
      for (int i = 0; i < count; ++i, x += stepX, v += stepY) {
        // The rows of the image climb in steps along a grid row, which the
        // processor cannot foresee: the pixel some way ahead is asked for.
        if ((i & 31) == 0) {
          const std::int64_t aheadX = x + kAhead * stepX, aheadY = v + kAhead * stepY;
          if (static_cast<std::uint64_t>(aheadX) < spanX &&
              static_cast<std::uint64_t>(aheadY) < spanY) {
            __builtin_prefetch(firstRow - (aheadY >> 32) * stride + (aheadX >> 32));
          }
        }
        if (static_cast<std::uint64_t>(x) < spanX && static_cast<std::uint64_t>(v) < spanY) {
          out[column + i] = firstRow[-(v >> 32) * stride + (x >> 32)];
        }
      }
    };
    // Each segment its columns up to the next knot; the last column its own.
    for (std::size_t k = 0; k + 1 < knots.size(); ++k) {
      run(knots[k].column, knots[k + 1].column - knots[k].column, knots[k].at, knots[k + 1].at);
    }
    run(end.column, 1, end.at, end.at);
  }
  return grid;
}

}  // namespace velmor
