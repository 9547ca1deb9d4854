// Any bytes as a notice text (caution.txt, soft.txt): its lines, cut to the
// widths the dialogs use, never inside a two-byte character.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/sjis_text.h"
#include "common/text_lines.h"
#include "fuzz/support/fuzz_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmor;
  static const std::filesystem::path file = fuzzing::FuzzFolder() / "caution.txt";
  fuzzing::WriteFuzzFile(file, fuzzing::AsText(data, size));
  for (const std::size_t width : {299u, 499u, 3u}) {
    const std::optional<std::vector<std::string>> lines = ReadTextLines(file, width);
    if (!lines) __builtin_trap();
    for (const std::string& line : *lines) {
      if (line.size() > width) __builtin_trap();
    }
  }
  return 0;
}
