// Painting a print of the displayed sheet on a paged device (a printer, the
// print preview or a PDF writer): the sheet pixels of each page scaled by
// the painter at the image's own resolution, the map view's overlay painters
// drawn as lines over them, the scale bar and the footer line.
#pragma once

#include <QFont>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <vector>

#include "viewer/display/image_info.h"
#include "viewer/display/layer_colours.h"
#include "viewer/model/display_records.h"
#include "viewer/print/print_layout.h"
#include "viewer/view/map_view.h"

namespace velmor {

struct MapPrintJob {
  // The displayed sheet. The overlay painters read it: while they draw a
  // page, its client size is that page's map area in print units.
  DisplayRecords* records = nullptr;
  PixelRows image;          // the sheet's pixels
  Argb32Palette palette{};  // the map palette the view shows them through
  int mapKind = 0;          // of the displayed sheet
  ScrollPoint scroll;       // of the map view, for the view extent
  // The overlay painters of the map view, in its drawing order; each draws
  // only what the view shows.
  std::vector<OverlayPainter> overlays;
  QFont labelFont;  // of the overlay labels and the scale bar
  PrintOptions options;
};

// The page size and orientation of the options with the print margins.
QPageLayout PageLayoutFor(const PrintOptions& options);

// The layout of the job on `device`'s printable area.
std::optional<PrintLayout> LayoutOn(const QPagedPaintDevice& device, const MapPrintJob& job);

// Paints every page of the job; false when there is nothing to lay out or
// the painter cannot start on the device.
bool PaintMapPages(QPagedPaintDevice& device, const MapPrintJob& job);

}  // namespace velmor
