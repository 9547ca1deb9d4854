// GeoTIFF output of the full-size sample sheet 533947 (5,589 x 3,877 pixels):
// the scanned form and the north-up form written by WriteGeoTiff (Deflate,
// one compression thread), next to gdal_translate of the same TIFF file to a
// tiled Deflate GeoTIFF run as a process; velmor-export over the whole
// 1:25,000 sample (sheets per second) with one job and with one per core;
// its plan alone; and its run over the sample's sheets each written eight
// times, enough sheets to keep every core busy.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <sys/resource.h>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "common/map_kind.h"
#include "platform/scripted_prompter.h"
#include "tools/export/export_plan.h"
#include "tools/export/export_run.h"
#include "viewer/display/map_image_loader.h"
#include "viewer/georef/geotiff_writer.h"
#include "viewer/georef/world_files.h"
#include "viewer/model/display_records.h"
#include "viewer/search/search_open.h"
#include "viewer/search/sheet_search.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

const fs::path kSample = VELMOR_BENCH_SAMPLE_DIR;
constexpr char kSheet[] = "533947";

class NoLocating : public LocateDialogs {
 public:
  LocateAnswer AskForFile(const std::string&) override { return {}; }
  LocateAnswer AskForDisc(const std::string&, const std::string&) override { return {}; }
};
class NoDiscs : public DriveQueries {
 public:
  bool IsCdRom(const fs::path&) override { return false; }
  std::string VolumeLabel(const fs::path&) override { return {}; }
};

fs::path TempFolder() {
  std::string pattern = (fs::temp_directory_path() / "velmor_bench_XXXXXX").string();
  return ::mkdtemp(pattern.data()) != nullptr ? fs::path(pattern) : fs::path();
}

// The sheet opened as the viewer opens it, decoded once.
struct OpenedSheet {
  AppPaths paths;
  ViewerCatalogues catalogues;
  DisplayRecords records;
  ImageBuffer image;
  GeoTiffInput input;
  bool ready = false;

  OpenedSheet() {
    paths.programFolder = (kSample / "program").string() + "/";
    paths.tableFolder = paths.programFolder + "tbl/";
    paths.dataFolders = {(kSample / "data25000_new").string() + "/", "", ""};
    paths.currentDataFolder = paths.dataFolders[0];
    catalogues.Discover(paths);
    catalogues.LoadDataFolderCatalogue(paths);
    SelectionMemory memory;
    ScriptedPrompter prompter;
    SelectionSession session{paths, catalogues, records.sheet, memory, prompter};
    NoLocating locate;
    NoDiscs drives;
    for (const SearchEntry& e : BuildSearchIndex(session, kMapKind25000).entries) {
      if (e.candidate.fileName != kSheet) continue;
      if (ConfirmSearchedSheet(session, e, {locate, drives}) != ConfirmOutcome::kCloseWithOk) {
        return;
      }
      std::atomic<bool> abort{false};
      if (LoadMapImage(records.sheet.imagePath, records.image, image, {}, {}, abort).header_code <
          0) {
        return;
      }
      LoadDefaultColours(paths.tableFolder, records.colours);
      input.image = image.Rows(records.image);
      input.palette = BuildMapPalette(records.colours, kMapKind25000, 0);
      input.georef =
          GeoreferenceOf(records.sheet, catalogues.LookupDisplayedSheet(paths, records.sheet, 1));
      input.metadata = SheetMetadata(records.sheet, kMapKind25000);
      input.compressionThreads = 1;
      ready = true;
      return;
    }
  }
};

OpenedSheet& Sheet() {
  static OpenedSheet sheet;
  return sheet;
}

void BM_WriteGeoTiff(benchmark::State& state) {
  OpenedSheet& sheet = Sheet();
  if (!sheet.ready) {
    state.SkipWithError("the sample sheet did not open");
    return;
  }
  const fs::path folder = TempFolder();
  const GeoTiffForm form = state.range(0) == 0 ? GeoTiffForm::kScanned : GeoTiffForm::kNorthUp;
  for (auto _ : state) {
    if (WriteGeoTiff(folder / "sheet.tif", sheet.input, form)) {
      state.SkipWithError("the GeoTIFF was not written");
      break;
    }
  }
  state.counters["MB"] = static_cast<double>(fs::file_size(folder / "sheet.tif")) / 1e6;
  fs::remove_all(folder);
}
BENCHMARK(BM_WriteGeoTiff)->Arg(0)->Arg(1)->ArgName("northUp")->Unit(benchmark::kMillisecond);

