// Reading input files whole or by lines (management files,
// parameter files, path.dat). A line ends at LF (a CR before it is dropped);
// the end of the file ends a last line that has no line feed.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmor {

// The whole file; nullopt when it cannot be opened or read (a folder, say).
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

// The first `count` lines (fewer when the file is shorter), line ends
// removed; nullopt when the file cannot be opened or read.
std::optional<std::vector<std::string>> ReadLeadingLines(const std::filesystem::path& path,
                                                         std::size_t count);

// Calls onLine(std::string_view) for each line of `contents`, line end
// removed. A final line without a line feed is passed on as well.
template <typename OnLine>
void ForEachLine(std::string_view contents, OnLine&& onLine) {
  while (!contents.empty()) {
    const std::size_t end = contents.find('\n');
    std::string_view line = contents.substr(0, end);
    contents = end == std::string_view::npos ? std::string_view{} : contents.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    onLine(line);
  }
}

}  // namespace velmor
