/*
 * Converts between window pixels and seconds by a linear scale about the view's centre, and pans
 * and zooms by changing that centre and the scales.
 */
#include "viewer/seamless/surface_view.h"

namespace velmor {

std::string_view SurfaceDatumLabel(SurfaceDatum datum) {
  return datum == SurfaceDatum::kWorld ? "世界測地系" : "日本測地系";
}

// Window y grows downwards, hence the minus for latitude. With a width of 800 and 2 seconds per
// pixel, x = 500 lies 200 seconds east of the centre.
GeoSeconds WindowToGeo(const SurfaceView& view, WindowPointF point) {
  return {
      .longitude = view.centre.longitude + (point.x - view.width / 2.0) * view.lonSecondsPerPixel,
      .latitude = view.centre.latitude - (point.y - view.height / 2.0) * view.latSecondsPerPixel};
}

WindowPointF GeoToWindow(const SurfaceView& view, GeoSeconds point) {
  return {
      .x = view.width / 2.0 + (point.longitude - view.centre.longitude) / view.lonSecondsPerPixel,
      .y = view.height / 2.0 - (point.latitude - view.centre.latitude) / view.latSecondsPerPixel};
}

GeoRect WindowBounds(const SurfaceView& view, double margin) {
  const GeoSeconds nw = WindowToGeo(view, {.x = -margin, .y = -margin});
  const GeoSeconds se = WindowToGeo(view, {.x = view.width + margin, .y = view.height + margin});
  return {.west = nw.longitude, .south = se.latitude, .east = se.longitude, .north = nw.latitude};
}

void PanView(SurfaceView& view, double dx, double dy) {
  view.centre.longitude -= dx * view.lonSecondsPerPixel;
  view.centre.latitude += dy * view.latSecondsPerPixel;
}

// Scaling alone would move the point under `about`, so the centre is shifted back by the
// difference. At 100 pixels right of a centre at 1000, going from 2 to 4 seconds per pixel moves
// it from 1200 to 1400; the centre becomes 800.
void ZoomViewAt(SurfaceView& view, WindowPointF about, double factor) {
  const GeoSeconds fixed = WindowToGeo(view, about);
  view.lonSecondsPerPixel *= factor;
  view.latSecondsPerPixel *= factor;
  const GeoSeconds moved = WindowToGeo(view, about);
  view.centre.longitude += fixed.longitude - moved.longitude;
  view.centre.latitude += fixed.latitude - moved.latitude;
}

}  // namespace velmor
