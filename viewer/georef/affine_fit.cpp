/*
 * Fits an affine map from output pixels to longitude and latitude through the four corners of a
 * sheet frame, and writes it out as world file text. A placement links output pixels to image
 * pixels. FitFrame carries the frame's corner pixels through it, pairs them with the corner
 * positions in degrees, and hands both to FitCorners, which solves two small linear systems and
 * measures the worst misfit.
 */
#include "viewer/georef/affine_fit.h"

#include <cmath>
#include <cstdio>

namespace velmor {
namespace {

// Solves the 3 x 3 system m x = b by Cramer's rule; nullopt when singular.
std::optional<std::array<double, 3>> Solve3(const std::array<std::array<double, 3>, 3>& m,
                                            const std::array<double, 3>& b) {
  auto det = [](const std::array<std::array<double, 3>, 3>& a) {
    return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
           a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
           a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
  };
  const double d = det(m);
  // Corners all on one line give a zero determinant, and a non-finite input gives a non-finite
  // one; both end here instead of dividing by d.
  if (!std::isfinite(d) || std::abs(d) < 1e-12) return std::nullopt;
  std::array<double, 3> x{};
  for (int k = 0; k < 3; ++k) {
    std::array<std::array<double, 3>, 3> mk = m;
    for (int r = 0; r < 3; ++r) mk[r][k] = b[r];
    // Each unknown is the determinant with column k replaced by b, over the determinant of m.
    x[k] = det(mk) / d;
  }
  return x;
}

}  // namespace

ImagePoint OutputToImage(const OutputPlacement& p, ImagePoint output) {
  return {p.originX + p.step * output.x, p.originY + p.step * output.y};
}

// The origin is the image point under view point (0, 0), so scrolling and centring are already in
// it. A scale of 3 at a ratio of 1.5 gives a step of 2 image pixels per output pixel; a ratio that
// is not positive counts as 1.
OutputPlacement ViewPlacement(const ViewMapping& mapping, double devicePixelRatio) {
  const ImagePoint origin = ViewToImage(mapping, ViewPoint{0, 0});
  return {origin.x, origin.y, mapping.scale / (devicePixelRatio > 0 ? devicePixelRatio : 1.0)};
}

ImagePoint ImageToOutput(const OutputPlacement& p, ImagePoint image) {
  return {(image.x - p.originX) / p.step, (image.y - p.originY) / p.step};
}

std::optional<AffineFit> FitCorners(const std::array<ImagePoint, 4>& px,
                                    const std::array<GeoDegrees, 4>& geo) {
  // Centred on the corners' mean, so that the normal equations stay well
  // conditioned for pixels in the thousands.
  double cx = 0, cy = 0;
  for (const ImagePoint& p : px) {
    cx += p.x / 4;
    cy += p.y / 4;
  }
  // Normal equations for the unknowns (constant, x slope, y slope). Longitude and latitude share
  // the matrix, since it depends on the pixels only, and differ in the right-hand side.
  std::array<std::array<double, 3>, 3> m{};
  std::array<double, 3> bLon{}, bLat{};
  for (std::size_t i = 0; i < 4; ++i) {
    const std::array<double, 3> row{1.0, px[i].x - cx, px[i].y - cy};
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 3; ++c) m[r][c] += row[r] * row[c];
      bLon[r] += row[r] * geo[i].longitude;
      bLat[r] += row[r] * geo[i].latitude;
    }
  }
  const auto lon = Solve3(m, bLon);
  const auto lat = Solve3(m, bLat);
  if (!lon || !lat) return std::nullopt;
  AffineFit fit;
  // The solved constant belongs to the centre (cx, cy); taking off slope times centre moves it to
  // pixel (0, 0).
  fit.transform.lon = {(*lon)[0] - (*lon)[1] * cx - (*lon)[2] * cy, (*lon)[1], (*lon)[2]};
  fit.transform.lat = {(*lat)[0] - (*lat)[1] * cx - (*lat)[2] * cy, (*lat)[1], (*lat)[2]};
  // Residuals in pixels: the coordinate error taken back through the map's
  // linear part.
  const double a = fit.transform.lon[1], b = fit.transform.lon[2];
  const double c = fit.transform.lat[1], d = fit.transform.lat[2];
  const double det = a * d - b * c;
  if (!std::isfinite(det) || det == 0.0) return std::nullopt;
  for (std::size_t i = 0; i < 4; ++i) {
    const double dLon = geo[i].longitude - (fit.transform.lon[0] + a * px[i].x + b * px[i].y);
    const double dLat = geo[i].latitude - (fit.transform.lat[0] + c * px[i].x + d * px[i].y);
    // Inverse of the 2 x 2 linear part. With a = 0.001, d = -0.001 and b = c = 0, a longitude
    // error of 0.002 gives dx = 2 pixels.
    const double dx = (d * dLon - b * dLat) / det;
    const double dy = (-c * dLon + a * dLat) / det;
    fit.maxResidualPixels = std::max(fit.maxResidualPixels, std::hypot(dx, dy));
  }
  return fit;
}

std::optional<AffineFit> FitFrame(const FrameGeoreference& georef,
                                  const OutputPlacement& placement) {
  const std::array<GeoSeconds, 4> corners = CornerPositions(georef);
  std::array<ImagePoint, 4> px{};
  std::array<GeoDegrees, 4> geo{};
  for (std::size_t c = 0; c < 4; ++c) {
    const PixelPoint& corner = georef.frame.cornerPx[c];
    px[c] =
        ImageToOutput(placement, {static_cast<double>(corner.x), static_cast<double>(corner.y)});
    geo[c] = InDegrees(corners[c]);
  }
  return FitCorners(px, geo);
}

std::string WorldFileText(const AffineGeoTransform& t) {
  // The world file names the centre of the top left pixel.
  const double c = t.lon[0] + 0.5 * t.lon[1] + 0.5 * t.lon[2];
  const double f = t.lat[0] + 0.5 * t.lat[1] + 0.5 * t.lat[2];
  char text[256];
  // Both x coefficients come before the y ones, so longitude and latitude alternate.
  std::snprintf(text, sizeof text, "%.15g\n%.15g\n%.15g\n%.15g\n%.15f\n%.15f\n", t.lon[1], t.lat[1],
                t.lon[2], t.lat[2], c, f);
  return text;
}

std::string ResidualText(double pixels) {
  char text[64];
  std::snprintf(text, sizeof text, "四隅の最大残差 %.2f 画素", pixels);
  return text;
}

}  // namespace velmor
