// path.dat: the map kind, the data and copy folders of each kind and three
// carried values, ten lines of Shift-JIS text.
#pragma once

#include <filesystem>
#include <string>
#include "common/atomic_file.h"
#include "viewer/model/app_paths.h"

namespace velmor {

// How path.dat was found at start-up.
enum class PathFileState {
  kMissing,   // no file: the next shutdown writes one
  kRead,      // read whole
  kNotAFile,  // a folder or another non-file, or a read error: -1, nothing changes
  kGarbage,   // read, but not as the viewer writes it (NUL bytes, no map kind
              // number, a folder over 299 bytes or ending in a CR, more than
              // ten lines)
};

// Reads `file` (start-up passes the bare name "path.dat") into `paths`.
// Returns 0, or -1 when the file cannot be opened or read as a file (then
// nothing changes). `state`, when given, says what was found.
int ReadPathFile(AppPaths& paths, const std::filesystem::path& file = "path.dat",
                 PathFileState* state = nullptr);

// What start-up found, for the decision at shutdown.
struct PathFileStart {
  PathFileState state = PathFileState::kMissing;
  std::string settingsAtStart;  // FormatPathFile once start-up has settled the values
};

// True when shutdown may replace path.dat: it was missing or read whole, or
// the user has changed the settings since start-up. A file that was not read
// whole is kept as it is otherwise, so its contents are never lost unasked.
bool PathFileMayBeWritten(const PathFileStart& start, const AppPaths& paths);

// The ten lines of path.dat for `paths`, CP932.
std::string FormatPathFile(const AppPaths& paths);

// programFolder + "path.dat" as it is written back for `paths`, with the
// message shown when it cannot be replaced.
GroupedFile PathFileWrite(const AppPaths& paths);

}  // namespace velmor
