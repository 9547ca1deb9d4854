// The desktop entry points of bitmap output: the range tool's output (after
// its second click) and command 32781, with the dialog Cbmpfil and the wait
// cursor while the file is written.
#pragma once

#include "viewer/output/bitmap_output_flow.h"

namespace velmor {

// 1 written, 0 refused or cancelled, -1 the file could not be written.
int RunBitmapOutput(const BitmapRange& range, BitmapOutputContext& context);
// Command 32781; run the command guard first.
int RunWholeSheetBitmapOutput(BitmapOutputContext& context);

}  // namespace velmor
