// Bringing the viewer's basic lists up to date for one region after the
// candidate list of that region was read from the data folder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "catalogue/catalogues.h"

namespace velmor {

// One sheet offered for the region: the record read from the data folder
// (with its source line) and the image location recorded for it.
struct MergeCandidate {
  KANRI2K record;
  std::string recordedFolder;
  std::string recordedNote;
};

// Parses the candidate's source line with the layout of its frame type
// (1 new frame, 2 old frame, 0 kanri.csv / kanri2k.csv), stores it in the
// catalogue of that frame type (new-frame for 1, old-frame otherwise),
// replacing a record with the same keys, and removes the sheet (file name
// and name keys) from the other catalogue. A Tokyo-datum kanri.csv line is
// stored as the kanri2kn.csv line of its sheet with the corners moved to the
// world datum by the lookup's shifts (a record of frame type 2).
void MoveLineIntoCatalogue(ProgramCatalogues& catalogues, const KANRI2K& candidate,
                           const ShiftLookup& lookup);

// The candidate list has room for this many entries.
inline constexpr std::size_t kMaxMergeCandidates = 4600;

// Merges the rows of `catalogues.sheetNames` that lie in `regionCode` with
// the candidates:
// - a row without a candidate is appended as a new candidate (while there
//   is room for it);
// - an old-frame row whose candidate is a new-frame sheet becomes a new-frame
//   row, and the candidate's line moves into the new-frame catalogue;
// - otherwise a displayed row is compared by publication date: the newer of
//   the two wins (a newer candidate's line replaces the stored record in the
//   catalogue of the candidate's frame type); an undisplayed row is left as
//   it is.
// Images are looked for below dataFolder; a file name that is not a plain
// file name is never made into a path.
void MergeRegion(ProgramCatalogues& catalogues, std::vector<MergeCandidate>& candidates,
                 std::int32_t regionCode, const std::filesystem::path& dataFolder,
                 const ShiftLookup& lookup, std::size_t maxCandidates = kMaxMergeCandidates);

}  // namespace velmor
