// What the selection dialogs and the confirmation of a chosen sheet work on.
#pragma once

#include <array>

#include "platform/prompter.h"
#include "viewer/model/app_paths.h"
#include "viewer/model/candidate_list.h"
#include "viewer/model/sheet_state.h"
#include "viewer/model/viewer_catalogues.h"

namespace velmor {

// Selection state that lives as long as the process.
struct SelectionMemory {
  CandidateList candidates;
  SelectionState selection;
  SelectionColours colours;                      // selcol.dat as last read
  std::array<int, kMapKindCount> regionIndex{};  // region last chosen, per map kind
  // The block of blkarea.dat the 1:200,000 dialog shows first: the one last
  // chosen there; -1 (the first block) at start and after the map kind
  // dialog, whose data folder may hold other blocks.
  int last200000Sheet = -1;
};

struct SelectionSession {
  AppPaths& paths;
  ViewerCatalogues& catalogues;
  SheetState& sheet;
  SelectionMemory& memory;
  Prompter& prompter;
};

// What the OK action of a selection dialog leads to.
enum class ConfirmOutcome {
  kCloseWithOk,      // SheetState describes the chosen sheet
  kStayOpen,         // a message was shown; the user may choose again
  kCloseWithCancel,  // the view keeps the sheet it had
};

}  // namespace velmor