// The peer: gdal_translate of the sheet's TIFF file with the same compression.
void BM_GdalTranslate(benchmark::State& state) {
  OpenedSheet& sheet = Sheet();
  if (!sheet.ready) {
    state.SkipWithError("the sample sheet did not open");
    return;
  }
  const fs::path folder = TempFolder();
  const std::string command =
      std::string(GDAL_TRANSLATE_PROGRAM) + " -q -of GTiff -co COMPRESS=DEFLATE -co TILED=YES '" +
      sheet.records.sheet.imagePath + "' '" + (folder / "peer.tif").string() + "'";
  rusage before{};
  ::getrusage(RUSAGE_CHILDREN, &before);
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) {
      state.SkipWithError("gdal_translate failed");
      break;
    }
  }
  rusage after{};
  ::getrusage(RUSAGE_CHILDREN, &after);
  // The peer's own processor time, to set beside the writer's CPU column on
  // a loaded machine.
  const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  const double cpu = seconds(after.ru_utime) - seconds(before.ru_utime) + seconds(after.ru_stime) -
                     seconds(before.ru_stime);
  state.counters["child_cpu_ms"] = 1000 * cpu / static_cast<double>(state.iterations());
  fs::remove_all(folder);
}
BENCHMARK(BM_GdalTranslate)->Unit(benchmark::kMillisecond);

// velmor-export of the whole 1:25,000 sample into an empty folder; Arg: jobs
// (0 = one per core).
void BM_ExportSheetsPerSecond(benchmark::State& state) {
  const int jobs = state.range(0) > 0 ? static_cast<int>(state.range(0))
                                      : static_cast<int>(std::thread::hardware_concurrency());
  double sheets = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const fs::path folder = TempFolder();
    state.ResumeTiming();
    const std::string command = std::string(VELMOR_EXPORT_PROGRAM) + " --folder '" +
                                (kSample / "program").string() + "' --kind 25000 --jobs " +
                                std::to_string(jobs) + " '" + folder.string() + "' >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    state.PauseTiming();
    std::size_t written = 0;
    for (const auto& e : fs::directory_iterator(folder)) written += e.path().extension() == ".tif";
    sheets += static_cast<double>(written);
    fs::remove_all(folder);
    state.ResumeTiming();
    if (status != 0 && written == 0) {
      state.SkipWithError("velmor-export wrote nothing");
      break;
    }
  }
  state.counters["sheets_per_s"] = benchmark::Counter(sheets, benchmark::Counter::kIsRate);
  state.counters["jobs"] = jobs;
}
BENCHMARK(BM_ExportSheetsPerSecond)
    ->Arg(1)
    ->Arg(0)
    ->ArgName("jobs")
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(2);

// The plan of the whole 1:25,000 sample: settings, catalogues, every sheet
// opened and its image found.
void BM_ExportPlan(benchmark::State& state) {
  const fs::path folder = TempFolder();
  for (auto _ : state) {
    std::string error;
    const auto plan = PlanExport(kSample / "program", kMapKind25000, folder, error);
    if (!plan) {
      state.SkipWithError(error.c_str());
      break;
    }
    state.counters["sheets"] = static_cast<double>(plan->jobs.size());
  }
  fs::remove_all(folder);
}
BENCHMARK(BM_ExportPlan)->Unit(benchmark::kMillisecond);

// The run alone over the sample's sheets, each written kCopies times under
// its own name, with one job and with one per core (Arg 0).
constexpr int kCopies = 8;

void BM_ExportRunSheetsPerSecond(benchmark::State& state) {
  const int jobs = state.range(0) > 0 ? static_cast<int>(state.range(0))
                                      : static_cast<int>(std::thread::hardware_concurrency());
  const fs::path folder = TempFolder();
  std::string error;
  std::optional<ExportPlan> plan = PlanExport(kSample / "program", kMapKind25000, folder, error);
  if (!plan) {
    state.SkipWithError(error.c_str());
    return;
  }
  const std::vector<SheetJob> sheets = plan->jobs;
  plan->jobs.clear();
  for (int copy = 0; copy < kCopies; ++copy) {
    for (SheetJob job : sheets) {
      job.output = folder / (job.output.stem().string() + "_" + std::to_string(copy) + ".tif");
      plan->jobs.push_back(std::move(job));
    }
  }
  double written = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (const SheetJob& job : plan->jobs) fs::remove(job.output);
    state.ResumeTiming();
    std::ostringstream progress;
    const ExportSummary summary =
        RunExport(*plan, GeoTiffForm::kNorthUp, jobs, folder, progress, false);
    written += summary.written;
    if (!summary.failures.empty()) {
      state.SkipWithError(summary.failures.front().c_str());
      break;
    }
  }
  state.counters["sheets_per_s"] = benchmark::Counter(written, benchmark::Counter::kIsRate);
  state.counters["sheets"] = static_cast<double>(plan->jobs.size());
  state.counters["jobs"] = jobs;
  fs::remove_all(folder);
}
BENCHMARK(BM_ExportRunSheetsPerSecond)
    ->Arg(1)
    ->Arg(0)
    ->ArgName("jobs")
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace
}  // namespace velmor
