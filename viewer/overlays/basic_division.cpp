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
  // Only new-frame 1:25,000 sheets have a basic section; the flag may still
  // be set from such a sheet when another kind's framed sheet is shown.
  if (view.mapKind != 1 || sheet.frameType != 1) return out;
  if (fr.lonSpan <= 0.0 || fr.latSpan <= 0.0) return out;
  const ViewQuad f = FrameInView(sheet, view, false);
  const double pTop = std::abs(f.nw.x - f.ne.x) / (fr.lonSpan / 60.0);
  const double pWest = std::abs(f.nw.y - f.sw.y) / (fr.latSpan / 60.0);
  const GeoSeconds& nw = corners[kCornerNw];
  const GeoSeconds& sw = corners[kCornerSw];
  const GeoSeconds& se = corners[kCornerSe];
  const GeoSeconds& ne = corners[kCornerNe];
  const ViewPoint a{f.nw.x + TruncSnapped((nw.longitude - fr.west) / 60.0 * pTop),
                    f.nw.y + TruncSnapped((fr.north - nw.latitude) / 60.0 * pWest)};
  const ViewPoint b{f.sw.x + TruncSnapped((sw.longitude - fr.west) / 60.0 * pTop),
                    f.sw.y + TruncSnapped((sw.latitude - fr.south) / -60.0 * pWest)};
  const ViewPoint c{f.se.x + TruncSnapped((fr.east - se.longitude) / -60.0 * pTop),
                    f.se.y + TruncSnapped((se.latitude - fr.south) / -60.0 * pWest)};
  const ViewPoint d{f.ne.x + TruncSnapped((fr.east - ne.longitude) / -60.0 * pTop),
                    f.ne.y + TruncSnapped((fr.north - ne.latitude) / 60.0 * pWest)};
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
