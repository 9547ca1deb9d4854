#include "viewer/overlays/install_overlays.h"

#include <memory>

#include "viewer/overlays/basic_division.h"
#include "viewer/overlays/graticule.h"
#include "viewer/overlays/overlay_painter.h"

namespace velmor {
namespace {

OverlayView ViewOf(const DisplayRecords& records, const OverlaySources& sources,
                   const ViewMapping& mapping) {
  OverlayView view;
  view.mapKind = DisplayedMapKind(records.view, sources.mapKind ? sources.mapKind() : 1);
  view.mapping = mapping;
  view.clientWidth = records.view.clientWidth;
  view.clientHeight = records.view.clientHeight;
  view.imageWidth = records.image.width;
  view.imageHeight = records.image.height;
  if (sources.lookupSheet) {
    const SheetShiftResult result = sources.lookupSheet();
    if (static_cast<int>(result.source) >= 0) view.lookup = result.shifts;
  }
  return view;
}

bool MapShown(const DisplayRecords& records) {
  return records.view.sheetLoaded && records.view.displayMode != DisplayMode::kLegend &&
         records.view.displayMode != DisplayMode::kWaiting;
}

QFont FontOf(const OverlaySources& sources) {
  return sources.labelFont ? sources.labelFont() : QFont();
}

}  // namespace

std::vector<OverlayPainter> MakeOverlayPainters(DisplayRecords& records, OverlaySources sources) {
  std::vector<OverlayPainter> painters;
  auto shared = std::make_shared<const OverlaySources>(std::move(sources));
  DisplayRecords* r = &records;
  painters.push_back([r, shared](QPainter& painter, const ViewMapping& mapping) {
    if (!MapShown(*r) || !r->view.overlays.grid) return;
    PaintOverlay(painter, ComputeGraticule(r->sheet, ViewOf(*r, *shared, mapping)), mapping,
                 FontOf(*shared));
  });
  painters.push_back([r, shared](QPainter& painter, const ViewMapping& mapping) {
    if (!MapShown(*r) || !r->view.overlays.mesh) return;
    const MeshSettings settings = shared->mesh ? *shared->mesh : MeshSettings{};
    PaintOverlay(painter, ComputeMeshLines(r->sheet, ViewOf(*r, *shared, mapping), settings),
                 mapping, QFont());
  });
  painters.push_back([r, shared](QPainter& painter, const ViewMapping& mapping) {
    if (!MapShown(*r) || !r->view.overlays.basicDivision || !shared->basicSection) return;
    PaintOverlay(
        painter,
        ComputeBasicDivision(r->sheet, ViewOf(*r, *shared, mapping), shared->basicSection()),
        mapping, QFont());
  });
  painters.push_back([r, shared](QPainter& painter, const ViewMapping& mapping) {
    if (!MapShown(*r) || !r->view.overlays.declination) return;
    const MagneticDeclination declination =
        shared->declination ? shared->declination() : MagneticDeclination{};
    PaintOverlay(painter,
                 ComputeDeclinationLines(r->sheet, ViewOf(*r, *shared, mapping), declination),
                 mapping, QFont());
  });
  return painters;
}

std::vector<OverlayPainter> InstallOverlays(CVelmor3View& view, DisplayRecords& records,
                                            OverlaySources sources) {
  std::vector<OverlayPainter> painters = MakeOverlayPainters(records, std::move(sources));
  for (const OverlayPainter& painter : painters) view.AddOverlay(painter);
  return painters;
}

}  // namespace velmor
