// Any bytes as the management files of a folder being imported: the first
// byte says which of the file names below are there (one bit each, in this
// order), the rest, split at the part separator, gives their contents. The
// whole import into empty catalogues must never fault.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/support/fuzz_files.h"
#include "viewer/import/import_worker.h"

namespace {

using namespace velmor;
namespace fs = std::filesystem;

constexpr std::array<std::string_view, 7> kFileNames = {
    "kanri.csv",        "kanri2K.csv",      "kanri2kt.csv", "kanri2kw.csv",
    "kanri2kw_all.csv", "kanri2kn_all.csv", "kanri2kn.csv"};

// Drives that know no labels: the import must not depend on the machine.
class NoDiscDrives : public CopyDrives {
 public:
  std::string VolumeLabel(const fs::path&) override { return {}; }
  bool DriveExists(const fs::path&) override { return true; }
};

CornerShifts FixedShift(std::string_view, std::string_view, GeoSeconds) {
  CornerShifts shifts;
  shifts.latShift.fill(11.65);
  shifts.lonShift.fill(-11.45);
  return shifts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const fs::path folder = [] {
    fs::create_directories(fuzzing::FuzzFolder() / "import");
    return fuzzing::FuzzFolder() / "import";
  }();
  const std::uint8_t present = data[0];
  const std::vector<std::string_view> parts =
      fuzzing::SplitParts(fuzzing::AsText(data + 1, size - 1), kFileNames.size());
  std::size_t next = 0;
  for (std::size_t i = 0; i < kFileNames.size(); ++i) {
    if ((present >> i & 1) != 0) {
      fuzzing::WriteFuzzFile(folder / kFileNames[i], parts[next++]);
    } else {
      fs::remove(folder / kFileNames[i]);
    }
  }
  ProgramCatalogues catalogues;
  CandidateList workArea;
  NoDiscDrives drives;
  ImportTargets targets{catalogues, workArea, FixedShift, drives};
  ImportProgress progress;
  RunImport(folder, targets, progress);
  return 0;
}
