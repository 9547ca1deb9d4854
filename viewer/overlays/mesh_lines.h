// Boundaries of the standard grid squares over the displayed sheet:
// third-order meshes (45" x 30"), twofold (90" x 60") or fivefold (225" x
// 150") integrated meshes, in the Tokyo or the world datum.
#pragma once

#include <cstdint>

#include "viewer/model/sheet_state.h"
#include "viewer/overlays/overlay_drawing.h"
#include "viewer/overlays/overlay_frame.h"

namespace velmor {

enum MeshDatum : std::int16_t { kMeshTokyo = 1, kMeshWorld = 2 };
enum MeshType : std::int16_t { kMeshThird = 1, kMeshTwofold = 2, kMeshFivefold = 3 };

struct MeshSettings {
  std::int16_t datum = kMeshTokyo;
  std::int16_t type = kMeshThird;
  bool lastLookupFailed = false;  // the lookup made when the settings dialog opened
};

OverlayDrawing ComputeMeshLines(const SheetState& sheet, const OverlayView& view,
                                const MeshSettings& settings);

}  // namespace velmor
