// The commands of the measuring tools, the sheet information, the data
// setup, the overlays and the scale bar: 32771-32773, 32796, 32776, 32786,
// 32802, 32782, 32784, 32788 and 32801.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "platform/prompter.h"
#include "viewer/model/app_paths.h"
#include "viewer/model/display_records.h"
#include "viewer/model/selection_session.h"
#include "viewer/model/viewer_catalogues.h"
#include "viewer/overlays/install_overlays.h"
#include "viewer/overlays/mesh_lines.h"
#include "viewer/overlays/overlay_commands.h"
#include "viewer/view/map_view.h"

namespace velmor {

class CMainFrame;
class ScaleBarController;

class FeatureCommands : public QObject {
  Q_OBJECT

 public:
  // openSheet: the Open command, run after the map kind dialog ends with OK.
  FeatureCommands(CMainFrame& frame, AppPaths& paths, DisplayRecords& records,
                  ViewerCatalogues& catalogues, SelectionMemory& memory, Prompter& prompter,
                  std::function<void()> openSheet, QObject* parent = nullptr);

  void Information();
  void MapKind();
  void Environment();
  // The notice about the 1:50,000 sheets of first-order mesh 4739.
  void SetHachijoNotice(std::function<void()> notice) { hachijoNotice_ = std::move(notice); }
  void WorldGrid();
  void MeshLines();
  void BasicDivisionLines();
  void DeclinationLines();
  // Removes the scale-bar window when a command cleared its flag without
  // repainting the view (the zoom rectangle).
  void SyncScaleBar();
  // Check marks and enabled states of the overlay commands, which follow the
  // map kind and the displayed sheet; the declination text leaves the
  // message pane with the declination lines.
  void UpdateOverlayCommands();
  // The overlay painters on the map view, in their drawing order; a print
  // draws them too.
  const std::vector<OverlayPainter>& mapOverlays() const { return mapOverlays_; }
  // What the overlay painters read, for the seamless map's painters.
  OverlaySources Sources();

 private:
  bool Guard();
  // The displayed sheet's map kind, else the active one.
  int DisplayedKind() const;
  void InstallSheetOverlays();
  // A sheet has been loaded: overlays it does not offer are switched off.
  void SheetOpened();
  void ClearDeclinationStatusWhenGone();
  SheetShiftResult LookupDisplayedSheet();
  OverlayCommandContext CommandContext();

  CMainFrame& frame_;
  AppPaths& paths_;
  DisplayRecords& records_;
  ViewerCatalogues& catalogues_;
  SelectionMemory& memory_;
  Prompter& prompter_;
  std::function<void()> openSheet_;
  MeshSettings meshSettings_;
  std::vector<OverlayPainter> mapOverlays_;
  std::function<void()> hachijoNotice_;
  ScaleBarController* scaleBar_ = nullptr;  // a child of the view
  // The declination text put into the message pane while the lines are on.
  QString declinationStatus_;
};

}  // namespace velmor
