// Any bytes as the mount table file: the drive questions of the open flow
// and of the image copy, which read it again at every call.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "fuzz/support/fuzz_files.h"
#include "viewer/import/copy_drives.h"
#include "viewer/opening/mount_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmor;
  static const std::filesystem::path table = fuzzing::FuzzFolder() / "mountinfo";
  fuzzing::WriteFuzzFile(table, fuzzing::AsText(data, size));
  MountTableDrives drives(table);
  MountTableCopyDrives copyDrives(table);
  for (const char* path : {"/media/cdrom/5339/533945.tif", "/home/a b/copy/"}) {
    drives.IsCdRom(path);
    copyDrives.DriveExists(path);
  }
  return 0;
}
