// Rendering over the render threads and from the reduced copies: the bands
// of a frame each drawn once, the threaded frame the same as the one drawn
// alone, and a one-pixel line of the image kept at every reduced scale.
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "viewer/seamless/band_workers.h"
#include "viewer/seamless/seamless_renderer.h"

namespace velmor {
namespace {

// The frame runs from pixel 30 to 870 both ways, so its centre is at 450 and the line in column
// 451 passes right beside it.
constexpr int kSide = 900, kMargin = 30;
constexpr int kLineColumn = 451;  // a one-pixel north-south line in the image
constexpr std::uint8_t kLineValue = 5, kGround = 1;

struct Sheet {
  PlacedSheet placed;
  DecodedSheet image;
};

Sheet MakeSheet() {
  Sheet s;
  SetSheetFrame(
      s.placed.state.frame,
      {PixelPoint{kMargin, kMargin}, PixelPoint{kMargin, kSide - kMargin},
       PixelPoint{kSide - kMargin, kSide - kMargin}, PixelPoint{kSide - kMargin, kMargin}});
  SetSheetBounds(s.placed.state.frame, 500000.0, 128000.0, 500450.0, 128300.0);
  s.image.width = kSide;
  s.image.height = kSide;
  s.image.pixels.assign(static_cast<std::size_t>(kSide) * kSide, kGround);
  for (int r = 0; r < kSide; ++r)
    s.image.pixels[static_cast<std::size_t>(r) * kSide + kLineColumn] = kLineValue;
  // Has to follow the pixel loop, because the reduced copies are made from the finished image and
  // would otherwise lack the line.
  AddReducedCopies(s.image);
  return s;
}

Argb32Palette Palette() {
  Argb32Palette p{};
  // Each value gets its own opaque colour, 5 becoming 0xFF000005, so a frame pixel tells exactly
  // which image value was drawn.
  for (int v = 0; v < 256; ++v) p[v] = 0xFF000000u | static_cast<std::uint32_t>(v);
  return p;
}

// Centres the window on the middle of the sheet; scale is the number of image pixels per window
// pixel, so 2.5 shows two and a half of them in each.
SurfaceView ViewOf(const Sheet& s, double scale, int width, int height) {
  const PixelSeconds pixel = SecondsPerImagePixel(s.placed.state.frame);
  return {.datum = SurfaceDatum::kTokyo,
          .centre = {.longitude = 500225.0, .latitude = 128150.0},
          .lonSecondsPerPixel = pixel.lon * scale,
          .latSecondsPerPixel = pixel.lat * scale,
          .width = width,
          .height = height};
}

TEST(BandWorkersTest, EveryBandIsDoneOnceOverManyRuns) {
  BandWorkers workers(3);
  EXPECT_EQ(workers.parallelism(), 4);
  for (int run = 0; run < 50; ++run) {
    // Fresh counters for each run: a skipped band leaves 0 and a repeated one 2. They are read
    // straight after Run, so Run must not return before the last band is done. 37 bands do not
    // divide evenly by 4.
    std::vector<std::atomic<int>> done(37);
    workers.Run(37, [&](int band) { done[band].fetch_add(1); });
    for (const std::atomic<int>& d : done) ASSERT_EQ(d.load(), 1);
  }
}

TEST(ReducedRenderTest, ThreadedFrameEqualsTheFrameDrawnAlone) {
  const Sheet s = MakeSheet();
  const SheetLayer layers[] = {{&s.placed, &s.image}};
  BandWorkers workers(3);
  for (const double scale : {1.0, 2.5, 3.5}) {
    const SurfaceView view = ViewOf(s, scale, 333, 271);
    FrameBuffer alone, shared;
    RenderSeamless(view, layers, Palette(), {}, alone);
    RenderSeamless(view, layers, Palette(), {}, shared, &workers);
    ASSERT_EQ(shared.height(), alone.height());
    for (int y = 0; y < alone.height(); ++y) {
      for (int x = 0; x < alone.width(); ++x) {
        ASSERT_EQ(shared.Pixel(x, y), alone.Pixel(x, y)) << scale << " at " << x << "," << y;
      }
    }
  }
}

TEST(ReducedRenderTest, AOnePixelLineSurvivesEveryReducedScale) {
  const Sheet s = MakeSheet();
  const SheetLayer layers[] = {{&s.placed, &s.image}};
  const Argb32Palette palette = Palette();
  // Taking only every sixth column at scale 6 would usually step over a line one pixel wide. Rows
  // 20 to 79 lie at most 30 * 6 = 180 image pixels from the centre, well inside the frame's 420.
  for (const double scale : {2.0, 2.7, 3.0, 4.0, 6.0}) {
    const SurfaceView view = ViewOf(s, scale, 200, 100);
    FrameBuffer frame;
    RenderSeamless(view, layers, palette, {}, frame);
    // Every row of the window inside the frame shows the line somewhere.
    for (int y = 20; y < 80; ++y) {
      int seen = 0;
      for (int x = 0; x < frame.width(); ++x) seen += frame.Pixel(x, y) == palette[kLineValue];
      ASSERT_GE(seen, 1) << "scale " << scale << " row " << y;
    }
  }
}

}  // namespace
}  // namespace velmor
