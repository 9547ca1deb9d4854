// Any bytes as blkarea.dat and as the data folder's index.csv: the block
// and region parsers, and the extent of every block.
#include <cstddef>
#include <cstdint>

#include "fuzz/support/fuzz_files.h"
#include "viewer/selection/candidates_area.h"
#include "viewer/selection/region_blocks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmor;
  const std::string_view text = fuzzing::AsText(data, size);
  const std::vector<RegionBlock> blocks = ParseBlockAreas(text);
  if (blocks.size() > kMaxRegionBlocks) __builtin_trap();
  SheetCandidate sheet;
  for (const RegionBlock& block : blocks) {
    if (block.fileName.size() > kMaxBlockFileNameBytes) __builtin_trap();
    BlockExtent(block);
    BelongsToBlock(sheet, block);
  }
  if (ParseAreaRegions(text).size() > kMaxAreaRegions) __builtin_trap();
  return 0;
}
