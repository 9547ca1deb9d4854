// The prepared background map files the sample copies into its table folder,
// and the list of land sheets they come with. They are read from map/ of the
// resource folder (the source tree's resources/), or from its tbl/ (an
// installed share/velmor4/, whose map/ holds only landmesh.txt).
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
BackgroundMap LoadBackgroundMap(const std::filesystem::path& resourceFolder);

}  // namespace velmor::sample
