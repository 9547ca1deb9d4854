// The legend picture of the sheet being opened: chosen by the 凡例 keys of
// velmor.ini and decoded into the legend buffer while the Open command runs.
#pragma once

#include <string>

#include "platform/prompter.h"
#include "viewer/model/app_paths.h"
#include "viewer/view/display_records.h"

namespace velmor {

enum class LegendOutcome {
  kKept,            // the legend in memory serves the new sheet
  kLoaded,          // a new legend picture was decoded
  kWithoutLegend,   // the legend file has no readable header; Open goes on
  kStop,            // a message was shown; Open ends with the previous sheet
};

// The key of section 凡例 for the sheet (frame type, map kind, legend variant).
std::string LegendKey(int mapKind, int frameType, int variant);

// True when the sheet needs another legend picture than the one in memory.
bool LegendReloadNeeded(const LegendState& legend, int mapKind, int northernStyleFlag);

// Loads the legend of records.sheet when it is needed.
LegendOutcome LoadSheetLegend(const AppPaths& paths, DisplayRecords& records, Prompter& prompter);

}  // namespace velmor
