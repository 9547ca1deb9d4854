// Any bytes as a conversion parameter file: the line parser, the code index
// and the nearest-sheet search. The index must find the same first line
// for a code prefix as a scan of the lines does.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "fuzz/support/fuzz_files.h"
#include "geodesy/parameter_file.h"
#include "geodesy/parameter_file_cache.h"

namespace {

using namespace velmor;

long FirstLineByScan(const std::vector<ParameterLine>& lines, std::string_view key) {
  if (key.empty()) return -1;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (std::string_view(lines[i].code).starts_with(key)) return static_cast<long>(i);
  }
  return -1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const IndexedParameterFile file(ParseParameterFile(fuzzing::AsText(data, size)));
  const std::vector<ParameterLine>& lines = file.lines();
  for (std::size_t i = 0; i < lines.size() && i < 16; ++i) {
    for (const std::size_t length : {std::size_t{4}, std::size_t{6}, lines[i].code.size()}) {
      const std::string key = lines[i].code.substr(0, length);
      if (file.FirstLineWithPrefix(key) != FirstLineByScan(lines, key)) __builtin_trap();
    }
    for (const bool mesh200000 : {false, true}) {
      const std::optional<GridPoint> at = SheetPlacement(lines[i].codeNumber, mesh200000);
      if (!at) continue;
      const IndexedParameterFile::Placed* nearest =
          file.NearestPlacement(mesh200000, {at->x + 3.5, at->y - 1.25});
      if (nearest == nullptr || nearest->line >= lines.size()) __builtin_trap();
    }
  }
  return 0;
}
