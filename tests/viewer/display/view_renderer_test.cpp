/*
 * Checks the reduction rules, the view geometry and rendered frames against results worked out by
 * hand or by a plain restatement of the rules. Most frames are drawn from a TestImage through
 * ValuePalette, which puts the pixel value in the low byte of the colour, so a frame pixel tells
 * which image value was chosen. Magnified and WholeSheet prepare the view parameters, and a test
 * may change them before passing them to Render. The device pixel tests at the end use the same
 * helpers, since both unnamed namespaces are one within this source file.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "viewer/display/decimation.h"
#include "viewer/display/row_reduction.h"
#include "viewer/display/view_geometry.h"
#include "viewer/display/view_renderer.h"

namespace velmor {
namespace {

// Red and green are not zero here, while ValuePalette leaves them zero, so the background cannot
// be taken for an image pixel.
constexpr std::uint32_t kBackground = 0xFFABCDEF;

// Each value shows as itself, so frames reveal which pixel was chosen.
Argb32Palette ValuePalette() {
  Argb32Palette p;
  for (std::uint32_t v = 0; v < 256; ++v) p[v] = 0xFF000000u | v;
  return p;
}

// An image held bottom row first, as the image block holds it.
class TestImage {
 public:
  // The fill stops at the width, so the padding columns stay 0 even when the image has another
  // fill value. Tests that look past the right edge count on this.
  TestImage(std::int32_t width, std::int32_t height, std::uint8_t fill = 0)
      : width_(width),
        stride_((width + 3) / 4 * 4),
        height_(height),
        bytes_(static_cast<std::size_t>(stride_) * height, 0) {
    for (std::int32_t r = 0; r < height; ++r) {
      for (std::int32_t c = 0; c < width; ++c) Set(c, r, fill);
    }
  }
  void Set(std::int32_t c, std::int32_t r, std::uint8_t v) {
    // Row 0 is the top row and is stored last: in an image 40 rows high it starts at 39 * stride.
    bytes_[static_cast<std::size_t>(height_ - 1 - r) * stride_ + c] = v;
  }
  void Column(std::int32_t c, std::uint8_t v) {
    for (std::int32_t r = 0; r < height_; ++r) Set(c, r, v);
  }
  // Reads through PixelRows::Row and not by the formula in Set, so expected values taken from here
  // rest on Row as well.
  std::uint8_t At(std::int32_t c, std::int32_t r) const { return Rows().Row(r)[c]; }
  // Refers to this object's bytes, so the image has to outlive the result.
  PixelRows Rows() const { return {bytes_.data(), width_, stride_, height_}; }

 private:
  // The order matters: members are initialised as declared, stride_ is computed before bytes_, and
  // bytes_ takes its size from stride_.
  std::int32_t width_, stride_, height_;
  std::vector<std::uint8_t> bytes_;
};

FrameBuffer Render(const TestImage& image, const MapViewParams& view) {
  FrameBuffer frame;
  RenderMapView(image.Rows(), ValuePalette(), view, frame);
  return frame;
}

MapViewParams Magnified(double scale, std::int32_t sx, std::int32_t sy, std::int32_t w,
                        std::int32_t h) {
  MapViewParams v;
  v.mode = DisplayMode::kMagnified;
  v.scale = scale;
  v.scroll_x = sx;
  v.scroll_y = sy;
  v.client_width = w;
  v.client_height = h;
  v.background = kBackground;
  return v;
}

MapViewParams WholeSheet(const TestImage& image, std::int32_t w, std::int32_t h) {
  const PixelRows rows = image.Rows();
  // Fits the stride, as the padding columns are part of what is drawn. For the 300-wide images
  // used here stride and width are equal.
  const WindowFit fit = FitToWindow(rows.stride, rows.height, w, h);
  MapViewParams v;
  v.mode = DisplayMode::kWholeSheet;
  v.scale = fit.scale;
  v.image_offset_x = fit.offset_x;
  v.image_offset_y = fit.offset_y;
  v.client_width = w;
  v.client_height = h;
  v.background = kBackground;
  return v;
}

// Searches one frame row for the value at any x, so a test need not know which column a line lands
// in after the reduction.
bool LineHolds(const FrameBuffer& frame, std::int32_t y, std::uint32_t value) {
  for (std::int32_t x = 0; x < frame.width(); ++x) {
    if (frame.Pixel(x, y) == (0xFF000000u | value)) return true;
  }
  return false;
}

// The reduction rules word for word.
std::uint8_t ReferenceOfThree(int a, int b, int c) {
  // Values from 128 up win, the leftmost first. Otherwise the first pixel stays unless it is 0 or
  // 1, which give way to the first later value above 1. So (1, 0, 8) gives 8, (1, 0, 0) gives 1,
  // and (8, 0x80, 0) gives 0x80.
  if (a >= 128) return a;
  if (b >= 128) return b;
  if (c >= 128) return c;
  if (a < 2) return b > 1 ? b : (c > 1 ? c : a);
  return a;
}
// The same order of precedence for two: (1, 2) gives 2, (0, 1) gives 0, and (0x10, 0x20) keeps
// 0x10.
std::uint8_t ReferenceOfTwo(int a, int b) {
  if (a >= 128) return a;
  if (b >= 128 || (a < 2 && b > 1)) return b;
  return a;
}

TEST(Decimation, RulesForEveryValueCombination) {
  for (int a = 0; a < 256; ++a) {
    for (int b = 0; b < 256; ++b) {
      ASSERT_EQ(KeepOfTwo(a, b), ReferenceOfTwo(a, b)) << a << " " << b;
      // With the third value this covers all 16,777,216 triples. ASSERT ends the test at the first
      // mismatch instead of printing millions.
      for (int c = 0; c < 256; ++c) {
        ASSERT_EQ(KeepOfThree(a, b, c), ReferenceOfThree(a, b, c)) << a << " " << b << " " << c;
      }
    }
  }
}

// Whole rows of groups, from every start column, up to and past the stride
// (where pixels count as 0), against the rules one group at a time.
TEST(Decimation, RowsOfGroupsMatchTheRules) {
  std::vector<std::uint8_t> row(203);
  std::uint32_t seed = 7;
  for (auto& v : row) {
    // A small generator with a fixed start gives the same row on each run. Its unsigned arithmetic
    // wraps at 32 bits, and the top three bits pick one of the eight values, because the low bits
    // of such a generator repeat quickly.
    seed = seed * 1103515245u + 12345u;
    const std::uint8_t kValues[] = {0, 1, 2, 0x40, 0x7F, 0x80, 0xC3, 0xFF};
    v = kValues[seed >> 29];
  }
  const auto at = [&row](std::int64_t q, std::int32_t stride) { return q < stride ? row[q] : 0; };
  // The row keeps its 203 bytes for the shorter strides too, so a pixel wrongly read past the
  // stride brings in real data and can show up as a wrong result.
  for (std::int32_t stride : {203, 200, 97, 48, 3, 1}) {
    for (std::int32_t first = 0; first < 60; ++first) {
      // The counts include 0, which must be accepted with an empty output, and lengths just below,
      // at and just above 16.
      for (std::int32_t count : {0, 1, 15, 16, 17, 33, 70}) {
        std::vector<std::uint8_t> three(count), two(count);
        ReduceGroupsOfThree(row.data(), stride, first, count, three.data());
        ReduceGroupsOfTwo(row.data(), stride, first, count, two.data());
        for (std::int32_t i = 0; i < count; ++i) {
          // Group i starts 3 or 2 pixels after the one before. With start 59 and 70 groups of
          // three, the last begins at pixel 266, well past every stride in the list.
          const std::int64_t p3 = first + 3 * i, p2 = first + 2 * i;
          ASSERT_EQ(three[i],
                    ReferenceOfThree(at(p3, stride), at(p3 + 1, stride), at(p3 + 2, stride)))
              << stride << " " << first << " " << i;
          ASSERT_EQ(two[i], ReferenceOfTwo(at(p2, stride), at(p2 + 1, stride)))
              << stride << " " << first << " " << i;
        }
      }
    }
  }
}

// One-pixel-wide lines survive the reduction at every column phase.
TEST(Decimation, ThinLinesSurvive) {
  struct Case {
    const char* name;
    std::uint8_t ground, line;
  };
  // The first two grounds are below 2 and so give way to the line. The third, 0x08, yields only
  // because the annotation value is at least 128.
  for (const Case& c : {Case{"contour on background", 0, 0x08}, Case{"contour on road", 1, 0x08},
                        Case{"annotation on contours", 0x08, 0x80}}) {
    // Columns 150, 151 and 152 are the first, second and third pixel of a group of three, and
    // cover both places in a group of two.
    for (std::int32_t column = 150; column < 153; ++column) {
      SCOPED_TRACE(std::string(c.name) + " at column " + std::to_string(column));
      TestImage image(300, 120, c.ground);
      image.Column(column, c.line);
      // 300 / 100 and 120 / 40 are both 3, so the sheet is reduced by exactly three.
      const FrameBuffer whole = Render(image, WholeSheet(image, 100, 40));
      EXPECT_TRUE(LineHolds(whole, 5, c.line)) << "whole sheet";
      // Scroll 10 at scale 3 starts at image column 30 and 60 pixels reach column 209, so the line
      // is in view. By two, scroll 50 shows columns 100 to 219.
      const FrameBuffer by3 = Render(image, Magnified(3, 10, 0, 60, 30));
      EXPECT_TRUE(LineHolds(by3, 5, c.line)) << "magnified by 3";
      const FrameBuffer by2 = Render(image, Magnified(2, 50, 0, 60, 30));
      EXPECT_TRUE(LineHolds(by2, 5, c.line)) << "magnified by 2";
    }
  }
}

TEST(ViewGeometry, FitToWindow) {
  // The larger of the two ratios is the scale, so that both dimensions fit: 5400 / 1000 is 5.4 and
  // 3900 / 700 about 5.571, and the height decides.
  WindowFit fit = FitToWindow(5400, 3900, 1000, 700);
  EXPECT_DOUBLE_EQ(fit.scale, 3900.0 / 700);
  EXPECT_EQ(fit.offset_x, 15);  // (1000 - 5400 / 5.571...) / 2, rounded down
  EXPECT_EQ(fit.offset_y, 0);
  fit = FitToWindow(5400, 1000, 1000, 700);
  EXPECT_DOUBLE_EQ(fit.scale, 5.4);
  EXPECT_EQ(fit.offset_x, 0);
  EXPECT_EQ(fit.offset_y, 257);  // (700 - 1000 / 5.4) / 2, rounded down
  // An empty image gets scale 1, which can still be divided by.
  fit = FitToWindow(0, 0, 1000, 700);
  EXPECT_EQ(fit.scale, 1);
}

TEST(ViewGeometry, BandVisible) {
  struct Case {
    std::int32_t band, scroll_y;
    bool visible;
  };
  // Scale 2 in a client 100 rows high: 200 image rows are visible.
  for (const Case& c :
       {Case{0, 0, true}, Case{3, 0, true}, Case{4, 0, false}, Case{2, 100, false},
        Case{3, 100, true}, Case{6, 100, true}, Case{7, 100, false}, Case{600, 17950, true}}) {
    // The expected results go with bands of 60 image rows. At scroll 100 rows 200 to 399 are
    // visible: band 2 ends at row 179, band 3 reaches row 239, band 6 starts at row 360 and band 7
    // at row 420.
    EXPECT_EQ(BandVisible(c.band, c.scroll_y, 0, 100, 2), c.visible)
        << c.band << " at " << c.scroll_y;
  }
}

TEST(WholeSheetView, ShortLastBandIsShown) {
  // 3905 rows are 65 bands of 60 and a last one of 5 rows, which alone holds 0x80.
  TestImage image(300, 3905);
  for (std::int32_t r = 3900; r < 3905; ++r) {
    for (std::int32_t c = 0; c < 300; ++c) image.Set(c, r, 0x80);
  }
  const MapViewParams view = WholeSheet(image, 100, 1302);
  // The width decides, as 3905 / 1302 is just under 3. The marked rows therefore begin at frame
  // row 3900 / 3 = 1300, and the last frame row has only image rows 3903 and 3904 to draw from.
  ASSERT_DOUBLE_EQ(view.scale, 3);
  const FrameBuffer frame = Render(image, view);
  EXPECT_EQ(frame.Pixel(50, 1299), 0xFF000000u);
  EXPECT_EQ(frame.Pixel(50, 1300), 0xFF000080u);
  EXPECT_EQ(frame.Pixel(50, 1301), 0xFF000080u);
}

TEST(WholeSheetView, RowsFrom4800OnAreShown) {
  TestImage image(300, 6000);
  for (std::int32_t r = 5940; r < 6000; ++r) {
    for (std::int32_t c = 0; c < 300; ++c) image.Set(c, r, 0x80);
  }
  const FrameBuffer frame = Render(image, WholeSheet(image, 100, 2000));
  // At scale 3 the marked rows start at frame row 5940 / 3 = 1980, so 1990 lies inside them and
  // 1979 is the last row before.
  EXPECT_EQ(frame.Pixel(50, 1990), 0xFF000080u);
  EXPECT_EQ(frame.Pixel(50, 1979), 0xFF000000u);
}

TEST(WholeSheetView, MarginsGetTheBackground) {
  TestImage image(300, 100, 0x10);
  const MapViewParams view = WholeSheet(image, 100, 100);  // scale 3, centred vertically
  // Guards the checks below: without a top margin, row 0 would belong to the image. The sheet
  // takes about 33 of the 100 rows, with an offset of 33.
  ASSERT_GT(view.image_offset_y, 0);
  const FrameBuffer frame = Render(image, view);
  EXPECT_EQ(frame.Pixel(50, 0), kBackground);
  EXPECT_EQ(frame.Pixel(50, view.image_offset_y + 5), 0xFF000010u);
  EXPECT_EQ(frame.Pixel(50, 99), kBackground);
}

TEST(MagnifiedView, DirectFullResolution) {
  TestImage image(50, 40);
  for (std::int32_t r = 0; r < 40; ++r) {
    // The values wrap at 256, but neighbours still differ by 1 across and 50 down, so a frame
    // shifted by one pixel fails.
    for (std::int32_t c = 0; c < 50; ++c) image.Set(c, r, static_cast<std::uint8_t>(r * 50 + c));
  }
  FrameBuffer frame = Render(image, Magnified(1, 10, 5, 30, 20));
  for (std::int32_t y = 0; y < 20; ++y) {
    for (std::int32_t x = 0; x < 30; ++x) {
      ASSERT_EQ(frame.Pixel(x, y), 0xFF000000u | image.At(x + 10, y + 5)) << x << "," << y;
    }
  }
  // Past the image: the padding columns (value 0), then the background.
  frame = Render(image, Magnified(1, 30, 30, 30, 20));
  // The 50 columns have a stride of 52. Scrolled by 30, x = 19 is the last image column, 20 and 21
  // are padding, and 22 is past the stride. Frame row 10 would be image row 40, one past the last.
  EXPECT_EQ(frame.Pixel(19, 0), 0xFF000000u | image.At(49, 30));
  EXPECT_EQ(frame.Pixel(20, 0), 0xFF000000u);
  EXPECT_EQ(frame.Pixel(22, 0), kBackground);
  EXPECT_EQ(frame.Pixel(0, 10), kBackground);
  EXPECT_EQ(frame.bytes_per_line(), 30 * 4);
}

// Inside a large sheet every magnification covers the whole window.
TEST(MagnifiedView, CoversTheWindow) {
  TestImage image(3000, 3000, 0x10);
  // The farthest view, at scale 5, ends at (100 + 400) * 5 = 2500 columns and (200 + 300) * 5 =
  // 2500 rows, still inside the sheet, so no background may appear.
  for (double scale : {1.0, 1.3, 2.0, 2.4, 3.0, 3.7, 5.0}) {
    SCOPED_TRACE(scale);
    const FrameBuffer frame = Render(image, Magnified(scale, 100, 200, 400, 300));
    for (std::int32_t y = 0; y < 300; ++y) {
      for (std::int32_t x = 0; x < 400; ++x) {
        ASSERT_EQ(frame.Pixel(x, y), 0xFF000010u) << x << "," << y;
      }
    }
  }
}

TEST(MapView, NothingToShowGivesTheBackground) {
  TestImage image(10, 10, 0x10);
  // A scale of 0 has to end in a background frame and not in a division by it.
  MapViewParams view = Magnified(0, 0, 0, 8, 8);
  EXPECT_EQ(Render(image, view).Pixel(3, 3), kBackground);
  view = Magnified(1, 0, 0, 8, 8);
  // The scale is usable now, so it is the mode alone that keeps the image from being drawn.
  view.mode = DisplayMode::kWaiting;
  EXPECT_EQ(Render(image, view).Pixel(3, 3), kBackground);
  FrameBuffer frame;
  RenderMapView(PixelRows{}, ValuePalette(), Magnified(1, 0, 0, 8, 8), frame);
  EXPECT_EQ(frame.Pixel(7, 7), kBackground);
}

TEST(LegendView, FullAndHalfSize) {
  TestImage legend(10, 6);
  for (std::int32_t r = 0; r < 6; ++r) {
    for (std::int32_t c = 0; c < 10; ++c) legend.Set(c, r, static_cast<std::uint8_t>(r * 10 + c));
  }
  LegendViewParams view;
  view.client_width = 20;
  view.client_height = 10;
  view.background = kBackground;
  FrameBuffer frame;
  RenderLegend(legend.Rows(), ValuePalette(), view, frame);
  // Row 5, column 9 holds 5 * 10 + 9 = 59, the last pixel of the legend.
  EXPECT_EQ(frame.Pixel(9, 5), 0xFF000000u | 59);
  EXPECT_EQ(frame.Pixel(11, 5), 0xFF000000u);  // padding of the stride
  EXPECT_EQ(frame.Pixel(12, 5), kBackground);
  EXPECT_EQ(frame.Pixel(0, 6), kBackground);

  view.half_size = true;
  // Draws into the frame of the full-size render, so pixels left over from it would fail the
  // background checks below.
  RenderLegend(legend.Rows(), ValuePalette(), view, frame);
  for (std::int32_t y = 0; y < 3; ++y) {
    for (std::int32_t x = 0; x < 5; ++x) {
      // Half size takes the lower right pixel of each 2 x 2 block as it is; the rules for groups
      // do not apply.
      EXPECT_EQ(frame.Pixel(x, y), 0xFF000000u | legend.At(2 * x + 1, 2 * y + 1)) << x << "," << y;
    }
  }
  // The stride of 12 halves to 6 columns and the 6 rows to 3, so x = 6 and y = 3 are the first
  // positions outside.
  EXPECT_EQ(frame.Pixel(6, 0), kBackground);
  EXPECT_EQ(frame.Pixel(0, 3), kBackground);

  view.half_size = false;
  view.scroll_x = 4;
  view.scroll_y = 2;
  RenderLegend(legend.Rows(), ValuePalette(), view, frame);
  // Scrolled by 4 and 2, the corner shows row 2, column 4: 2 * 10 + 4 = 24.
  EXPECT_EQ(frame.Pixel(0, 0), 0xFF000000u | 24);
}

}  // namespace
}  // namespace velmor

namespace velmor {
namespace {

// At a device pixel ratio of 2 the frame holds the window in device pixels:
// at scale 2 (image pixels per window pixel) one image pixel is one device
// pixel, at scale 1 it is a block of 2 x 2 device pixels.
TEST(DevicePixels, MagnifiedViewsMapImagePixelsOntoDevicePixels) {
  TestImage image(80, 60);
  for (std::int32_t r = 0; r < 60; ++r) {
    for (std::int32_t c = 0; c < 80; ++c) image.Set(c, r, static_cast<std::uint8_t>(r * 7 + c));
  }
  struct Case {
    double scale;
    // The device pixel ratio divided by the scale: 2 / 2 and 2 / 1.
    std::int32_t devicePixelsPerImagePixel;
  } const cases[] = {{2, 1}, {1, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale);
    MapViewParams view = Magnified(c.scale, 5, 4, 15, 10);
    view.device_pixel_ratio = 2;
    const FrameBuffer frame = Render(image, view);
    ASSERT_EQ(frame.width(), 30);
    ASSERT_EQ(frame.height(), 20);
    // The window's scroll position in image pixels.
    const std::int32_t left = static_cast<std::int32_t>(5 * c.scale);
    const std::int32_t top = static_cast<std::int32_t>(4 * c.scale);
    for (std::int32_t y = 0; y < 20; ++y) {
      for (std::int32_t x = 0; x < 30; ++x) {
        const std::int32_t column = left + x / c.devicePixelsPerImagePixel;
        const std::int32_t row = top + y / c.devicePixelsPerImagePixel;
        ASSERT_EQ(frame.Pixel(x, y), 0xFF000000u | image.At(column, row)) << x << "," << y;
      }
    }
  }
}

TEST(DevicePixels, WholeSheetKeepsItsCentringInDevicePixels) {
  TestImage image(300, 100, 0x10);
  MapViewParams view = WholeSheet(image, 100, 100);  // scale 3, centred vertically
  view.device_pixel_ratio = 2;
  const FrameBuffer frame = Render(image, view);
  ASSERT_EQ(frame.width(), 200);
  ASSERT_EQ(frame.height(), 200);
  // The offset is in window pixels, 33 here, and doubles to device row 66. The sheet covers about
  // 67 device rows from there, so top + 60 is still inside and row 199 is below it.
  const std::int32_t top = 2 * view.image_offset_y;
  EXPECT_EQ(frame.Pixel(100, top - 1), kBackground);
  EXPECT_EQ(frame.Pixel(100, top + 1), 0xFF000010u);
  EXPECT_EQ(frame.Pixel(199, top + 60), 0xFF000010u);
  EXPECT_EQ(frame.Pixel(100, 199), kBackground);
}

TEST(DevicePixels, LegendIsStretchedAndOddRatiosCountAsOne) {
  TestImage legend(8, 4);
  for (std::int32_t r = 0; r < 4; ++r) {
    for (std::int32_t c = 0; c < 8; ++c) legend.Set(c, r, static_cast<std::uint8_t>(r * 8 + c));
  }
  LegendViewParams view;
  view.client_width = 10;
  view.client_height = 5;
  view.scroll_x = 1;
  view.background = kBackground;
  view.device_pixel_ratio = 2;
  FrameBuffer frame;
  RenderLegend(legend.Rows(), ValuePalette(), view, frame);
  ASSERT_EQ(frame.width(), 20);
  // Scrolling by 1 leaves 7 of the 8 columns, 14 device pixels at ratio 2, and the 4 rows take 8.
  // Row 8 is therefore the first background row.
  for (std::int32_t y = 0; y < 8; ++y) {
    for (std::int32_t x = 0; x < 14; ++x) {
      ASSERT_EQ(frame.Pixel(x, y), 0xFF000000u | legend.At(1 + x / 2, y / 2)) << x << "," << y;
    }
  }
  EXPECT_EQ(frame.Pixel(0, 8), kBackground);

  // A fractional ratio rounds the frame up to whole device pixels.
  MapViewParams map = Magnified(1, 0, 0, 11, 7);
  map.device_pixel_ratio = 1.5;
  // 11 * 1.5 is 16.5, which becomes 17.
  EXPECT_EQ(Render(legend, map).width(), 17);
  // NaN fails each ordered comparison, so a test such as ratio <= 0 does not catch it; it is
  // listed to make sure it also counts as 1.
  for (double odd : {0.0, -2.0, std::nan(""), 100.0}) {
    map.device_pixel_ratio = odd;
    const FrameBuffer plain = Render(legend, map);
    EXPECT_EQ(plain.width(), 11) << odd;
    EXPECT_EQ(plain.height(), 7) << odd;
  }
}

}  // namespace
}  // namespace velmor
