// The measuring tools on the map view: the commands that start them, the
// clicks the view passes on and the marks drawn after the overlays.
#pragma once

#include <QObject>
#include <functional>

#include "viewer/tools/measurement_session.h"
#include "viewer/view/map_view.h"

namespace velmor {

// Lives as long as the view (a child of it). Status texts go out through the
// view's statusTextChanged signal.
class MeasurementTools : public QObject, public MeasurementUi {
  Q_OBJECT

 public:
  MeasurementTools(CVelmor3View& view, DisplayRecords& records, const AppPaths& paths,
                   Prompter& prompter);

  // The 1:50,000 Hachijo notice dialog; without one a plain message is shown.
  void SetHachijoNotice(std::function<void()> notice) { hachijoNotice_ = std::move(notice); }
  MeasurementSession& session() { return session_; }
  const MeasurementSession& session() const { return session_; }

  void SetStatus(const std::string& text) override;
  void Redraw() override;
  bool ShowHint(MeasureKind kind) override;
  void ShowPosition(const PositionReport& report) override;
  void ShowHachijoNotice() override;

 private:
  CVelmor3View& view_;
  Prompter& prompter_;
  MeasurementSession session_;
  std::function<void()> hachijoNotice_;
};

// Makes the view's measuring tools: their marks are painted after the
// overlays added so far, and the view passes its clicks to them. Call once,
// after the overlays are added; later calls return the same tools.
MeasurementTools& InstallMeasurementMarks(CVelmor3View& view, DisplayRecords& records,
                                          const AppPaths& paths, Prompter& prompter);

// The commands 32771 (概略経緯度), 32772 (概略距離) and 32773 (概略面積). The
// caller runs the command guard first. They install the tools when that was
// not done yet.
void StartPositionTool(DisplayRecords& records, AppPaths& paths, Prompter& prompter,
                       CVelmor3View& view);
void StartDistanceTool(DisplayRecords& records, AppPaths& paths, Prompter& prompter,
                       CVelmor3View& view);
void StartAreaTool(DisplayRecords& records, AppPaths& paths, Prompter& prompter,
                   CVelmor3View& view);

}  // namespace velmor
