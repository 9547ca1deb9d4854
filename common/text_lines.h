// Reading the lines of a small Shift-JIS text file (notices, help texts).
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velmor {

// The lines of the file without their line ends, each cut to maxLineBytes
// (never inside a two-byte character). nullopt when the file cannot be opened.
std::optional<std::vector<std::string>> ReadTextLines(const std::filesystem::path& path,
                                                      std::size_t maxLineBytes);

}  // namespace velmor
