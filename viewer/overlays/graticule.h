// The world-datum graticule: lines at whole minutes (five minutes on
// 1:200,000 sheets) of the world datum with degree-minute labels in the
// window margins.
#pragma once

#include "viewer/model/sheet_state.h"
#include "viewer/overlays/overlay_drawing.h"
#include "viewer/overlays/overlay_frame.h"

namespace velmor {

OverlayDrawing ComputeGraticule(const SheetState& sheet, const OverlayView& view);

// The sub-sheet rectangles of a 1:25,000 sheet in view coordinates, from the
// frame's north-west corner and its pixels per minute.
std::vector<ViewRect> SubSheetRects(const SheetState& sheet, const ViewQuad& frame);

// The lines of the frame-wide overlays of 1:50,000 and 1:200,000 sheets run
// frame edge to frame edge and continue straight to the image's edges;
// latitude lines drawn `acrossClient` cross the client area instead.
// 1:25,000 lines cross the whole client area.
void AppendLongitudeLine(std::vector<Segment>& out, const OverlayView& view, const ViewQuad& frame,
                         int xTop, int xBottom, const std::vector<ViewRect>& holes);
void AppendLatitudeLine(std::vector<Segment>& out, const OverlayView& view, const ViewQuad& frame,
                        int yWest, int yEast, const std::vector<ViewRect>& holes,
                        bool acrossClient);

}  // namespace velmor
