// The rubber bands of the range tools: the clipboard range as an inverted
// outline, the bitmap range as inverted bars along its edges with a blue
// mark on its first corner.
#pragma once

#include <QPoint>

#include "geodesy/sheet_frame.h"
#include "viewer/model/view_state.h"

class QPainter;

namespace velmor {

// Width of the bitmap range's bars and the radius of its corner mark (pixels).
inline constexpr int kRangeBarWidth = 6;
inline constexpr int kRangeCornerMarkSize = 6;

// A one-pixel outline from `corner` to `cursor` (both included) that
// inverts what lies under it.
void DrawClipboardBand(QPainter& painter, QPoint corner, QPoint cursor);
// Bars kRangeBarWidth wide along the inside of the rectangle's edges, each
// pixel inverted once.
void DrawBitmapBand(QPainter& painter, QPoint corner, QPoint cursor);
// A filled blue (0, 0, 255) circle drawn with a 2-pixel blue pen.
void DrawRangeCornerMark(QPainter& painter, QPoint corner);

// What the range tools in `tools` show now: the band of a dragged range
// (while visible) and the bitmap range's first corner, which keeps its map
// spot while the view scrolls. `cursor` in client pixels.
void DrawRangeTools(QPainter& painter, const MouseTools& tools, const SheetFrame& frame,
                    const ViewMapping& mapping, QPoint cursor);

}  // namespace velmor
