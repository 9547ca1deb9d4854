// The decoding ahead of the seamless map under a steady pan: a 1920 x 1080
// window at full resolution moves east at one window width per second
// across a row of four full-size sample sheets, decoding on the viewer's
// decode threads and rendering each frame on its render threads, as the
// view's paint does. Reported: the time after the first second in which a
// sheet in the window was still an empty frame (the aim is none), and the
// number of such frames.
#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <thread>

#include "common/map_kind.h"
#include "platform/scripted_prompter.h"
#include "viewer/display/layer_colours.h"
#include "viewer/model/selection_session.h"
#include "viewer/model/viewer_catalogues.h"
#include "viewer/seamless/band_workers.h"
#include "viewer/seamless/decode_ahead.h"
#include "viewer/seamless/seamless_map.h"
#include "viewer/seamless/seamless_renderer.h"
#include "viewer/seamless/sheet_placement.h"

namespace velmor {
namespace {

constexpr int kWidth = 1920, kHeight = 1080;
constexpr double kFramesPerSecond = 60.0;
constexpr double kSettleSeconds = 1.0;  // the first decodes of a start are not counted
// West to east across the row; the pan ends at the last sheet's middle.
constexpr const char* kFirstSheet = "533944";
constexpr const char* kLastSheet = "533947";

struct Sample {
  AppPaths paths;
  ViewerCatalogues catalogues;
  SheetState sheet;
  SelectionMemory memory;
  ScriptedPrompter prompter;

  Sample() {
    const std::string root = VELMOR_BENCH_SAMPLE_DIR;
    paths.programFolder = root + "/program/";
    paths.tableFolder = paths.programFolder + "tbl/";
    paths.dataFolders = {root + "/data25000_new/"};
    paths.mapKind = kMapKind25000;
    paths.currentDataFolder = paths.dataFolders[0];
    catalogues.Discover(paths);
    catalogues.LoadDataFolderCatalogue(paths);
  }
  SelectionSession Session() { return {paths, catalogues, sheet, memory, prompter}; }
};

std::optional<PlacedSheet> PlaceByName(SelectionSession& session, const SheetDirectory& directory,
                                       const std::string& fileName) {
  for (std::size_t i = 0; i < directory.size(); ++i) {
    if (directory.entry(i).candidate.fileName == fileName) {
      return PlaceSheet(session, kMapKind25000, directory, i);
    }
  }
  return std::nullopt;
}

void BM_PanAcrossARow(benchmark::State& state) {
  Sample sample;
  SelectionSession session = sample.Session();
  const SheetDirectory directory = SheetDirectory::Build(session, kMapKind25000);
  const std::optional<PlacedSheet> first = PlaceByName(session, directory, kFirstSheet);
  const std::optional<PlacedSheet> last = PlaceByName(session, directory, kLastSheet);
  if (!first || !last) {
    state.SkipWithError("the sample's row of sheets is missing");
    return;
  }
  LayerColours colours;
  LoadDefaultColours(sample.paths.tableFolder, colours);
  const Argb32Palette palette = ToArgb32(BuildMapPalette(colours, kMapKind25000, 0));
  BandWorkers renderWorkers(BandWorkers::DefaultThreads());
  double emptySeconds = 0.0, panSeconds = 0.0;
  int emptyFrames = 0;

  for (auto _ : state) {
    SeamlessMap map(session, kMapKind25000, directory, OverlapOrder::kNewOverOld);
    const ImagePoint west = SheetFractionToImage(first->state.frame, {.s = 0.1, .t = 0.5});
    if (!map.Start(first->state, west, 1.0, kWidth, kHeight)) {
      state.SkipWithError("the seamless map did not start");
      return;
    }
    const GeoRect end = FrameBounds(*last, map.view().datum);
    const double endLongitude = (end.west + end.east) / 2;
    SheetImageCache cache(kDefaultSeamlessBudgetBytes);
    SheetDecodePool pool(SheetDecodePool::DefaultThreads(), [] {});
    std::vector<SheetKey> unreadable;
    FrameBuffer frame;
    const double margin = 0.5 * std::max(kWidth, kHeight);  // as the view decodes ahead
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    Clock::time_point previous = start;
    while (map.view().centre.longitude < endLongitude) {
      std::this_thread::sleep_until(previous +
                                    std::chrono::duration<double>(1.0 / kFramesPerSecond));
      const Clock::time_point now = Clock::now();
      const double step = std::chrono::duration<double>(now - previous).count();
      previous = now;
      map.Pan(-kWidth * step, 0.0);
      map.UpdateShown();
      TakeFinished(pool, map, cache, unreadable);
      RequestAround(map, cache, unreadable, margin, pool);
      std::vector<std::shared_ptr<const DecodedSheet>> held;
      std::vector<SheetLayer> layers;
      bool empty = false;
      for (const PlacedSheet* sheet : map.SheetsAround(0)) {
        held.push_back(cache.Find(sheet->key));
        empty = empty || (held.back() == nullptr && !sheet->state.imagePath.empty());
        layers.push_back({sheet, held.back().get()});
      }
      RenderSeamless(map.view(), layers, palette, {}, frame, &renderWorkers);
      benchmark::DoNotOptimize(frame.data());
      if (std::chrono::duration<double>(now - start).count() > kSettleSeconds && empty) {
        emptySeconds += step;
        ++emptyFrames;
      }
    }
    panSeconds += std::chrono::duration<double>(Clock::now() - start).count();
  }
  state.counters["empty_ms_after_1s"] =
      benchmark::Counter(emptySeconds * 1000.0, benchmark::Counter::kAvgIterations);
  state.counters["empty_frames_after_1s"] =
      benchmark::Counter(emptyFrames, benchmark::Counter::kAvgIterations);
  state.counters["pan_s"] = benchmark::Counter(panSeconds, benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_PanAcrossARow)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(3);

}  // namespace
}  // namespace velmor
