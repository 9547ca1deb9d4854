// path.dat: the map kind, the data and copy folders of each kind and three
// carried values, ten lines of Shift-JIS text.
#pragma once

#include <filesystem>
#include <system_error>

#include "viewer/model/app_paths.h"

namespace velmor {

// Reads `file` (start-up passes the bare name "path.dat") into `paths`.
// Returns 0, or -1 when the file cannot be opened (then nothing changes).
int ReadPathFile(AppPaths& paths, const std::filesystem::path& file = "path.dat");

// The ten lines of path.dat for `paths`, CP932.
std::string FormatPathFile(const AppPaths& paths);

// Writes programFolder + "path.dat" by atomic replace; returns the error, if any.
std::error_code WritePathFile(const AppPaths& paths);

}  // namespace velmor
