/*
 * Measures the ground distance from the window's centre to a point 200 pixels east of it and turns
 * that into the scale bar's class and length.
 */
#include "viewer/seamless/surface_scale.h"

#include "gpx/geodesic.h"
#include "viewer/scale/scale_bar.h"

namespace velmor {

bool RecomputeSurfaceScaleBar(const SurfaceView& view, OverlayFlags& overlays) {
  const WindowPointF centre{.x = view.width / 2.0, .y = view.height / 2.0};
  const GeoDegrees from = InDegrees(WindowToGeo(view, centre));
  const GeoDegrees to = InDegrees(WindowToGeo(view, {.x = centre.x + 200.0, .y = centre.y}));
  const double metres = GeodesicDistance(from.latitude, from.longitude, to.latitude, to.longitude);
  const std::optional<ScaleClass> scaleClass = ScaleClassForMetresPer200Pixels(metres);
  // Nothing has been stored yet, so the old class and length stay a matching pair.
  if (!scaleClass) return false;
  overlays.scaleClass = scaleClass->hundredMetres;
  overlays.scaleBarLength = ScaleBarLengthFor(scaleClass->hundredMetres, metres);
  return true;
}

}  // namespace velmor
