// Building the candidate lists of the 1:50,000 dialog (one region) and the
// 1:200,000 dialog (one block of blkarea.dat) from the management files of
// the data folder and, in the replacement mode, the replacement files.
#pragma once

#include <cstdint>

#include "catalogue/derived_values.h"
#include "platform/prompter.h"
#include "viewer/model/app_paths.h"
#include "viewer/model/candidate_list.h"
#include "viewer/selection/candidate_fields.h"
#include "viewer/selection/region_blocks.h"

namespace velmor {

struct AreaCandidatesContext {
  const AppPaths& paths;  // current data folder and the kind's replacement files
  ShiftLookup lookup;     // datum shifts of the kind
  ImageSearch imageSearch;
  Prompter& prompter;
};

// Clears `list` and fills it with the 1:50,000 sheets of region `regionCode`.
void BuildCandidates50000(CandidateList& list, std::int32_t regionCode,
                          const AreaCandidatesContext& context);

// Clears `list` and fills it with the 1:200,000 sheets of `block`. False
// (list empty, message shown) when the block file cannot be opened.
bool BuildCandidates200000(CandidateList& list, const RegionBlock& block,
                           const AreaCandidatesContext& context);

// The grid extent of a block: its south-west and north-east corners.
GridExtent BlockExtent(const RegionBlock& block);

// True when the sheet belongs to the block: its south-west and north-east
// corners lie within the block's extent widened by 1 grid unit, or it is
// sheet 4042 in the block of map22.dat.
bool BelongsToBlock(const SheetCandidate& entry, const RegionBlock& block);

}  // namespace velmor
