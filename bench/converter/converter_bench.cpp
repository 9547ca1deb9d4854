// Converting a nationwide 1:25,000 kanri.csv (4,400 sheets) with a 4,400-line
// 25_2000.prm: every sheet looks its shifts up in the parameter file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "common/cp932.h"
#include "converter/run_conversion.h"

namespace velmor {
namespace {

constexpr int kSheets = 4400;

// Sheet codes ppuuab of second-order meshes spread over Japan.
std::string SheetCode(int index) {
  const int b = index % 8, a = (index / 8) % 8, mesh = index / 64;
  char code[16];
  std::snprintf(code, sizeof code, "%02d%02d%d%d", 36 + mesh / 16, 30 + mesh % 16, a, b);
  return code;
}

// The corner fields of the sheet of a code, Tokyo datum.
std::string CornerFields(const std::string& code) {
  const int p = std::stoi(code.substr(0, 2)), u = std::stoi(code.substr(2, 2));
  const int a = code[4] - '0', b = code[5] - '0';
  const int southMinutes = p * 40 + a * 5;         // latitude in minutes
  const int westMinutes = (u + 100) * 60 + b * 7;  // longitude in minutes (7.5' steps)
  const double westSeconds = b * 30.0;
  std::string fields;
  auto dms = [&](int minutes, double seconds) {
    char text[64];
    std::snprintf(text, sizeof text, ",%d,%d,%.1f", minutes / 60, minutes % 60, seconds);
    fields += text;
  };
  const int north = southMinutes + 5;
  const int eastMinutes = westMinutes + 7 + (westSeconds + 30 >= 60 ? 1 : 0);
  const double eastSeconds = westSeconds + 30 >= 60 ? westSeconds - 30 : westSeconds + 30;
  dms(north, 0), dms(westMinutes, westSeconds);         // NW
  dms(southMinutes, 0), dms(westMinutes, westSeconds);  // SW
  dms(southMinutes, 0), dms(eastMinutes, eastSeconds);  // SE
  dms(north, 0), dms(eastMinutes, eastSeconds);         // NE
  return fields;
}

class Installation {
 public:
  Installation() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "converter_bench_XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
    std::filesystem::create_directory(folder_ / "tbl");
    std::string header;
    for (int i = 0; i < 52; ++i) header += (i ? ",項目" : "項目") + std::to_string(i);
    std::string kanri = Utf8ToCp932Lossy(header) + "\r\n";
    std::string prm = "code,lat,lon\r\nheader\r\n";
    const std::string rest =
        Utf8ToCp932Lossy(",図名,ずめい,NI-54-25-1,東京-1,S1,S2,S3,S4,h1,h2,S50.1.1");
    for (int i = 0; i < kSheets; ++i) {
      const std::string code = SheetCode(i);
      kanri += code + rest + CornerFields(code) + ",0,0,0,0,0,0,0,0,1,2,3,4,5,6,7,8\r\n";
      // The parameter file lists the sheets in another order than the catalogue.
      const std::string prmCode = SheetCode((i * 7919) % kSheets);
      prm += prmCode + ",11." + std::to_string(i % 10) + ",-11." + std::to_string(i % 7) + "\r\n";
    }
    std::ofstream(folder_ / "kanri.csv", std::ios::binary) << kanri;
    std::ofstream(folder_ / "tbl" / "25_2000.prm", std::ios::binary) << prm;
    // Installed parameter files are old; one written a moment ago is read
    // again at every lookup until file times can tell a later change.
    std::this_thread::sleep_for(std::chrono::milliseconds(3200));
  }
  ~Installation() {
    std::error_code error;
    std::filesystem::remove_all(folder_, error);
  }
  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

void BM_ConvertNationwide25000(benchmark::State& state) {
  const Installation installation;
  ConversionRequest request;
  request.sourceFile = installation.folder() / "kanri.csv";
  request.outputFile = installation.folder() / "newkanri.csv";
  request.target = 1;
  request.lookup.tableFolder = installation.folder() / "tbl";
  request.lookup.mapKind = 1;
  request.lookup.program = ShiftProgram::kConverter;
  request.texts = {"replacement", "setup", "none"};
  for (auto _ : state) {
    ParameterFileCache cache;  // one conversion reads the parameter file once
    const ConversionReport report = RunConversion(request, cache);
    if (report.code != 1 || report.records != kSheets) state.SkipWithError("conversion failed");
  }
  state.SetItemsProcessed(state.iterations() * kSheets);
}
BENCHMARK(BM_ConvertNationwide25000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmor
