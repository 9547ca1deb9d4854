/*
 * Builds a searchable index of the sheets in the configured data folders and matches queries
 * against it. For each kind with a folder, the list builders run region by region or block by
 * block, and a collector drops nameless and repeated sheets, works out a datum shift and appends
 * the rest. The index keeps small frame keys and two packed text blobs parallel to its entries, so
 * name and code queries are byte searches and position queries a scan over the keys. Results refer
 * to entries by index, so they hold only for the index they were found in.
 */
#include "viewer/search/sheet_search.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
#include <tuple>

#include "catalogue/discovery.h"
#include "common/cp932.h"
#include "common/map_kind.h"
#include "common/sjis_text.h"
#include "geodesy/grid.h"
#include "viewer/selection/candidates_25000.h"
#include "viewer/selection/candidates_area.h"
#include "viewer/selection/region_blocks.h"

namespace velmor {
namespace {

// Takes the messages of the list builders without showing them; the first
// one becomes the kind's note.
class QuietPrompter : public Prompter {
 public:
  void ShowMessage(std::string_view text, MessageIcon, std::string_view) override {
    // Later messages are dropped, so one kind adds at most one note from its builders.
    if (first.empty()) first = std::string(text);
  }
  // Questions and file choices get a refusal at once, so indexing never waits for the user.
  bool AskYesNo(std::string_view, MessageIcon, std::string_view) override { return false; }
  std::optional<std::filesystem::path> ChooseFileToOpen(const FileChoice&) override { return {}; }
  std::optional<std::filesystem::path> ChooseFileToSave(const FileChoice&) override { return {}; }
  std::optional<std::filesystem::path> ChooseFolder(std::string_view,
                                                    const std::filesystem::path&) override {
    return {};
  }
  bool OpenDocument(const std::filesystem::path&) override { return false; }

