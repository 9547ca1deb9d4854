// Renders the seamless map: every sheet's image inside its own frame (the
// collar cut away), sheets later in the list over earlier ones, each window
// pixel showing the image pixel under its centre, taken from the image's
// copy reduced by two or three once a window pixel covers that many.
#pragma once

#include <cstdint>
#include <span>

#include "viewer/display/layer_colours.h"
#include "viewer/display/view_renderer.h"
#include "viewer/seamless/band_workers.h"
#include "viewer/seamless/placed_sheet.h"
#include "viewer/seamless/sheet_image_cache.h"

namespace velmor {

struct SheetLayer {
  const PlacedSheet* sheet = nullptr;
  const DecodedSheet* image = nullptr;  // null: drawn as its empty frame
};

struct SeamlessColours {
  std::uint32_t outside = 0xFFD4D4D4;     // where no sheet lies
  std::uint32_t emptyFrame = 0xFFFFFFFF;  // a frame without (or not yet with) its image
};

// Fills the window of `view` (frame is resized to it) from `layers`, bottom
// first, through `palette`; bands of rows are shared out to `workers` when
// given.
void RenderSeamless(const SurfaceView& view, std::span<const SheetLayer> layers,
                    const Argb32Palette& palette, const SeamlessColours& colours,
                    FrameBuffer& frame, BandWorkers* workers = nullptr);

// The frame's outline in window pixels, NW, SW, SE, NE, with `perEdge`
// points along each edge (edges are straight in the sheet's own datum and
// bend by less than a pixel in the other).
std::vector<WindowPointF> FrameOutline(const SurfaceView& view, const PlacedSheet& sheet,
                                       int perEdge = 1);

}  // namespace velmor
