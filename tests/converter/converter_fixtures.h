// Fixtures of the converter tests: a temporary program folder and
// Tokyo-datum management file lines of each layout, built field by field.
#pragma once

#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/cp932.h"
#include "tests/support/temp_folder.h"

namespace velmor::converter_testing {

using velmor::testing::ReadBytes;
using velmor::testing::TempFolder;

// Writes UTF-8 text into `folder` as CP932 bytes.
inline std::filesystem::path WriteText(const TempFolder& folder,
                                       const std::filesystem::path& relative,
                                       std::string_view utf8) {
  return folder.Write(relative, Utf8ToCp932Lossy(utf8));
}

// The lines of a CP932 file as UTF-8, line feeds removed.
inline std::vector<std::string> ReadUtf8Lines(const std::filesystem::path& path) {
  std::vector<std::string> lines;
  const std::string text = Cp932ToUtf8Lossy(ReadBytes(path));
  std::size_t begin = 0;
  while (begin < text.size()) {
    std::size_t end = text.find('\n', begin);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(begin, end - begin));
    begin = end + 1;
  }
  return lines;
}

inline std::vector<std::string> SplitCommas(std::string_view line) {
  std::vector<std::string> fields;
  std::size_t begin = 0;
  for (;;) {
    const std::size_t comma = line.find(',', begin);
    fields.emplace_back(line.substr(begin, comma - begin));
    if (comma == std::string_view::npos) return fields;
    begin = comma + 1;
  }
}

// One corner, Tokyo datum: latitude and longitude as degrees, minutes, seconds.
struct Dms {
  int degrees;
  int minutes;
  double seconds;
};
struct Corner {
  Dms latitude;
  Dms longitude;
};
using Corners = std::array<Corner, 4>;  // NW, SW, SE, NE

// A sheet of 7.5' x 5' at the given south-west corner.
inline Corners Sheet(Dms swLatitude, Dms swLongitude, int heightMinutes = 5, int widthMinutes = 7,
                     double widthSeconds = 30) {
  auto add = [](Dms value, int minutes, double seconds) {
    value.seconds += seconds;
    value.minutes += minutes + static_cast<int>(value.seconds / 60);
    value.seconds -= 60 * static_cast<int>(value.seconds / 60);
    value.degrees += value.minutes / 60;
    value.minutes %= 60;
    return value;
  };
  const Dms north = add(swLatitude, heightMinutes, 0);
  const Dms east = add(swLongitude, widthMinutes, widthSeconds);
  return {Corner{north, swLongitude}, Corner{swLatitude, swLongitude}, Corner{swLatitude, east},
          Corner{north, east}};
}

inline std::string Number(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", value);
  return buffer;
}

// A line of `fieldCount` fields (UTF-8): "f<i>" at position i unless set.
class LineBuilder {
 public:
  explicit LineBuilder(int fieldCount) : fieldCount_(fieldCount) {}
  LineBuilder& Set(int position, std::string value) {
    values_[position] = std::move(value);
    return *this;
  }
  LineBuilder& SetCorners(int first, const Corners& corners) {
    for (int c = 0; c < 4; ++c) {
      const Dms parts[2] = {corners[c].latitude, corners[c].longitude};
      for (int axis = 0; axis < 2; ++axis) {
        const int at = first + 6 * c + 3 * axis;
        Set(at, std::to_string(parts[axis].degrees));
        Set(at + 1, std::to_string(parts[axis].minutes));
        Set(at + 2, Number(parts[axis].seconds));
      }
    }
    return *this;
  }
  std::string Build() const {
    std::string line;
    for (int i = 0; i < fieldCount_; ++i) {
      if (i > 0) line += ',';
      const auto it = values_.find(i);
      line += it != values_.end() ? it->second : "f" + std::to_string(i);
    }
    return line;
  }

 private:
  int fieldCount_;
  std::map<int, std::string> values_;
};

// First corner field per target (1 to 4).
inline int CornerStart(int target) { return target == 1 ? 12 : target == 2 ? 11 : 8; }

// A Tokyo-datum data line of the target's layout: code, name, a sheet
// number that tells the kind (position 4) and the corners.
inline std::string RecordLine(int target, std::string_view code, const Corners& corners,
                              int fieldCount = 0) {
  if (fieldCount == 0) fieldCount = target == 1 ? 52 : target == 2 ? 59 : 48;
  LineBuilder line(fieldCount);
  line.Set(0, std::string(code)).Set(1, "東京").Set(2, "とうきょう").Set(3, "NI-54-25");
  line.Set(4, target == 1 ? "東京-1" : target == 2 ? "東京" : "H1");
  if (target == 2) line.Set(5, "0");
  line.SetCorners(CornerStart(target), corners);
  return line.Build();
}

inline std::string HeaderLine(int fieldCount) {
  LineBuilder header(fieldCount);
  for (int i = 0; i < fieldCount; ++i) header.Set(i, "項目" + std::to_string(i));
  return header.Build();
}

// A whole Tokyo-datum file (UTF-8) with LF line ends.
inline std::string KanriFile(int target, const std::vector<std::string>& records,
                             int headerFields = 0) {
  if (headerFields == 0) headerFields = target == 1 ? 52 : target == 2 ? 59 : 48;
  std::string text = HeaderLine(headerFields) + "\n";
  for (const std::string& record : records) text += record + "\n";
  return text;
}

inline const Corners kTokyoSheet = Sheet({35, 40, 0}, {139, 45, 0});  // code 533945

}  // namespace velmor::converter_testing
