// Adds the overlay painters to the map view in their drawing order:
// graticule, mesh lines, basic division lines, declination lines. Each draws
// only while its flag in the view state is set and a map sheet is shown.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include <QFont>

#include "geodesy/sheet_shifts.h"
#include "viewer/model/display_records.h"
#include "viewer/overlays/declination_lines.h"
#include "viewer/overlays/mesh_lines.h"
#include "viewer/view/map_view.h"

namespace velmor {

// What the painters read besides the display records; all owned by the
// caller and read at each paint.
struct OverlaySources {
  // The active map kind; the lines are drawn for the displayed sheet's kind
  // (DisplayedMapKind), which a failed data check leaves in place.
  std::function<int()> mapKind;
  std::function<SheetShiftResult()> lookupSheet;            // Tokyo north-west corner lookup
  const MeshSettings* mesh = nullptr;                       // the mesh dialog's settings
  std::function<MagneticDeclination()> declination;         // of the displayed sheet
  std::function<std::array<GeoSeconds, 4>()> basicSection;  // NW, SW, SE, NE, seconds
  std::function<QFont()> labelFont;                         // label font entry 0
};

// The four painters in drawing order; `records` must outlive them.
std::vector<OverlayPainter> MakeOverlayPainters(DisplayRecords& records, OverlaySources sources);

// Adds the four painters to the view and returns them, for the outputs that
// draw the same lines (the print).
std::vector<OverlayPainter> InstallOverlays(CVelmor3View& view, DisplayRecords& records,
                                            OverlaySources sources);

}  // namespace velmor
