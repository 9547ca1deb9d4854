/*
 * Writes three comma-separated files into a program folder from a list of sheet codes, each file
 * starting with an empty line. Every code yields two records in the first file and one wide,
 * mostly empty record in each of the others, whose corner fields are computed from the digits of
 * the code.
 */
#include "bench/support/nationwide_files.h"

#include <fstream>
#include <utility>

namespace velmor::bench {
namespace {

using FieldValues = std::vector<std::pair<int, std::string>>;

// A line of `count` fields, empty but for `values` (position, text).
std::string Line(int count, const FieldValues& values) {
  std::vector<std::string> fields(static_cast<std::size_t>(count));
  // Each position must be below count, as nothing checks it; a position given twice keeps the
  // later text. Text goes out unquoted, so a comma in it would shift the fields after it.
  for (const auto& [position, text] : values) fields[static_cast<std::size_t>(position)] = text;
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ',';
    line += fields[i];
  }
  line += '\n';
  return line;
}

// The 24 corner fields of second-order mesh `code`, world datum (+12 s).
void PutCorners(FieldValues& values, int first, const std::string& code) {
  // The code must have six digits. For 533945, south is 53 * 2400 + 4 * 300 + 12 = 128412 s and
  // west is 139 * 3600 + 5 * 450 - 12 = 502638 s.
  const long pp = std::stol(code.substr(0, 2)), uu = std::stol(code.substr(2, 2));
  const long south = pp * 2400 + (code[4] - '0') * 300 + 12, north = south + 300;
  const long west = (uu + 100) * 3600 + (code[5] - '0') * 450 - 12, east = west + 450;
  const long corners[4][2] = {{north, west}, {south, west}, {south, east}, {north, east}};
  for (int c = 0; c < 4; ++c) {
    for (int axis = 0; axis < 2; ++axis) {
      const long s = corners[c][axis];
      // Six fields per corner, latitude before longitude, each as degrees, minutes and seconds:
      // west 502638 becomes 139, 37, 18.0.
      const int base = first + c * 6 + axis * 3;
      values.emplace_back(base, std::to_string(s / 3600));
      values.emplace_back(base + 1, std::to_string((s % 3600) / 60));
      values.emplace_back(base + 2, std::to_string(s % 60) + ".0");
    }
  }
}

}  // namespace

void WriteNationwideBasicFiles(const std::filesystem::path& programFolder,
                               const std::vector<std::string>& codes) {
  std::ofstream ktn(programFolder / "kanri2ktn.csv", std::ios::binary);
  std::ofstream kw(programFolder / "kanri2kw.csv", std::ios::binary);
  std::ofstream kn(programFolder / "kanri2kn.csv", std::ios::binary);
  ktn << "\n";
  kw << "\n";
  kn << "\n";
  for (const std::string& code : codes) {
    ktn << "1," << code << ",1,,,name,yomi,code,1-1," << code << ",25000,,,H16.3.1\n";
    ktn << "2," << code << ",1,,,name,yomi,code,1-1," << code << ",25000,,,S60.3.1\n";
    FieldValues newFrame{{0, code}, {1, "1"}, {89, code}, {98, "H16.3.1"}};
    // The corners fill fields 17 to 40 here and 13 to 36 in the old frame, clear of the positions
    // set above.
    PutCorners(newFrame, 17, code);
    kw << Line(133, newFrame);
    FieldValues oldFrame{{0, code}, {1, "1"}, {53, code}, {62, "S60.3.1"}};
    PutCorners(oldFrame, 13, code);
    kn << Line(65, oldFrame);
  }
}

}  // namespace velmor::bench
