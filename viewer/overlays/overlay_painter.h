// Draws an overlay's lines and labels with QPainter in window coordinates.
#pragma once

#include <QFont>
#include <QPainter>

#include "geodesy/sheet_frame.h"
#include "viewer/overlays/overlay_drawing.h"

namespace velmor {

// `mapping` supplies the scroll position that the drawing's view
// coordinates include. Lines first, one device pixel wide on a screen of
// any pixel ratio (one painter unit on a device without one), then the
// labels in `labelFont`.
void PaintOverlay(QPainter& painter, const OverlayDrawing& drawing, const ViewMapping& mapping,
                  const QFont& labelFont);

}  // namespace velmor
