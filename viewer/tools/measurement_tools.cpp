/*
 * Connects the measuring session to the map view. A start command fetches or creates the view's
 * one MeasurementTools object and starts its session with the chosen kind of measurement. From
 * then on the view passes clicks to the session, which answers through the overrides here for
 * status text, redraws and dialogs. The overlay painter reads the same records that the session
 * was given.
 */
#include "viewer/tools/measurement_tools.h"

#include <QString>
#include <QWidget>

#include "viewer/tools/measurement_dialogs.h"
#include "viewer/tools/measurement_marks.h"

namespace velmor {

// The session receives *this while hachijoNotice_ is not yet constructed, so its constructor may
// keep the reference but must not call back through it.
MeasurementTools::MeasurementTools(CVelmor3View& view, DisplayRecords& records,
                                   const AppPaths& paths, Prompter& prompter)
    : QObject(&view), view_(view), prompter_(prompter), session_(records, paths, prompter, *this) {}

void MeasurementTools::SetStatus(const std::string& text) {
  emit view_.statusTextChanged(QString::fromStdString(text));
}

void MeasurementTools::Redraw() { view_.Invalidate(); }

bool MeasurementTools::ShowHint(MeasureKind kind) {
  return MeasurementHintDialog::Run(kind, &view_);
}

void MeasurementTools::ShowPosition(const PositionReport& report) {
  PositionDialog dialog(report, &view_);
  dialog.exec();
}

void MeasurementTools::ShowHachijoNotice() {
  if (hachijoNotice_) {
    hachijoNotice_();
  } else {
    prompter_.ShowMessage("八丈所属諸島の図葉について", MessageIcon::kInformation);
  }
}

MeasurementTools& InstallMeasurementMarks(CVelmor3View& view, DisplayRecords& records,
                                          const AppPaths& paths, Prompter& prompter) {
  // The tools are created as a direct child of the view, so a repeated call finds them here and
  // adds no second overlay or click handler. The other arguments are then ignored.
  if (auto* existing = view.findChild<MeasurementTools*>(QString(), Qt::FindDirectChildrenOnly)) {
    return *existing;
  }
  auto* tools = new MeasurementTools(view, records, paths, prompter);
  // The painter keeps a reference to records, so they must outlive the painting of the view.
  view.AddOverlay([tools, &records](QPainter& painter, const ViewMapping& mapping) {
    DrawMeasurementMarks(painter, tools->session().tool(), records.view.tools, records.sheet.frame,
                         mapping);
  });
  view.SetToolClickHandler(
      [tools](ToolClickButton button, ViewPoint client, const ViewMapping& mapping) {
        // A button other than kLeft takes the right-click path, which needs no position.
        return button == ToolClickButton::kLeft ? tools->session().LeftClick(mapping, client)
                                                : tools->session().RightClick();
      });
  return *tools;
}

void StartPositionTool(DisplayRecords& records, AppPaths& paths, Prompter& prompter,
                       CVelmor3View& view) {
  InstallMeasurementMarks(view, records, paths, prompter).session().Start(MeasureKind::kPosition);
}

void StartDistanceTool(DisplayRecords& records, AppPaths& paths, Prompter& prompter,
                       CVelmor3View& view) {
  InstallMeasurementMarks(view, records, paths, prompter).session().Start(MeasureKind::kDistance);
}

void StartAreaTool(DisplayRecords& records, AppPaths& paths, Prompter& prompter,
                   CVelmor3View& view) {
  InstallMeasurementMarks(view, records, paths, prompter).session().Start(MeasureKind::kArea);
}

}  // namespace velmor
