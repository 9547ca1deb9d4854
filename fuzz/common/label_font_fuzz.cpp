// Any bytes as a label font file (font.txt, font01.txt ...).
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "common/label_font.h"
#include "fuzz/support/fuzz_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmor;
  if (size == 0) return 0;
  const int number = data[0] % 3;
  // The file name and the load below use the same number, 0 to 2, so the loader finds these bytes.
  fuzzing::WriteFuzzFile(fuzzing::FuzzFolder() / LabelFontFileName(number),
                         fuzzing::AsText(data + 1, size - 1));
  LabelFont font;
  LoadLabelFont(font, fuzzing::FuzzFolder(), number);
  // Whatever the file holds, the face name must stay within 31 bytes.
  if (font.faceName.size() > 31) __builtin_trap();
  return 0;
}
