// The view commands of the main window: open, map and legend, redraw, zoom
// in and out and the display contents, with the check marks that follow the
// display state.
#pragma once

#include <QLabel>
#include <QObject>
#include <functional>

#include "platform/prompter.h"
#include "viewer/model/app_paths.h"
#include "viewer/model/display_records.h"
#include "viewer/model/selection_session.h"
#include "viewer/seamless/seamless_mode.h"
#include "viewer/seamless/surface_measure_tool.h"
#include "viewer/seamless/surface_scale_bar.h"
#include "viewer/shell/open_sheet.h"
#include "viewer/shell/user_settings.h"

namespace velmor {

class CMainFrame;

class ViewCommands : public QObject {
  Q_OBJECT

 public:
  // The Open command is connected only when hooks.runSelection is set; it
  // runs the view's command guard.
  ViewCommands(CMainFrame& frame, AppPaths& paths, DisplayRecords& records,
               LegendStyles& legendStyles, Prompter& prompter, OpenSheetHooks hooks,
               QObject* parent = nullptr);

  void Open();
  // The open flow with another choice of the sheet in place of the selection
  // dialog (the sheet search); true when the sheet is to be loaded.
  bool OpenWith(std::function<bool()> runSelection);
  void ShowLegend();
  void ShowMap();
  void Redraw();
  void ZoomIn();
  void ZoomOut();
  // 原寸表示: the sheet at its paper scale on the screen.
  void TrueScale();
  void DisplayContents();
  // Check marks of the map and legend commands.
  void UpdateCommandStates();
  // Run when the data check asks for the map-kind command.
  void SetMapKindCommand(std::function<void()> command) { mapKindCommand_ = std::move(command); }
  // Run after commands that hide the scale bar without a repaint (the zoom
  // rectangle, an Open whose legend could not be loaded).
  void SetScaleBarSync(std::function<void()> sync) { scaleBarSync_ = std::move(sync); }
  // Run when an open flow has chosen a sheet and its load is requested.
  void SetSheetOpened(std::function<void()> opened) { sheetOpened_ = std::move(opened); }
  // つなぎ表示 over the viewer's catalogues. While it is on, every sheet
  // loaded by an open flow is shown joined with its neighbours.
  void EnableSeamless(ViewerCatalogues& catalogues, SelectionMemory& memory);
  // On for this run (--seamless), whatever the settings say.
  void TurnOnSeamless() { seamlessPreferences_.on = true; }
  SeamlessMode* seamless() const { return seamless_.get(); }
  // The marks of the seamless map's distance and area tools; call after its
  // other painters are added (the marks go over them).
  void AddSurfaceMarks();

 private:
  // The command guard, then the view drops a rubber band it was dragging.
  bool Guard();
  bool RequireSheet();
  void ToggleSeamless();
  // Leaves the seamless map before a command that works on the sheet view;
  // true when the seamless map ran the command itself (its distance and
  // area tools, 座標をコピー).
  bool BeforeCommand(int commandId);
  void CopySurfacePosition();
  void ShowSeamlessState();

  CMainFrame& frame_;
  AppPaths& paths_;
  DisplayRecords& records_;
  LegendStyles& legendStyles_;
  Prompter& prompter_;
  OpenSheetHooks hooks_;
  bool networkWarningSuppressed_ = false;
  std::function<void()> mapKindCommand_;
  std::function<void()> scaleBarSync_;
  std::function<void()> sheetOpened_;
  std::unique_ptr<SeamlessMode> seamless_;
  SurfaceMeasureTool* surfaceMeasure_ = nullptr;  // a child of the seamless view
  SurfaceScaleBar* surfaceScaleBar_ = nullptr;    // a child of the seamless view
  SeamlessPreferences seamlessPreferences_;
};

}  // namespace velmor
