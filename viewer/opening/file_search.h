// Searching a folder tree for a file by name.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace velmor {

// The folder under `root` (depth first, entries in the order the system
// lists them, subfolders searched when met) that holds a file named `name`
// without regard to ASCII case. Unreadable folders count as empty; links to
// folders are not followed, so a loop of links cannot hang the search.
std::optional<std::filesystem::path> SearchFolderTree(const std::filesystem::path& root,
                                                      std::string_view name);

// ASCII case-insensitive equality of two names.
bool SameNameNoCase(std::string_view a, std::string_view b);

}  // namespace velmor
