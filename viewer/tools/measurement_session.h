// The measuring tools without a screen: starting a tool, the left clicks
// that collect points and the right clicks that close and end a
// measurement. Results go to the status text and, for a position, to the
// position dialog; everything that needs a window goes through
// MeasurementUi and Prompter.
#pragma once

#include <optional>
#include <string>

#include "geodesy/parameter_file_cache.h"
#include "geodesy/sheet_frame.h"
#include "platform/prompter.h"
#include "viewer/model/app_paths.h"
#include "viewer/model/display_records.h"
#include "viewer/tools/measurement_state.h"
#include "viewer/tools/sheet_position.h"

namespace velmor {

// What the position dialog shows. Texts are UTF-8.
struct PositionReport {
  bool worldOnly = false;  // the dialog of new-frame sheets: world datum only
  std::string worldLongitude, worldLatitude;
  std::string tokyoLongitude, tokyoLatitude;  // empty when no conversion was possible
  std::string datumNote;                      // explanation of the catalogue's datum (velmor.ini)
  std::string positionNote;                   // explanation of approximate positions (velmor.ini)
  bool inSubSheet = false;  // the point lay in an inset: the true position is shown
};

class MeasurementUi {
 public:
  virtual ~MeasurementUi() = default;
  // Pane 0 of the status bar, UTF-8.
  virtual void SetStatus(const std::string& text) = 0;
  // Repaints the view (the marks are drawn from MeasurementTool).
  virtual void Redraw() = 0;
  // Shows the tool's hint; returns the state of its "do not show again" box.
  virtual bool ShowHint(MeasureKind kind) = 0;
  // Modal; returns when the dialog is closed.
  virtual void ShowPosition(const PositionReport& report) = 0;
  // The notice about the sheets of the Hachijo islands (1:50,000, mesh 4739).
  virtual void ShowHachijoNotice() = 0;
};

class MeasurementSession {
 public:
  MeasurementSession(DisplayRecords& records, const AppPaths& paths, Prompter& prompter,
                     MeasurementUi& ui);

  // A tool's menu command; the caller has run the command guard.
  void Start(MeasureKind kind);
  // Clicks on the view (client pixels); true when a measuring tool took it.
  bool LeftClick(const ViewMapping& mapping, ViewPoint client);
  bool RightClick();

  const MeasurementTool& tool() const { return tool_; }
  // The result of the running distance or area tool as one line of text
  // ("距離 1.23km", "面積 0.1234km2"), for the clipboard; empty when there is none.
  std::string ResultText() const;
  // The point the position tool measured last (kept after its dialog
  // closed), until another tool starts.
  const std::optional<SheetFraction>& lastPosition() const { return lastPosition_; }
  // The area of the polygon closed last, km2; negative when there is none.
  double lastAreaKm2() const { return lastAreaKm2_; }

 private:
  using ClickPoint = SheetPoint;
  bool ProjectInto(int index, const GeoSeconds& geo);
  void ClearCounts();
  bool WholeSheetShown() const;
  // The displayed sheet's map kind, also after a failed data check has
  // cleared the active one.
  int DisplayedKind() const;
  std::string SubSheetHint() const;

  void PositionClick(const ClickPoint& point);
  PositionReport ReportOf(const SheetPosition& position) const;
  void DistanceClick(const ClickPoint& point);
  void DistanceRightClick();
  void AreaClick(const ClickPoint& point);
  void AreaRightClick();
  void PointLimitReached();

  DisplayRecords& records_;
  const AppPaths& paths_;
  Prompter& prompter_;
  MeasurementUi& ui_;
  MeasurementTool tool_;
  ParameterFileCache shiftCache_;
  double lastAreaKm2_ = -1.0;  // of the polygon closed last, -1 when none
  std::optional<SheetFraction> lastPosition_;
};

// The distance as the status bar shows it: km, with 5 m added unless it is 0.
double ShownKilometres(double metres);

}  // namespace velmor
