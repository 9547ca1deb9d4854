/*
 * Connects a RangeSession to the map view: the session's requests arrive here as RangeUi calls and
 * go on to the view, the clipboard or the callbacks. InstallRangeTools sets up the other
 * direction, so that left clicks and cancelled mouse tools reach the session. The bands are not
 * drawn by the clicks themselves; a painter registered with the view draws them from the records
 * the session has changed.
 */
#include "viewer/range/range_tools.h"

#include <QGuiApplication>

#include "viewer/range/clipboard_copy.h"
#include "viewer/range/range_marks.h"

namespace velmor {

// The view becomes the QObject parent and deletes the tools. The session receives *this before
// construction is finished, which works because its constructor only stores the reference.
RangeTools::RangeTools(CVelmor3View& view, DisplayRecords& records, Prompter& prompter,
                       std::function<void(const BitmapRange&)> runBitmapOutput,
                       std::function<void(const QString&)> setStatus)
    : QObject(&view),
      view_(view),
      prompter_(prompter),
      session_(records, prompter, *this),
      runBitmapOutput_(std::move(runBitmapOutput)),
      setStatus_(std::move(setStatus)) {}

void RangeTools::SetStatus(const std::string& text) {
  const QString status = QString::fromStdString(text);
  if (setStatus_) {
    setStatus_(status);
  } else {
    emit view_.statusTextChanged(status);
  }
}

void RangeTools::Redraw() { view_.Invalidate(); }

void RangeTools::StartDrag(int margin) { view_.StartRubberBand(margin); }

void RangeTools::EndDrag() { view_.EndRubberBand(); }

bool RangeTools::CopyToClipboard(ViewPoint corner1, ViewPoint corner2) {
  return CopyScreenRectToClipboard(&view_, corner1, corner2, prompter_) == 1;
}

void RangeTools::SetWaitCursor(bool on) {
  if (on) {
    // Override cursors form a stack in Qt, so each call with true needs exactly one with false
    // after it.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QGuiApplication::restoreOverrideCursor();
  }
}

void RangeTools::HideScaleBar() {
  if (hideScaleBar_) hideScaleBar_();
}

void RangeTools::RunBitmapOutput(const BitmapRange& range) {
  if (runBitmapOutput_) runBitmapOutput_(range);
}

RangeTools& InstallRangeTools(CVelmor3View& view, DisplayRecords& records, Prompter& prompter,
                              std::function<void(const BitmapRange&)> runBitmapOutput,
                              std::function<void(const QString&)> setStatus) {
  if (auto* existing = view.findChild<RangeTools*>(QString(), Qt::FindDirectChildrenOnly)) {
    return *existing;
  }
  auto* tools =
      new RangeTools(view, records, prompter, std::move(runBitmapOutput), std::move(setStatus));
  // Captures the records by reference, so they must live as long as the view can paint.
  view.AddRubberBandPainter(
      [&records](QPainter& painter, const ViewMapping& mapping, QPoint cursor) {
        DrawRangeTools(painter, records.view.tools, records.sheet.frame, mapping, cursor);
      });
  view.AddToolClickHandler(
      [tools](ToolClickButton button, ViewPoint client, const ViewMapping& mapping) {
        return button == ToolClickButton::kLeft && tools->session().LeftClick(mapping, client);
      });
  // With the tools as context object, the connection ends when they are destroyed.
  QObject::connect(&view, &CVelmor3View::mouseToolsCancelled, tools,
                   [tools] { tools->session().FollowCancel(); });
  return *tools;
}

}  // namespace velmor
