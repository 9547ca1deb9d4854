/*
 * Chooses the dialog by the session's map kind and runs it modally as a local object, so it is
 * destroyed before the result is returned. An unknown kind gives false, which the caller cannot
 * tell from cancel.
 */
#include "viewer/selection/sheet_selection.h"

#include <QDialog>

#include "viewer/selection/careaset.h"
#include "viewer/selection/czukaku.h"

namespace velmor {

bool RunSheetSelection(SelectionSession& session, const SelectionHooks& hooks, QWidget* parent) {
  switch (session.paths.mapKind) {
    case kMapKind25000: {
      Czukaku dialog(session, hooks, parent);
      return dialog.exec() == QDialog::Accepted;
    }
    case kMapKind50000: {
      Careaset1 dialog(session, hooks, parent);
      return dialog.exec() == QDialog::Accepted;
    }
    case kMapKind200000: {
      Careaset dialog(session, hooks, parent);
      return dialog.exec() == QDialog::Accepted;
    }
    default:
      return false;
  }
}

}  // namespace velmor
