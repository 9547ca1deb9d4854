/*
 * Loads the background map files whole into memory, as raw bytes, together with the set of land
 * mesh codes. Each file is looked up separately, so one may come from map/ and another from tbl/.
 */
#include "tools/sample/background_map.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace velmor::sample {
namespace {

// A file of map/, or of tbl/ where an installation keeps the background map.
std::string ReadAll(const std::filesystem::path& resourceFolder, const char* name) {
  // map/ is tried first and the first file that opens wins. The exception names the map/ path even
  // though tbl/ was tried too.
  for (const char* folder : {"map", "tbl"}) {
    std::ifstream in(resourceFolder / folder / name, std::ios::binary);
    if (!in) continue;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  throw std::runtime_error("missing background map file " +
                           (resourceFolder / "map" / name).string());
}

}  // namespace

BackgroundMap LoadBackgroundMap(const std::filesystem::path& resourceFolder) {
  BackgroundMap map;
  map.allPol = ReadAll(resourceFolder, "all.pol");
  map.allInd = ReadAll(resourceFolder, "all.ind");
  map.hoppou = ReadAll(resourceFolder, "hoppou.dat");
  std::istringstream codes(ReadAll(resourceFolder, "landmesh.txt"));
  std::string line;
  while (std::getline(codes, line)) {
    // Six characters are kept, which also drops a trailing carriage return; shorter lines are
    // skipped and repeated codes merge in the set.
    if (line.size() >= 6) map.landMeshCodes.insert(line.substr(0, 6));
  }
  return map;
}

}  // namespace velmor::sample
