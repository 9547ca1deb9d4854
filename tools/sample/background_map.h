// The prepared background map files (resources/map/) the sample copies into
// its table folder, and the list of land sheets they come with.
#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace velmor::sample {

struct BackgroundMap {
  std::string allPol, allInd, hoppou;   // file contents
  std::set<std::string> landMeshCodes;  // second-order mesh codes with land
};

// Throws std::runtime_error when a file is missing.
BackgroundMap LoadBackgroundMap(const std::filesystem::path& mapFolder);

}  // namespace velmor::sample
