/*
 * Creates and removes the scratch folders and header-only management files the setup tests use,
 * and gives the sample root if the build defines one.
 */
#include "tests/viewer/setup/setup_fixture.h"

#include <atomic>
#include <fstream>

namespace velmor::testing {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() {
  static std::atomic<int> counter{0};
  // Process id and counter keep folders apart: process 812 gets names ending in 812-0, then 812-1.
  path_ = fs::temp_directory_path() /
          ("velmor-setup-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  fs::remove_all(path_);
  fs::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
  std::error_code error;
  // The error_code overload reports failure without throwing, which a destructor must not do.
  fs::remove_all(path_, error);
}

fs::path ScratchFolder::WriteHeader(const fs::path& relative, int separators) const {
  const fs::path file = path_ / relative;
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  // With separators = 3 the line is "name,,,", four columns.
  out << "name" << std::string(static_cast<std::size_t>(separators), ',') << "\n";
  return file;
}

std::string ScratchFolder::Folder(const fs::path& relative) const {
  const fs::path folder = path_ / relative;
  fs::create_directories(folder);
  return folder.string() + "/";
}

std::optional<fs::path> SampleRoot() {
#ifdef VELMOR_SETUP_SAMPLE
  return fs::path(VELMOR_SETUP_SAMPLE);
#else
  return std::nullopt;
#endif
}

}  // namespace velmor::testing
