// Decoding a 5,400 x 3,900 PackBits sheet (against libtiff on the same file)
// and rendering 1920 x 1080 frames of it.
#include <benchmark/benchmark.h>
#include <tiffio.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "viewer/display/image_buffer.h"
#include "viewer/display/image_decoder.h"
#include "viewer/display/layer_colours.h"
#include "viewer/display/tiff_header.h"
#include "viewer/display/view_geometry.h"
#include "viewer/display/view_renderer.h"

namespace velmor {
namespace {

// The picture holds 5400 x 3900 = 21,060,000 one-byte pixels. The generator, the TIFF tags, the
// libtiff output buffers and the window fit all rely on these two values.
constexpr std::uint32_t kWidth = 5400;
constexpr std::uint32_t kHeight = 3900;

// A sheet-like picture: mostly background, contour and road lines, areas of
// water, scattered annotation text.
std::vector<std::uint8_t> SheetPixels() {
  std::vector<std::uint8_t> pixels(std::size_t{kWidth} * kHeight, 0);
  // The fixed seed gives the same picture on each run of a build, so timings of separate runs
  // compare the same work.
  std::uint32_t seed = 12345;
  // Unsigned arithmetic wraps modulo 2^32. Callers take the high bits by shifting, because the low
  // bits of such a generator repeat after short periods.
  const auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
  for (std::uint32_t r = 0; r < kHeight; ++r) {
    std::uint8_t* row = pixels.data() + std::size_t{r} * kWidth;
    for (std::uint32_t c = 0; c < kWidth;) {
      // The top four bits give a kind of 0 to 15; kinds 2 to 9 leave the run as background.
      const std::uint32_t kind = next() >> 28;
      // Six bits plus one give runs of 1 to 64 pixels. The clip below keeps a run inside its row:
      // at c = 5390 a run of 40 becomes 10.
      std::uint32_t n = 1 + (next() >> 26);
      if (c + n > kWidth) n = kWidth - c;
      std::uint8_t v = 0;
      if (kind == 0) v = 0x02;  // water area
      if (kind == 1) v = 0x01;  // settlement
      for (std::uint32_t i = 0; i < n; ++i) row[c + i] = v;
      if (kind >= 10) {  // lines and text
        for (std::uint32_t i = 0; i < n && i < 12; ++i) {
          // The shift gives 0x08, 0x10, 0x20 or 0x40, and the OR adds seven random bits, so values
          // lie between 8 and 127. Neighbouring pixels mostly differ, which breaks up the long
          // runs PackBits packs well.
          row[c + i] = static_cast<std::uint8_t>(0x08 << (next() >> 30) | (next() >> 25));
        }
      }
      c += n;
    }
  }
  return pixels;
}

// The sheet in the forms the benchmarks need: the path for libtiff, the file's bytes for
// DecodeOnce, and the pixels it was written from.
struct Sheet {
  std::filesystem::path path;
  std::vector<std::uint8_t> file;
  std::vector<std::uint8_t> pixels;
};

// Removes the benchmark's sheet file when the program ends.
struct RemoveAtExit {
  std::filesystem::path path;
  ~RemoveAtExit() {
    // The error_code overload reports a failed removal without throwing, which matters inside a
    // destructor.
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
  }
};

const Sheet& TestSheet() {
  // Built once, at the first call. The benchmarks call this ahead of their loops, so generating
  // and writing the sheet stays out of the timing.
  static const Sheet sheet = [] {
    Sheet s;
    s.pixels = SheetPixels();
    s.path = std::filesystem::temp_directory_path() /
             ("velmor-bench-" + std::to_string(::getpid()) + ".tif");
    static const RemoveAtExit remover{s.path};
    TIFF* tif = TIFFOpen(s.path.c_str(), "w");
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, kWidth);
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, kHeight);
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 1);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_PACKBITS);
    // Zero asks libtiff for its default strip height, which it derives from the row size, so the
    // width and sample tags must be set first.
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tif, 0));
    for (std::uint32_t r = 0; r < kHeight; ++r) {
      TIFFWriteScanline(tif, s.pixels.data() + std::size_t{r} * kWidth, r, 0);
    }
    // Closing writes the remaining data and the directory, so it must come before the file is read
    // back.
    TIFFClose(tif);
    s.file = *ReadFileBytes(s.path);
    return s;
  }();
  return sheet;
}

