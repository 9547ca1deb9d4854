// Any bytes as the three background map files (all.ind, all.pol,
// hoppou.dat, in this order, split at the part separator): the lines of one
// repaint of a selection dialog, all.pol reached by the index's offsets.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "fuzz/support/fuzz_files.h"
#include "viewer/selection/background_map.h"
#include "viewer/selection/selection_geometry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmor;
  namespace fs = std::filesystem;
  if (size == 0) return 0;
  static const fs::path table = [] {
    fs::create_directories(fuzzing::FuzzFolder() / "tbl");
    return fuzzing::FuzzFolder() / "tbl";
  }();
  const std::vector<std::string_view> parts =
      fuzzing::SplitParts(fuzzing::AsText(data + 1, size - 1), 3);
  fuzzing::WriteFuzzFile(table / "all.ind", parts[0]);
  fuzzing::WriteFuzzFile(table / "all.pol", parts[1]);
  fuzzing::WriteFuzzFile(table / "hoppou.dat", parts[2]);
  const std::optional<BackgroundFiles> files = FindBackgroundFiles(table, fuzzing::FuzzFolder());
  if (!files) __builtin_trap();

  // First byte: all of Japan in a wide map, or one region in a tall one.
  const bool wide = (data[0] & 1) != 0;
  const PixelRect rect = wide ? PixelRect{10, 10, 410, 310} : PixelRect{5, 20, 205, 420};
  const GridExtent extent =
      wide ? GridExtent{2500, 2900, 3700, 5500} : RegionSquare(5339 + data[0] % 7);
  const SelectionTransform transform =
      MakeTransform(rect, SquareExtentByGrowingShorterRange(extent));
  BackgroundLines(*files, extent, transform, rect.bottom);
  return 0;
}
