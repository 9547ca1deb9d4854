// Any bytes as selcol.dat, blkarea.dat and the data folder's index.csv (in
// this order, split at the part separator), their names in either case:
// the readers the selection dialogs call when they open.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/support/fuzz_files.h"
#include "viewer/selection/region_blocks.h"
#include "viewer/selection/selection_colours.h"

namespace {

namespace fs = std::filesystem;

std::string Upper(std::string_view name) {
  std::string upper(name);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

// Writes `name` (in upper case when asked), removing the other spelling.
void Place(std::string_view name, bool upper, std::string_view bytes) {
  fs::remove(velmor::fuzzing::FuzzFolder() / (upper ? std::string(name) : Upper(name)));
  velmor::fuzzing::WriteFuzzFile(velmor::fuzzing::FuzzFolder() / (upper ? Upper(name) : name),
                                 bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmor;
  if (size == 0) return 0;
  const std::uint8_t control = data[0];
  const std::vector<std::string_view> parts =
      fuzzing::SplitParts(fuzzing::AsText(data + 1, size - 1), 3);
  const fs::path colours = fuzzing::FuzzFolder() / "selcol.dat";
  fuzzing::WriteFuzzFile(colours, parts[0]);
  Place("blkarea.dat", (control & 1) != 0, parts[1]);
  Place("index.csv", (control & 2) != 0, parts[2]);

  SelectionColours read;
  ReadSelectionColours(colours, (control & 4) != 0 ? kColourLineLimit200000 : kColourLineLimit,
                       read);
  ApplyDisplayDepth(read, 8);
  if (!ReadBlockAreas(fuzzing::FuzzFolder()) || !ReadAreaRegions(fuzzing::FuzzFolder())) {
    __builtin_trap();
  }
  return 0;
}
