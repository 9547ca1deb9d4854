/*
 * Feeds text in the Linux mountinfo format to the parser, then checks which mount a path lies on
 * and what drive type follows from it. The label test works on files instead: a folder of symbolic
 * links stands in for the by-label directory and an ordinary file for the disc device. The last
 * test asks about the machine it runs on, so it relies on the temporary directory not being on a
 * CD-ROM.
 */
#include "viewer/opening/mount_table.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/viewer/opening/opening_sample.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

// The doubled backslashes leave the text \040 in the data. An escape takes three octal digits, so
// "DISC\0401" is "DISC", a space and "1". The order of the two /mnt lines matters to the tests
// below.
constexpr char kMountInfo[] =
    "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
    "30 22 0:26 / /home rw shared:5 master:2 - ext4 /dev/sda2 rw\n"
    "41 22 11:0 / /media/user/MAP\\040DISC\\0401 ro,nosuid shared:9 - iso9660 /dev/sr0 ro\n"
    "42 22 11:1 / /media/user/dvd ro - udf /dev/sr1 ro\n"
    "43 30 0:44 / /home/user/nas rw - nfs4 server:/export rw\n"
    "44 30 0:45 / /home/user/share rw - cifs //server/share rw\n"
    "45 30 0:46 / /home/user/remote rw - fuse.sshfs user@host: rw\n"
    "broken line\n"
    "46 22 0:47 / /mnt rw - tmpfs tmpfs rw\n"
    "47 22 0:48 / /mnt rw - ext4 /dev/sdb1 rw\n";

TEST(MountTable, ParsesEntriesAndDecodesEscapes) {
  const std::vector<MountEntry> mounts = ParseMountInfo(kMountInfo);
  ASSERT_EQ(mounts.size(), 9u);              // the broken line is skipped
  EXPECT_EQ(mounts[1].mountPoint, "/home");  // two optional fields before "-"
  EXPECT_EQ(mounts[1].fsType, "ext4");
  EXPECT_EQ(mounts[2].mountPoint, "/media/user/MAP DISC 1");
  EXPECT_EQ(mounts[2].source, "/dev/sr0");
}

// A plain text prefix would not do: "/home/user/docs/../nas/z" reaches the nas mount only once the
// ".." is resolved, and "/" has to catch what no longer mount point claims.
TEST(MountTable, PathLiesOnLongestWholeComponentMountAndLaterMountWins) {
  const std::vector<MountEntry> mounts = ParseMountInfo(kMountInfo);
  struct Case {
    const char* path;
    const char* mountPoint;
    DriveType type;
  } cases[] = {
      {"/media/user/MAP DISC 1/5339/", "/media/user/MAP DISC 1", DriveType::kCdRom},
      {"/media/user/dvd/a.tif", "/media/user/dvd", DriveType::kCdRom},
      {"/media/user/dvd2/a.tif", "/", DriveType::kFixed},  // not a whole component
      {"/home/user/nas/x", "/home/user/nas", DriveType::kRemote},
      {"/home/user/share", "/home/user/share", DriveType::kRemote},
      {"/home/user/remote/y", "/home/user/remote", DriveType::kRemote},
      {"/home/user/docs/../nas/z", "/home/user/nas", DriveType::kRemote},
      {"/home/user", "/home", DriveType::kFixed},
      {"/mnt/data", "/mnt", DriveType::kFixed},  // ext4 mounted over the tmpfs
  };
  for (const Case& c : cases) {
    const MountEntry* mount = MountOf(mounts, c.path);
    ASSERT_NE(mount, nullptr) << c.path;
    EXPECT_EQ(mount->mountPoint, c.mountPoint) << c.path;
    EXPECT_EQ(DriveTypeOf(*mount), c.type) << c.path;
  }
  EXPECT_EQ(MountOf(mounts, "relative/path"), nullptr);
}

// An iso9660 image with only a primary volume descriptor.
void WriteIsoImage(const fs::path& path, const std::string& volumeId) {
  // ISO 9660 puts its volume descriptors from sector 16 on, at 2048 bytes a sector, so the
  // descriptor starts at byte 32768 and the image ends at 34816.
  std::string bytes(16 * 2048 + 2048, '\0');
  std::string pvd(2048, '\0');
  pvd[0] = 1;
  pvd.replace(1, 5, "CD001");
  pvd[6] = 1;
  std::string id = volumeId;
  // The volume identifier is a fixed field of 32 bytes padded with spaces. Resizing first keeps
  // the descriptor at exactly 2048 bytes.
  id.resize(32, ' ');
  pvd.replace(40, 32, id);
  bytes.replace(16 * 2048, 2048, pvd);
  opening_test::WriteFile(path, bytes);
}

TEST(MountTable, VolumeLabelFromLabelLinksElseFromTheVolumeDescriptor) {
  const fs::path folder = opening_test::FreshFolder("mount-labels");
  const fs::path device = folder / "sr0";
  WriteIsoImage(device, "MAPDATA_03");
  const fs::path byLabel = folder / "by-label";
  fs::create_directories(byLabel);
  fs::create_symlink(device, byLabel / "MAP\\x20DISC\\x203");
  // A link to a file that does not exist. Directory order is unspecified, so the search may meet
  // it first and has to pass over it.
  fs::create_symlink(folder / "other", byLabel / "OTHER");

  MountEntry disc{"/media/disc", "iso9660", device.string()};
  EXPECT_EQ(VolumeLabelOf(disc, byLabel), "MAP DISC 3");
  EXPECT_EQ(VolumeLabelOf(disc, folder / "no-such-folder"), "MAPDATA_03");
  EXPECT_EQ(ReadIso9660VolumeId(device), "MAPDATA_03");

  // Same device and same matching link as the disc, but the ext4 type alone makes the label empty.
  MountEntry fixed{"/data", "ext4", device.string()};
  EXPECT_EQ(VolumeLabelOf(fixed, byLabel), "");
  // 40000 bytes reach past the end of a descriptor at 32768, so it is the content that rules this
  // file out, not its length.
  opening_test::WriteFile(folder / "plain", std::string(40000, 'x'));
  EXPECT_FALSE(ReadIso9660VolumeId(folder / "plain"));
  EXPECT_FALSE(ReadIso9660VolumeId(folder / "missing"));
}

TEST(MountTable, DrivesOfThisProcess) {
  MountTableDrives drives;
  EXPECT_FALSE(drives.IsCdRom(fs::temp_directory_path()));
  EXPECT_EQ(drives.VolumeLabel(fs::temp_directory_path()), "");
  MountTableDrives unreadable("/no/such/mountinfo");
  EXPECT_FALSE(unreadable.IsCdRom("/"));
}

}  // namespace
}  // namespace velmor
