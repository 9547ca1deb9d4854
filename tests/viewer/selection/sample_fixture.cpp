/*
 * Gives the selection tests a sample installation on disk, path settings that point into it, empty
 * scratch folders and CP932 text.
 */
#include "tests/viewer/selection/sample_fixture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "common/cp932.h"
#include "tests/support/sample_copy.h"

namespace velmor::selection_test {

namespace fs = std::filesystem;

const fs::path& SampleRoot() {
  const fs::path& root = testing::SampleCopyRoot();
  // ADD_FAILURE marks the test as failed but does not stop it, so the caller still receives the
  // empty path.
  if (root.empty()) ADD_FAILURE() << "the sample installation could not be copied";
  return root;
}

AppPaths SamplePaths(int mapKind, const std::string& dataFolder) {
  AppPaths paths;
  paths.programFolder = (SampleRoot() / "program").string() + "/";
  paths.tableFolder = paths.programFolder + "tbl/";
  paths.mapKind = static_cast<std::int16_t>(mapKind);
  paths.currentDataFolder = (SampleRoot() / dataFolder).string() + "/";
  // Kinds count from 1 and slots from 0: kind 3 fills slot 2, and kind 0 would wrap to a huge
  // index.
  paths.dataFolders[static_cast<std::size_t>(mapKind - 1)] = paths.currentDataFolder;
  return paths;
}

fs::path FreshFolder(const std::string& name) {
  const fs::path folder = fs::path(::testing::TempDir()) / ("selection-" + name);
  // Clears what an earlier run left under the same name.
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder.string() + "/";
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string Sjis(const std::string& utf8) { return Utf8ToCp932Lossy(utf8); }

}  // namespace velmor::selection_test
