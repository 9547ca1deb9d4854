#include "viewer/overlays/declination_lines.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "geodesy/line_at_y.h"
#include "viewer/overlays/graticule.h"

namespace velmor {
namespace {

double SecondsPart(double seconds) { return seconds - 60.0 * std::floor(seconds / 60.0); }

}  // namespace

OverlayDrawing ComputeDeclinationLines(const SheetState& sheet, const OverlayView& view,
                                       MagneticDeclination declination) {
  OverlayDrawing out;
  if (view.mapKind != 1 && view.mapKind != 2) return out;
  const double lonMinutes = sheet.frame.lonSpan / 60.0;
  if (lonMinutes <= 0.0) return out;
  const bool small = view.mapKind == 1;
  const ViewQuad f = FrameInView(sheet, view, !small);
  const double theta =
      (declination.minutes / 60.0 + declination.degrees) * 3.141592653589793 / 180.0;
  const int height = f.sw.y - f.nw.y;
  const double lean = std::tan(theta) * height;
  const double pTop = std::abs(f.nw.x - f.ne.x) / lonMinutes;
  const double pBottom = std::abs(f.sw.x - f.se.x) / lonMinutes;
  const double gs =
      small ? SecondsPart(WorldNorthWest(sheet, view).longitude) : sheet.tokyoNwLon.seconds;
  const ViewRect image = ImageInView(view);
  const std::vector<ViewRect> holes = small ? SubSheetRects(sheet, f) : std::vector<ViewRect>{};
  const int first = small ? -5 : -10, last = small ? 13 : 25;
  for (int h = first; h <= last; ++h) {
    const int bottom = f.sw.x + TruncPixels(pBottom * (h - gs / 60.0));
    const int top = f.nw.x + TruncPixels(pTop * (h - gs / 60.0) - lean);
    if (small ? (bottom < f.nw.x || top > image.right)
              : (bottom < image.left || bottom > image.right)) {
      continue;
    }
    Segment line{top, f.nw.y, bottom, f.sw.y};
    if (bottom != top) {
      if (top < f.sw.x) {
        line.x1 = f.sw.x;
        line.y1 = f.nw.y + static_cast<int>(std::int64_t{f.sw.x - top} * height / (bottom - top));
      }
      if (bottom > f.se.x) {
        line.x2 = f.se.x;
        line.y2 = f.nw.y + static_cast<int>(std::int64_t{f.se.x - top} * height / (bottom - top));
      }
    }
    if (holes.empty()) {
      out.lines.push_back(line);
      continue;
    }
    // Interrupted at each inset: the line's x at the inset's top and bottom.
    std::vector<Segment> pieces{line};
    for (const ViewRect& r : holes) {
      std::vector<Segment> kept;
      for (const Segment& s : pieces) {
        const IntPoint a = LineXAtY(s.x1, s.y1, s.x2, s.y2, r.top);
        const IntPoint b = LineXAtY(s.x1, s.y1, s.x2, s.y2, r.bottom);
        const bool crosses = s.y1 < r.bottom && s.y2 > r.top && std::max(a.x, b.x) >= r.left &&
                             std::min(a.x, b.x) <= r.right;
        if (!crosses) {
          kept.push_back(s);
          continue;
        }
        if (s.y1 < r.top) kept.push_back({s.x1, s.y1, a.x, r.top});
        if (s.y2 > r.bottom) kept.push_back({b.x, r.bottom, s.x2, s.y2});
      }
      pieces = std::move(kept);
    }
    out.lines.insert(out.lines.end(), pieces.begin(), pieces.end());
  }
  return out;
}

std::string DeclinationStatusText(MagneticDeclination declination) {
  char text[64];
  std::snprintf(text, sizeof text, "磁針方位西編  %d°%d'", declination.degrees,
                declination.minutes);
  return text;
}

}  // namespace velmor
