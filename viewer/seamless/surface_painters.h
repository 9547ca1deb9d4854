// What the seamless map draws over its images: the overlays whose flags
// are set (graticule, mesh and declination lines across every sheet) and
// the shown GPS files, placed from their world-datum positions.
#pragma once

#include "viewer/model/display_records.h"
#include "viewer/overlays/install_overlays.h"
#include "viewer/seamless/seamless_view.h"
#include "viewer/tracks/track_layer.h"

namespace velmor {

// `records` and what `sources` reads must outlive the view.
void InstallSurfaceOverlays(SeamlessView& view, DisplayRecords& records, OverlaySources sources);

// The files of `layer` (which must outlive the view) in their colours and widths.
void InstallSurfaceTracks(SeamlessView& view, TrackLayer& layer);

}  // namespace velmor
