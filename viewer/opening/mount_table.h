// Drives on Linux: the mount that holds a path stands for its drive. The
// mount table is /proc/self/mountinfo; iso9660 and udf mounts count as CD-ROM
// drives and give a volume label, network file systems count as remote.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmor {

struct MountEntry {
  std::string mountPoint;  // octal escapes (\040 and so on) decoded
  std::string fsType;      // "ext4", "iso9660", "nfs4", "fuse.sshfs", ...
  std::string source;      // "/dev/sr0", "server:/export", ...
};

// The entries of a mountinfo text in table order; malformed lines are
// skipped.
std::vector<MountEntry> ParseMountInfo(std::string_view text);

// The mount holding `path` (an absolute path): the entry with the longest
// mount point that is a whole-component prefix of it; a later entry of the
// same mount point wins, as it is mounted over the earlier one.
const MountEntry* MountOf(const std::vector<MountEntry>& mounts, const std::filesystem::path& path);

enum class DriveType { kUnknown, kFixed, kRemote, kCdRom };

DriveType DriveTypeOf(const MountEntry& mount);

// The label of a CD-ROM mount: the name in `byLabelFolder` (normally
// /dev/disk/by-label, names with udev's \xHH escapes) whose link resolves to
// the mount's device, else the volume identifier of an iso9660 device's
// primary volume descriptor when the device can be read. Empty otherwise.
std::string VolumeLabelOf(const MountEntry& mount,
                          const std::filesystem::path& byLabelFolder = "/dev/disk/by-label");

// The volume identifier (bytes 40..71 of the primary volume descriptor at
// byte 32768, trailing blanks removed) of an iso9660 image or device;
// nullopt when it cannot be read or holds no such descriptor.
std::optional<std::string> ReadIso9660VolumeId(const std::filesystem::path& device);

// What the locating of image files asks about drives; tests replace it.
class DriveQueries {
 public:
  virtual ~DriveQueries() = default;
  virtual bool IsCdRom(const std::filesystem::path& path) = 0;
  // UTF-8; empty unless the path lies on a CD-ROM drive with a label.
  virtual std::string VolumeLabel(const std::filesystem::path& path) = 0;
};

// The drives of this process's mount table, read again at every call so a
// disc changed meanwhile is seen.
class MountTableDrives : public DriveQueries {
 public:
  explicit MountTableDrives(std::filesystem::path mountInfo = "/proc/self/mountinfo")
      : mountInfo_(std::move(mountInfo)) {}
  bool IsCdRom(const std::filesystem::path& path) override;
  std::string VolumeLabel(const std::filesystem::path& path) override;

 private:
  std::optional<MountEntry> MountHolding(const std::filesystem::path& path) const;
  std::filesystem::path mountInfo_;
};

}  // namespace velmor
