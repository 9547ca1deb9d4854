// One mouse move's readout (frame inverse, shift, DMS, mesh and UTM texts)
// on a 1:25,000 sheet, with a nationwide-size parameter file (4,400 lines)
// in the table folder. The budget is 5 microseconds per move.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "viewer/tools/cursor_readout.h"

namespace velmor {
namespace {

struct Fixture {
  std::filesystem::path folder;
  AppPaths paths;
  DisplayRecords records;

  Fixture() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tools-bench-XXXXXX");
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    folder = pattern;
    std::ofstream out(folder / "25_2000.prm", std::ios::binary);
    out << "code,lat,lon\r\nsheet shifts (seconds)\r\n";
    int lines = 0;
    for (int p = 45; p < 69 && lines < 4400; ++p) {
      for (int u = 22; u < 48 && lines < 4400; ++u) {
        for (int qv = 0; qv < 16 && lines < 4400; ++qv, ++lines) {
          out << p * 10000 + u * 100 + (qv / 4) * 20 + (qv % 4) * 2 << ",11." << p % 10 << ",-11."
              << u % 10 << "\r\n";
        }
      }
    }
    out.close();
    paths.tableFolder = folder.string() + "/";
    paths.mapKind = kMapKind25000;
    records.view.sheetLoaded = true;
    records.view.displayMode = DisplayMode::kWholeSheet;
    SheetState& sheet = records.sheet;
    sheet.fileName = sheet.sheetCode = "533946";
    SetSheetFrame(sheet.frame, {{{100, 100}, {96, 1100}, {1300, 1104}, {1304, 96}}});
    SetSheetBounds(sheet.frame, 502200.0, 128400.0, 502650.0, 128700.0);
  }
  ~Fixture() { std::filesystem::remove_all(folder); }
};

// A move across the frame, 1,000 points on a diagonal.
void RunMoves(benchmark::State& state, Fixture& f) {
  CursorReadoutLogic readout(f.records, f.paths);
  ViewMapping mapping;
  mapping.wholeSheet = true;
  int i = 0;
  for (auto _ : state) {
    const int step = i++ % 1000;
    benchmark::DoNotOptimize(readout.Update(mapping, {110 + step, 110 + step * 98 / 100}).text);
  }
}

void BM_ReadoutTokyoSheet(benchmark::State& state) {
  Fixture f;
  RunMoves(state, f);
}
BENCHMARK(BM_ReadoutTokyoSheet);

void BM_ReadoutWorldSheet(benchmark::State& state) {
  Fixture f;
  f.records.sheet.frameType = 2;
  f.records.sheet.worldRecord = 1;
  RunMoves(state, f);
}
BENCHMARK(BM_ReadoutWorldSheet);

// A sheet without a line: the nearest line is looked up for every point.
void BM_ReadoutNearestLine(benchmark::State& state) {
  Fixture f;
  f.records.sheet.fileName = f.records.sheet.sheetCode = "999999";
  RunMoves(state, f);
}
BENCHMARK(BM_ReadoutNearestLine);

}  // namespace
}  // namespace velmor
