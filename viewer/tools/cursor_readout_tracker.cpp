/*
 * Feeds the view's cursor events to the readout logic and emits a signal when the text changes.
 * The last cursor position is stored, so the readout can be computed again when the map changes
 * under a resting mouse. The tracker is a child of the view and is destroyed with it.
 */
#include "viewer/tools/cursor_readout_tracker.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>

#include "viewer/tools/measurement_tools.h"
#include "viewer/view/view_logic.h"

namespace velmor {

CursorReadoutTracker::CursorReadoutTracker(CVelmor3View& view, const DisplayRecords& records,
                                           const AppPaths& paths)
    : QObject(&view), view_(view), records_(records), logic_(records, paths) {
  connect(&view, &CVelmor3View::cursorMoved, this, &CursorReadoutTracker::MovedTo);
  connect(&view, &CVelmor3View::viewApplied, this, &CursorReadoutTracker::Refresh);
  connect(&view, &CVelmor3View::sheetLoadFinished, this, [this] {
    // The lookup has to be dropped before the refresh, or reloading the same sheet would show
    // figures from the old one.
    logic_.SheetChanged();
    Refresh();
  });
  viewport_ = view.viewport();
  view.viewport()->installEventFilter(this);
}

bool CursorReadoutTracker::eventFilter(QObject* watched, QEvent* event) {
  if (watched == viewport_ && event->type() == QEvent::Leave) {
    cursorInside_ = false;
    logic_.Clear();
    Publish({});
  }
  // The leave event is passed on, so the view still handles it.
  return QObject::eventFilter(watched, event);
}

void CursorReadoutTracker::MovedTo(QPoint client) {
  cursorInside_ = true;
  cursor_ = client;
  Refresh();
}

void CursorReadoutTracker::Refresh() {
  // With the cursor outside there is no valid position, and a redraw must not bring the cleared
  // text back.
  if (!cursorInside_) return;
  const ViewMapping mapping = MappingOf(records_.view, view_.scrollPosition());
  Publish(logic_.Update(mapping, {cursor_.x(), cursor_.y()}).text);
}

void CursorReadoutTracker::Publish(const std::string& text) {
  // Small moves often give the same rounded text, and these emit nothing.
  if (text == shown_) return;
  shown_ = text;
  emit readoutChanged(QString::fromStdString(text));
}

QString CursorReadoutTracker::CopyText() const {
  std::string text = ReadoutClipboardText(logic_.last());
  if (const auto* tools =
          view_.findChild<MeasurementTools*>(QString(), Qt::FindDirectChildrenOnly)) {
    // A measurement result is added even when no position was shown, so the text can consist of it
    // alone.
    const std::string result = tools->session().ResultText();
    if (!result.empty()) text += result + "\n";
  }
  return QString::fromStdString(text);
}

bool CursorReadoutTracker::CopyToClipboard() const {
  const QString text = CopyText();
  // The clipboard keeps its content when there is nothing to copy.
  if (text.isEmpty()) return false;
  QGuiApplication::clipboard()->setText(text);
  return true;
}

}  // namespace velmor
