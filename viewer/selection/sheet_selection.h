// The view's Open command runs the selection dialog of the current map kind
// through this entry point.
#pragma once

#include <functional>

#include "viewer/model/selection_session.h"
#include "viewer/selection/candidate_fields.h"

class QWidget;

namespace velmor {

// What the selection dialogs take from the opening step: the image search
// that marks frames whose image is missing while a list is built, and the
// confirmation of the chosen entry on OK (which decides whether the dialog
// closes with OK, stays open, or closes with cancel).
struct SelectionHooks {
  ImageSearch imageSearch;
  std::function<ConfirmOutcome(const SheetCandidate& entry, QWidget* dialog)> confirm;
};

// Runs the dialog of session.paths.mapKind modally (1 Czukaku, 2 Careaset1,
// 3 Careaset); true when it ended with OK. Any other kind runs nothing.
bool RunSheetSelection(SelectionSession& session, const SelectionHooks& hooks, QWidget* parent);

}  // namespace velmor
