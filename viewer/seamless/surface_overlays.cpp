#include "viewer/seamless/surface_overlays.h"

#include <cmath>
#include <vector>

#include "viewer/overlays/overlay_frame.h"

namespace velmor {
namespace {

// Lines closer than this (window pixels) are left out: they would only
// darken the map at small scales.
constexpr double kMinLineGap = 4.0;
// Points along a line whose datum differs from the surface's: the shift
// bends it by hundredths of a second across a sheet.
constexpr int kBentLinePoints = 24;

enum class LineDatum { kTokyo, kWorld };

// The nearest whole pixel, also left of and above the window.
int Nearest(double value) { return TruncPixels(std::floor(value + 0.5)); }

GeoSeconds ToSurface(const SurfaceDatumMap& datums, LineDatum datum, GeoSeconds p) {
  return datum == LineDatum::kWorld ? datums.FromWorld(p) : datums.FromTokyo(p);
}

bool SameDatum(const SurfaceDatumMap& datums, LineDatum datum) {
  return (datum == LineDatum::kWorld) == (datums.surface() == SurfaceDatum::kWorld);
}

// The window widened by a margin that covers the datum shift, in seconds.
GeoRect Covered(const SurfaceView& view) {
  GeoRect r = WindowBounds(view);
  constexpr double kShift = 30.0;
  r.west -= kShift;
  r.east += kShift;
  r.south -= kShift;
  r.north += kShift;
  return r;
}

void AppendPolyline(OverlayDrawing& out, const SurfaceView& view, const SurfaceDatumMap& datums,
                    LineDatum datum, GeoSeconds from, GeoSeconds to) {
  const int steps = SameDatum(datums, datum) ? 1 : kBentLinePoints;
  WindowPointF last{};
  for (int i = 0; i <= steps; ++i) {
    const double k = static_cast<double>(i) / steps;
    const GeoSeconds p{.longitude = from.longitude + (to.longitude - from.longitude) * k,
                       .latitude = from.latitude + (to.latitude - from.latitude) * k};
    const WindowPointF w = GeoToWindow(view, ToSurface(datums, datum, p));
    if (i > 0) {
      out.lines.push_back({Nearest(last.x), Nearest(last.y), Nearest(w.x), Nearest(w.y)});
    }
    last = w;
  }
}

// Meridians every `lonStep` and parallels every `latStep` seconds of `datum`
// across the window; the positions drawn are returned for the labels.
struct GridLines {
  std::vector<double> longitudes, latitudes;
};

GridLines AppendGrid(OverlayDrawing& out, const SurfaceView& view, const SurfaceDatumMap& datums,
                     LineDatum datum, double lonStep, double latStep) {
  GridLines drawn;
  if (lonStep / view.lonSecondsPerPixel < kMinLineGap ||
      latStep / view.latSecondsPerPixel < kMinLineGap) {
    return drawn;
  }
  const GeoRect r = Covered(view);
  for (double lon = std::ceil(r.west / lonStep) * lonStep; lon <= r.east; lon += lonStep) {
    AppendPolyline(out, view, datums, datum, {.longitude = lon, .latitude = r.south},
                   {.longitude = lon, .latitude = r.north});
    drawn.longitudes.push_back(lon);
  }
  for (double lat = std::ceil(r.south / latStep) * latStep; lat <= r.north; lat += latStep) {
    AppendPolyline(out, view, datums, datum, {.longitude = r.west, .latitude = lat},
                   {.longitude = r.east, .latitude = lat});
    drawn.latitudes.push_back(lat);
  }
  return drawn;
}

}  // namespace

SurfaceDatumMap::SurfaceDatumMap(SurfaceDatum surface, std::span<const PlacedSheet* const> sheets,
                                 const PlacedSheet& fallback)
    : surface_(surface), sheets_(sheets), fallback_(fallback) {}

PointShift SurfaceDatumMap::ShiftAtTokyo(GeoSeconds tokyo) const {
  for (const PlacedSheet* sheet : sheets_) {
    if (!sheet->hasShift) continue;
    const SheetFraction f = GeoToFraction(*sheet, tokyo, SurfaceDatum::kTokyo);
    if (InsideFrame(f)) return InterpolateShift(sheet->state.shifts, f);
  }
  const SheetFraction f = GeoToFraction(fallback_, tokyo, SurfaceDatum::kTokyo);
  return InterpolateShift(fallback_.state.shifts,
                          {.s = std::clamp(f.s, 0.0, 1.0), .t = std::clamp(f.t, 0.0, 1.0)});
}

GeoSeconds SurfaceDatumMap::FromTokyo(GeoSeconds tokyo) const {
  if (surface_ == SurfaceDatum::kTokyo) return tokyo;
  const PointShift shift = ShiftAtTokyo(tokyo);
  return {.longitude = tokyo.longitude + shift.lonShift,
          .latitude = tokyo.latitude + shift.latShift};
}

GeoSeconds SurfaceDatumMap::FromWorld(GeoSeconds world) const {
  if (surface_ == SurfaceDatum::kWorld) return world;
  // The shift where the point lands, found in two rounds (it varies by
  // hundredths of a second across a sheet).
  GeoSeconds tokyo = world;
  for (int round = 0; round < 2; ++round) {
    const PointShift shift = ShiftAtTokyo(tokyo);
    tokyo = {.longitude = world.longitude - shift.lonShift,
             .latitude = world.latitude - shift.latShift};
  }
  return tokyo;
}

OverlayDrawing SurfaceGraticule(const SurfaceView& view, const SurfaceDatumMap& datums,
                                int mapKind) {
  OverlayDrawing out;
  const double step = mapKind == 3 ? 300.0 : 60.0;
  const GridLines drawn = AppendGrid(out, view, datums, LineDatum::kWorld, step, step);
  const GeoRect window = WindowBounds(view);
  const double midLat = (window.north + window.south) / 2;
  const double midLon = (window.west + window.east) / 2;
  for (const double lon : drawn.longitudes) {
    const WindowPointF at =
        GeoToWindow(view, datums.FromWorld({.longitude = lon, .latitude = midLat}));
    if (at.x < 0 || at.x > view.width) continue;
    out.labels.push_back({.text = PositionLabel(lon),
                          .x = Nearest(at.x),
                          .y = 0,
                          .align = LabelAlign::kCentre,
                          .base = LabelBase::kTop});
  }
  for (const double lat : drawn.latitudes) {
    const WindowPointF at =
        GeoToWindow(view, datums.FromWorld({.longitude = midLon, .latitude = lat}));
    if (at.y < 0 || at.y > view.height) continue;
    out.labels.push_back({.text = PositionLabel(lat),
                          .x = 2,
                          .y = Nearest(at.y),
                          .align = LabelAlign::kLeft,
                          .base = LabelBase::kBaselineHalf});
  }
  return out;
}

OverlayDrawing SurfaceMeshLines(const SurfaceView& view, const SurfaceDatumMap& datums,
                                const MeshSettings& settings) {
  OverlayDrawing out;
  static constexpr double kLonSpacing[] = {45.0, 90.0, 225.0};
  static constexpr double kLatSpacing[] = {30.0, 60.0, 150.0};
  if (settings.type < kMeshThird || settings.type > kMeshFivefold) return out;
  AppendGrid(out, view, datums,
             settings.datum == kMeshWorld ? LineDatum::kWorld : LineDatum::kTokyo,
             kLonSpacing[settings.type - 1], kLatSpacing[settings.type - 1]);
  return out;
}

OverlayDrawing SurfaceDeclinationLines(const SurfaceView& view, const SurfaceDatumMap& datums,
                                       int mapKind, MagneticDeclination declination) {
  OverlayDrawing out;
  if (mapKind != 1 && mapKind != 2) return out;
  if (60.0 / view.lonSecondsPerPixel < kMinLineGap) return out;
  const double theta =
      (declination.minutes / 60.0 + declination.degrees) * 3.141592653589793 / 180.0;
  const GeoRect r = Covered(view);
  // Westward lean in seconds of longitude over the window's height: the
  // ground is the same in both directions, a second of longitude shorter by
  // the cosine of the latitude.
  const double midLat = (r.north + r.south) / 2 / 3600.0 * 3.141592653589793 / 180.0;
  const double lean = std::tan(theta) * (r.north - r.south) / std::cos(midLat);
  for (double lon = std::ceil(r.west / 60.0) * 60.0; lon <= r.east + lean; lon += 60.0) {
    AppendPolyline(out, view, datums, LineDatum::kWorld, {.longitude = lon, .latitude = r.south},
                   {.longitude = lon - lean, .latitude = r.north});
  }
  return out;
}

}  // namespace velmor
