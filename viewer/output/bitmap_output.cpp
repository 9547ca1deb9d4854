/*
 * Binds the widget-free output flow to the real dialog and to Qt's wait cursor, passing its result
 * through unchanged.
 */
#include "viewer/output/bitmap_output.h"

#include <QApplication>
#include <QCursor>

#include "viewer/output/bmp_dialog.h"

namespace velmor {
namespace {

// Only the parent pointer is captured, so the runner holds no reference to the context.
BmpDialogRunner DialogRunner(const BitmapOutputContext& context) {
  QWidget* parent = context.parent;
  return [parent](BmpDialogLogic& logic) { return Cbmpfil::Run(logic, parent); };
}

// Qt stacks override cursors, so the one set here is matched by one restore.
int WithWaitCursor(const std::function<int()>& job) {
  QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  const int result = job();
  QApplication::restoreOverrideCursor();
  return result;
}

}  // namespace

int RunBitmapOutput(const BitmapRange& range, BitmapOutputContext& context) {
  return RunBitmapOutputFlow(range, context, DialogRunner(context), WithWaitCursor);
}

int RunWholeSheetBitmapOutput(BitmapOutputContext& context) {
  return RunWholeSheetBitmapOutputFlow(context, DialogRunner(context), WithWaitCursor);
}

}  // namespace velmor