// Times one decode from bytes in memory, including the header parse that fills the info
// DecodeMapImage needs. The caller owns the buffer and can pass it again.
double DecodeOnce(ImageBuffer& buffer, const Sheet& sheet) {
  const auto start = std::chrono::steady_clock::now();
  ImageInfo info;
  ReadMapHeader(sheet.file, info);
  std::atomic<bool> abort{false};
  DecodeMapImage(sheet.file, info, buffer, {}, {}, abort);
  benchmark::DoNotOptimize(buffer.pixels());
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Times the strip decoding through a handle the caller has already opened, so opening and reading
// the directory are not counted. The output must hold the whole picture.
double LibtiffOnce(TIFF* tif, std::vector<std::uint8_t>& out) {
  const auto start = std::chrono::steady_clock::now();
  const tstrip_t strips = TIFFNumberOfStrips(tif);
  const tmsize_t strip_size = TIFFStripSize(tif);
  for (tstrip_t s = 0; s < strips; ++s) {
    // Strips before the last have the full size, so the index times that size is the strip's place
    // in the output. The minimum below limits the last strip to the space left.
    const std::size_t at = std::size_t{s} * static_cast<std::size_t>(strip_size);
    TIFFReadEncodedStrip(tif, s, out.data() + at,
                         static_cast<tmsize_t>(std::min<std::size_t>(strip_size, out.size() - at)));
  }
  benchmark::DoNotOptimize(out.data());
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_DecodeSheet(benchmark::State& state) {
  const Sheet& sheet = TestSheet();
  ImageBuffer buffer;
  for (auto _ : state) DecodeOnce(buffer, sheet);
  // Throughput counts decoded pixels, not compressed bytes, as in the libtiff benchmark, so the
  // two rates compare directly.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kWidth * kHeight);
  state.counters["file_bytes"] = static_cast<double>(sheet.file.size());
}
BENCHMARK(BM_DecodeSheet)->Unit(benchmark::kMillisecond);

void BM_DecodeSheetLibtiff(benchmark::State& state) {
  const Sheet& sheet = TestSheet();
  TIFF* tif = TIFFOpen(sheet.path.c_str(), "r");
  std::vector<std::uint8_t> out(std::size_t{kWidth} * kHeight);
  for (auto _ : state) LibtiffOnce(tif, out);
  TIFFClose(tif);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kWidth * kHeight);
}
BENCHMARK(BM_DecodeSheetLibtiff)->Unit(benchmark::kMillisecond);

// Both decoders in turn on the same file; speedup > 1 means faster than libtiff.
void BM_DecodeSpeedupOverLibtiff(benchmark::State& state) {
  const Sheet& sheet = TestSheet();
  ImageBuffer buffer;
  TIFF* tif = TIFFOpen(sheet.path.c_str(), "r");
  std::vector<std::uint8_t> out(std::size_t{kWidth} * kHeight);
  double ours = 0, theirs = 0;
  // Alternating the decoders exposes both to similar machine conditions. The benchmark's own time
  // covers their sum; the counters separate them.
  for (auto _ : state) {
    ours += DecodeOnce(buffer, sheet);
    theirs += LibtiffOnce(tif, out);
  }
  TIFFClose(tif);
  state.counters["velmor_ms"] = 1e3 * ours / static_cast<double>(state.iterations());
  state.counters["libtiff_ms"] = 1e3 * theirs / static_cast<double>(state.iterations());
  // Both sums cover the same iterations, so the count cancels: 10 ms against 25 ms gives 2.5.
  state.counters["speedup"] = theirs / ours;
}
BENCHMARK(BM_DecodeSpeedupOverLibtiff)->Unit(benchmark::kMillisecond);

struct RenderSetup {
  ImageBuffer buffer;
  ImageInfo info;
  Argb32Palette palette;
};

RenderSetup& Decoded() {
  static RenderSetup setup = [] {
    RenderSetup s;
    DecodeOnce(s.buffer, TestSheet());
    // DecodeOnce keeps its header info local, so the header is read again for the renderer.
    ReadMapHeader(TestSheet().file, s.info);
    LayerColours colours;
    // The colours of kinds 1 to 3 are filled before the palette is built from them.
    for (int kind = 1; kind <= 3; ++kind) colours.Current(kind) = BuiltInColours(kind);
    s.palette = ToArgb32(BuildMapPalette(colours, 1, 0));
    return s;
  }();
  return setup;
}

void RenderFrames(benchmark::State& state, const MapViewParams& view) {
  RenderSetup& s = Decoded();
  const PixelRows rows = s.buffer.Rows(s.info);
  // The frame outlives the loop, so later iterations render into the same object; decoding and
  // palette building are done beforehand.
  FrameBuffer frame;
  for (auto _ : state) {
    RenderMapView(rows, s.palette, view, frame);
    benchmark::DoNotOptimize(frame.data());
  }
}

void BM_RenderWholeSheet1920x1080(benchmark::State& state) {
  // The scale and both offsets come from one fit and belong together.
  const WindowFit fit = FitToWindow(kWidth, kHeight, 1920, 1080);
  MapViewParams view;
  view.mode = DisplayMode::kWholeSheet;
  view.scale = fit.scale;
  view.image_offset_x = fit.offset_x;
  view.image_offset_y = fit.offset_y;
  view.client_width = 1920;
  view.client_height = 1080;
  RenderFrames(state, view);
}
BENCHMARK(BM_RenderWholeSheet1920x1080)->Unit(benchmark::kMicrosecond);

void BM_RenderMagnified1920x1080(benchmark::State& state) {
  MapViewParams view;
  view.mode = DisplayMode::kMagnified;
  // Benchmark arguments are integers, so the scale is passed in tenths: 25 becomes 2.5.
  view.scale = static_cast<double>(state.range(0)) / 10;
  view.client_width = 1920;
  view.client_height = 1080;
  // Dividing by the scale shrinks the scroll as magnification grows: 1000 at scale 1, 400 at 2.5,
  // and 285 at 3.5 after truncation.
  view.scroll_x = static_cast<std::int32_t>(1000 / view.scale);
  view.scroll_y = static_cast<std::int32_t>(1000 / view.scale);
  RenderFrames(state, view);
}
// Scale 1 (direct 1:1), 1.5 (direct stretched), 2.5 (reduced by 2), 3.5 (reduced by 3).
BENCHMARK(BM_RenderMagnified1920x1080)
    ->Arg(10)
    ->Arg(15)
    ->Arg(25)
    ->Arg(35)
    ->Unit(benchmark::kMicrosecond);

// The same window (1920 x 1080 window pixels) on a screen of two device
// pixels per window pixel: 3840 x 2160 device pixels are rendered.
void BM_RenderWholeSheet1920x1080AtRatio2(benchmark::State& state) {
  // The fit and client size stay in window pixels; the ratio set below is what raises the rendered
  // size to device pixels.
  const WindowFit fit = FitToWindow(kWidth, kHeight, 1920, 1080);
  MapViewParams view;
  view.mode = DisplayMode::kWholeSheet;
  view.scale = fit.scale;
  view.image_offset_x = fit.offset_x;
  view.image_offset_y = fit.offset_y;
  view.client_width = 1920;
  view.client_height = 1080;
  view.device_pixel_ratio = 2;
  RenderFrames(state, view);
}
BENCHMARK(BM_RenderWholeSheet1920x1080AtRatio2)->Unit(benchmark::kMicrosecond);

// Scale 2: one image pixel to one device pixel (direct 1:1 in device pixels).
void BM_RenderDeviceFullResolution1920x1080AtRatio2(benchmark::State& state) {
  MapViewParams view;
  view.mode = DisplayMode::kMagnified;
  view.scale = 2;
  view.client_width = 1920;
  view.client_height = 1080;
  // This matches the other magnified benchmark's rule: 1000 / 2 = 500.
  view.scroll_x = 500;
  view.scroll_y = 500;
  view.device_pixel_ratio = 2;
  RenderFrames(state, view);
}
BENCHMARK(BM_RenderDeviceFullResolution1920x1080AtRatio2)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmor
