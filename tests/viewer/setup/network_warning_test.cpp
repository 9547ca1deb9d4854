#include "viewer/setup/network_warning.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

constexpr char kMountInfo[] =
    "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
    "40 22 0:40 / /mnt/maps rw,relatime shared:20 - nfs4 server:/export/maps rw\n"
    "41 22 0:41 / /mnt/share\\040disk rw,relatime shared:21 - cifs //nas/share rw\n"
    "42 22 11:0 / /media/cdrom ro,relatime shared:22 - iso9660 /dev/sr0 ro\n";

TEST(NetworkWarning, TellsNetworkFoldersFromLocalOnes) {
  const std::vector<MountEntry> mounts = ParseMountInfo(kMountInfo);
  struct Case {
    const char* folder;
    bool network;
  };
  for (const Case& c : {Case{"/home/user/maps/", false}, Case{"/mnt/maps/data/", true},
                        Case{"/mnt/maps", true}, Case{"/mnt/mapsx/", false},
                        Case{"/mnt/share disk/25000/", true}, Case{"/media/cdrom/DATA/", false},
                        Case{"//server/share/data/", true}, Case{"\\\\server\\data\\", true}}) {
    EXPECT_EQ(IsNetworkFolder(c.folder, mounts), c.network) << c.folder;
  }
  EXPECT_TRUE(IsNetworkFolder("//server/data/", {}));
  EXPECT_FALSE(IsNetworkFolder("/data/", {}));
}

TEST(NetworkWarning, BothAnswersStoreTheCheckBox) {
  bool suppressed = false;
  EXPECT_TRUE(ApplyNetworkWarningAnswer({true, true}, suppressed));
  EXPECT_TRUE(suppressed);
  EXPECT_FALSE(ApplyNetworkWarningAnswer({false, false}, suppressed));
  EXPECT_FALSE(suppressed);
  EXPECT_FALSE(ApplyNetworkWarningAnswer({false, true}, suppressed));
  EXPECT_TRUE(suppressed);
}

}  // namespace
}  // namespace velmor
