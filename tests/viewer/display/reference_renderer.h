// A plain renderer of the map view and the legend that works out every
// window pixel on its own from the drawing rules: which rule the mode and
// scale choose, which band's rectangle holds the window row (a later band
// drawn over an earlier one), which reduced row and group of the band the
// pixel samples, and which image pixel of that group the reduction keeps.
// It shares no loop or rectangle code with the library's renderer, which
// must give exactly the same frames.
#pragma once

#include "viewer/display/view_renderer.h"

namespace velmor::testing {

void ReferenceRenderMapView(const PixelRows& image, const Argb32Palette& palette,
                            const MapViewParams& view, FrameBuffer& frame);

void ReferenceRenderLegend(const PixelRows& legend, const Argb32Palette& palette,
                           const LegendViewParams& view, FrameBuffer& frame);

}  // namespace velmor::testing
