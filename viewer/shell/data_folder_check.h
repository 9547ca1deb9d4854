// The check of the data folder run by the Open command before the selection
// dialog: the drive it lies on, the network warning and the kind of data the
// folder holds.
#pragma once

#include <filesystem>
#include <functional>

#include "platform/prompter.h"
#include "viewer/model/app_paths.h"

namespace velmor {

enum class FolderDrive { kUnknown, kLocal, kRemote };

struct DataFolderHooks {
  // The drive holding a folder.
  std::function<FolderDrive(const std::filesystem::path& folder)> driveOf;
  // The management-file discovery: the map kind the folder holds, or -1.
  std::function<int(const AppPaths& paths)> discover;
  // The network warning; true when the user goes on. Empty: not asked.
  std::function<bool()> confirmNetworkFolder;
};

// True when the current data folder of the active map kind is usable. May
// set the map kind to -1 or empty the current data folder.
bool CheckDataFolder(AppPaths& paths, bool networkWarningSuppressed, const DataFolderHooks& hooks,
                     Prompter& prompter);

}  // namespace velmor
