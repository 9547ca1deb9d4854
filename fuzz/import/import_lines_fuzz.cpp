// Any bytes as the data lines of an import pass: the unquoting and the
// work-area entry of every pass layout.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "catalogue/kanri_text.h"
#include "fuzz/support/fuzz_files.h"
#include "viewer/import/import_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmor;
  for (const std::string_view line : SplitFileLines(fuzzing::AsText(data, size))) {
    const std::string unquoted = UnquotedLine(line);
    if (line.find('"') == std::string_view::npos && unquoted != line) __builtin_trap();
    for (const PassLayout layout :
         {PassLayout::kKanri, PassLayout::kOldFrame, PassLayout::kNewFrame}) {
      ImportEntryFromLine(line, layout);
    }
  }
  return 0;
}
