// When the data folder lies on the network the viewer warns before reading
// it, once per run unless the user asks not to be warned again.
#pragma once

#include <filesystem>
#include <vector>

#include "viewer/opening/mount_table.h"

namespace velmor {

// True for a "//host/..." path and for a folder on a remote file system of
// the mount table.
bool IsNetworkFolder(const std::filesystem::path& folder, const std::vector<MountEntry>& mounts);

// What the user answered in the network warning.
struct NetworkWarningAnswer {
  bool goOn = false;           // はい
  bool dontShowAgain = false;  // the check box
};

// Both buttons store the check box as the suppression flag of the run;
// true when the user goes on.
bool ApplyNetworkWarningAnswer(const NetworkWarningAnswer& answer, bool& warningSuppressed);

}  // namespace velmor
