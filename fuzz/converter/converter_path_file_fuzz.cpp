// Any bytes as the path.dat the converter reads from its folder.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "converter/converter_state.h"
#include "fuzz/support/fuzz_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmor;
  static const std::filesystem::path file = fuzzing::FuzzFolder() / "path.dat";
  fuzzing::WriteFuzzFile(file, fuzzing::AsText(data, size));
  ConverterState state;
  state.programFolder = fuzzing::FuzzFolder();
  state.tableFolder = state.programFolder / "tbl";
  // The file was written just above, so it exists, and reading it must report 0 whatever its bytes
  // are.
  if (ReadConverterPathFile(file, state) != 0) __builtin_trap();
  // Run on the state just read, so odd values from the file reach this step too.
  LookupSettingsOf(state);
  return 0;
}
