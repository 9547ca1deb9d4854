// The seamless map's window onto one geographic grid: longitude and latitude
// in one datum, laid out evenly in seconds per window pixel (a plate carrée,
// which at a sheet's size is indistinguishable from the sheets' own
// projection within a pixel).
#pragma once

#include <string_view>

#include "geodesy/geo_point.h"

namespace velmor {

enum class SurfaceDatum { kTokyo, kWorld };

// "世界測地系" or "日本測地系", for the status bar.
std::string_view SurfaceDatumLabel(SurfaceDatum datum);

// A point of the window in pixels, with pixel (x, y) covering x ... x + 1.
struct WindowPointF {
  double x = 0.0;
  double y = 0.0;
};

struct GeoRect {
  double west = 0.0, south = 0.0, east = 0.0, north = 0.0;  // seconds
  bool Meets(const GeoRect& other) const {
    return west <= other.east && other.west <= east && south <= other.north && other.south <= north;
  }
};

struct SurfaceView {
  SurfaceDatum datum = SurfaceDatum::kTokyo;
  GeoSeconds centre;                // the point at the window's centre, in `datum`
  double lonSecondsPerPixel = 1.0;  // seconds of longitude per window pixel
  double latSecondsPerPixel = 1.0;  // seconds of latitude per window pixel
  int width = 0, height = 0;        // window pixels
};

GeoSeconds WindowToGeo(const SurfaceView& view, WindowPointF point);
WindowPointF GeoToWindow(const SurfaceView& view, GeoSeconds point);
// The window (widened by `margin` window pixels on every side) in seconds.
GeoRect WindowBounds(const SurfaceView& view, double margin = 0.0);

// Moves the centre so that the content follows a drag of (dx, dy) window pixels.
void PanView(SurfaceView& view, double dx, double dy);
// Scales the view by `factor` (> 1 shows more ground) about a window point,
// which keeps its geographic position.
void ZoomViewAt(SurfaceView& view, WindowPointF about, double factor);

}  // namespace velmor
