/*
 * Runs the OK action with desktop parts by building Qt locate dialogs and mount-table drives and
 * passing them to the overload that takes ConfirmServices.
 */
#include "viewer/opening/confirm_sheet_qt.h"

#include <utility>

#include "viewer/opening/confirm_sheet.h"
#include "viewer/opening/file_check_dialogs.h"

namespace velmor {

ConfirmOutcome ConfirmChosenSheet(SelectionSession& session, int mapKind,
                                  const SheetCandidate& chosen, QWidget* dialogParent,
                                  std::function<bool(std::size_t row)> offerImageCopy) {
  // ConfirmServices holds both objects by reference, so they must outlive the call below.
  QtLocateDialogs dialogs(dialogParent, session.prompter);
  MountTableDrives drives;
  return ConfirmChosenSheet(session, mapKind, chosen,
                            ConfirmServices{dialogs, drives, std::move(offerImageCopy)});
}

}  // namespace velmor
