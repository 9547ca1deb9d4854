#include "viewer/import/copy_drives.h"

#include <optional>
#include <vector>

#include "common/text_file.h"
#include "viewer/opening/mount_table.h"

namespace velmor {

std::string MountTableCopyDrives::VolumeLabel(const std::filesystem::path& path) {
  return MountTableDrives(mountInfo_).VolumeLabel(path);
}

bool MountTableCopyDrives::DriveExists(const std::filesystem::path& folder) {
  if (!folder.is_absolute()) return false;
  const std::optional<std::string> table = ReadFileBytes(mountInfo_);
  // Without a mount table every absolute path is taken to be on a drive.
  if (!table) return true;
  const std::vector<MountEntry> mounts = ParseMountInfo(*table);
  const MountEntry* mount = MountOf(mounts, folder);
  return mount != nullptr && DriveTypeOf(*mount) != DriveType::kUnknown;
}

}  // namespace velmor
