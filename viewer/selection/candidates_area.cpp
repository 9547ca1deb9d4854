#include "viewer/selection/candidates_area.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/kanri_classify.h"
#include "catalogue/kanri_text.h"
#include "common/map_kind.h"

namespace velmor {
namespace {

// Field positions of a plain management file line of one kind.
struct LinePositions {
  std::size_t codeLength;
  std::size_t name, name2, name3;
  int name4;                  // -1 when absent
  std::array<int, 4> survey;  // -1 when absent
  std::size_t publication;
  int corners;
};
constexpr LinePositions k50000Line{6, 1, 2, 3, 4, {6, 7, 8, 9}, 10, 11};
constexpr LinePositions k200000Line{4, 1, 2, 3, -1, {4, 5, 6, -1}, 7, 8};

SheetCandidate EntryFromLine(std::string_view line, const LinePositions& pos, bool world,
                             const ShiftLookup& lookup) {
  const std::vector<std::string_view> f = SplitKanriFields(line);
  auto field = [&f](int i) {
    return i >= 0 && static_cast<std::size_t>(i) < f.size() ? f[static_cast<std::size_t>(i)]
                                                            : std::string_view{};
  };
  auto given = [&field](int i, std::size_t width) {
    return i < 0 ? std::string(" ") : Cut(field(i), width);
  };
  SheetCandidate e;
  e.frameType = 0;
  const FirstField names = SplitFirstField(field(0), pos.codeLength);
  e.fileName = Cut(names.fileName, 199);
  e.sheetCode = Cut(names.sheetCode, 39);
  e.altFileName = Cut(names.altFileName, 199);
  e.name = Cut(field(static_cast<int>(pos.name)), 28);
  e.name2 = Cut(field(static_cast<int>(pos.name2)), 48);
  e.name3 = Cut(field(static_cast<int>(pos.name3)), 48);
  e.name4 = given(pos.name4, 48);
  e.surveyBasic = given(pos.survey[0], 18);
  e.surveyResurvey = given(pos.survey[1], 18);
  e.surveyRevision = given(pos.survey[2], 18);
  e.surveyPartial = given(pos.survey[3], 18);
  e.publicationDate = Cut(field(static_cast<int>(pos.publication)), 18);
  const CornerTexts corners = ReadCornerTexts(line, pos.corners);
  if (world) {
    const CornerShifts shifts = lookup ? lookup(field(0), e.sheetCode, corners.LatitudeSeconds(0),
                                                corners.LongitudeSeconds(0))
                                       : CornerShifts{};
    e.corners = WorldCornerGridToTokyo(corners, shifts);
  } else {
    e.corners = TokyoCornerGrid(corners);
  }
  return e;
}

// Calls onEntry(entry) for every record line of a plain management file;
// a world-datum line with the wrong field count ends the reading with the
// message. False when the file cannot be opened.
template <typename OnEntry>
bool ForEachRecord(const std::filesystem::path& path, bool world, int mapKind,
                   const LinePositions& pos, const AreaCandidatesContext& c, OnEntry&& onEntry) {
  const std::optional<DataFile> data = ReadDataFile(path);
  if (!data) return false;
  for (const DataLine& line : data->lines) {
    if (world && !PassesRecordFieldCount(line.text, mapKind)) {
      c.prompter.ShowMessage(kFieldCountMessage);
      break;
    }
    SheetCandidate entry = EntryFromLine(line.text, pos, world, c.lookup);
    entry.recordFileKind = world ? 2 : 1;
    entry.lineIndex = line.lineIndex;
    onEntry(std::move(entry));
  }
  return true;
}

// The data folder's kanri.csv, or kanri2K.csv when there is none.
template <typename OnEntry>
void ForEachDataFolderRecord(int mapKind, const LinePositions& pos, const AreaCandidatesContext& c,
                             OnEntry&& onEntry) {
  const std::filesystem::path data = c.paths.currentDataFolder;
  if (!ForEachRecord(data / "kanri.csv", false, mapKind, pos, c, onEntry)) {
    ForEachRecord(data / "kanri2K.csv", true, mapKind, pos, c, onEntry);
  }
}

// The replacement Tokyo-datum file, or the world-datum one when that fails.
template <typename OnEntry>
void ForEachReplacementRecord(int mapKind, const LinePositions& pos, const AreaCandidatesContext& c,
                              OnEntry&& onEntry) {
  if (!c.paths.replacementMode[static_cast<std::size_t>(mapKind - 1)]) return;
  const ReplacementPaths& p = c.paths.replacement[static_cast<std::size_t>(mapKind - 1)];
  if (p.tokyo.empty() || !ForEachRecord(p.tokyo, false, mapKind, pos, c, onEntry)) {
    if (!p.world.empty()) ForEachRecord(p.world, true, mapKind, pos, c, onEntry);
  }
}

// File creation dates from field `position` of the data folder's kanri2K.csv,
// then the image search, for every entry.
void FinishEntries(CandidateList& list, int position, const AreaCandidatesContext& c) {
  const auto dates = ReadFieldByFirstField(
      std::filesystem::path(c.paths.currentDataFolder) / "kanri2K.csv", position);
  for (SheetCandidate& e : list.entries) {
    if (dates) e.fileCreationDate = LookUpByFileName(*dates, e.fileName);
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

// A kanri2KZ.csv line as a candidate (Tokyo-datum frame corners).
SheetCandidate EntryFromKanri2kzLine(std::string_view line) {
  const std::vector<std::string_view> f = SplitKanriFields(line);
  auto field = [&f](std::size_t i) { return i < f.size() ? f[i] : std::string_view{}; };
  SheetCandidate e;
  e.frameType = 0;
  e.sheetCode = Cut(field(0), 39);
  e.fileName = Cut(field(1), 199);
  e.altFileName = Cut(field(2), 199);
  e.displayFlag = ReadInt16(field(3));
  e.name = Cut(field(4), 28);
  e.name2 = Cut(field(5), 48);
  e.name3 = Cut(field(6), 48);
  e.surveyBasic = Cut(field(7), 18);
  e.surveyResurvey = Cut(field(8), 18);
  e.surveyRevision = Cut(field(9), 18);
  e.publicationDate = Cut(field(10), 18);
  e.nameKey1 = ReadNameKey(field(11));
  e.nameKey2 = ReadNameKey(field(12));
  e.corners = TokyoCornerGrid(ReadCornerTexts(line, 17));
  return e;
}

void ReadKanri2kz(CandidateList& list, const std::filesystem::path& path,
                  const RegionBlock& block) {
  const std::optional<DataFile> data = ReadDataFile(path);
  if (!data) return;
  for (const DataLine& line : data->lines) {
    SheetCandidate entry = EntryFromKanri2kzLine(line.text);
    entry.recordFileKind = 3;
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
        entry.recordSource = 2;
        e = entry;
        replaced = true;
        break;
      }
    }
    if (replaced) continue;
    entry.recordSource = 1;
    Append(list, std::move(entry));
  }
}

}  // namespace

void BuildCandidates50000(CandidateList& list, std::int32_t region,
                          const AreaCandidatesContext& c) {
  list.Clear();
  auto inRegion = [region](const SheetCandidate& e) {
    return RegionOfSheetNumber(e.altFileName) == region;
  };
  ForEachDataFolderRecord(kMapKind50000, k50000Line, c, [&](SheetCandidate entry) {
    if (!inRegion(entry)) return;
    entry.recordSource = 1;
    SetFrameCodes(entry, region);
    Append(list, std::move(entry));
  });
  ForEachReplacementRecord(kMapKind50000, k50000Line, c, [&](SheetCandidate entry) {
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
  FinishEntries(list, 59, c);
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
  ForEachDataFolderRecord(kMapKind200000, k200000Line, c, [&](SheetCandidate entry) {
    if (!BelongsToBlock(entry, block)) return;
    entry.recordSource = 1;
    SetFrameCodes(entry, 0);
    Append(list, std::move(entry));
  });
  ForEachReplacementRecord(kMapKind200000, k200000Line, c, [&](SheetCandidate entry) {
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
  ReadKanri2kz(list, data / "kanri2KZ.csv", block);
  if (c.paths.replacementMode[2] && !c.paths.replacement[2].combined200000.empty()) {
    ReadKanri2kz(list, c.paths.replacement[2].combined200000, block);
  }
  FinishEntries(list, 48, c);
  return true;
}

}  // namespace velmor
