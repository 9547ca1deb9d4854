#include "viewer/selection/candidates_area.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/kanri_classify.h"
#include "catalogue/kanri_layouts.h"
#include "catalogue/kanri_text.h"
#include "common/map_kind.h"
#include "common/sjis_text.h"
#include "viewer/selection/candidate_records.h"

namespace velmor {
namespace {

// Reads one data line of a plain management file of the kind into a
// candidate through the catalogue's parser of that layout.
using ReadLine = SheetCandidate (*)(std::string_view line, const CornerDatumOf& datum);

SheetCandidate Read50000Line(std::string_view line, const CornerDatumOf& datum) {
  return CandidateFrom50000Line(ParseSheet50000Line(line), datum);
}

SheetCandidate Read200000Line(std::string_view line, const CornerDatumOf& datum) {
  return CandidateFrom200000Line(ParseSheet200000Line(line), datum);
}

// Calls onEntry(entry) for every record line of a plain management file;
// a world-datum line with the wrong field count ends the reading with the
// message. False when the file cannot be opened.
template <typename OnEntry>
bool ForEachRecord(const std::filesystem::path& path, bool world, int mapKind, ReadLine read,
                   const AreaCandidatesContext& c, OnEntry&& onEntry) {
  const std::optional<DataFile> data = ReadDataFile(path);
  if (!data) return false;
  for (const DataLine& line : data->lines) {
    if (world && !PassesRecordFieldCount(line.text, mapKind)) {
      c.prompter.ShowMessage(kFieldCountMessage);
      break;
    }
    SheetCandidate entry = read(line.text, CornerDatumOf{world, c.lookup});
    entry.recordFileKind = world ? 2 : 1;
    entry.lineIndex = line.lineIndex;
    onEntry(std::move(entry));
  }
  return true;
}

// The data folder's kanri.csv, or kanri2K.csv when there is none.
template <typename OnEntry>
void ForEachDataFolderRecord(int mapKind, ReadLine read, const AreaCandidatesContext& c,
                             OnEntry&& onEntry) {
  const std::filesystem::path data = c.paths.currentDataFolder;
  if (!ForEachRecord(data / "kanri.csv", false, mapKind, read, c, onEntry)) {
    ForEachRecord(data / "kanri2K.csv", true, mapKind, read, c, onEntry);
  }
}

// The replacement Tokyo-datum file, or the world-datum one when that fails.
template <typename OnEntry>
void ForEachReplacementRecord(int mapKind, ReadLine read, const AreaCandidatesContext& c,
                              OnEntry&& onEntry) {
  if (!c.paths.replacementMode[static_cast<std::size_t>(mapKind - 1)]) return;
  const ReplacementPaths& p = c.paths.replacement[static_cast<std::size_t>(mapKind - 1)];
  if (p.tokyo.empty() || !ForEachRecord(p.tokyo, false, mapKind, read, c, onEntry)) {
    if (!p.world.empty()) ForEachRecord(p.world, true, mapKind, read, c, onEntry);
  }
}

// The file creation date of every data line of the data folder's
// kanri2K.csv, keyed by its first field; nullopt when there is no such file.
using CreationDates = std::vector<std::pair<std::string, std::string>>;
template <typename Parse>
std::optional<CreationDates> ReadCreationDates(const AreaCandidatesContext& c, Parse&& parse) {
  const std::optional<DataFile> file =
      ReadDataFile(std::filesystem::path(c.paths.currentDataFolder) / "kanri2K.csv");
  if (!file) return std::nullopt;
  CreationDates dates;
  for (const DataLine& line : file->lines) {
    const auto record = parse(line.text);
    dates.emplace_back(record.fileName, CutToByteWidth(record.fileCreationDate, 19));
  }
  return dates;
}

// The date of `fileName` (compared without regard to case); empty when none.
std::string CreationDateOf(const CreationDates& dates, std::string_view fileName) {
  for (const auto& [name, date] : dates) {
    if (SameFileName(name, fileName)) return date;
  }
  return {};
}

// The file creation dates from kanri2K.csv, then the image search, for
// every entry.
void FinishEntries(CandidateList& list, const std::optional<CreationDates>& dates,
                   const AreaCandidatesContext& c) {
  for (SheetCandidate& e : list.entries) {
    if (dates) e.fileCreationDate = CreationDateOf(*dates, e.fileName);
    RunImageSearch(c.imageSearch, e);
  }
}

bool SameCorners(const SheetCandidate& a, const SheetCandidate& b) {
  for (std::size_t k = 0; k < 4; ++k) {
    if (a.corners[k].x != b.corners[k].x || a.corners[k].y != b.corners[k].y) return false;
  }
  return true;
}

void Append(CandidateList& list, SheetCandidate entry) {
  if (list.entries.size() < static_cast<std::size_t>(kMaxCandidates)) {
    list.entries.push_back(std::move(entry));
  }
}

// `recordSource` names the file read (1 the data folder's, 2 the
// replacement file): opening the sheet reads its record again from there,
// also when it takes the place of a listed entry.
void ReadKanri2kz(CandidateList& list, const std::filesystem::path& path, const RegionBlock& block,
                  std::int16_t recordSource) {
  const std::optional<DataFile> data = ReadDataFile(path);
  if (!data) return;
  for (const DataLine& line : data->lines) {
    SheetCandidate entry = CandidateFromKanri2kzLine(line.text);
    entry.recordFileKind = 3;
    entry.recordSource = recordSource;
    entry.lineIndex = line.lineIndex;
    SetFrameCodes(entry, 0);
    bool kept = false;
    if (entry.displayFlag == 1) {
      kept = BelongsToBlock(entry, block);
    } else {
      for (const SheetCandidate& e : list.entries)
        kept = kept || SameFileName(e.altFileName, entry.altFileName);
    }
    if (!kept) continue;
    bool replaced = false;
    for (SheetCandidate& e : list.entries) {
      if (e.sheetCode == entry.sheetCode) {
        e = entry;
        replaced = true;
        break;
      }
    }
    if (!replaced) Append(list, std::move(entry));
  }
}

}  // namespace

void BuildCandidates50000(CandidateList& list, std::int32_t region,
                          const AreaCandidatesContext& c) {
  list.Clear();
  auto inRegion = [region](const SheetCandidate& e) {
    return RegionOfSheetNumber(e.altFileName) == region;
  };
  ForEachDataFolderRecord(kMapKind50000, Read50000Line, c, [&](SheetCandidate entry) {
    if (!inRegion(entry)) return;
    entry.recordSource = 1;
    SetFrameCodes(entry, region);
    Append(list, std::move(entry));
  });
  ForEachReplacementRecord(kMapKind50000, Read50000Line, c, [&](SheetCandidate entry) {
    if (!inRegion(entry)) return;
    entry.recordSource = 2;
    SetFrameCodes(entry, region);
    for (SheetCandidate& e : list.entries) {
      if (SameCorners(e, entry)) {
        e = std::move(entry);
        return;
      }
    }
    Append(list, std::move(entry));
  });
  FinishEntries(list, ReadCreationDates(c, ParseSheet50000Line), c);
}

GridExtent BlockExtent(const RegionBlock& block) {
  const GridPoint sw = ThirdMeshCodeToGrid(block.swCorner);
  const GridPoint ne = ThirdMeshCodeToGrid(block.neCorner);
  return GridExtent{sw.x, sw.y, ne.x, ne.y};
}

bool BelongsToBlock(const SheetCandidate& e, const RegionBlock& block) {
  if (block.fileName == kBlockFileIslands && e.sheetCode == "4042") return true;
  const GridExtent x = BlockExtent(block);
  auto inside = [&x](const GridPoint& p) {
    return p.x >= x.xMin - 1.0 && p.x <= x.xMax + 1.0 && p.y >= x.yMin - 1.0 && p.y <= x.yMax + 1.0;
  };
  return inside(e.corners[1]) && inside(e.corners[3]);
}

bool BuildCandidates200000(CandidateList& list, const RegionBlock& block,
                           const AreaCandidatesContext& c) {
  list.Clear();
  const std::filesystem::path data = c.paths.currentDataFolder;
  const std::filesystem::path blockPath = data / block.fileName;
  if (!IsPlainFileName(block.fileName) || !ReadDataFile(blockPath)) {
    c.prompter.ShowMessage("(" + blockPath.string() + ")ファイルがオープンできません．");
    return false;
  }
  ForEachDataFolderRecord(kMapKind200000, Read200000Line, c, [&](SheetCandidate entry) {
    if (!BelongsToBlock(entry, block)) return;
    entry.recordSource = 1;
    SetFrameCodes(entry, 0);
    Append(list, std::move(entry));
  });
  ForEachReplacementRecord(kMapKind200000, Read200000Line, c, [&](SheetCandidate entry) {
    entry.recordSource = 2;
    SetFrameCodes(entry, 0);
    for (SheetCandidate& e : list.entries) {
      if (CornersWithin20Seconds(e, entry)) {
        e = std::move(entry);
        return;
      }
    }
    if (BelongsToBlock(entry, block)) Append(list, std::move(entry));
  });
  ReadKanri2kz(list, data / "kanri2KZ.csv", block, 1);
  if (c.paths.replacementMode[2] && !c.paths.replacement[2].combined200000.empty()) {
    ReadKanri2kz(list, c.paths.replacement[2].combined200000, block, 2);
  }
  FinishEntries(list, ReadCreationDates(c, ParseSheet200000Line), c);
  return true;
}

}  // namespace velmor
