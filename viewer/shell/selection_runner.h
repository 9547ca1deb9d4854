// Runs the selection dialog of the active map kind with the image search
// and the confirmation of the chosen sheet. Kept apart from the display
// headers, whose records share names with the selection records.
#pragma once

#include <memory>

class QWidget;

namespace velmor {

struct AppPaths;
class Prompter;
struct SelectionMemory;
struct SheetState;
class ViewerCatalogues;

// The selection state that lives as long as the process.
std::shared_ptr<SelectionMemory> NewSelectionMemory();

// True when the dialog ended with OK and `sheet` describes the chosen sheet.
bool RunSelectionDialog(AppPaths& paths, ViewerCatalogues& catalogues, SheetState& sheet,
                        SelectionMemory& memory, Prompter& prompter, QWidget* parent);

}  // namespace velmor
