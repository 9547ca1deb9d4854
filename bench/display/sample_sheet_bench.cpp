// Opening real sample sheets as the viewer does: read the file, size the
// image memory, decode, and for the open-to-frame path fit the sheet to a
// 1920 x 1080 window and render the first frame. "Fresh" opens start from a
// new image block, so they include the first touch of its pages; "reopen"
// opens use the block of the previous open. Each bench also decodes the same
// bytes into warm memory in the same run and reports the ratio to that floor.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "viewer/display/image_buffer.h"
#include "viewer/display/image_decoder.h"
#include "viewer/display/layer_colours.h"
#include "viewer/display/map_image_loader.h"
#include "viewer/display/tiff_header.h"
#include "viewer/display/view_geometry.h"
#include "viewer/display/view_renderer.h"

namespace velmor {
namespace {

using Clock = std::chrono::steady_clock;

// A sheet of the default block (4,963 x 4,146: 20.6 MB of pixels) and the
// largest 1:25,000 sheet, which needs a fitted block (5,589 x 3,877: 21.7 MB).
const std::filesystem::path kSheets[] = {
    std::filesystem::path(VELMOR_BENCH_SAMPLE_DIR) / "data25000_old60/5339/533932.tif",
    std::filesystem::path(VELMOR_BENCH_SAMPLE_DIR) / "data25000_new/5340/533947.tif",
};

double Seconds(Clock::time_point since) {
  return std::chrono::duration<double>(Clock::now() - since).count();
}

// The decode alone, from bytes in memory into memory touched before.
double WarmDecodeSeconds(const std::vector<std::uint8_t>& file, ImageBuffer& warm) {
  ImageInfo info;
  ReadMapHeader(file, info);
  if (!warm.Fits(info.stride, info.height)) warm.EnsureImageMemory(info.stride, info.height);
  std::atomic<bool> abort{false};
  const auto start = Clock::now();
  DecodeMapImage(file, info, warm, {}, {}, abort);
  benchmark::DoNotOptimize(warm.pixels());
  return Seconds(start);
}

double OpenSeconds(const std::filesystem::path& path, ImageBuffer& image, bool to_frame,
                   FrameBuffer& frame) {
  std::atomic<bool> abort{false};
  ImageInfo info;
  const auto start = Clock::now();
  const MapLoadResult result = LoadMapImage(path, info, image, {}, {}, abort);
  if (result.header_code < 0 || result.exit_requested) return -1;
  if (to_frame) {
    const WindowFit fit = FitToWindow(info.stride, info.height, 1920, 1080);
    MapViewParams view;
    view.mode = DisplayMode::kWholeSheet;
    view.scale = fit.scale;
    view.image_offset_x = fit.offset_x;
    view.image_offset_y = fit.offset_y;
    view.client_width = 1920;
    view.client_height = 1080;
    LayerColours colours;
    for (int kind = 1; kind <= 3; ++kind) colours.Current(kind) = BuiltInColours(kind);
    frame.Resize(1920, 1080);
    RenderMapView(image.Rows(info), ToArgb32(BuildMapPalette(colours, 1, 0)), view, frame);
    benchmark::DoNotOptimize(frame.data());
  }
  benchmark::DoNotOptimize(image.pixels());
  return Seconds(start);
}

// Args: sheet (0 default block, 1 fitted block), fresh block (1) or reopen
// (0), up to the first frame (1) or the image alone (0).
void BM_OpenSampleSheet(benchmark::State& state) {
  const std::filesystem::path& path = kSheets[state.range(0)];
  const bool fresh = state.range(1) != 0;
  const bool to_frame = state.range(2) != 0;
  const std::optional<std::vector<std::uint8_t>> file = ReadFileBytes(path);
  if (!file) {
    state.SkipWithError("sample sheet missing: build the velmor_bench_sample_files target");
    return;
  }
  ImageBuffer warm;
  WarmDecodeSeconds(*file, warm);
  auto reused = std::make_unique<ImageBuffer>();
  FrameBuffer reused_frame;
  FrameBuffer scratch;
  OpenSeconds(path, *reused, to_frame, reused_frame);
  double open_total = 0, floor_total = 0;
  for (auto _ : state) {
    double seconds;
    if (fresh) {
      // A new block and a new frame, as at the first open after start-up.
      auto image = std::make_unique<ImageBuffer>();
      FrameBuffer frame;
      seconds = OpenSeconds(path, *image, to_frame, frame);
      state.PauseTiming();
      image.reset();
      state.ResumeTiming();
    } else {
      seconds = OpenSeconds(path, *reused, to_frame, reused_frame);
    }
    state.SetIterationTime(seconds);
    open_total += seconds;
    floor_total += WarmDecodeSeconds(*file, warm);
  }
  state.counters["floor_ms"] = 1e3 * floor_total / static_cast<double>(state.iterations());
  state.counters["over_floor"] = open_total / floor_total;
}
BENCHMARK(BM_OpenSampleSheet)
    ->ArgNames({"fitted", "fresh", "frame"})
    ->ArgsProduct({{0, 1}, {1, 0}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmor
