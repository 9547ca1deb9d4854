#include "tools/sample/background_map.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace velmor::sample {
namespace {

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("missing background map file " + path.string());
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

BackgroundMap LoadBackgroundMap(const std::filesystem::path& mapFolder) {
  BackgroundMap map;
  map.allPol = ReadAll(mapFolder / "all.pol");
  map.allInd = ReadAll(mapFolder / "all.ind");
  map.hoppou = ReadAll(mapFolder / "hoppou.dat");
  std::istringstream codes(ReadAll(mapFolder / "landmesh.txt"));
  std::string line;
  while (std::getline(codes, line)) {
    if (line.size() >= 6) map.landMeshCodes.insert(line.substr(0, 6));
  }
  return map;
}

}  // namespace velmor::sample
