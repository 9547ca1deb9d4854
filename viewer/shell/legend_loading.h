// The legend picture of the sheet being opened: chosen by the 凡例 keys of
// velmor.ini and decoded into the legend buffer while the Open command runs.
#pragma once

#include <string>

#include "catalogue/discovery.h"
#include "platform/prompter.h"
#include "viewer/model/app_paths.h"
#include "viewer/model/display_records.h"

namespace velmor {

enum class LegendOutcome {
  kKept,           // the legend in memory serves the new sheet
  kLoaded,         // a new legend picture was decoded
  kWithoutLegend,  // the legend file has no readable header; Open goes on
  kStop,           // a message was shown; Open ends with the previous sheet
};

// The key of section 凡例 for the sheet (frame type, map kind, legend variant).
std::string LegendKey(int mapKind, int frameType, int variant);

// True when the sheet needs another legend picture than the one in memory;
// `styles.lastLoaded` is the style it was loaded for (-1 after a data setup:
// whatever is in memory no longer serves).
bool LegendReloadNeeded(const LegendState& legend, const LegendStyles& styles, int mapKind,
                        int northernStyleFlag);

// Loads the legend of records.sheet when it is needed; `styles` follow the
// sheet being opened, and stay as they were when Open stops.
LegendOutcome LoadSheetLegend(const AppPaths& paths, DisplayRecords& records, LegendStyles& styles,
                              Prompter& prompter);

}  // namespace velmor
