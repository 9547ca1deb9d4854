// Any bytes as the three default colour files of a table folder, their
// names in any case: the start-up load of the layer colours.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/support/fuzz_files.h"
#include "viewer/display/layer_colours.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmor;
  namespace fs = std::filesystem;
  if (size == 0) return 0;
  // First byte: per map kind, whether its file is there and in upper case.
  const std::uint8_t control = data[0];
  const std::vector<std::string_view> parts =
      fuzzing::SplitParts(fuzzing::AsText(data + 1, size - 1), 3);
  for (int kind = 1; kind <= 3; ++kind) {
    const std::string lower(DefaultColourFileName(kind));
    std::string upper = lower;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    fs::remove(fuzzing::FuzzFolder() / lower);
    fs::remove(fuzzing::FuzzFolder() / upper);
    if ((control >> (2 * kind) & 1) == 0) continue;
    const bool inUpper = (control >> (2 * kind + 1) & 1) != 0;
    fuzzing::WriteFuzzFile(fuzzing::FuzzFolder() / (inUpper ? upper : lower), parts[kind - 1]);
  }
  LayerColours colours;
  LoadDefaultColours(fuzzing::FuzzFolder(), colours);
  for (int kind = 1; kind <= 3; ++kind) BuildMapPalette(colours, kind, 0);
  return 0;
}
