// Datum shift lookups on a nationwide-size 1:25,000 parameter file (4,400
// sheets): the indexed lookup against the plain rescan of the file.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "geodesy/sheet_shifts.h"

namespace velmor {
namespace {

constexpr int kSheets = 4400;

struct Fixture {
  std::filesystem::path folder;
  std::vector<std::string> codes;  // in file order

  Fixture() {
    std::string pattern = (std::filesystem::temp_directory_path() / "geodesy-bench-XXXXXX");
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    folder = pattern;
    std::ofstream out(folder / "25_2000.prm", std::ios::binary);
    out << "code,lat,lon\r\nsheet shifts (seconds)\r\n";
    // Second-order mesh codes across Japan, in the order of the real files.
    for (int p = 30; p < 69 && static_cast<int>(codes.size()) < kSheets; ++p) {
      for (int u = 22; u < 48 && static_cast<int>(codes.size()) < kSheets; ++u) {
        for (int q = 0; q < 8 && static_cast<int>(codes.size()) < kSheets; q += 2) {
          for (int v = 0; v < 8 && static_cast<int>(codes.size()) < kSheets; v += 2) {
            const std::string code = std::to_string(p * 10000 + u * 100 + q * 10 + v);
            codes.push_back(code);
            out << code << ",11." << (p % 10) << ",-11." << (u % 10) << "\r\n";
          }
        }
      }
    }
    out.close();
    // Let the file age past the margin within which the cache re-reads it.
    std::this_thread::sleep_for(std::chrono::milliseconds(3100));
  }
  ~Fixture() { std::filesystem::remove_all(folder); }

  ShiftLookupSettings Settings() const {
    ShiftLookupSettings settings;
    settings.tableFolder = folder;
    settings.mapKind = 1;
    return settings;
  }
};

Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

// Keys spread over the whole file, so the rescan stops on average half-way.
const std::string& KeyAt(std::size_t i) {
  const std::vector<std::string>& codes = Shared().codes;
  return codes[(i * 2654435761u) % codes.size()];
}

constexpr GeoSeconds kPoint{.longitude = 139.5 * 3600, .latitude = 35.5 * 3600};

template <typename Lookup>
double SecondsPerLookup(Lookup lookup, int count) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < count; ++i) benchmark::DoNotOptimize(lookup(static_cast<std::size_t>(i)));
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / count;
}

void BM_RescanMatched(benchmark::State& state) {
  const ShiftLookupSettings settings = Shared().Settings();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(LookupSheetShiftsUncached(settings, KeyAt(i++), "", kPoint));
  }
}
BENCHMARK(BM_RescanMatched);

void BM_IndexedMatched(benchmark::State& state) {
  const ShiftLookupSettings settings = Shared().Settings();
  ParameterFileCache cache;
  const auto indexed = [&](std::size_t i) {
    return LookupSheetShifts(settings, KeyAt(i), "", kPoint, cache);
  };
  const auto rescan = [&](std::size_t i) {
    return LookupSheetShiftsUncached(settings, KeyAt(i), "", kPoint);
  };
  indexed(0);
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(indexed(i++));
  state.counters["rescan_over_indexed"] =
      SecondsPerLookup(rescan, 300) / SecondsPerLookup(indexed, 30000);
}
BENCHMARK(BM_IndexedMatched);

// The viewer's cache, which looks at the file on disk only once per user
// action: single lookups between two actions, against checking every lookup.
void BM_IndexedMatchedCheckedOncePerAction(benchmark::State& state) {
  const ShiftLookupSettings settings = Shared().Settings();
  ParameterFileCache once(ParameterFileCache::FileChecks::kWhenAsked);
  ParameterFileCache every;
  const auto lookup = [&](ParameterFileCache& cache) {
    return [&](std::size_t i) { return LookupSheetShifts(settings, KeyAt(i), "", kPoint, cache); };
  };
  lookup(once)(0);
  lookup(every)(0);
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(lookup(once)(i++));
  state.counters["every_over_once"] =
      SecondsPerLookup(lookup(every), 30000) / SecondsPerLookup(lookup(once), 30000);
}
BENCHMARK(BM_IndexedMatchedCheckedOncePerAction);

// No line for the sheet: both read every line and the viewer searches the
// nearest sheet.
void BM_RescanNotFound(benchmark::State& state) {
  const ShiftLookupSettings settings = Shared().Settings();
  for (auto _ : state) {
    benchmark::DoNotOptimize(LookupSheetShiftsUncached(settings, "999999", "", kPoint));
  }
}
BENCHMARK(BM_RescanNotFound);

void BM_IndexedNotFound(benchmark::State& state) {
  const ShiftLookupSettings settings = Shared().Settings();
  ParameterFileCache cache;
  const auto indexed = [&](std::size_t) {
    return LookupSheetShifts(settings, "999999", "", kPoint, cache);
  };
  const auto rescan = [&](std::size_t) {
    return LookupSheetShiftsUncached(settings, "999999", "", kPoint);
  };
  indexed(0);
  for (auto _ : state) benchmark::DoNotOptimize(indexed(0));
  state.counters["rescan_over_indexed"] =
      SecondsPerLookup(rescan, 200) / SecondsPerLookup(indexed, 2000);
}
BENCHMARK(BM_IndexedNotFound);

}  // namespace
}  // namespace velmor
