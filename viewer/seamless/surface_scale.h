// The scale bar's class and length on the seamless map, for the latitude of
// the window's centre: the ground distance across 200 window pixels there,
// taken as the geodesic on GRS80 (the grid is even in seconds, so the bar
// holds along the centre's parallel).
#pragma once

#include "viewer/model/view_state.h"
#include "viewer/seamless/surface_view.h"

namespace velmor {

// Stores the class and bar length of `view` in `overlays`; leaves them as
// they were when the distance is too small for a class. True when new values
// were stored.
bool RecomputeSurfaceScaleBar(const SurfaceView& view, OverlayFlags& overlays);

}  // namespace velmor
