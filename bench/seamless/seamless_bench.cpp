// A 1920 x 1080 frame of the seamless map where four full-size 1:25,000
// sheets meet, at full resolution and at the whole-sheet scale, against the
// sheet view rendering the same area as four quarter frames of one sheet each.
// The seamless frame is rendered in bands on the viewer's render threads.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "viewer/display/view_renderer.h"
#include "viewer/seamless/seamless_layout.h"
#include "viewer/seamless/seamless_renderer.h"

namespace velmor {
namespace {

constexpr int kWidth = 1920, kHeight = 1080;
// A full-size sheet: 450 x 300 seconds at about 2.5 m per pixel.
constexpr int kSheetWidth = 4600, kSheetHeight = 3900;
constexpr int kMargin = 150;

struct Scene {
  std::array<PlacedSheet, 4> sheets;
  std::array<DecodedSheet, 4> images;
  std::array<std::vector<std::uint8_t>, 4> bottomUp;  // the sheet view's layout
  Argb32Palette palette{};
  GeoSeconds corner{.longitude = 503100.0, .latitude = 128400.0};  // where the four meet
};

Scene& TheScene() {
  static Scene scene = [] {
    Scene s;
    std::mt19937 random(7);
    for (int i = 0; i < 4; ++i) {
      PlacedSheet& p = s.sheets[i];
      p.frameType = 1;
      p.hasShift = true;
      const double west = 503100.0 - (i % 2 == 0 ? 450.0 : 0.0);
      const double south = 128400.0 - (i < 2 ? 300.0 : 0.0);
      // Turned by the meridian convergence, as the sheets of a zone are.
      SetSheetFrame(p.state.frame,
                    {PixelPoint{kMargin + 20, kMargin},
                     PixelPoint{kMargin, kMargin + kSheetHeight - 2 * kMargin},
                     PixelPoint{kSheetWidth - kMargin - 20, kSheetHeight - kMargin + 40},
                     PixelPoint{kSheetWidth - kMargin, kMargin + 40}});
      SetSheetBounds(p.state.frame, west, south, west + 450.0, south + 300.0);
      p.state.shifts.latShift = {11.61, 11.60, 11.64, 11.66};
      p.state.shifts.lonShift = {-11.72, -11.71, -11.75, -11.77};
      DecodedSheet& image = s.images[i];
      image.width = kSheetWidth;
      image.height = kSheetHeight;
      image.pixels.resize(static_cast<std::size_t>(kSheetWidth) * kSheetHeight);
      for (std::uint8_t& v : image.pixels) v = static_cast<std::uint8_t>(random() & 0x3F);
      AddReducedCopies(image);
      std::vector<std::uint8_t>& rows = s.bottomUp[i];
      rows.resize(image.pixels.size());
      for (int r = 0; r < kSheetHeight; ++r) {
        std::copy_n(image.Row(r), kSheetWidth,
                    rows.begin() + static_cast<std::ptrdiff_t>(kSheetHeight - 1 - r) * kSheetWidth);
      }
    }
    for (int v = 0; v < 256; ++v) s.palette[v] = 0xFF000000u | (v * 0x010101u);
    return s;
  }();
  return scene;
}

// Image pixels per window pixel that fit one sheet into the frame.
double WholeSheetScale() {
  return std::max(static_cast<double>(kSheetWidth) / kWidth,
                  static_cast<double>(kSheetHeight) / kHeight);
}

void BM_SeamlessFourSheets(benchmark::State& state, double scale) {
  Scene& scene = TheScene();
  const PixelSeconds pixel = SecondsPerImagePixel(scene.sheets[0].state.frame);
  const SurfaceView view{.datum = SurfaceDatum::kWorld,
                         .centre = {.longitude = scene.corner.longitude - 11.74,
                                    .latitude = scene.corner.latitude + 11.63},
                         .lonSecondsPerPixel = pixel.lon * scale,
                         .latSecondsPerPixel = pixel.lat * scale,
                         .width = kWidth,
                         .height = kHeight};
  std::vector<SheetLayer> layers;
  for (int i = 0; i < 4; ++i) layers.push_back({&scene.sheets[i], &scene.images[i]});
  FrameBuffer frame;
  BandWorkers workers(BandWorkers::DefaultThreads());
  for (auto _ : state) {
    RenderSeamless(view, layers, scene.palette, {}, frame, &workers);
    benchmark::DoNotOptimize(frame.data());
  }
}

// The peer: the same area as four quarter frames, each of one sheet in the
// sheet view's renderer at the same scale.
void BM_SheetViewFourQuarters(benchmark::State& state, double scale) {
  Scene& scene = TheScene();
  std::array<FrameBuffer, 4> frames;
  for (FrameBuffer& f : frames) f.Resize(kWidth / 2, kHeight / 2);
  for (auto _ : state) {
    for (int i = 0; i < 4; ++i) {
      const PixelRows rows{scene.bottomUp[i].data(), kSheetWidth, kSheetWidth, kSheetHeight};
      MapViewParams params;
      params.mode = DisplayMode::kMagnified;
      params.scale = scale;
      params.scroll_x = static_cast<std::int32_t>(kSheetWidth / scale / 2);
      params.scroll_y = static_cast<std::int32_t>(kSheetHeight / scale / 2);
      params.client_width = kWidth / 2;
      params.client_height = kHeight / 2;
      RenderMapView(rows, scene.palette, params, frames[i]);
      benchmark::DoNotOptimize(frames[i].data());
    }
  }
}

// Wall time: the frame is shared out to the render threads.
BENCHMARK_CAPTURE(BM_SeamlessFourSheets, full_resolution, 1.0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_SheetViewFourQuarters, full_resolution, 1.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SeamlessFourSheets, whole_sheet, WholeSheetScale())
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_SheetViewFourQuarters, whole_sheet, WholeSheetScale())
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmor
