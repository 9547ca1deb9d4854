// Any bytes as the source management file of a conversion, and as the
// replacement parameter file when one is given: the checks and the
// conversion of tulk's command-line mode, with the sample's table folder.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string_view>
#include <vector>

#include "converter/command_line.h"
#include "fuzz/support/fuzz_files.h"

namespace {

namespace fs = std::filesystem;

// The program folder with the sample's parameter files and velmor.ini.
const fs::path& ProgramFolder() {
  static const fs::path folder = [] {
    const fs::path program = velmor::fuzzing::FuzzFolder() / "program";
    for (const char* name : {"25_2000.prm", "50_2000.prm", "200_2000.prm", "velmor.ini"}) {
      velmor::fuzzing::CopySampleFile(std::string("program/tbl/") + name, program / "tbl" / name);
    }
    return program;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmor;
  if (size == 0) return 0;
  // First byte: the target (1 to 4) and whether a replacement file is given.
  const std::uint8_t control = data[0];
  const std::vector<std::string_view> parts =
      fuzzing::SplitParts(fuzzing::AsText(data + 1, size - 1), 2);
  CommandLineOptions options;
  options.target = control % 4 + 1;
  options.folder = ProgramFolder();
  options.source = fuzzing::FuzzFolder() / "kanri.csv";
  options.output = fuzzing::FuzzFolder() / "newkanri.csv";
  options.yes = true;
  fuzzing::WriteFuzzFile(options.source, parts[0]);
  if ((control & 4) != 0) {
    options.parameters = fuzzing::FuzzFolder() / "replacement.prm";
    fuzzing::WriteFuzzFile(*options.parameters, parts[1]);
  }
  std::ostringstream out, err;
  RunCommandLine(options, out, err);
  return 0;
}
