// Building the candidate list of one region for the 1:25,000 dialog from
// the catalogue sources in their order: the viewer's own catalogues (when the
// data folder holds kanri2ktn.csv), the record files kanri2kw.csv and
// kanri2kn.csv (or their nationwide or replacement forms), or the plain
// management files kanri2K.csv (or kanri.csv).
#pragma once

#include <cstdint>

#include "catalogue/catalogues.h"
#include "catalogue/derived_values.h"
#include "platform/prompter.h"
#include "viewer/model/app_paths.h"
#include "viewer/model/candidate_list.h"
#include "viewer/selection/candidate_fields.h"

namespace velmor {

// Which source a list was built from.
enum class Source25000 {
  kProgramCatalogues,  // sheet-name list of the viewer's own catalogues
  kRecordFiles,        // kanri2kw.csv / kanri2kn.csv and their forms
  kKanriFiles,         // kanri.csv, kanri2K.csv
};

struct Candidates25000Context {
  const AppPaths& paths;
  ProgramCatalogues& program;  // merged with the region read from the data folder
  int arrangement = 0;         // file arrangement of the 1:25,000 kind
  ShiftLookup lookup;          // 1:25,000 datum shifts
  ImageSearch imageSearch;
  Prompter& prompter;  // messages about missing or malformed files
};

// Clears `list` and fills it with the sheets of region `regionCode` (ppuu).
Source25000 BuildCandidates25000(CandidateList& list, std::int32_t regionCode,
                                 const Candidates25000Context& context);

}  // namespace velmor
