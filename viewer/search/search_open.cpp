/*
 * Carries a search hit through to an opened sheet by driving the selection session. The entry's
 * map kind is made active, the list of its region or block is rebuilt in the session memory, the
 * matching row is marked as chosen, and that row is confirmed. The switch of kind has to come
 * first, because the lists are read from the folder it sets. The candidate confirmed is the
 * rebuilt one, not the copy in the index. Two helpers take a query position to the Tokyo datum and
 * on to an image pixel.
 */
#include "viewer/search/search_open.h"

#include "catalogue/discovery.h"
#include "catalogue/region_index.h"
#include "common/map_kind.h"
#include "viewer/opening/image_search.h"
#include "viewer/selection/candidates_25000.h"
#include "viewer/selection/candidates_area.h"
#include "viewer/selection/region_blocks.h"

namespace velmor {
namespace {

// The returned callable keeps a reference to the session and must not outlive it.
ImageSearch ImageSearchOf(SelectionSession& session, int mapKind) {
  return [&session, mapKind](const SheetCandidate& candidate) {
    const auto found = SearchCandidateImage(session.paths, session.catalogues.program().sheetNames,
                                            mapKind, candidate);
    return found ? ImageFound{found->imageStatus, found->imageNameUsed} : ImageFound{};
  };
}

// These three fields are also the key by which KindCollector drops duplicates, so they identify a
// sheet across the index and a rebuilt list.
bool SameSheet(const SheetCandidate& a, const SheetCandidate& b) {
  return a.fileName == b.fileName && a.nameKey1 == b.nameKey1 && a.nameKey2 == b.nameKey2;
}

}  // namespace

bool UseMapKind(SelectionSession& session, int mapKind) {
  AppPaths& paths = session.paths;
  if (paths.mapKind == mapKind && !paths.currentDataFolder.empty()) return true;
  // Kinds count from 1 and the array from 0: kind 3 reads element 2.
  const std::string& folder = paths.dataFolders[mapKind - 1];
  if (folder.empty()) {
    session.prompter.ShowMessage(kNoDataFolder);
    return false;
  }
  ViewerCatalogues& catalogues = session.catalogues;
  // Nothing has changed before this point, so the refusal above leaves the old kind active.
  // Discover receives these paths, hence kind and folder are set before it runs.
  paths.mapKind = static_cast<std::int16_t>(mapKind);
  paths.currentDataFolder = folder;
  catalogues.Discover(paths);
  catalogues.legendStyles().currentSheet = 0;
  catalogues.legendStyles().lastLoaded = -1;
  session.sheet.worldRecord = 0;
  if (mapKind != kMapKind25000) return true;
  catalogues.LoadDataFolderCatalogue(paths);
  // Needs the regions of the catalogue loaded just above. Its message is shown, yet the switch
  // still counts as done.
  if (const auto message = BuildRegionList(
          catalogues.regionIndex(), paths.programFolder, catalogues.program().regions,
          catalogues.dataFolder().Regions(), kMapKind25000, false)) {
    session.prompter.ShowMessage(*message);
  }
  return true;
}

std::optional<SheetCandidate> ListSearchedSheet(SelectionSession& session,
                                                const SearchEntry& entry) {
  const int kind = entry.mapKind;
  AppPaths& paths = session.paths;
  SelectionMemory& memory = session.memory;
  CandidateList& list = memory.candidates;
  const ShiftLookup lookup = IndexedShiftLookup(ViewerCatalogues::ShiftSettings(paths, kind),
                                                session.catalogues.shiftCache());
  if (kind == kMapKind25000) {
    const Candidates25000Context context{
        paths,  session.catalogues.program(), session.catalogues.arrangement25000(),
        lookup, ImageSearchOf(session, kind), session.prompter};
    BuildCandidates25000(list, entry.regionCode, context);
    // The region of the sheet is the one the dialog opens with next time.
    const auto& codes = session.catalogues.regionIndex().regionCodes;
    // When the code is not in the region list, the remembered index keeps its earlier value.
    for (std::size_t i = 0; i < codes.size(); ++i) {
      if (codes[i] == entry.regionCode) memory.regionIndex[0] = static_cast<int>(i);
    }
  } else {
    const AreaCandidatesContext context{paths, lookup, ImageSearchOf(session, kind),
                                        session.prompter};
    if (kind == kMapKind50000) {
      BuildCandidates50000(list, entry.regionCode, context);
      memory.regionIndex[1] = entry.regionIndex;
    } else {
      const auto blocks = ReadBlockAreas(paths.currentDataFolder);
      const auto at = static_cast<std::size_t>(entry.regionIndex);
      // The block file is read again here and may have become shorter. An index of -1 turns into a
      // huge unsigned value and fails the same test; the emptied list then leads to the kSheetGone
      // message.
      if (!blocks || at >= blocks->size()) {
        list.Clear();
      } else {
        BuildCandidates200000(list, (*blocks)[at], context);
        memory.regionIndex[2] = entry.regionIndex;
        memory.last200000Sheet = entry.regionIndex;
      }
    }
  }
  SelectionState& state = memory.selection;
  // Cleared before the search, so that a missing sheet leaves no row chosen from an earlier list.
  state.selected = false;
  state.chosenIndex = -1;
  state.highlightShown = -1;
  state.highlightRect = {};
  for (std::size_t i = 0; i < list.entries.size(); ++i) {
    if (!SameSheet(list.entries[i], entry.candidate)) continue;
    state.selected = true;
    state.chosenIndex = static_cast<int>(i);
    return list.entries[i];
  }
  session.prompter.ShowMessage(kSheetGone);
  return std::nullopt;
}

ConfirmOutcome ConfirmSearchedSheet(SelectionSession& session, const SearchEntry& entry,
                                    ConfirmServices services) {
  if (!UseMapKind(session, entry.mapKind)) return ConfirmOutcome::kStayOpen;
  const std::optional<SheetCandidate> chosen = ListSearchedSheet(session, entry);
  // The switch of kind is not undone here: the new kind stays active although no sheet opens.
  if (!chosen) return ConfirmOutcome::kStayOpen;
  return ConfirmChosenSheet(session, entry.mapKind, *chosen, std::move(services));
}

GeoSeconds TokyoPosition(const SearchQuery& query, const SearchEntry& entry) {
  GeoSeconds p = query.point;
  if (query.datum == QueryDatum::kWorld) {
    // The shift is world minus Tokyo, so it is subtracted: 128400 s with a shift of 12 s gives
    // 128388 s.
    p.latitude -= entry.latShift;
    p.longitude -= entry.lonShift;
  }
  return p;
}

std::optional<ImagePoint> ImagePointOf(const SheetState& sheet, GeoSeconds tokyo) {
  const SheetFrame& frame = sheet.frame;
  if (frame.lonSpan <= 0 || frame.latSpan <= 0) return std::nullopt;
  // Fractions run from 0 at the west and south edges to 1 at the east and north, without clamping.
  // With west 502200 and a span of 450, longitude 502312.5 gives 0.25.
  const double s = (tokyo.longitude - frame.west) / frame.lonSpan;
  const double t = (tokyo.latitude - frame.south) / frame.latSpan;
  return SheetFractionToImage(frame, {.s = s, .t = t});
}

}  // namespace velmor
