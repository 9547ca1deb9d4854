#include "viewer/setup/network_warning.h"

#include <string>

namespace velmor {

bool IsNetworkFolder(const std::filesystem::path& folder, const std::vector<MountEntry>& mounts) {
  const std::string text = folder.string();
  if (text.rfind("//", 0) == 0 || text.rfind("\\\\", 0) == 0) return true;
  const MountEntry* mount = MountOf(mounts, folder);
  return mount != nullptr && DriveTypeOf(*mount) == DriveType::kRemote;
}

bool ApplyNetworkWarningAnswer(const NetworkWarningAnswer& answer, bool& warningSuppressed) {
  warningSuppressed = answer.dontShowAgain;
  return answer.goOn;
}

}  // namespace velmor
