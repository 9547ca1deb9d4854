// Small helpers for the catalogue tests: management file lines built field
// by field (the temporary folder is tests/support/temp_folder.h).
#pragma once

#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>

#include "tests/support/temp_folder.h"

namespace velmor::testing {

// A line of `fields` fields: "p<i>" at position i unless `values` names it.
inline std::string Line(int fields, const std::map<int, std::string>& values = {}) {
  std::string line;
  for (int i = 0; i < fields; ++i) {
    if (i > 0) line += ',';
    const auto it = values.find(i);
    line += it != values.end() ? it->second : "p" + std::to_string(i);
  }
  return line;
}

// The 24 corner fields of a sheet whose corners are given in whole seconds
// (NW, SW, SE, NE; latitude then longitude), starting at `first`.
inline void PutCorners(std::map<int, std::string>& values, int first,
                       const std::array<std::pair<long, long>, 4>& latLonSeconds) {
  for (int corner = 0; corner < 4; ++corner) {
    const long parts[2] = {latLonSeconds[static_cast<std::size_t>(corner)].first,
                           latLonSeconds[static_cast<std::size_t>(corner)].second};
    for (int axis = 0; axis < 2; ++axis) {
      const long s = parts[axis];
      const int base = first + corner * 6 + axis * 3;
      values[base] = std::to_string(s / 3600);
      values[base + 1] = std::to_string((s % 3600) / 60);
      values[base + 2] = std::to_string(s % 60);
    }
  }
}

// Converts UTF-8 to CP932 with the iconv program (an outside oracle).
inline std::string IconvToCp932(const std::string& utf8) {
  const std::string in = (std::filesystem::temp_directory_path() /
                          ("catalogue_iconv_in_" + std::to_string(::getpid())))
                             .string();
  std::ofstream(in, std::ios::binary) << utf8;
  std::string out;
  if (FILE* pipe = ::popen(("iconv -f UTF-8 -t CP932 " + in).c_str(), "r")) {
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    ::pclose(pipe);
  }
  return out;
}

// True when iconv decodes the bytes as CP932 without error.
inline bool IconvAcceptsCp932(const std::string& bytes) {
  const std::string in = (std::filesystem::temp_directory_path() /
                          ("catalogue_iconv_check_" + std::to_string(::getpid())))
                             .string();
  std::ofstream(in, std::ios::binary) << bytes;
  return std::system(("iconv -f CP932 -t UTF-8 " + in + " > /dev/null 2>&1").c_str()) == 0;
}

}  // namespace velmor::testing
