// The files the viewer writes back at shutdown.
#pragma once

#include <string>
#include <vector>

#include "viewer/model/app_paths.h"
#include "viewer/model/viewer_catalogues.h"
#include "viewer/shell/path_file.h"

namespace velmor {

// Writes path.dat (when it may be written) and the three basic management
// files of the program folder. path.dat names the data folders whose sheets
// the catalogues record (after an import, the program folder itself), so
// the four are replaced together: a start-up finds all of one run, and a
// file that cannot be written leaves all four as they were. Returns the
// messages to show (UTF-8), in the order of the files.
std::vector<std::string> WriteShutdownFiles(const AppPaths& paths, const PathFileStart& start,
                                            ViewerCatalogues& catalogues);

}  // namespace velmor
