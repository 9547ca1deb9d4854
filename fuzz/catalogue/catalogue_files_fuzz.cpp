// Any bytes as the management files of a data folder: the first byte says
// which of the file names below are there (one bit each, in this order),
// and the rest, split at the part separator, gives their contents in the
// same order. Discovery, the load of the data-folder catalogue and the
// region list built from it must never fault.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "catalogue/catalogue_loading.h"
#include "catalogue/discovery.h"
#include "catalogue/region_index.h"
#include "fuzz/support/fuzz_files.h"

namespace {

using namespace velmor;
namespace fs = std::filesystem;

constexpr std::array<std::string_view, 8> kFileNames = {
    "kanri.csv",    "kanri2k.csv",      "kanri2kt.csv",     "kanri2kw.csv",
    "kanri2kn.csv", "kanri2kw_all.csv", "kanri2kn_all.csv", "kanri2kz.csv"};

struct Folders {
  fs::path program, data;
};

const Folders& FuzzFolders() {
  static const Folders folders = [] {
    Folders made{fuzzing::FuzzFolder() / "program", fuzzing::FuzzFolder() / "data"};
    fs::create_directories(made.data);
    fuzzing::CopySampleFile("program/index.csv", made.program / "index.csv");
    return made;
  }();
  return folders;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const Folders& folders = FuzzFolders();
  const std::uint8_t present = data[0];
  const std::vector<std::string_view> parts =
      fuzzing::SplitParts(fuzzing::AsText(data + 1, size - 1), kFileNames.size());
  std::size_t next = 0;
  for (std::size_t i = 0; i < kFileNames.size(); ++i) {
    const fs::path file = folders.data / kFileNames[i];
    if ((present >> i & 1) != 0) {
      fuzzing::WriteFuzzFile(file, parts[next++]);
    } else {
      fs::remove(file);
    }
  }

  KanriSource source;
  source.dataFolder = folders.data;
  int arrangement = kArrangementFrameFiles;
  source.mapKind = DiscoverKanriFiles(source, arrangement);
  if (source.mapKind < 0) return 0;
  const ShiftLookup shift = [](std::string_view, std::string_view, GeoSeconds) {
    CornerShifts s;
    s.latShift.fill(11.65);
    s.lonShift.fill(-11.45);
    return s;
  };
  CDataKanri catalogue;
  Index index;
  LoadDataCatalogue(catalogue, index, source, arrangement, shift);
  for (std::size_t i = 0; i <= catalogue.Records().Count(); ++i) catalogue.Records().At(i);
  BuildRegionList(index, folders.program, RegionSet{}, catalogue.Regions(), source.mapKind, false);
  return 0;
}
