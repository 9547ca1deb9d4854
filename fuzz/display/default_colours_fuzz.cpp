// Any bytes as a default colour file (defcol.dat, defcol5.dat,
// defcol20.dat): the parser and the palettes built from its table.
#include <cstddef>
#include <cstdint>

#include "fuzz/support/fuzz_files.h"
#include "viewer/display/layer_colours.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmor;
  LayerColours colours;
  ParseDefaultColourFile(fuzzing::AsText(data, size), colours.Current(1));
  colours.Default(1) = colours.Current(1);
  BuildMapPalette(colours, 1, 0x40);
  BuildDefaultPalette(colours, 1);
  return 0;
}
