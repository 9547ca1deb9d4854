// Any bytes as hoppou.dat / all.pol text and as all.ind: the polyline and
// index parsers and the extent test of the index entries.
#include <cstddef>
#include <cstdint>

#include "fuzz/support/fuzz_files.h"
#include "viewer/selection/background_map.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmor;
  const std::string_view text = fuzzing::AsText(data, size);
  ParsePolylines(text);
  const GridExtent extent{3100, 4200, 3200, 4300};
  for (const PolylineIndexEntry& entry : ParsePolylineIndex(text)) {
    IndexEntryMeetsExtent(entry, extent);
  }
  return 0;
}
