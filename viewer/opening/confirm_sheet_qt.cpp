#include "viewer/opening/confirm_sheet_qt.h"

#include "viewer/opening/confirm_sheet.h"
#include "viewer/opening/file_check_dialogs.h"

namespace velmor {

ConfirmOutcome ConfirmChosenSheet(SelectionSession& session, int mapKind,
                                  const SheetCandidate& chosen, QWidget* dialogParent) {
  QtLocateDialogs dialogs(dialogParent, session.prompter);
  MountTableDrives drives;
  return ConfirmChosenSheet(session, mapKind, chosen, ConfirmServices{dialogs, drives});
}

}  // namespace velmor
