// The dialog program: start-up in the current directory and the main dialog.
#pragma once

namespace velmor {

// Runs the converter's main dialog modally; needs a QApplication. Returns
// the program's exit status.
int RunConverterDialog();

}  // namespace velmor
