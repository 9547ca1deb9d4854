/*
 * Converts between view points, image pixels, fractions of the sheet frame and geographic seconds.
 * SetSheetFrame prepares the pixel side and SetSheetBounds the geographic side; they write
 * separate fields, so either may run first, but both must have run before a view point can be
 * taken through to seconds. The inverse coefficients are derived from the corners, so corners are
 * to be changed through SetSheetFrame.
 */
#include "geodesy/sheet_frame.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "geodesy/grid.h"

namespace velmor {
namespace {

int ClampToInt16(double value) {
  // NaN passes through std::clamp unchanged, and converting it to int is undefined, so it is
  // caught first. Infinities clamp to the limits.
  if (std::isnan(value)) return 0;
  return static_cast<int>(
      std::clamp(value, static_cast<double>(INT16_MIN), static_cast<double>(INT16_MAX)));
}

}  // namespace

void SetSheetFrame(SheetFrame& frame, const std::array<PixelPoint, 4>& cornersNwSwSeNe) {
  frame.cornerPx = cornersNwSwSeNe;
  const PixelPoint& nw = cornersNwSwSeNe[kCornerNw];
  const PixelPoint& se = cornersNwSwSeNe[kCornerSe];
  frame.frameWidth = se.x - nw.x;
  frame.frameHeight = se.y - nw.y;

  // p0 = SW, p1 = SE, p2 = NE, p3 = NW.
  const double x0 = cornersNwSwSeNe[kCornerSw].x, y0 = cornersNwSwSeNe[kCornerSw].y;
  const double x1 = se.x, y1 = se.y;
  const double x2 = cornersNwSwSeNe[kCornerNe].x, y2 = cornersNwSwSeNe[kCornerNe].y;
  const double x3 = nw.x, y3 = nw.y;
  // Twice the signed area of the triangle SW, SE, NW. Since y grows downward an upright sheet
  // gives a negative value, so only zero means no inverse.
  const double det = (y3 - y0) * (x1 - x0) - (x3 - x0) * (y1 - y0);
  frame.hasInverse = det != 0.0;
  if (!frame.hasInverse) {
    frame.a11 = frame.a12 = frame.a21 = frame.a22 = frame.neU = frame.neV = 0.0;
    return;
  }
  frame.a11 = (y3 - y0) / det;
  frame.a12 = -(x3 - x0) / det;
  frame.a21 = -(y1 - y0) / det;
  frame.a22 = (x1 - x0) / det;
  // For a parallelogram both neU and neV are 1. Corners NW (0,0), SW (0,100), SE (200,100), NE
  // (200,0) give det = -20000, a11 = 0.005, a22 = -0.01 and neU = neV = 1.
  frame.neU = frame.a11 * (x2 - x0) + frame.a12 * (y2 - y0);
  frame.neV = frame.a21 * (x2 - x0) + frame.a22 * (y2 - y0);
}

void SetSheetBounds(SheetFrame& frame, double westSeconds, double southSeconds, double eastSeconds,
                    double northSeconds) {
  frame.west = westSeconds;
  frame.south = southSeconds;
  frame.east = eastSeconds;
  frame.north = northSeconds;
  frame.lonSpan = eastSeconds - westSeconds;
  frame.latSpan = northSeconds - southSeconds;
  const GridPoint sw = GeoToGrid({.longitude = westSeconds, .latitude = southSeconds});
  const GridPoint ne = GeoToGrid({.longitude = eastSeconds, .latitude = northSeconds});
  frame.gridWest = sw.x;
  frame.gridSouth = sw.y;
  frame.gridEast = ne.x;
  frame.gridNorth = ne.y;
}

ImagePoint ViewToImage(const ViewMapping& view, ViewPoint point) {
  const int offsetX = view.wholeSheet ? view.offsetX : 0;
  const int offsetY = view.wholeSheet ? view.offsetY : 0;
  // The cast makes the sum a double, so large scroll values cannot overflow int.
  return ImagePoint{view.scale * (static_cast<double>(point.x) + view.scrollX - offsetX),
                    view.scale * (static_cast<double>(point.y) + view.scrollY - offsetY)};
}

SheetFraction ImageToSheetFraction(const SheetFrame& frame, ImagePoint pixel) {
  if (!frame.hasInverse) return kOutsideFrame;
  const PixelPoint& p0 = frame.cornerPx[kCornerSw];
  const double dx = pixel.x - p0.x;
  const double dy = pixel.y - p0.y;
  // (u, v): the point in the affine basis of the edges SW->SE and SW->NW,
  // where the bilinear map reads u = s(1 + alpha t), v = t(1 + beta s).
  const double u = frame.a11 * dx + frame.a12 * dy;
  const double v = frame.a21 * dx + frame.a22 * dy;
  const double alpha = frame.neU - 1.0;
  const double beta = frame.neV - 1.0;
  // Eliminating t leaves beta s^2 + (1 + d) s - u = 0; eliminating s leaves alpha t^2 + (1 - d) t
  // - v = 0. Both have the same discriminant, so one root e serves both.
  const double d = v * alpha - u * beta;
  const double e = std::sqrt(4.0 * beta * u + (d + 1.0) * (d + 1.0));
  // Dividing by the root's sum, not by 2 beta or 2 alpha, keeps parallelograms solvable: with
  // alpha = beta = 0, d = 0 and e = 1, so s = u and t = v.
  const SheetFraction result{.s = 2.0 * u / (e + d + 1.0), .t = 2.0 * v / (e + 1.0 - d)};
  // A negative discriminant makes e NaN, and a zero denominator gives infinity or NaN; both end
  // here.
  if (!std::isfinite(result.s) || !std::isfinite(result.t)) return kOutsideFrame;
  return result;
}

SheetFraction ViewToSheetFraction(const SheetFrame& frame, const ViewMapping& view,
                                  ViewPoint point) {
  return ImageToSheetFraction(frame, ViewToImage(view, point));
}

ImagePoint SheetFractionToImage(const SheetFrame& frame, SheetFraction f) {
  const PixelPoint& sw = frame.cornerPx[kCornerSw];
  const PixelPoint& se = frame.cornerPx[kCornerSe];
  const PixelPoint& ne = frame.cornerPx[kCornerNe];
  const PixelPoint& nw = frame.cornerPx[kCornerNw];
  // The weights sum to 1; outside the unit square some turn negative and the map extrapolates.
  const double wSw = (1.0 - f.s) * (1.0 - f.t), wSe = f.s * (1.0 - f.t), wNe = f.s * f.t,
               wNw = (1.0 - f.s) * f.t;
  return {wSw * sw.x + wSe * se.x + wNe * ne.x + wNw * nw.x,
          wSw * sw.y + wSe * se.y + wNe * ne.y + wNw * nw.y};
}

ViewPoint SheetFractionToView(const SheetFrame& frame, const ViewMapping& view, double s,
                              double u) {
  const ImagePoint pixel = SheetFractionToImage(frame, {.s = s, .t = 1.0 - u});
  const int offsetX = view.wholeSheet ? view.offsetX : 0;
  const int offsetY = view.wholeSheet ? view.offsetY : 0;
  // With scale 2, scroll 5 and offset 3, view x 10 maps to image x 24 and comes back as 12 + 3 - 5
  // + 1 = 11.
  return ViewPoint{ClampToInt16(std::trunc(pixel.x / view.scale) + offsetX - view.scrollX + 1),
                   ClampToInt16(std::trunc(pixel.y / view.scale) + offsetY - view.scrollY + 1)};
}

GeoSeconds SheetFractionToGeo(const SheetFrame& frame, SheetFraction fraction) {
  // kOutsideFrame is not recognised here: it yields a position one span west and south of the
  // sheet, so test the fraction first.
  return GeoSeconds{.longitude = frame.west + fraction.s * frame.lonSpan,
                    .latitude = frame.south + fraction.t * frame.latSpan};
}

}  // namespace velmor
