// Finding sheets of all three map kinds by name, code or position: an index
// of the sheets the selection dialogs would offer, built once from the
// viewer's catalogues and the management files of the configured data
// folders, and the matching of a query against it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "viewer/model/candidate_list.h"
#include "viewer/model/selection_session.h"
#include "viewer/search/search_query.h"

namespace velmor {

// One sheet as its selection dialog lists it.
struct SearchEntry {
  int mapKind = 0;       // 1, 2 or 3
  int regionIndex = -1;  // the region (1:25,000, 1:50,000) or block (1:200,000) it is listed in
  std::int32_t regionCode = 0;  // the region's code, or the block's index
  SheetCandidate candidate;     // as built for the dialog, without the image search
  // World minus Tokyo at the sheet (seconds), for positions typed in the
  // world datum.
  double latShift = 0, lonShift = 0;
};

// What a keystroke reads, kept apart from the entries and packed, so that a
// search over a nationwide index stays within the cache.
struct SearchKey {
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;  // frame, Tokyo datum, grid units
  double latShift = 0, lonShift = 0;
};

struct SearchIndex {
  std::vector<SearchEntry> entries;
  // Kinds whose data could not be read, with why (UTF-8), for the dialog's
  // status line; the search goes on with the others.
  std::vector<std::string> notes;
  // Parallel to entries: the frames, and where each entry's texts begin in
  // `names` ("\n" name "\n" reading, CP932) and `codes` ("\n" file name
  // "\n" alternative name "\n" sheet code "\n" map code, upper case).
  std::vector<SearchKey> keys;
  std::vector<std::uint32_t> nameStart, codeStart;
  std::string names, codes;

  void Add(SearchEntry entry);
};

// The sheets of every kind that has a data folder (the active kind from the
// current data folder, the others from theirs). The lists are built with the
// selection dialogs' own builders region by region on a copy of the viewer's
// catalogues, so nothing of the viewer changes; their messages are not
// shown. With `onlyKind`, the sheets of that kind alone.
SearchIndex BuildSearchIndex(SelectionSession& session, std::optional<int> onlyKind = {});

struct SearchMatch {
  std::size_t entry = 0;  // index into SearchIndex::entries
};

struct SearchResult {
  std::vector<SearchMatch> matches;  // kinds 25000, 50000, 200000, each in list order
  std::string message;               // UTF-8; empty when something matched
  bool truncated = false;            // more than `limit` matched
};

// Matches a query: a name part against the sheet name and its reading (CP932,
// never starting inside a double-byte character); a code against the start
// of the file name, the alternative file name, the sheet code or the map code,
// and an eight-digit third-order mesh code also against the sheets that hold
// the mesh; a coordinate against the frames (Tokyo datum) that hold it.
SearchResult FindSheets(const SearchIndex& index, const SearchQuery& query,
                        std::size_t limit = 500);

// Texts of a result row (UTF-8).
std::string MapKindLabel(int mapKind);                 // "1/25,000", "1/50,000", "1/20万"
std::string FrameTypeLabel(const SearchEntry& entry);  // "新図郭", "旧図郭" or ""
std::string CodeLabel(const SearchEntry& entry);       // sheet code, else file name

inline constexpr char kNoMatch[] = "該当する地図が見つかりません。";
inline constexpr char kNothingTyped[] =
    "図名・図葉コード・メッシュコード・緯度経度のいずれかを入力してください。";

}  // namespace velmor
