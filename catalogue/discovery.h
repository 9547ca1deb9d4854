// Finding out which kind of data a data folder (or a replacement set) holds
// and, for the 1:25,000 kind, in which arrangement of files.
#pragma once

#include "catalogue/data_source.h"

namespace velmor {

// Returns the map kind the files hold (1, 2, 3) or -1 when they are unusable
// or undecided; sets `arrangement25000` where the files decide it. The caller
// decides whether to adopt the result as the map kind.
int DiscoverKanriFiles(const KanriSource& source, int& arrangement25000);

// The legend styles that a change of map kind resets.
struct LegendStyles {
  int currentSheet = 0;  // style of the displayed 1:50,000 sheet's legend
  int lastLoaded = 0;    // style of the legend image last loaded
};

// When the current kind is set and differs from the discovered one: for
// 25000 or 200000 both styles become 0; for 50000 the last loaded style
// takes the current sheet's style.
void ResetLegendStylesOnKindChange(int currentKind, int discoveredKind, LegendStyles& styles);

}  // namespace velmor
