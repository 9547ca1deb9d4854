// Management file lines of real-looking 1:25,000 sheets for the tests.
#pragma once

#include <map>
#include <string>

#include "tests/catalogue/test_files.h"

namespace velmor::testing {

// Corners of the second-order mesh "ppuuqv" in seconds (NW, SW, SE, NE),
// shifted by `shift` seconds on both axes.
inline std::array<std::pair<long, long>, 4> MeshCorners(const std::string& code, long shift = 0) {
  // Needs at least six characters, the first six being digits; anything after them is ignored. For
  // "533945", south is 53 * 2400 + 4 * 300 = 128400 and west is (39 + 100) * 3600 + 5 * 450 =
  // 502650.
  const long pp = std::stol(code.substr(0, 2)), uu = std::stol(code.substr(2, 2));
  const long q = code[4] - '0', v = code[5] - '0';
  const long south = pp * 2400 + q * 300 + shift, north = south + 300;
  const long west = (uu + 100) * 3600 + v * 450 + shift, east = west + 450;
  return {{{north, west}, {south, west}, {south, east}, {north, east}}};
}

// Corners fill fields 17 to 40, clear of the named ones. A file name may be longer than the mesh
// code, so field 89 takes only its first six characters.
inline std::string NewFrameLine(const std::string& fileName, int displayFlag,
                                const std::string& key1, const std::string& key2,
                                const std::string& publicationDate, long shift = 0) {
  std::map<int, std::string> v{
      {0, fileName},         {1, std::to_string(displayFlag)}, {2, key1},      {3, key2},
      {10, publicationDate}, {89, fileName.substr(0, 6)},      {98, "H17.1.1"}};
  PutCorners(v, 17, MeshCorners(fileName, shift));
  return Line(133, v);
}

// Here the corners start at field 13, directly after the publication date.
inline std::string OldFrameLine(const std::string& fileName, int displayFlag,
                                const std::string& publicationDate, long shift = 0) {
  std::map<int, std::string> v{{0, fileName},
                               {1, std::to_string(displayFlag)},
                               {12, publicationDate},
                               {53, fileName.substr(0, 6)}};
  PutCorners(v, 13, MeshCorners(fileName, shift));
  return Line(65, v);
}

// `fields` must be at least 36: the corners end at field 35, and Line silently drops values beyond
// its length.
inline std::string KanriLine(const std::string& fileName, const std::string& publicationDate,
                             int fields = 73) {
  std::map<int, std::string> v{{0, fileName}, {11, publicationDate}};
  PutCorners(v, 12, MeshCorners(fileName));
  return Line(fields, v);
}

}  // namespace velmor::testing
