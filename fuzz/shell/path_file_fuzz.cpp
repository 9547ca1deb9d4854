// Any bytes as the viewer's path.dat. What the viewer writes back after
// reading a file whole must read back whole and give the same file, so that
// the file does not change from one start to the next.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "fuzz/support/fuzz_files.h"
#include "viewer/shell/path_file.h"

namespace {

using namespace velmor;

// Writes `contents`, reads it and returns what the viewer writes back;
// traps unless it was read whole.
std::string ReadWhole(const std::filesystem::path& file, const std::string& contents) {
  fuzzing::WriteFuzzFile(file, contents);
  AppPaths paths;
  PathFileState state = PathFileState::kMissing;
  ReadPathFile(paths, file, &state);
  if (state != PathFileState::kRead) __builtin_trap();
  return FormatPathFile(paths);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path file = fuzzing::FuzzFolder() / "path.dat";
  fuzzing::WriteFuzzFile(file, fuzzing::AsText(data, size));
  AppPaths paths;
  PathFileState state = PathFileState::kMissing;
  if (ReadPathFile(paths, file, &state) != 0) __builtin_trap();
  const std::string written = FormatPathFile(paths);
  PathFileMayBeWritten(PathFileStart{state, written}, paths);
  if (state != PathFileState::kRead) return 0;

  if (ReadWhole(file, written) != written) __builtin_trap();
  return 0;
}
