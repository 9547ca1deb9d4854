// The region list of the 1:25,000 selection dialog, built from index.csv of
// the program folder and the regions that hold sheets.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/catalogues.h"

namespace velmor {

inline constexpr std::size_t kMaxIndexLines = 200;
inline constexpr std::size_t kMaxIndexLineBytes = 79;

struct Index {
  std::vector<std::int32_t> regionCodes;    // in index.csv order
  std::vector<std::string> regionLines;     // display texts, CP932
  std::map<std::int32_t, int> sheetCounts;  // region -> displayed data-folder records
  int bestCount = 0;
  bool changed = true;                 // the first selection dialog rebuilds the list
  std::array<int, 3> defaultRegion{};  // per map kind, index into the list
};

// Counts the displayed records (displayFlag != 0) of the data-folder
// catalogue per region.
void RecountSheets(Index& index, const CDataKanri& dataCatalogue);

// Rebuilds the region list from programFolder/index.csv: at most 200 lines
// of at most 79 bytes, each kept when its region is in one of the two sets.
// Unless keepDefault, the region with the most sheets (the first on equal
// counts) becomes the default region of mapKind. Returns the message to show
// ("index.csv ファイル %s が有りません。", UTF-8) when index.csv cannot be
// opened; the list is then empty.
std::optional<std::string> BuildRegionList(Index& index, const std::filesystem::path& programFolder,
                                           const RegionSet& programRegions,
                                           const RegionSet& dataRegions, int mapKind,
                                           bool keepDefault);

}  // namespace velmor
