// Any bytes as the management files of a data folder, read by the candidate
// list builders of the three selection dialogs. Control bytes: the first
// says which of the file names below are there (one bit each, in order);
// bits 0-1 of the second pick the dialog (1:25,000 twice, 1:50,000,
// 1:200,000), bit 2 adds kanri2ktn.csv, bit 3 makes the 1:200,000 block
// that of map22.dat. The rest, split at the part separator, gives the
// contents of the files that are there, kanri2ktn.csv last. The region is
// that of the first data line's file name.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/discovery.h"
#include "catalogue/kanri_text.h"
#include "common/leading_number.h"
#include "fuzz/support/fuzz_files.h"
#include "platform/scripted_prompter.h"
#include "viewer/selection/candidates_25000.h"
#include "viewer/selection/candidates_area.h"

namespace {

using namespace velmor;
namespace fs = std::filesystem;

constexpr std::array<std::string_view, 8> kFileNames = {
    "kanri.csv",    "kanri2k.csv",      "kanri2kt.csv",     "kanri2kw.csv",
    "kanri2kn.csv", "kanri2kw_all.csv", "kanri2kn_all.csv", "kanri2kz.csv"};

const fs::path& DataFolder() {
  static const fs::path folder = [] {
    const fs::path data = fuzzing::FuzzFolder() / "data";
    fuzzing::CopySampleFile("data200000/map01.dat", data / "map01.dat");
    fuzzing::CopySampleFile("data200000/map22.dat", data / "map22.dat");
    return data;
  }();
  return folder;
}

// The region of the first data line of `contents`, else 5339.
std::int32_t RegionOf(std::string_view contents) {
  const std::vector<std::string_view> lines = SplitFileLines(contents);
  if (lines.size() < 2) return 5339;
  return static_cast<std::int32_t>(LeadingInteger(lines[1].substr(0, 4)));
}

CornerShifts FixedShift(std::string_view, std::string_view, GeoSeconds) {
  CornerShifts shifts;
  shifts.latShift.fill(11.65);
  shifts.lonShift.fill(-11.45);
  return shifts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const fs::path& folder = DataFolder();
  const std::uint8_t present = data[0];
  const std::uint8_t choice = data[1];
  const std::vector<std::string_view> parts =
      fuzzing::SplitParts(fuzzing::AsText(data + 2, size - 2), kFileNames.size() + 1);
  std::size_t next = 0;
  for (std::size_t i = 0; i < kFileNames.size(); ++i) {
    if ((present >> i & 1) != 0) {
      fuzzing::WriteFuzzFile(folder / kFileNames[i], parts[next++]);
    } else {
      fs::remove(folder / kFileNames[i]);
    }
  }
  if ((choice & 4) != 0) {
    fuzzing::WriteFuzzFile(folder / "kanri2ktn.csv", parts[next]);
  } else {
    fs::remove(folder / "kanri2ktn.csv");
  }

  AppPaths paths;
  paths.currentDataFolder = folder.string() + "/";
  ScriptedPrompter prompter;
  CandidateList list;
  const std::int32_t region = RegionOf(parts[0]);
  switch (choice & 3) {
    case 0:
    case 1: {
      KanriSource source;
      source.dataFolder = folder;
      int arrangement = kArrangementFrameFiles;
      DiscoverKanriFiles(source, arrangement);
      ProgramCatalogues program;
      const Candidates25000Context context{paths, program, arrangement, FixedShift, {}, prompter};
      BuildCandidates25000(list, region, context);
      break;
    }
    case 2:
      BuildCandidates50000(list, region, AreaCandidatesContext{paths, FixedShift, {}, prompter});
      break;
    default: {
      const RegionBlock block = (choice & 8) != 0
                                    ? RegionBlock{44350000, 53430000, "map22.dat", "b"}
                                    : RegionBlock{36230000, 68487799, "map01.dat", "a"};
      BuildCandidates200000(list, block, AreaCandidatesContext{paths, FixedShift, {}, prompter});
      break;
    }
  }
  return 0;
}
