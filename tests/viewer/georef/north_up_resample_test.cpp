// The nearest-neighbour resampling onto the north-up grid against the exact
// map evaluated at every pixel: straight maps, a window cut out of the
// image, a curved map that needs knots along each row, and a failing map.
#include "viewer/georef/north_up_resample.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmor {
namespace {

// A test picture kept bottom row first with a stride wider than a row, as
// the decoder keeps sheets.
struct Picture {
  static constexpr int kWidth = 61, kHeight = 47, kStride = 64;
  std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(kStride * kHeight, 0xEE);

  Picture() {
    for (int r = 0; r < kHeight; ++r) {
      for (int c = 0; c < kWidth; ++c) bytes[(kHeight - 1 - r) * kStride + c] = Value(c, r);
    }
  }
  static std::uint8_t Value(int column, int row) { return 1 + (column * 7 + row * 13) % 250; }
  PixelRows Rows() const { return {bytes.data(), kWidth, kStride, kHeight}; }
};

struct Case {
  const char* name;
  PixelWindow window;
  int width, height;
  GridToImage map;
};

// The pixel that the exact map gives for each grid pixel's centre, 0 outside
// the window; -1 where the centre lies within `tolerance` of a pixel edge
// (either answer is right there).
std::vector<int> Expected(const Case& c, double tolerance) {
  std::vector<int> expected;
  for (int row = 0; row < c.height; ++row) {
    for (int column = 0; column < c.width; ++column) {
      const ImagePoint p = *c.map({column + 0.5, row + 0.5});
      const auto nearEdge = [&](double v) {
        return std::abs(v - std::round(v)) < tolerance + 1e-9;
      };
      if (nearEdge(p.x) || nearEdge(p.y)) {
        expected.push_back(-1);
        continue;
      }
      const double x = std::floor(p.x), y = std::floor(p.y);
      const bool inside = x >= c.window.left && x < c.window.left + c.window.width &&
                          y >= c.window.top && y < c.window.top + c.window.height;
      expected.push_back(inside ? Picture::Value(static_cast<int>(x), static_cast<int>(y)) : 0);
    }
  }
  return expected;
}

TEST(NorthUpResample, EveryPixelIsTheOneTheExactMapNames) {
  const Picture picture;
  const PixelWindow whole{0, 0, Picture::kWidth, Picture::kHeight};
  const Case cases[] = {
      {"identity", whole, Picture::kWidth, Picture::kHeight,
       [](ImagePoint p) { return std::optional(p); }},
      {"shifted past the edges", whole, 70, 50,
       [](ImagePoint p) {
         return std::optional(ImagePoint{p.x - 4.2, p.y + 2.7});
       }},
      {"a window, half scale, turned",
       {10, 5, 30, 20},
       90,
       60,
       [](ImagePoint p) {
         return std::optional(ImagePoint{8 + 0.5 * p.x + 0.05 * p.y, 3 + 0.5 * p.y - 0.04 * p.x});
       }},
      {"curved", whole, 200, 40,
       [](ImagePoint p) {
         return std::optional(ImagePoint{0.3 * p.x, p.y + 6 * std::sin(p.x / 30)});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const double tolerance = 0.125;
    const auto grid =
        ResampleNearest(picture.Rows(), c.window, c.width, c.height, c.map, tolerance);
    ASSERT_TRUE(grid);
    ASSERT_EQ(grid->size(), static_cast<std::size_t>(c.width * c.height));
    const std::vector<int> expected = Expected(c, tolerance);
    int compared = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      if (expected[i] < 0) continue;
      ++compared;
      ASSERT_EQ((*grid)[i], expected[i]) << "column " << i % c.width << " row " << i / c.width;
    }
    EXPECT_GT(compared, c.width * c.height / 2);
  }
}

TEST(NorthUpResample, AMapThatFailsFailsTheWhole) {
  const Picture picture;
  const GridToImage failing = [](ImagePoint p) -> std::optional<ImagePoint> {
    if (p.y > 10) return std::nullopt;
    return p;
  };
  EXPECT_FALSE(
      ResampleNearest(picture.Rows(), {0, 0, Picture::kWidth, Picture::kHeight}, 20, 20, failing));
  // Points far beyond any window are outside, not wrapped round.
  const GridToImage far = [](ImagePoint p) {
    return std::optional(ImagePoint{p.x * 1e12, p.y - 1e15});
  };
  const auto grid =
      ResampleNearest(picture.Rows(), {0, 0, Picture::kWidth, Picture::kHeight}, 30, 3, far);
  ASSERT_TRUE(grid);
  for (const std::uint8_t v : *grid) ASSERT_EQ(v, 0);
}

}  // namespace
}  // namespace velmor
