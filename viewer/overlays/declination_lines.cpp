#include "viewer/overlays/declination_lines.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "geodesy/line_at_y.h"
#include "viewer/overlays/graticule.h"

namespace velmor {
namespace {

double SecondsPart(double seconds) { return seconds - 60.0 * std::floor(seconds / 60.0); }

// The y of the line from (top, frame top) to (bottom, frame top + height) at
// x, in integer arithmetic with truncation.
int YAtX(int x, int top, int bottom, const ViewQuad& f, int height) {
  return f.nw.y + static_cast<int>(std::int64_t{x - top} * height / (bottom - top));
}

// The part of the line between the frame's west side (x of the south-west
// corner) and its east side (x of the south-east corner): a line leaning
// out through a side starts or ends where it crosses it, whichever way it
// leans; nullopt when no part lies between the sides.
std::optional<Segment> ClipToSides(int top, int bottom, const ViewQuad& f, int height) {
  const int west = f.sw.x, east = f.se.x;
  Segment line{top, f.nw.y, bottom, f.sw.y};
  if (top == bottom) {
    if (top < west || top > east) return std::nullopt;
    return line;
  }
  if (std::max(top, bottom) < west || std::min(top, bottom) > east) return std::nullopt;
  if (top < west) line = {west, YAtX(west, top, bottom, f, height), line.x2, line.y2};
  if (top > east) line = {east, YAtX(east, top, bottom, f, height), line.x2, line.y2};
  if (bottom > east) line = {line.x1, line.y1, east, YAtX(east, top, bottom, f, height)};
  if (bottom < west) line = {line.x1, line.y1, west, YAtX(west, top, bottom, f, height)};
  return line;
}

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
    const int bottom = f.sw.x + TruncSnapped(pBottom * (h - gs / 60.0));
    const int top = f.nw.x + TruncSnapped(pTop * (h - gs / 60.0) - lean);
    if (small ? (bottom < f.nw.x || top > image.right)
              : (bottom < image.left || bottom > image.right)) {
      continue;
    }
    const std::optional<Segment> line = ClipToSides(top, bottom, f, height);
    if (!line) continue;
    if (holes.empty()) {
      out.lines.push_back(*line);
      continue;
    }
    // Interrupted at each inset: the line's x at the inset's top and bottom.
    std::vector<Segment> pieces{*line};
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
