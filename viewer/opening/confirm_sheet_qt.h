// The OK action of the selection dialogs on the desktop: the locate dialogs
// parented to the selection dialog, drives from the mount table.
#pragma once

#include <cstddef>
#include <functional>

#include "viewer/model/selection_session.h"

class QWidget;

namespace velmor {

// `offerImageCopy`: the copy offer for a newly imported 1:25,000 image (see
// ConfirmServices); empty for none.
ConfirmOutcome ConfirmChosenSheet(SelectionSession& session, int mapKind,
                                  const SheetCandidate& chosen, QWidget* dialogParent,
                                  std::function<bool(std::size_t row)> offerImageCopy = {});

}  // namespace velmor
