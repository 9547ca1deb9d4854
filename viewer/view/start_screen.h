// The start screen shown until a sheet is chosen: framed title panel, the
// programme name, the world-datum note and the hint to open a map.
#pragma once

#include <QPainter>
#include <QPoint>

#include "common/label_font.h"

namespace velmor {

// Draws centred on `centre` with label font number 1 (`font`); the heights
// 25, 18 and 14 replace the file's height.
void DrawStartScreen(QPainter& painter, QPoint centre, const LabelFont& font);

}  // namespace velmor
