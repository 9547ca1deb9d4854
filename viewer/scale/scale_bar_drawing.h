// What the scale bar window draws: the bar with its end marks and inner
// ticks in blue, "0" over its left end and the class label over its right
// end in black. Coordinates are client pixels of the window. No Qt.
#pragma once

#include <cstdint>

#include "viewer/overlays/overlay_drawing.h"

namespace velmor {

// The bar of `barLength` pixels of class `hundredMetres`, centred in a
// client area `clientWidth` wide whose top is `clientTop`; `textHeight` is
// the height of the label font. A bar wider than the client area starts left
// of it and is clipped by the window. Empty for a class that is none.
OverlayDrawing ScaleBarDrawing(std::int16_t hundredMetres, int barLength, int clientWidth,
                               int clientTop, int textHeight);

}  // namespace velmor
