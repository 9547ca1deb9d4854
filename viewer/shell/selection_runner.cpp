/*
 * Connects the selection dialog with the image search and the confirmation of the chosen sheet
 * through two hooks, then runs it. The hooks refer to locals of RunSelectionDialog, so they must
 * not be called after it returns.
 */
#include "viewer/shell/selection_runner.h"

#include "viewer/import/import_entry.h"
#include "viewer/model/selection_session.h"
#include "viewer/opening/confirm_sheet_qt.h"
#include "viewer/opening/image_search.h"
#include "viewer/selection/sheet_selection.h"

namespace velmor {

// Created here, where the type is complete. The shared pointer remembers how to destroy it, so
// holders can manage with the forward declaration.
std::shared_ptr<SelectionMemory> NewSelectionMemory() {
  return std::make_shared<SelectionMemory>();
}

bool RunSelectionDialog(AppPaths& paths, ViewerCatalogues& catalogues, SheetState& sheet,
                        SelectionMemory& memory, Prompter& prompter, QWidget* parent) {
  SelectionSession session{paths, catalogues, sheet, memory, prompter};
  // The copy offer for freshly imported 1:25,000 sheets may open SetUp.
  SetupSession setup{paths, catalogues, sheet, memory, prompter, {}};
  SelectionHooks hooks;
  // The map kind is read at each call, not when the hook is made, so a change during the dialog is
  // followed.
  hooks.imageSearch = [&paths, &catalogues](const SheetCandidate& candidate) {
    const auto found =
        SearchCandidateImage(paths, catalogues.program().sheetNames, paths.mapKind, candidate);
    return found ? ImageFound{found->imageStatus, found->imageNameUsed} : ImageFound{};
  };
  hooks.confirm = [&session, &setup, &paths](const SheetCandidate& chosen, QWidget* dialog) {
    return ConfirmChosenSheet(session, paths.mapKind, chosen, dialog,
                              ImageCopyOfferHook(setup, dialog));
  };
  return RunSheetSelection(session, hooks, parent);
}

}  // namespace velmor
