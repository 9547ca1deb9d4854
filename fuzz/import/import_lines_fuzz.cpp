// Any bytes as a data line of an import pass: the unquoting and the
// work-area entry of the pass layout the first byte picks. A line without
// quotes is kept byte for byte.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/support/fuzz_files.h"
#include "viewer/import/import_lines.h"

namespace {

using namespace velmor;

constexpr PassLayout kLayouts[] = {PassLayout::kKanri, PassLayout::kOldFrame,
                                   PassLayout::kNewFrame};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // A line as the pass hands it over: its line end is not part of it.
  std::string_view line = fuzzing::AsText(data + 1, size - 1);
  line = line.substr(0, line.find('\n'));
  const std::string unquoted = UnquotedLine(line);
  if (line.find('"') == std::string_view::npos && unquoted != line) __builtin_trap();
  ImportEntryFromLine(line, kLayouts[data[0] % std::size(kLayouts)]);
  return 0;
}
