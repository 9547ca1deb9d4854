#include "viewer/overlays/basic_division.h"

#include <cstdlib>
#include <vector>

namespace velmor {
namespace {

ViewPoint Between(ViewPoint a, ViewPoint b, int part, int parts) {
  return {a.x + (b.x - a.x) * part / parts, a.y + (b.y - a.y) * part / parts};
}

}  // namespace

OverlayDrawing ComputeBasicDivision(const SheetState& sheet, const OverlayView& view,
                                    const std::array<GeoSeconds, 4>& corners) {
  OverlayDrawing out;
  out.pen = Rgb{255, 0, 0};
  const SheetFrame& fr = sheet.frame;
  if (fr.lonSpan <= 0.0 || fr.latSpan <= 0.0) return out;
  const ViewQuad f = FrameInView(sheet, view, false);
  const double pTop = std::abs(f.nw.x - f.ne.x) / (fr.lonSpan / 60.0);
  const double pWest = std::abs(f.nw.y - f.sw.y) / (fr.latSpan / 60.0);
  const GeoSeconds& nw = corners[kCornerNw];
  const GeoSeconds& sw = corners[kCornerSw];
  const GeoSeconds& se = corners[kCornerSe];
  const GeoSeconds& ne = corners[kCornerNe];
  const ViewPoint a{f.nw.x + TruncPixels((nw.longitude - fr.west) / 60.0 * pTop),
                    f.nw.y + TruncPixels((fr.north - nw.latitude) / 60.0 * pWest)};
  const ViewPoint b{f.sw.x + TruncPixels((sw.longitude - fr.west) / 60.0 * pTop),
                    f.sw.y + TruncPixels((sw.latitude - fr.south) / -60.0 * pWest)};
  const ViewPoint c{f.se.x + TruncPixels((fr.east - se.longitude) / -60.0 * pTop),
                    f.se.y + TruncPixels((se.latitude - fr.south) / -60.0 * pWest)};
  const ViewPoint d{f.ne.x + TruncPixels((fr.east - ne.longitude) / -60.0 * pTop),
                    f.ne.y + TruncPixels((fr.north - ne.latitude) / 60.0 * pWest)};
  const std::vector<ViewPoint> ring{
      a, Between(a, b, 1, 2), b, Between(b, c, 1, 3), Between(b, c, 2, 3),
      c, Between(c, d, 1, 2), d, Between(a, d, 2, 3), Between(a, d, 1, 3),
      a};
  for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
    out.lines.push_back({ring[i].x, ring[i].y, ring[i + 1].x, ring[i + 1].y});
  }
  return out;
}

}  // namespace velmor
