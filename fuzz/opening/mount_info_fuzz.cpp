// Any bytes as /proc/self/mountinfo: the parser, the mount of a path and
// the drive types.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/support/fuzz_files.h"
#include "viewer/opening/mount_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmor;
  const std::vector<MountEntry> mounts = ParseMountInfo(fuzzing::AsText(data, size));
  for (const MountEntry& mount : mounts) DriveTypeOf(mount);
  for (const char* path : {"/", "/media/cdrom/5339/533945.tif", "/home/a b/x"}) {
    if (const MountEntry* mount = MountOf(mounts, path)) DriveTypeOf(*mount);
  }
  return 0;
}
