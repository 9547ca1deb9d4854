// Loading the basic management files of a nationwide 1:25,000 catalogue
// (4,400 new-frame and 4,400 old-frame sheets with a matching 4,400-line
// 25_2000.prm): with the indexed parameter lookup, against the floor of a
// plain read and split of the same files, and with a plain rescan of the
// parameter file for every record, in the same run. Inserting many records
// of one file name shows whether the table grows linearly.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "catalogue/catalogue_loading.h"
#include "catalogue/hash_array.h"
#include "catalogue/kanri_file.h"
#include "catalogue/kanri_text.h"

namespace velmor {
namespace {

std::string Fields(int count, const std::vector<std::pair<int, std::string>>& values) {
  std::vector<std::string> fields(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "f%d", i);
    fields[static_cast<std::size_t>(i)] = name;
  }
  for (const auto& [position, text] : values) fields[static_cast<std::size_t>(position)] = text;
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ',';
    line += fields[i];
  }
  return line;
}

// The 24 corner fields of second-order mesh `code`, world datum (+12 s).
void PutCorners(std::vector<std::pair<int, std::string>>& values, int first,
                const std::string& code) {
  const long pp = std::stol(code.substr(0, 2)), uu = std::stol(code.substr(2, 2));
  const long south = pp * 2400 + (code[4] - '0') * 300 + 12, north = south + 300;
  const long west = (uu + 100) * 3600 + (code[5] - '0') * 450 - 12, east = west + 450;
  const long corners[4][2] = {{north, west}, {south, west}, {south, east}, {north, east}};
  for (int c = 0; c < 4; ++c) {
    for (int axis = 0; axis < 2; ++axis) {
      const long s = corners[c][axis];
      const int base = first + c * 6 + axis * 3;
      values.emplace_back(base, std::to_string(s / 3600));
      values.emplace_back(base + 1, std::to_string((s % 3600) / 60));
      values.emplace_back(base + 2, std::to_string(s % 60) + ".0");
    }
  }
}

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
    std::ofstream ktn(program / "kanri2ktn.csv", std::ios::binary);
    std::ofstream kw(program / "kanri2kw.csv", std::ios::binary);
    std::ofstream kn(program / "kanri2kn.csv", std::ios::binary);
    prm << "code,lat,lon\r\nheader\r\n";
    ktn << "\n";
    kw << Fields(133, {}) << "\n";
    kn << Fields(65, {}) << "\n";
    for (const std::string& code : codes) {
      prm << code << ",11.6,-11.7\r\n";
      ktn << "1," << code << ",1,,,name,yomi,code,1-1," << code << ",25000,,,H16.3.1\n";
      ktn << "2," << code << ",1,,,name,yomi,code,1-1," << code << ",25000,,,S60.3.1\n";
      std::vector<std::pair<int, std::string>> nw{{0, code}, {1, "1"},   {2, ""},
                                                  {3, ""},   {89, code}, {98, "H16.3.1"}};
      PutCorners(nw, 17, code);
      kw << Fields(133, nw) << "\n";
      std::vector<std::pair<int, std::string>> old{
          {0, code}, {1, "1"}, {53, code}, {62, "S60.3.1"}};
      PutCorners(old, 13, code);
      kn << Fields(65, old) << "\n";
    }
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

double IndexedLoadSeconds() {
  const auto start = std::chrono::steady_clock::now();
  ParameterFileCache cache;  // a fresh index per load: the file is read once per load
  benchmark::DoNotOptimize(LoadOnce(IndexedShiftLookup(Data().settings, cache)));
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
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
  double load = 0, floor = 0;
  for (auto _ : state) {
    const double seconds = IndexedLoadSeconds();
    state.SetIterationTime(seconds);
    load += seconds;
    floor += ReadAndSplitSeconds();
  }
  state.counters["floor_ms"] = 1e3 * floor / static_cast<double>(state.iterations());
  state.counters["over_floor"] = load / floor;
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
