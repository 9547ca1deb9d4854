// A plain, pixel-by-pixel renderer of the map view and the legend: every
// window pixel is worked out on its own, with no column maps, reused rows or
// vector code. The library's renderer must give exactly the same frames.
#pragma once

#include "viewer/display/view_renderer.h"

namespace velmor::testing {

void ReferenceRenderMapView(const PixelRows& image, const Argb32Palette& palette,
                            const MapViewParams& view, FrameBuffer& frame);

void ReferenceRenderLegend(const PixelRows& legend, const Argb32Palette& palette,
                           const LegendViewParams& view, FrameBuffer& frame);

}  // namespace velmor::testing
