// The OK action of the selection dialogs on the desktop: the locate dialogs
// parented to the selection dialog, drives from the mount table.
#pragma once

#include "viewer/model/selection_session.h"

class QWidget;

namespace velmor {

ConfirmOutcome ConfirmChosenSheet(SelectionSession& session, int mapKind,
                                  const SheetCandidate& chosen, QWidget* dialogParent);

}  // namespace velmor
