// The loaded GPS files over the map view: their painter (after the overlays
// and the measuring marks), the click on a drawn point that shows it in the
// status bar, and the drawing other outputs use.
#pragma once

#include <QObject>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <functional>
#include <vector>

#include "viewer/model/display_records.h"
#include "viewer/tracks/track_layer_logic.h"
#include "viewer/view/map_view.h"

class QPainter;

namespace velmor {

class TrackLayer : public QObject {
  Q_OBJECT

 public:
  // A child of the view. lookupSheet: the displayed sheet's datum-shift
  // lookup; showStatus: where a clicked point's text goes.
  TrackLayer(CVelmor3View& view, DisplayRecords& records,
             std::function<SheetShiftResult()> lookupSheet,
             std::function<void(const QString&)> showStatus);

  TrackLayerLogic& logic() { return logic_; }
  // The painter the layer put on the view; a print draws it too.
  const OverlayPainter& painter() const { return painter_; }
  // After every change of the list: repaints the view and tells listeners.
  void ListChanged();

 signals:
  void listChanged();

 private:
  bool Click(ToolClickButton button, ViewPoint client, const ViewMapping& mapping);

  CVelmor3View& view_;
  DisplayRecords& records_;
  TrackLayerLogic logic_;
  std::function<void(const QString&)> showStatus_;
  OverlayPainter painter_;
};

// Installs the layer on the view once; later calls return the same layer.
TrackLayer& InstallTrackLayer(CVelmor3View& view, DisplayRecords& records,
                              std::function<SheetShiftResult()> lookupSheet,
                              std::function<void(const QString&)> showStatus);
// The view's layer, nullptr before InstallTrackLayer.
TrackLayer* TrackLayerOf(CVelmor3View& view);

// Draws the shown GPS lines and waypoints of the displayed sheet with
// `painter`: `sheetPixelToDevice` maps image pixels of the sheet to the
// painter's device, `deviceArea` is the part of the device to draw (lines
// beyond it are left out), `penScale` the device pixels per screen pixel of
// the line widths, marks and labels (1 on screen; 300 / 96 for 300 dpi).
void DrawLoadedTracks(QPainter& painter, TrackLayer& layer, const QTransform& sheetPixelToDevice,
                      const QRectF& deviceArea, double penScale = 1.0);

}  // namespace velmor