  std::string first;
};

// Gives code texts the same upper case that ParseSearchQuery gives a code query; the byte search
// would miss them otherwise.
std::string Upper(std::string_view text) {
  std::string out(TrimBlanks(text));
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

bool HasName(const SheetCandidate& c) { return !TrimBlanks(c.name).empty(); }

// Collects the entries of the lists of one kind, each sheet once.
class KindCollector {
 public:
  KindCollector(SearchIndex& index, int mapKind, const ShiftLookup& lookup)
      : index_(index), mapKind_(mapKind), lookup_(lookup) {}

  void Add(const CandidateList& list, int regionIndex, std::int32_t regionCode) {
    for (const SheetCandidate& c : list.entries) {
      if (!HasName(c)) continue;
      // The set spans the lists given to this collector, so a sheet listed in two regions keeps
      // the first one.
      if (!seen_.emplace(c.fileName, c.nameKey1, c.nameKey2).second) continue;
      SearchEntry e;
      e.mapKind = mapKind_;
      e.regionIndex = regionIndex;
      e.regionCode = regionCode;
      e.candidate = c;
      // Without a lookup both shifts stay 0, and world positions are then compared as if they were
      // Tokyo ones.
      if (lookup_) {
        // The shift at the north-west corner as the dialogs keep it (Tokyo
        // datum); it differs from that at the world-datum corner by far less
        // than a second.
        const GridPoint nw = c.corners[0];
        // One grid unit is 45 s of longitude and 30 s of latitude: y = 4280 gives 128400 s, or
        // 35°40′.
        const CornerShifts shifts =
            lookup_(c.fileName, c.sheetCode,
                    GeoSeconds{.longitude = nw.x * 45.0 + kGridOriginLongitudeSeconds,
                               .latitude = nw.y * 30.0});
        // Averages the four corners: 11.8, 12.0, 12.0 and 12.2 give a shift of 12.0 for the whole
        // sheet.
        for (std::size_t k = 0; k < 4; ++k) {
          e.latShift += shifts.latShift[k] / 4.0;
          e.lonShift += shifts.lonShift[k] / 4.0;
        }
      }
      index_.Add(std::move(e));
    }
  }

 private:
  SearchIndex& index_;
  int mapKind_;
  // Held by reference: the lookup must live as long as the collector.
  const ShiftLookup& lookup_;
  std::set<std::tuple<std::string, int, int>> seen_;
};

std::string DataFolderOf(const AppPaths& paths, int mapKind) {
  // The active kind is read from the folder in use, which need not equal its configured one.
  return mapKind == paths.mapKind ? paths.currentDataFolder : paths.dataFolders[mapKind - 1];
}

void Note(SearchIndex& index, int mapKind, const std::string& message) {
  if (!message.empty()) index.notes.push_back(MapKindLabel(mapKind) + "：" + message);
}

void Index25000(SearchIndex& index, SelectionSession& session, const AppPaths& kindPaths) {
  ViewerCatalogues& catalogues = session.catalogues;
  const bool active = session.paths.mapKind == kMapKind25000;
  // The regional merge of the builders changes the catalogues they are given.
  ProgramCatalogues program = catalogues.program();
  // A local copy, so that the discovery for an inactive kind leaves the viewer's own arrangement
  // alone.
  int arrangement = catalogues.arrangement25000();
  if (!active)
    DiscoverKanriFiles(ViewerCatalogues::SourceOf(kindPaths, kMapKind25000), arrangement);

  // The set merges the sources, visits each region once and fixes ascending code order. That order
  // decides which region keeps a sheet listed twice.
  std::set<std::int32_t> regions = program.regions;
  // UseMapKind loads this catalogue for 1:25,000 only, so its regions are taken only while that
  // kind is active.
  if (active)
    regions.insert(catalogues.dataFolder().Regions().begin(),
                   catalogues.dataFolder().Regions().end());
  if (const auto listed = ReadAreaRegions(kindPaths.programFolder)) {
    for (const AreaRegion& r : *listed) regions.insert(r.code);
  }
  const std::vector<std::int32_t>& shown = catalogues.regionIndex().regionCodes;

  QuietPrompter quiet;
  const ShiftLookup lookup = IndexedShiftLookup(
      ViewerCatalogues::ShiftSettings(kindPaths, kMapKind25000), catalogues.shiftCache());
  // The image search is left empty here; ListSearchedSheet supplies one when a sheet is opened.
  const Candidates25000Context context{kindPaths, program, arrangement, lookup, {}, quiet};
  KindCollector collect(index, kMapKind25000, lookup);
  CandidateList list;
  for (const std::int32_t region : regions) {
    BuildCandidates25000(list, region, context);
    const auto at = std::find(shown.begin(), shown.end(), region);
    // A region missing from the viewer's list gets -1. That does not hinder opening, since
    // ListSearchedSheet finds regions of this kind by code.
    collect.Add(list, at == shown.end() ? -1 : static_cast<int>(at - shown.begin()), region);
  }
  Note(index, kMapKind25000, quiet.first);
}

void IndexArea(SearchIndex& index, SelectionSession& session, const AppPaths& kindPaths,
               int mapKind) {
  QuietPrompter quiet;
  const ShiftLookup lookup = IndexedShiftLookup(ViewerCatalogues::ShiftSettings(kindPaths, mapKind),
                                                session.catalogues.shiftCache());
  const AreaCandidatesContext context{kindPaths, lookup, {}, quiet};
  KindCollector collect(index, mapKind, lookup);
  CandidateList list;
  if (mapKind == kMapKind50000) {
    const auto regions = ReadAreaRegions(kindPaths.currentDataFolder);
    if (!regions) {
      // The kind then adds no entries, only this note, and the other kinds are still indexed.
      Note(index, mapKind, kindPaths.currentDataFolder + " に index.csv ファイルが有りません。");
      return;
    }
    for (std::size_t i = 0; i < regions->size(); ++i) {
      BuildCandidates50000(list, (*regions)[i].code, context);
      collect.Add(list, static_cast<int>(i), (*regions)[i].code);
    }
  } else {
    const auto blocks = ReadBlockAreas(kindPaths.currentDataFolder);
    if (!blocks) {
      Note(index, mapKind, kindPaths.currentDataFolder + " に blkarea.dat ファイルが有りません。");
      return;
    }
    for (std::size_t i = 0; i < blocks->size(); ++i) {
      // A skipped block still uses up its number. ListSearchedSheet reads the block file by
      // position, so the index stored must be the one in the file.
      if (!BuildCandidates200000(list, (*blocks)[i], context)) continue;
      collect.Add(list, static_cast<int>(i), static_cast<std::int32_t>(i));
    }
  }
  Note(index, mapKind, quiet.first);
}

// The entries (in order, each once, at most `most`) whose segment of `blob`
// holds `needle` at a position that `accept` allows; `starts` are the
// entries' offsets.
template <typename Accept>
std::vector<std::size_t> EntriesHolding(const std::string& blob,
                                        const std::vector<std::uint32_t>& starts,
                                        std::string_view needle, std::size_t most, Accept accept) {
  std::vector<std::size_t> found;
  if (needle.empty()) return found;
  const char* const begin = blob.data();
  const char* const end = begin + blob.size();
  for (const char* hit = begin; found.size() < most;) {
    const auto left = static_cast<std::size_t>(end - hit);
    hit = static_cast<const char*>(::memmem(hit, left, needle.data(), needle.size()));
    if (hit == nullptr) break;
    const auto at = static_cast<std::size_t>(hit - begin);
    // Moves on by one byte only, so a hit that accept refuses cannot hide a valid one overlapping
    // it.
    ++hit;
    // The entry is the last one starting at or before the hit. With starts 0, 12, 30 and a hit at
    // 15, the first larger start is number 2, so the entry is 1. The first start is 0, so the
    // subtraction cannot go below zero.
    const auto next = std::upper_bound(starts.begin(), starts.end(), at);
    const auto entry = static_cast<std::size_t>(next - starts.begin()) - 1;
    // Hits come in rising order, so a repeated entry can only equal the last one found.
    if (!found.empty() && found.back() == entry) continue;
    if (accept(at)) found.push_back(entry);
  }
  return found;
}

// True when `at` starts a character: walking from the last line break
// before it, lead bytes take their trail byte with them. A trail byte is
// never 0x0A, so the break is a true one.
bool AtCharacterStart(const std::string& blob, std::size_t at) {
  // A trail byte can look like ASCII: "ア" is 83 41, and a search for "A" hits its second byte. The
  // walk then steps from 83 past the hit and the result is false.
  std::size_t i = blob.rfind('\n', at == 0 ? 0 : at - 1);
  i = i == std::string::npos ? 0 : i + 1;
  while (i < at) i += IsSjisLeadByte(static_cast<unsigned char>(blob[i])) ? 2 : 1;
  return i == at;
}

// The frame of an entry holds the point; edges count.
bool FrameHolds(const SearchKey& k, GridPoint p) {
  // A point on a border shared by two sheets therefore finds both.
  return p.x >= k.xMin && p.x <= k.xMax && p.y >= k.yMin && p.y <= k.yMax;
}

bool IsThirdMeshCode(std::string_view code) {
  return code.size() == 8 &&
         std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

SearchIndex BuildSearchIndex(SelectionSession& session, std::optional<int> onlyKind) {
  SearchIndex index;
  // Relies on the three kind constants being consecutive; this order is also the order of the
  // results.
  for (int kind = kMapKind25000; kind <= kMapKind200000; ++kind) {
    if (onlyKind && kind != *onlyKind) continue;
    const std::string folder = DataFolderOf(session.paths, kind);
    std::error_code error;
    // The error_code form keeps an unreadable path from throwing. A kind without a usable folder
    // is left out without a note.
    if (folder.empty() || !std::filesystem::is_directory(folder, error)) continue;
    // Kind and folder are changed in a copy, so the session keeps its active kind.
    AppPaths kindPaths = session.paths;
    kindPaths.mapKind = static_cast<std::int16_t>(kind);
    kindPaths.currentDataFolder = folder;
    if (kind == kMapKind25000) {
      Index25000(index, session, kindPaths);
    } else {
      IndexArea(index, session, kindPaths, kind);
    }
  }
  return index;
}

SearchResult FindSheets(const SearchIndex& index, const SearchQuery& query, std::size_t limit) {
  SearchResult result;
  std::vector<std::size_t> found;
  switch (query.kind) {
    case QueryKind::kEmpty:
      result.message = kNothingTyped;
      return result;
    case QueryKind::kInvalid:
      result.message = query.message;
      return result;
    case QueryKind::kName:
      // Line breaks separate the texts in the blob, so a needle holding one could match across two
      // names.
      if (query.text.find('\n') != std::string::npos) break;
      // One more than the limit is asked for, so that the loop at the end can tell a full result
      // from a truncated one.
      found = EntriesHolding(index.names, index.nameStart, query.text, limit + 1,
                             [&](std::size_t at) { return AtCharacterStart(index.names, at); });
      break;
    case QueryKind::kCode: {
      // The line break ties the match to the start of a text: "5339" finds "533945" but not
      // "15339".
      found = EntriesHolding(index.codes, index.codeStart, "\n" + query.text, limit + 1,
                             [](std::size_t) { return true; });
      if (IsThirdMeshCode(query.text)) {
        const GridPoint sw = ThirdMeshCodeToGrid(std::stol(query.text));
        // The centre is tested instead of the corner because FrameHolds counts edges: a corner on
        // a sheet border would bring in neighbours that merely touch the mesh.
        const GridPoint centre{sw.x + 0.5, sw.y + 0.5};
        for (std::size_t i = 0; i < index.keys.size(); ++i) {
          if (FrameHolds(index.keys[i], centre)) found.push_back(i);
        }
        // A sheet may match by text and by mesh. Sorting brings such pairs together for unique and
        // restores index order.
        std::sort(found.begin(), found.end());
        found.erase(std::unique(found.begin(), found.end()), found.end());
      }
      break;
    }
    case QueryKind::kCoordinate:
      for (std::size_t i = 0; i < index.keys.size(); ++i) {
        const SearchKey& k = index.keys[i];
        GeoSeconds tokyo = query.point;
        // Each sheet applies its own shift, so one world position becomes a slightly different
        // Tokyo position for each key.
        if (query.datum == QueryDatum::kWorld) {
          tokyo.latitude -= k.latShift;
          tokyo.longitude -= k.lonShift;
        }
        if (FrameHolds(k, GeoToGrid(tokyo))) found.push_back(i);
      }
      break;
  }
  for (const std::size_t i : found) {
    // With a limit of 500 and 501 found, 500 are returned and truncated is set.
    if (result.matches.size() >= limit) {
      result.truncated = true;
      break;
    }
    result.matches.push_back({i});
  }
  if (result.matches.empty()) result.message = kNoMatch;
  return result;
}

void SearchIndex::Add(SearchEntry entry) {
  const SheetCandidate& c = entry.candidate;
  // Starts from a real corner rather than zeros, which would stretch the frame to the origin; the
  // order of the corners does not matter.
  SearchKey key{c.corners[0].x, c.corners[0].y, c.corners[0].x,
                c.corners[0].y, entry.latShift, entry.lonShift};
  for (const GridPoint& q : c.corners) {
    key.xMin = std::min(key.xMin, q.x);
    key.xMax = std::max(key.xMax, q.x);
    key.yMin = std::min(key.yMin, q.y);
    key.yMax = std::max(key.yMax, q.y);
  }
  keys.push_back(key);
  // Taken before the line break is added, so the break belongs to this entry. A name of 4 bytes
  // and a reading of 6 fill 1 + 4 + 1 + 6 = 12 bytes, and the next entry starts at 12.
  nameStart.push_back(static_cast<std::uint32_t>(names.size()));
  names += '\n';
  names += TrimBlanks(c.name);
  names += '\n';
  names += TrimBlanks(c.name2);
  codeStart.push_back(static_cast<std::uint32_t>(codes.size()));
  // An empty text still adds its line break. It matches no code query, which has at least one
  // character after the break.
  for (const std::string* text : {&c.fileName, &c.altFileName, &c.sheetCode, &c.name3}) {
    codes += '\n';
    codes += Upper(*text);
  }
  // Must stay last: c refers into entry, which is moved from here.
  entries.push_back(std::move(entry));
}

std::string MapKindLabel(int mapKind) {
  switch (mapKind) {
    case kMapKind25000:
      return "1/25,000";
    case kMapKind50000:
      return "1/50,000";
    case kMapKind200000:
      return "1/20万";
    default:
      return {};
  }
}

std::string FrameTypeLabel(const SearchEntry& entry) {
  if (entry.mapKind != kMapKind25000) return {};
  switch (entry.candidate.frameType) {
    case 1:
      return "新図郭";
    case 2:
    case 0:
      return "旧図郭";
    default:
      return {};
  }
}

std::string CodeLabel(const SearchEntry& entry) {
  // Trimmed before the test, so a code of blanks alone also gives way to the file name.
  const std::string_view code = TrimBlanks(entry.candidate.sheetCode);
  return Cp932ToUtf8Lossy(code.empty() ? TrimBlanks(entry.candidate.fileName) : code);
}

}  // namespace velmor
