#include "tests/viewer/selection/sample_fixture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "common/cp932.h"

namespace velmor::selection_test {

namespace fs = std::filesystem;

const fs::path& SampleRoot() {
  static const fs::path root = [] {
    const fs::path out =
        fs::temp_directory_path() / ("velmor-selection-" + std::to_string(::getpid()));
    fs::remove_all(out);
    const std::string command =
        std::string("'") + VELMOR_SAMPLE_EXE + "' '" + out.string() + "' --small >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) ADD_FAILURE() << "sample generator failed: " << command;
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(fs::temp_directory_path() / ("velmor-selection-" + std::to_string(::getpid())),
                     ec);
    });
    return out;
  }();
  return root;
}

AppPaths SamplePaths(int mapKind, const std::string& dataFolder) {
  AppPaths paths;
  paths.programFolder = (SampleRoot() / "program").string() + "/";
  paths.tableFolder = paths.programFolder + "tbl/";
  paths.mapKind = static_cast<std::int16_t>(mapKind);
  paths.currentDataFolder = (SampleRoot() / dataFolder).string() + "/";
  paths.dataFolders[static_cast<std::size_t>(mapKind - 1)] = paths.currentDataFolder;
  return paths;
}

fs::path FreshFolder(const std::string& name) {
  const fs::path folder = fs::path(::testing::TempDir()) / ("selection-" + name);
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder.string() + "/";
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string Sjis(const std::string& utf8) { return Utf8ToCp932Lossy(utf8); }

}  // namespace velmor::selection_test
