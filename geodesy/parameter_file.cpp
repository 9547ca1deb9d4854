/*
 * Reads sheet shifts either from a file, one line at a time, or from bytes already in memory, and
 * turns each line into a code and up to eight values. SheetPlacement gives a code its grid
 * position separately, so a line whose code has no position is still parsed and kept.
 */
#include "geodesy/parameter_file.h"

#include <stdio.h>

#include <cstdlib>

#include "common/leading_number.h"

namespace velmor {

ParameterLine ParseParameterLine(std::string_view line) {
  ParameterLine result;
  std::size_t field = 0;
  std::size_t begin = 0;
  // Every field is terminated: by a comma, a CR, or the end of the line.
  while (field <= result.values.size()) {
    std::size_t end = line.find_first_of(",\r", begin);
    const bool last = end == std::string_view::npos;
    if (last) end = line.size();
    const std::string_view text = line.substr(begin, end - begin);
    if (field == 0) {
      result.code = std::string(text);
      result.codeNumber = LeadingInteger(text);
    } else {
      result.values[field - 1] = LeadingReal(text);
      // Counts fields present, even empty ones: "5339,12.0,-12.0" gives 2, and a trailing comma
      // adds one more.
      result.valueCount = static_cast<int>(field);
    }
    ++field;
    if (last) break;
    begin = end + 1;
  }
  return result;
}

std::optional<GridPoint> SheetPlacement(long codeNumber, bool mesh200000) {
  const bool inRange = mesh200000 ? (codeNumber >= 3001 && codeNumber <= 6999)
                                  : (codeNumber >= 300001 && codeNumber <= 699999);
  if (!inRange) return std::nullopt;
  if (mesh200000) return FirstMeshCodeToGrid(codeNumber);
  // 533945 splits into 5339, q = 4 and v = 5; the corner (3120, 4240) then moves to (3170, 4280).
  const long firstOrder = codeNumber / 100;
  const long q = (codeNumber / 10) % 10;
  const long v = codeNumber % 10;
  const GridPoint corner = FirstMeshCodeToGrid(firstOrder);
  return GridPoint{corner.x + static_cast<double>(v * 10), corner.y + static_cast<double>(q * 10)};
}

ParameterLineReader::ParameterLineReader(const std::filesystem::path& path)
    : file_(std::fopen(path.c_str(), "rb")) {}

ParameterLineReader::~ParameterLineReader() {
  if (file_ != nullptr) std::fclose(file_);
  // getline allocates this buffer with malloc, so it is released with free, even when no line was
  // read.
  std::free(buffer_);
}

bool ParameterLineReader::Next(std::string_view& line) {
  if (file_ == nullptr) return false;
  // Reuses and may move the buffer, which is why an earlier line's view becomes invalid.
  const ssize_t length = ::getline(&buffer_, &capacity_, file_);
  if (length <= 0) return false;
  line = std::string_view(buffer_, static_cast<std::size_t>(length));
  if (line.back() == '\n') line.remove_suffix(1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return true;
}

ParameterFile ParseParameterFile(std::string_view bytes) {
  ParameterFile result;
  int headerLines = 2;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (headerLines > 0) {
      --headerLines;
      // Empty lines count as header lines too, since this test comes before the one that drops
      // them.
      continue;
    }
    if (!line.empty()) result.lines.push_back(ParseParameterLine(line));
  }
  return result;
}

}  // namespace velmor
