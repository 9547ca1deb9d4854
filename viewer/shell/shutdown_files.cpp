/*
 * Gathers path.dat and the prepared catalogue files into one group for a joint replacement.
 */
#include "viewer/shell/shutdown_files.h"

#include <utility>

#include "common/atomic_file.h"

namespace velmor {

std::vector<std::string> WriteShutdownFiles(const AppPaths& paths, const PathFileStart& start,
                                            ViewerCatalogues& catalogues) {
  ViewerCatalogues::BasicFilesWrite basicFiles = catalogues.PrepareBasicFilesWrite(paths);
  std::vector<GroupedFile> files;
  // If path.dat may not be written, the catalogue files are still replaced without it.
  if (PathFileMayBeWritten(start, paths)) files.push_back(PathFileWrite(paths));
  for (GroupedFile& file : basicFiles.files) files.push_back(std::move(file));
  std::vector<std::string> messages = ReplaceFilesTogether(files);
  // Messages from preparing the files follow those from replacing them.
  for (std::string& message : basicFiles.messages) messages.push_back(std::move(message));
  return messages;
}

}  // namespace velmor
