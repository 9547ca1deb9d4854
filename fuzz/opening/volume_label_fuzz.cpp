// Any bytes as the primary volume descriptor of an iso9660 disc image
// mounted, as the mount table says, at a folder: the volume label the open
// flow and the import ask for.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "fuzz/support/fuzz_files.h"
#include "viewer/opening/mount_table.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kDescriptorOffset = 16 * 2048;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmor;
  static const fs::path image = fuzzing::FuzzFolder() / "disc.iso";
  static const fs::path table = [] {
    const fs::path mountInfo = fuzzing::FuzzFolder() / "mountinfo";
    fuzzing::WriteFuzzFile(mountInfo, "36 25 11:0 / " + (fuzzing::FuzzFolder() / "disc").string() +
                                          " ro,relatime - iso9660 " + image.string() + " ro\n");
    return mountInfo;
  }();
  std::string bytes(kDescriptorOffset, '\0');
  bytes.append(reinterpret_cast<const char*>(data), size);
  fuzzing::WriteFuzzFile(image, bytes);
  ReadIso9660VolumeId(image);
  MountTableDrives(table).VolumeLabel(fuzzing::FuzzFolder() / "disc" / "5339" / "533945.tif");
  return 0;
}
