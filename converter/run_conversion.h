// The conversion of a Tokyo-datum management file into a world-datum one,
// with the result file that lists where each sheet's parameters came from.
#pragma once

#include <filesystem>
#include <string>

#include "converter/record_conversion.h"
#include "geodesy/parameter_file_cache.h"
#include "geodesy/sheet_shifts.h"

namespace velmor {

struct ConversionRequest {
  std::filesystem::path sourceFile;
  std::filesystem::path outputFile;
  int target = 1;              // 1 = 25000, 2 = 50000, 3 = 200000, 4 = nationwide 200000
  ShiftLookupSettings lookup;  // table folder, replacement choice and nationwide values
  ShiftSourceTexts texts;      // CP932
};

struct ConversionReport {
  // 1 done, -1 the source cannot be opened, -3 the output cannot be created.
  int code = 1;
  std::filesystem::path resultFile;
  // The output was written but the result file could not be; the output's
  // 予備1 fields carry the same information.
  bool resultFileWritten = false;
  std::size_t records = 0;
};

// The output path with everything after the last "." of its file name
// replaced by "TXT" (".TXT" appended when the name has no dot).
std::filesystem::path ResultFilePath(const std::filesystem::path& outputFile);

// Reads the whole source, converts it in memory and then replaces the output
// and the result file atomically, so a failed run never leaves a partial
// output. A result file of an earlier run is removed before the new output
// takes its place, so that it never stands beside it. An output that is the source file itself is
// refused with -3. Empty lines carry no sheet and are left out.
ConversionReport RunConversion(const ConversionRequest& request, ParameterFileCache& cache);

}  // namespace velmor
