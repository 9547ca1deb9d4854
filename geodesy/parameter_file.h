// Conversion parameter files: two header lines, then one line per sheet,
// "code,latShift,lonShift[,latShift,lonShift x3]" (seconds; corners NW, SW,
// SE, NE). Fields end at a comma, a CR or the line end; the end of the file
// ends the last line like a line feed.
#pragma once

#include <array>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "geodesy/grid.h"

namespace velmor {

struct ParameterLine {
  std::string code;                // field 0, compared by prefix
  long codeNumber = 0;             // leading integer of field 0 (nearest-sheet search)
  int valueCount = 0;              // fields 1..valueCount are present (at most 8)
  std::array<double, 8> values{};  // values[i] is field i + 1
};

// One data line without its line end.
ParameterLine ParseParameterLine(std::string_view line);

// Grid position at which the nearest-sheet search places a line: the
// south-west corner of the sheet's mesh. Codes 3001-6999 of the 1:200,000
// file are first-order meshes ppuu at (uu * 80, pp * 80); codes
// 300001-699999 of the other files are second-order meshes ppuuqv (the
// 1:25,000 sheet, or the south-west one of a 1:50,000 sheet) at
// (uu * 80 + v * 10, pp * 80 + q * 10). nullopt for a code outside the range.
std::optional<GridPoint> SheetPlacement(long codeNumber, bool mesh200000);

// Calls onLine(std::string_view line) for each data line (header lines
// skipped, line end removed, empty lines left out) until it returns true.
// Reads line by line; returns false when the file cannot be opened.
template <typename OnLine>
bool ForEachParameterLine(const std::filesystem::path& path, OnLine&& onLine);

struct ParameterFile {
  std::vector<ParameterLine> lines;  // data lines in file order
};

// The data lines of a whole file's bytes, split as ForEachParameterLine does.
ParameterFile ParseParameterFile(std::string_view bytes);

// Reads a parameter file line by line.
class ParameterLineReader {
 public:
  explicit ParameterLineReader(const std::filesystem::path& path);
  ~ParameterLineReader();
  ParameterLineReader(const ParameterLineReader&) = delete;
  ParameterLineReader& operator=(const ParameterLineReader&) = delete;

  bool opened() const { return file_ != nullptr; }
  // The next line without its LF and a CR before it (valid until the next
  // call); false at the end of the file.
  bool Next(std::string_view& line);

 private:
  std::FILE* file_ = nullptr;
  char* buffer_ = nullptr;
  std::size_t capacity_ = 0;
};

template <typename OnLine>
bool ForEachParameterLine(const std::filesystem::path& path, OnLine&& onLine) {
  ParameterLineReader reader(path);
  if (!reader.opened()) return false;
  std::string_view line;
  for (int header = 0; header < 2; ++header) {
    if (!reader.Next(line)) break;
  }
  while (reader.Next(line)) {
    if (line.empty()) continue;
    if (onLine(line)) break;
  }
  return true;
}

}  // namespace velmor
