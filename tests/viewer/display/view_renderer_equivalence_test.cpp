// The renderer against the plain pixel-by-pixel one on random images, window
// sizes, scales, offsets and scroll positions: frames must be identical.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "reference_renderer.h"
#include "viewer/display/view_geometry.h"
#include "viewer/display/view_renderer.h"

namespace velmor {
namespace {

using Random = std::mt19937;

// Both bounds can be drawn, and low must not exceed high.
int Uniform(Random& random, int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(random);
}

double UniformReal(Random& random, double low, double high) {
  return std::uniform_real_distribution<double>(low, high)(random);
}

// Pixels bottom row first, with every byte of the stride (padding too) set.
struct RandomImage {
  std::int32_t width = 0, stride = 0, height = 0;
  std::vector<std::uint8_t> bytes;
  // Borrows the bytes: the result is valid while this image exists and its vector is not resized.
  PixelRows Rows() const { return {bytes.data(), width, stride, height}; }
};

// Sheet-like content: runs of background and area values, thin lines, text
// values of 128 and above, and stretches of noise over every value, so that
// every class of the reduction rules meets every other in a group.
RandomImage MakeImage(Random& random, std::int32_t width, std::int32_t height) {
  RandomImage image;
  image.width = width;
  // Rounds up to a multiple of 4: a width of 5 gives a stride of 8, a width of 8 stays 8.
  image.stride = (width + 3) / 4 * 4;
  image.height = height;
  image.bytes.resize(static_cast<std::size_t>(image.stride) * height);
  static constexpr std::uint8_t kValues[] = {0, 1, 2, 3, 0x08, 0x10, 0x7F, 0x80, 0x81, 0xFF};
  // Decides whether the padding is cleared at the end. In the other half of the images it keeps
  // its random content, so any difference in how the two renderers treat padding columns can show
  // in the frames.
  const bool zero_padding = Uniform(random, 0, 1) == 0;
  std::size_t i = 0;
  // Fills the buffer as one long sequence without regard to row ends, so a run can go through the
  // padding and on into the next row.
  while (i < image.bytes.size()) {
    const std::size_t n = std::min<std::size_t>(Uniform(random, 1, 40), image.bytes.size() - i);
    // Kinds 0 to 3 repeat one value, 4 to 7 draw each pixel from the list, and 8 and 9 draw from
    // all 256 values: shares of 40, 40 and 20 percent.
    const int kind = Uniform(random, 0, 9);
    const std::uint8_t run_value = kValues[Uniform(random, 0, 9)];
    for (std::size_t k = 0; k < n; ++k, ++i) {
      image.bytes[i] = kind < 4   ? run_value
                       : kind < 8 ? kValues[Uniform(random, 0, 9)]
                                  : static_cast<std::uint8_t>(Uniform(random, 0, 255));
    }
  }
  if (zero_padding) {
    for (std::int32_t r = 0; r < height; ++r) {
      std::uint8_t* row = image.bytes.data() + static_cast<std::size_t>(r) * image.stride;
      std::fill(row + width, row + image.stride, 0);
    }
  }
  return image;
}

Argb32Palette RandomPalette(Random& random) {
  Argb32Palette palette;
  for (std::uint32_t v = 0; v < 256; ++v) {
    // The red byte is the index itself, so no two entries are equal and a wrongly chosen pixel
    // value cannot hide behind the same colour. The alpha of 0xFF also keeps palette colours apart
    // from kUnwritten, whose alpha is 0.
    palette[v] = 0xFF000000u | v << 16 | static_cast<std::uint32_t>(Uniform(random, 0, 0xFFFF));
  }
  return palette;
}

// Gives the failure message what is needed to recognise the case, since the image itself is
// random.
std::string Describe(const RandomImage& image, const MapViewParams& v) {
  std::ostringstream out;
  out << "image " << image.width << "x" << image.height << " mode " << static_cast<int>(v.mode)
      << " scale " << v.scale << " offset " << v.image_offset_x << "," << v.image_offset_y
      << " scroll " << v.scroll_x << "," << v.scroll_y << " client " << v.client_width << "x"
      << v.client_height;
  return out.str();
}

// Frames start out filled with a value no render produces, so that a pixel
// left unwritten shows.
constexpr std::uint32_t kUnwritten = 0x00C0FFEE;

// The sizes are compared first so that the loops read inside both frames. A failed ASSERT returns
// from this function only, so one bad view reports its first differing pixel and the calling test
// goes on with the next view.
void ExpectSameFrames(const FrameBuffer& expected, const FrameBuffer& actual,
                      const std::string& what) {
  ASSERT_EQ(actual.width(), expected.width()) << what;
  ASSERT_EQ(actual.height(), expected.height()) << what;
  for (std::int32_t y = 0; y < expected.height(); ++y) {
    for (std::int32_t x = 0; x < expected.width(); ++x) {
      ASSERT_EQ(actual.Pixel(x, y), expected.Pixel(x, y))
          << what << " at " << x << "," << y << std::hex << " (unwritten " << kUnwritten << ")";
    }
  }
}

void ExpectSameMapView(const RandomImage& image, const Argb32Palette& palette,
                       const MapViewParams& view) {
  FrameBuffer expected, actual;
  testing::ReferenceRenderMapView(image.Rows(), palette, view, expected);
  actual.Resize(view.client_width, view.client_height);
  // The fill covers the size the render is expected to produce, and has to come before
  // RenderMapView.
  std::fill(actual.data(), actual.data() + std::size_t(actual.width()) * actual.height(),
            kUnwritten);
  RenderMapView(image.Rows(), palette, view, actual);
  ExpectSameFrames(expected, actual, Describe(image, view));
}

MapViewParams FittedView(const RandomImage& image, std::int32_t w, std::int32_t h,
                         std::uint32_t background) {
  // The fit takes the stride and not the width, so padding columns count as part of the sheet: an
  // image 5 wide is fitted as 8.
  const WindowFit fit = FitToWindow(image.stride, image.height, w, h);
  MapViewParams v;
  v.mode = DisplayMode::kWholeSheet;
  v.scale = fit.scale;
  v.image_offset_x = fit.offset_x;
  v.image_offset_y = fit.offset_y;
  v.client_width = w;
  v.client_height = h;
  v.background = background;
  return v;
}

// Magnified scales on both sides of the points where the drawing changes.
double MagnifiedScale(Random& random) {
  static constexpr double kEdges[] = {1.0, 2.0, 3.0, 1.999, 2.999, 1.6, 0.5};
  // Draws 3 and 4 both fall to the default, so scales from 3 to 12 get two fifths of the cases and
  // the other three groups one fifth each.
  switch (Uniform(random, 0, 4)) {
    case 0:
      return kEdges[Uniform(random, 0, 6)];
    case 1:
      return UniformReal(random, 0.3, 2);
    case 2:
      return UniformReal(random, 2, 3);
    default:
      return UniformReal(random, 3, 12);
  }
}

TEST(RendererEquivalence, WholeSheetViews) {
  // A fixed seed makes failures repeatable with the same standard library. All cases share one
  // generator, so adding or removing a draw changes every case after it.
  Random random(20240611);
  for (int n = 0; n < 150; ++n) {
    const RandomImage image = MakeImage(random, Uniform(random, 1, 700), Uniform(random, 1, 500));
    const Argb32Palette palette = RandomPalette(random);
    // The background changes with n, so the cases do not all depend on one colour.
    MapViewParams view = FittedView(image, Uniform(random, 1, 320), Uniform(random, 1, 240),
                                    0xFF000000u | static_cast<std::uint32_t>(n));
    ExpectSameMapView(image, palette, view);
    // A window resized since the fit, scrolled or moved image.
    view.client_width = Uniform(random, 0, 320);
    view.client_height = Uniform(random, 0, 240);
    view.image_offset_x += Uniform(random, -40, 40);
    view.image_offset_y += Uniform(random, -40, 40);
    view.scroll_x = Uniform(random, -20, 60);
    view.scroll_y = Uniform(random, -20, 60);
    // Breaks the link between scale and fit in every third round, also with values that are not
    // the ratio of any window.
    if (n % 3 == 0) view.scale = UniformReal(random, 0.5, 8);
    ExpectSameMapView(image, palette, view);
  }
}

TEST(RendererEquivalence, MagnifiedViews) {
  Random random(77031);
  for (int n = 0; n < 250; ++n) {
    const RandomImage image = MakeImage(random, Uniform(random, 1, 900), Uniform(random, 1, 600));
    const Argb32Palette palette = RandomPalette(random);
    MapViewParams view;
    view.mode = DisplayMode::kMagnified;
    view.scale = MagnifiedScale(random);
    view.client_width = Uniform(random, 1, 300);
    view.client_height = Uniform(random, 1, 200);
    view.background = 0xFF123456;
    // From the origin to somewhat past the end of the image.
    view.scroll_x = Uniform(random, 0, static_cast<int>(image.width / view.scale) + 30);
    view.scroll_y = Uniform(random, 0, static_cast<int>(image.height / view.scale) + 30);
    // Random draws seldom hit the exact origin, so every tenth round sets it.
    if (n % 10 == 0) view.scroll_x = view.scroll_y = 0;
    if (n % 7 == 0) {  // the direct view honours the image offsets
      view.image_offset_x = Uniform(random, -30, 30);
      view.image_offset_y = Uniform(random, -30, 30);
    }
    ExpectSameMapView(image, palette, view);
  }
}

// Views of the size the viewer shows, over a sheet wider than the window.
TEST(RendererEquivalence, FullWindowFramesInEveryMode) {
  Random random(4242);
  const RandomImage image = MakeImage(random, 2403, 1561);
  const Argb32Palette palette = RandomPalette(random);
  ExpectSameMapView(image, palette, FittedView(image, 1920, 1080, 0xFFFFFFFF));
  // Whole scales and the halves between them, with the same image each time.
  for (double scale : {1.0, 1.5, 2.0, 2.5, 3.0, 3.5}) {
    MapViewParams view;
    view.mode = DisplayMode::kMagnified;
    view.scale = scale;
    view.client_width = 1920;
    view.client_height = 1080;
    // Keeps the view near image column 300 and row 200 at each scale: at 2.5 the scroll is 120,
    // which is column 300 again. At scale 1 the window ends inside the sheet; at 3.5 its 1920
    // pixels would need 6720 columns, so the area past the sheet is compared as well.
    view.scroll_x = static_cast<std::int32_t>(300 / scale);
    view.scroll_y = static_cast<std::int32_t>(200 / scale);
    ExpectSameMapView(image, palette, view);
  }
}

TEST(RendererEquivalence, Legends) {
  Random random(5150);
  for (int n = 0; n < 120; ++n) {
    const RandomImage legend = MakeImage(random, Uniform(random, 1, 500), Uniform(random, 1, 400));
    const Argb32Palette palette = RandomPalette(random);
    LegendViewParams view;
    // Even rounds draw at full size, odd rounds at half size.
    view.half_size = n % 2 == 1;
    view.client_width = Uniform(random, 0, 300);
    view.client_height = Uniform(random, 0, 300);
    // Starts up to 10 pixels before the legend and goes as far as its end, where no legend column
    // is left at full size except padding.
    view.scroll_x = Uniform(random, -10, legend.width);
    view.scroll_y = Uniform(random, -10, legend.height);
    view.background = 0xFF00FF00;
    FrameBuffer expected, actual;
    testing::ReferenceRenderLegend(legend.Rows(), palette, view, expected);
    actual.Resize(view.client_width, view.client_height);
    std::fill(actual.data(), actual.data() + std::size_t(actual.width()) * actual.height(),
              kUnwritten);
    RenderLegend(legend.Rows(), palette, view, actual);
    ExpectSameFrames(expected, actual,
                     "legend " + std::to_string(legend.width) + "x" +
                         std::to_string(legend.height) + (view.half_size ? " half" : " full"));
  }
}

}  // namespace
}  // namespace velmor
