// Any bytes as a table folder's parameter file and a replacement parameter
// file: the shift lookup of both programs through the shared index, a batch
// and the line-by-line reader must give the same answer.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/support/fuzz_files.h"
#include "geodesy/parameter_file.h"
#include "geodesy/sheet_shifts.h"

namespace {

using namespace velmor;
namespace fs = std::filesystem;

constexpr std::string_view kFileOfKind[] = {"25_2000.prm", "50_2000.prm", "200_2000.prm",
                                            "200_2000.prm"};

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool Same(const SheetShiftResult& a, const SheetShiftResult& b) {
  if (a.source != b.source) return false;
  for (std::size_t i = 0; i < 4; ++i) {
    if (!SameBits(a.shifts.latShift[i], b.shifts.latShift[i]) ||
        !SameBits(a.shifts.lonShift[i], b.shifts.lonShift[i])) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  static const fs::path table = [] {
    fs::create_directories(fuzzing::FuzzFolder() / "tbl");
    return fuzzing::FuzzFolder() / "tbl";
  }();
  static ParameterFileCache cache;
  // First byte: kind, program, replacement; second: which line's code is
  // looked up and where the point lies.
  const std::uint8_t control = data[0];
  const std::uint8_t pick = data[1];
  const std::vector<std::string_view> parts =
      fuzzing::SplitParts(fuzzing::AsText(data + 2, size - 2), 2);

  ShiftLookupSettings settings;
  settings.tableFolder = table;
  settings.mapKind = control % 4 + 1;
  settings.program = (control & 4) != 0 ? ShiftProgram::kConverter : ShiftProgram::kViewer;
  settings.useReplacement = (control & 8) != 0;
  settings.replacementFile = fuzzing::FuzzFolder() / "replacement.prm";
  fuzzing::WriteFuzzFile(table / kFileOfKind[settings.mapKind - 1], parts[0]);
  fuzzing::WriteFuzzFile(settings.replacementFile, parts[1]);

  const ParameterFile lines = ParseParameterFile(parts[0]);
  std::string fullCode = "533945", shortCode = "5339";
  if (!lines.lines.empty()) {
    fullCode = lines.lines[pick % lines.lines.size()].code;
    shortCode = fullCode.substr(0, pick & 7);
  }
  if ((pick & 8) != 0) fullCode.clear();
  const GeoSeconds point{500000.0 + pick * 997.0, 120000.0 + pick * 311.0};

  const SheetShiftResult uncached = LookupSheetShiftsUncached(settings, fullCode, shortCode, point);
  const SheetShiftResult indexed = LookupSheetShifts(settings, fullCode, shortCode, point, cache);
  const ShiftLookupBatch batch(settings, cache);
  if (!Same(uncached, indexed) || !Same(uncached, batch.Lookup(fullCode, shortCode, point))) {
    __builtin_trap();
  }
  return 0;
}
