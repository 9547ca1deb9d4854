/*
 * Picks the round distance the scale bar shows for the current view and how many view pixels it
 * takes. RecomputeScaleBar measures what 200 pixels cover on the sheet, looks that distance up in
 * the class table and turns the chosen class back into a pixel length. It stores class and length
 * together once every step has succeeded, so the two match. The stored number is enough to find
 * the table row again, which the drawing code does for label and divisions.
 */
#include "viewer/scale/scale_bar.h"

#include <array>
#include <cmath>

#include "geodesy/plane_projection.h"
#include "viewer/view/view_logic.h"

namespace velmor {
namespace {

// Longest first, each with the smallest distance per 200 pixels it takes
// (exclusive).
struct ClassRow {
  double above;
  ScaleClass scaleClass;
};
// The lookup takes the first row that fits, so the descending order matters. Each threshold lies a
// little under its class length, which keeps the bar near or below 200 pixels: just over 900 m the
// 1 km bar takes about 222 pixels, and at 1900 m it has shrunk to about 105.
constexpr std::array<ClassRow, 9> kClasses{{
    {19000, {200, "20km", 4}},
    {14000, {150, "15km", 3}},
    {9000, {100, "10km", 5}},
    {4900, {50, "5km", 5}},
    {3900, {40, "4km", 4}},
    {1900, {20, "2km", 4}},
    {900, {10, "1km", 5}},
    {490, {5, "500m", 5}},
    {190, {2, "200m", 4}},
}};

constexpr int kMeasuredPixels = 200;

}  // namespace

std::optional<ScaleClass> ScaleClassForMetresPer200Pixels(double metresPer200Pixels) {
  for (const ClassRow& row : kClasses) {
    // A NaN compares false with each threshold and so ends as no class.
    if (metresPer200Pixels > row.above) return row.scaleClass;
  }
  return std::nullopt;
}

std::optional<ScaleClass> ScaleClassWithHundredMetres(std::int16_t hundredMetres) {
  for (const ClassRow& row : kClasses) {
    if (row.scaleClass.hundredMetres == hundredMetres) return row.scaleClass;
  }
  return std::nullopt;
}

std::int16_t ScaleBarLengthFor(std::int16_t hundredMetres, double metresPer200Pixels) {
  const double metres = hundredMetres * 100.0;
  const double perPixel = metresPer200Pixels / kMeasuredPixels;
  // For 1000 m at 1500 m per 200 pixels, one pixel is 7.5 m and the exact length 133.3, so nearest
  // is 133. The lengths 132, 133 and 134 miss by 10, 2.5 and 5 m, and 133 wins. The distance must
  // be above zero.
  const auto nearest = static_cast<std::int32_t>(std::trunc(metres / perPixel + 0.5));
  std::int32_t best = nearest - 1;
  double bestError = std::fabs(metres - perPixel * best);
  for (std::int32_t length = nearest; length <= nearest + 1; ++length) {
    const double error = std::fabs(metres - perPixel * length);
    // Lengths are tried in ascending order, so the strict comparison keeps the shorter one on a
    // tie.
    if (error < bestError) {
      best = length;
      bestError = error;
    }
  }
  return static_cast<std::int16_t>(best);
}

std::optional<double> MeasureMetresPer200Pixels(const SheetFrame& frame, const ViewMapping& mapping,
                                                std::int32_t clientWidth,
                                                std::int32_t clientHeight) {
  const ViewPoint centre{clientWidth / 2, clientHeight / 2};
  // This point may lie beyond the client area in a narrow window; it is only used for arithmetic.
  const ViewPoint right{centre.x + kMeasuredPixels, centre.y};
  std::array<PlanePoint, 2> plane;
  int i = 0;
  for (const ViewPoint point : {centre, right}) {
    const SheetFraction f = ViewToSheetFraction(frame, mapping, point);
    // Latitude counted from the south edge, as the measuring tools count
    // it; the 0.05 s additions round to tenths of a second.
    const double longitude = frame.west + f.s * frame.lonSpan + 0.05;
    const double latitude = frame.south + f.t * frame.latSpan + 0.05;
    const std::optional<PlanePosition> projected =
        ProjectToPlane(InDegrees({.longitude = longitude, .latitude = latitude}), frame.west);
    if (!projected) return std::nullopt;
    plane[static_cast<std::size_t>(i++)] = projected->point;
  }
  const double metres = PolylineLength(plane);
  // An infinite distance would otherwise pass the first threshold and be taken for the 20 km
  // class.
  if (!std::isfinite(metres)) return std::nullopt;
  return metres;
}

bool RecomputeScaleBar(ViewState& view, const SheetFrame& frame, ScrollPoint scroll) {
  if (!view.sheetLoaded || (view.displayMode != DisplayMode::kWholeSheet &&
                            view.displayMode != DisplayMode::kMagnified)) {
    return false;
  }
  const std::optional<double> metres = MeasureMetresPer200Pixels(
      frame, MappingOf(view, scroll), view.clientWidth, view.clientHeight);
  if (!metres) return false;
  const std::optional<ScaleClass> scaleClass = ScaleClassForMetresPer200Pixels(*metres);
  if (!scaleClass) return false;
  view.overlays.scaleClass = scaleClass->hundredMetres;
  view.overlays.scaleBarLength = ScaleBarLengthFor(scaleClass->hundredMetres, *metres);
  return true;
}

}  // namespace velmor
