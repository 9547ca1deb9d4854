// What the import and the image copy ask about drives: the volume label of
// the disc an image lies on, and whether the drive of a copy folder exists.
// On Linux the mount that holds a path stands for its drive.
#pragma once

#include <filesystem>
#include <string>

namespace velmor {

class CopyDrives {
 public:
  virtual ~CopyDrives() = default;
  // UTF-8; empty unless the path lies on a CD-ROM drive with a label.
  virtual std::string VolumeLabel(const std::filesystem::path& path) = 0;
  // True when `folder` is an absolute path held by a known mount.
  virtual bool DriveExists(const std::filesystem::path& folder) = 0;
};

// The drives of this process's mount table, read again at every call. Safe
// to call from any thread.
class MountTableCopyDrives : public CopyDrives {
 public:
  explicit MountTableCopyDrives(std::filesystem::path mountInfo = "/proc/self/mountinfo")
      : mountInfo_(std::move(mountInfo)) {}
  std::string VolumeLabel(const std::filesystem::path& path) override;
  bool DriveExists(const std::filesystem::path& folder) override;

 private:
  std::filesystem::path mountInfo_;
};

}  // namespace velmor
