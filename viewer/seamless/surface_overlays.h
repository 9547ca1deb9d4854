// The graticule, mesh and declination lines over the whole seamless map,
// computed from their longitudes and latitudes and placed in the surface's
// datum, so that they run on unbroken across the sheets' edges.
#pragma once

#include <span>

#include "viewer/overlays/declination_lines.h"
#include "viewer/overlays/mesh_lines.h"
#include "viewer/overlays/overlay_drawing.h"
#include "viewer/seamless/placed_sheet.h"

namespace velmor {

// Moves points between the datums and the surface's grid: a Tokyo-datum
// point by the shift of the sheet it lies on (of `fallback` beyond every
// sheet with a shift), a world-datum point back by that shift.
class SurfaceDatumMap {
 public:
  SurfaceDatumMap(SurfaceDatum surface, std::span<const PlacedSheet* const> sheets,
                  const PlacedSheet& fallback);
  GeoSeconds FromTokyo(GeoSeconds tokyo) const;
  GeoSeconds FromWorld(GeoSeconds world) const;
  SurfaceDatum surface() const { return surface_; }

 private:
  PointShift ShiftAtTokyo(GeoSeconds tokyo) const;

  SurfaceDatum surface_;
  std::span<const PlacedSheet* const> sheets_;
  const PlacedSheet& fallback_;
};

// Whole minutes of the world datum (five minutes on 1:200,000 sheets), each
// labelled in the window's top or left margin.
OverlayDrawing SurfaceGraticule(const SurfaceView& view, const SurfaceDatumMap& datums,
                                int mapKind);

// The mesh boundaries of `settings` in its datum.
OverlayDrawing SurfaceMeshLines(const SurfaceView& view, const SurfaceDatumMap& datums,
                                const MeshSettings& settings);

// One line per minute of world longitude leaning west by the declination
// (1:25,000 and 1:50,000 sheets only).
OverlayDrawing SurfaceDeclinationLines(const SurfaceView& view, const SurfaceDatumMap& datums,
                                       int mapKind, MagneticDeclination declination);

}  // namespace velmor
