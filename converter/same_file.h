// Whether two paths name one file: the same text, the same file reached
// another way (a relative form, a symbolic or hard link), or the same place
// once "." and ".." and linked folders are resolved.
#pragma once

#include <filesystem>

namespace velmor {

bool IsSameFile(const std::filesystem::path& a, const std::filesystem::path& b);

// True when something (a file, a folder, even a dangling link) has the name.
bool PathIsTaken(const std::filesystem::path& path);

}  // namespace velmor
