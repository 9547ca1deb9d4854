/*
 * Finds the mount that holds a path and, for an optical mount, the label of its disc. Every query
 * on MountTableDrives reads the table text again, parses it into entries, resolves the links in
 * the path and picks the deepest mount point above it. The file system type of that entry then
 * decides the kind of drive. A label is looked for first among the links of the by-label folder
 * and then, for iso9660, in the volume descriptor on the device itself.
 */
#include "viewer/opening/mount_table.h"

#include <array>
#include <fstream>
#include <system_error>

#include "common/text_file.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

// The fields are views into `line` and are valid only as long as its text. A run of spaces gives
// no empty field, so "a  b" yields two fields.
std::vector<std::string_view> SplitAtSpaces(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (start < line.size()) {
    const std::size_t end = line.find(' ', start);
    const std::size_t stop = end == std::string_view::npos ? line.size() : end;
    if (stop > start) fields.push_back(line.substr(start, stop - start));
    start = stop + 1;
  }
  return fields;
}

bool IsOctalDigit(char c) { return c >= '0' && c <= '7'; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The kernel writes space, tab, newline and backslash of a mount point as
// \040, \011, \012 and \134.
std::string DecodeOctalEscapes(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // An escape needs all three digits inside the text; a shorter one such as "\04" at the end is
    // copied as it stands.
    if (text[i] == '\\' && i + 3 < text.size() && IsOctalDigit(text[i + 1]) &&
        IsOctalDigit(text[i + 2]) && IsOctalDigit(text[i + 3])) {
      // \134 gives 1 * 64 + 3 * 8 + 4 = 92, a backslash. It goes straight to the output, so it
      // cannot start another escape.
      out += static_cast<char>((text[i + 1] - '0') * 64 + (text[i + 2] - '0') * 8 +
                               (text[i + 3] - '0'));
      i += 3;
    } else {
      out += text[i];
    }
  }
  return out;
}

// udev writes unsafe characters of a label as \xHH.
std::string DecodeHexEscapes(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 3 < text.size() && text[i + 1] == 'x' &&
        HexValue(text[i + 2]) >= 0 && HexValue(text[i + 3]) >= 0) {
      out += static_cast<char>(HexValue(text[i + 2]) * 16 + HexValue(text[i + 3]));
      i += 3;
    } else {
      out += text[i];
    }
  }
  return out;
}

// "/mnt/cd" holds "/mnt/cd" and "/mnt/cd/a" but not "/mnt/cdrom". The root is handled apart
// because its own slash is already the separator.
bool IsPrefixFolder(const std::string& mountPoint, const std::string& path) {
  if (mountPoint == "/") return !path.empty() && path.front() == '/';
  if (path.compare(0, mountPoint.size(), mountPoint) != 0) return false;
  return path.size() == mountPoint.size() || path[mountPoint.size()] == '/';
}

}  // namespace

std::vector<MountEntry> ParseMountInfo(std::string_view text) {
  std::vector<MountEntry> mounts;
  ForEachLine(text, [&](std::string_view line) {
    const std::vector<std::string_view> fields = SplitAtSpaces(line);
    // id parent major:minor root mountpoint options [optional...] - type source superoptions
    if (fields.size() < 9) return;
    // The number of optional fields varies, so the "-" is searched for after the six fixed fields.
    std::size_t dash = 6;
    while (dash < fields.size() && fields[dash] != "-") ++dash;
    // Type and source must both follow the dash. A line without a dash leaves `dash` at the field
    // count and is dropped here too.
    if (dash + 2 >= fields.size()) return;
    mounts.push_back({DecodeOctalEscapes(fields[4]), std::string(fields[dash + 1]),
                      DecodeOctalEscapes(fields[dash + 2])});
  });
  return mounts;
}

