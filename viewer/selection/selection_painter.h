// Paints what the selection logic computed: background lines, sheet frames
// with their texts and the XOR highlight.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <vector>

#include "viewer/selection/selection_frames.h"

namespace velmor {

QColor ToQColor(const Rgb& rgb);

// Open polylines in a 1-pixel solid pen.
void PaintPolylines(QPainter& painter, const std::vector<std::vector<DialogPoint>>& lines,
                    const Rgb& colour);

// Frames with their inner outline, diagonal and centred texts (drawn
// transparently, each line's top at its given position).
void PaintFrames(QPainter& painter, const std::vector<FrameDrawing>& frames,
                 const QFont& labelFont);

// Fills left..right-1, top..bottom-1 in XOR mode.
void PaintXorRect(QPainter& painter, const PixelRect& rect, const Rgb& colour);

// The outline through (left, top), (left, bottom - 1), (right - 1, bottom - 1),
// (right - 1, top) and back.
void PaintOutline(QPainter& painter, const PixelRect& rect, const QColor& colour);

}  // namespace velmor
