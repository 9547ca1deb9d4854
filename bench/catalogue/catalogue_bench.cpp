// Loading the basic management files of a nationwide 1:25,000 catalogue
// (4,400 new-frame and 4,400 old-frame sheets with a matching 4,400-line
// 25_2000.prm): with the indexed parameter lookup, against the floor of a
// plain read and split of the same files, and with a plain rescan of the
// parameter file for every record, in the same run; the load alone and its
// teardown are also shown apart. Inserting many records
// of one file name shows whether the table grows linearly.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/support/nationwide_files.h"
#include "catalogue/catalogue_loading.h"
#include "catalogue/hash_array.h"
#include "catalogue/kanri_file.h"
#include "catalogue/kanri_text.h"

namespace velmor {
namespace {

struct Nationwide {
  std::filesystem::path root;
  std::filesystem::path program;
  ShiftLookupSettings settings;

  Nationwide() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "catalogue_bench_XXXXXX").string();
    root = ::mkdtemp(pattern.data());
    program = root / "program";
    std::filesystem::create_directories(program / "tbl");
    std::vector<std::string> codes;
    for (int pp = 46; pp <= 56 && codes.size() < 4400; ++pp) {
      for (int uu = 30; uu <= 39 && codes.size() < 4400; ++uu) {
        for (int q = 0; q < 8; ++q) {
          for (int v = 0; v < 8; ++v)
            codes.push_back(std::to_string(pp * 100 + uu) + char('0' + q) + char('0' + v));
        }
      }
    }
    codes.resize(4400);
    std::ofstream prm(program / "tbl" / "25_2000.prm", std::ios::binary);
    prm << "code,lat,lon\r\nheader\r\n";
    for (const std::string& code : codes) prm << code << ",11.6,-11.7\r\n";
    bench::WriteNationwideBasicFiles(program, codes);
    prm.close();
    settings.tableFolder = program / "tbl";
    settings.mapKind = 1;
    // The parameter index re-reads a file changed within the last three
    // seconds (file times are coarse); real parameter files are older.
    std::this_thread::sleep_for(std::chrono::milliseconds(3200));
  }
  ~Nationwide() {
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
};

Nationwide& Data() {
  static Nationwide data;
  return data;
}

std::size_t LoadOnce(const ShiftLookup& lookup) {
  ProgramCatalogues catalogues;
  std::atomic<int> progress{0};
  LoadBasicManagementFiles(catalogues, Data().program, lookup, progress);
  return catalogues.newFrame.Records().Count() + catalogues.oldFrame.Records().Count();
}

struct LoadSeconds {
  double load = 0;      // the parameter index made, the files read, the catalogues filled
  double teardown = 0;  // the catalogues emptied again (the viewer keeps them to the end)
};

LoadSeconds IndexedLoadSeconds() {
  using Clock = std::chrono::steady_clock;
  auto catalogues = std::make_unique<ProgramCatalogues>();
  const auto start = Clock::now();
  {
    ParameterFileCache cache;  // a fresh index per load: the file is read once per load
    std::atomic<int> progress{0};
    LoadBasicManagementFiles(*catalogues, Data().program,
                             IndexedShiftLookup(Data().settings, cache), progress);
    benchmark::DoNotOptimize(catalogues->newFrame.Records().Count() +
                             catalogues->oldFrame.Records().Count());
  }
  const auto loaded = Clock::now();
  catalogues.reset();
  const auto end = Clock::now();
  return {std::chrono::duration<double>(loaded - start).count(),
          std::chrono::duration<double>(end - loaded).count()};
}

// The floor: read the three files whole and cut every line into its fields.
double ReadAndSplitSeconds() {
  const auto start = std::chrono::steady_clock::now();
  std::size_t fields = 0;
  for (const char* name : {"kanri2ktn.csv", "kanri2kw.csv", "kanri2kn.csv"}) {
    const std::optional<std::string> contents = ReadWholeFile(Data().program / name);
    for (const std::string_view line : SplitFileLines(*contents)) {
      for (std::size_t at = 0; at <= line.size(); ++fields) {
        const std::size_t comma = line.find(',', at);
        benchmark::DoNotOptimize(line.substr(at, comma - at));
        if (comma == std::string_view::npos) break;
        at = comma + 1;
      }
    }
  }
  benchmark::DoNotOptimize(fields);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_LoadBasicFilesIndexed(benchmark::State& state) {
  Data();  // generated before the timing starts
  double load = 0, teardown = 0, floor = 0;
  for (auto _ : state) {
    const LoadSeconds seconds = IndexedLoadSeconds();
    state.SetIterationTime(seconds.load + seconds.teardown);
    load += seconds.load;
    teardown += seconds.teardown;
    floor += ReadAndSplitSeconds();
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["floor_ms"] = 1e3 * floor / iterations;
  state.counters["teardown_ms"] = 1e3 * teardown / iterations;
  // Load and teardown against the floor, and the load alone.
  state.counters["over_floor"] = (load + teardown) / floor;
  state.counters["load_over_floor"] = load / floor;
}
BENCHMARK(BM_LoadBasicFilesIndexed)->UseManualTime()->Unit(benchmark::kMillisecond);

// Records of one file name, half of them displayed, inserted in turn; the
// time per record stays flat when insertion is linear in the records.
void BM_InsertRecordsOfOneName(benchmark::State& state) {
  KANRI2K record;
  record.fileName = "533945";
  record.sourceLine = std::string(600, 'x');
  const auto count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    HashArray table;
    for (int i = 0; i < count; ++i) {
      KANRI2K copy = record;
      copy.displayFlag = static_cast<std::int16_t>(i % 2);
      copy.nameKey1 = static_cast<std::int16_t>(i);
      table.Insert(std::move(copy));
    }
    benchmark::DoNotOptimize(table.Count());
  }
  state.counters["per_record"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * count,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_InsertRecordsOfOneName)->Arg(550)->Arg(8800)->Unit(benchmark::kMillisecond);

void BM_LoadBasicFilesRescanning(benchmark::State& state) {
  Data();
  double rescanSeconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(LoadOnce(RescanningShiftLookup(Data().settings)));
    rescanSeconds +=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  const auto start = std::chrono::steady_clock::now();
  ParameterFileCache cache;
  LoadOnce(IndexedShiftLookup(Data().settings, cache));
  const double indexed =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  state.counters["rescan_over_indexed"] =
      rescanSeconds / static_cast<double>(state.iterations()) / indexed;
}
BENCHMARK(BM_LoadBasicFilesRescanning)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
}  // namespace velmor
