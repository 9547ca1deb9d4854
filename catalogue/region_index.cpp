/*
 * Counts the displayed sheets of each region and builds the list of selectable regions from
 * index.csv. Both functions work on one Index: RecountSheets must run before BuildRegionList when
 * a default is to be chosen, because the choice reads sheetCounts. The list vectors run in
 * parallel, and defaultRegion holds positions in them.
 */
#include "catalogue/region_index.h"

#include "catalogue/kanri_file.h"
#include "catalogue/kanri_layouts.h"
#include "catalogue/kanri_text.h"

namespace velmor {

void RecountSheets(Index& index, const CDataKanri& dataCatalogue) {
  index.sheetCounts.clear();
  dataCatalogue.Records().ForEach([&index](const KANRI2K& record) {
    // A region without displayed records gets no entry, so it can never become the default.
    if (record.displayFlag != 0) ++index.sheetCounts[RegionCodeOf(record.fileName)];
  });
}

std::optional<std::string> BuildRegionList(Index& index, const std::filesystem::path& programFolder,
                                           const RegionSet& programRegions,
                                           const RegionSet& dataRegions, int mapKind,
                                           bool keepDefault) {
  index.regionCodes.clear();
  index.regionLines.clear();
  if (!keepDefault) index.bestCount = 0;
  const std::filesystem::path path = programFolder / "index.csv";
  const std::optional<std::string> contents = ReadWholeFile(path);
  if (!contents) return "index.csv ファイル " + path.string() + " が有りません。";
  std::vector<std::string_view> lines = SplitFileLines(*contents, nullptr, kMaxIndexLineBytes);
  // The limit applies before the region test, so lines of unlisted regions use it up too.
  if (lines.size() > kMaxIndexLines) lines.resize(kMaxIndexLines);
  for (std::string_view line : lines) {
    const IndexLine region = ParseIndexLine(line);
    if (!programRegions.contains(region.regionCode) && !dataRegions.contains(region.regionCode)) {
      continue;
    }
    index.regionCodes.push_back(region.regionCode);
    index.regionLines.push_back(region.text);
    if (keepDefault) continue;
    const auto count = index.sheetCounts.find(region.regionCode);
    // The strict comparison keeps the first of equals: counts 5, 8, 8 select position 1.
    if (count != index.sheetCounts.end() && count->second > index.bestCount) {
      index.bestCount = count->second;
      if (mapKind >= 1 && mapKind <= 3) {
        // The position counts kept regions, not lines of index.csv, so it is taken after the push.
        index.defaultRegion[static_cast<std::size_t>(mapKind - 1)] =
            static_cast<int>(index.regionCodes.size() - 1);
      }
    }
  }
  // Reached only when index.csv was read; after a failure the flag keeps its value.
  index.changed = false;
  return std::nullopt;
}

}  // namespace velmor
