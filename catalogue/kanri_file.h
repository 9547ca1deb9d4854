// Reading management files from disk: names are matched without regard to
// case, and a file is read whole (the files are a few megabytes at most).
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velmor {

// `path` itself when it exists, else the entry of its folder whose name
// differs only in ASCII case; nullopt when there is none.
std::optional<std::filesystem::path> ResolveNoCase(const std::filesystem::path& path);

// The whole contents of the file (name matched without regard to case);
// nullopt when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// The first `count` lines of the file (fewer when it is shorter), line ends
// removed and cut like SplitFileLines; nullopt when it cannot be opened.
std::optional<std::vector<std::string>> ReadFirstLines(const std::filesystem::path& path,
                                                       std::size_t count);

// True when the file can be opened; with `nonEmpty`, also holds a byte.
bool FileOpens(const std::filesystem::path& path, bool nonEmpty = false);

}  // namespace velmor