const MountEntry* MountOf(const std::vector<MountEntry>& mounts, const fs::path& path) {
  const std::string text = path.lexically_normal().string();
  const MountEntry* best = nullptr;
  for (const MountEntry& mount : mounts) {
    if (!IsPrefixFolder(mount.mountPoint, text)) continue;
    // The result points into `mounts`, so it must not outlive that vector.
    if (best == nullptr || mount.mountPoint.size() >= best->mountPoint.size()) best = &mount;
  }
  return best;
}

DriveType DriveTypeOf(const MountEntry& mount) {
  static constexpr std::array<std::string_view, 2> kOptical{"iso9660", "udf"};
  static constexpr std::array<std::string_view, 10> kRemote{
      "nfs", "nfs4", "cifs", "smb3", "smbfs", "fuse.sshfs", "sshfs", "9p", "afs", "ceph"};
  for (std::string_view type : kOptical) {
    if (mount.fsType == type) return DriveType::kCdRom;
  }
  for (std::string_view type : kRemote) {
    if (mount.fsType == type) return DriveType::kRemote;
  }
  if (mount.fsType.empty()) return DriveType::kUnknown;
  // Every other named type counts as fixed, a memory file system included.
  return DriveType::kFixed;
}

std::optional<std::string> ReadIso9660VolumeId(const fs::path& device) {
  constexpr std::streamoff kDescriptorOffset = 16 * 2048;
  std::ifstream in(device, std::ios::binary);
  if (!in) return std::nullopt;
  std::array<char, 72> descriptor{};
  in.seekg(kDescriptorOffset);
  if (!in.read(descriptor.data(), descriptor.size())) return std::nullopt;
  // Type 1 (primary), identifier "CD001", version 1.
  if (descriptor[0] != 1 || std::string_view(descriptor.data() + 1, 5) != "CD001") {
    return std::nullopt;
  }
  // The 32 bytes from 40 end exactly at the end of the 72-byte array.
  std::string id(descriptor.data() + 40, 32);
  while (!id.empty() && (id.back() == ' ' || id.back() == '\0')) id.pop_back();
  return id;
}

std::string VolumeLabelOf(const MountEntry& mount, const fs::path& byLabelFolder) {
  if (DriveTypeOf(mount) != DriveType::kCdRom) return {};
  std::error_code error;
  // The source may itself be a link, so it is resolved before it is compared with the resolved
  // label links.
  const fs::path device = fs::weakly_canonical(mount.source, error);
  if (!error) {
    fs::directory_iterator it(byLabelFolder, error);
    for (const fs::directory_iterator end; !error && it != end; it.increment(error)) {
      // A dangling link has its own error code, so it skips one entry instead of ending the loop.
      std::error_code linkError;
      const fs::path target = fs::canonical(it->path(), linkError);
      if (!linkError && target == device) return DecodeHexEscapes(it->path().filename().string());
    }
  }
  if (mount.fsType == "iso9660") return ReadIso9660VolumeId(mount.source).value_or("");
  return {};
}

std::optional<MountEntry> MountTableDrives::MountHolding(const fs::path& path) const {
  const std::optional<std::string> text = ReadFileBytes(mountInfo_);
  if (!text) return std::nullopt;
  const std::vector<MountEntry> mounts = ParseMountInfo(*text);
  std::error_code error;
  // Resolving links lets a link on the hard disk that leads to a disc count as the disc. The end
  // of the path need not exist.
  const fs::path absolute = fs::weakly_canonical(path, error);
  const MountEntry* mount = MountOf(mounts, error ? path : absolute);
  if (mount == nullptr) return std::nullopt;
  // The entry is copied because `mounts` ends with this call.
  return *mount;
}

bool MountTableDrives::IsCdRom(const fs::path& path) {
  const std::optional<MountEntry> mount = MountHolding(path);
  return mount && DriveTypeOf(*mount) == DriveType::kCdRom;
}

std::string MountTableDrives::VolumeLabel(const fs::path& path) {
  const std::optional<MountEntry> mount = MountHolding(path);
  return mount ? VolumeLabelOf(*mount) : std::string();
}

}  // namespace velmor
