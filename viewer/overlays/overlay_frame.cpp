/*
 * Places a sheet's frame, image and insets for the overlays, cuts lines around rectangles and
 * formats position labels. Frame and image positions share one rule, offset plus pixel / scale
 * through TruncSnapped, with a scale of zero or less taken as 1, so unmoved corners and frame
 * edges agree to the pixel. InsetFramesOf builds on WorldTrueOrigin and gives sizes in image
 * pixels, before any scale. The functions keep no state between calls.
 */
#include "viewer/overlays/overlay_frame.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace velmor {
namespace {

int PixelsOf(double seconds, double secondsPerPixel) {
  return secondsPerPixel != 0.0 ? TruncPixels(seconds / secondsPerPixel) : 0;
}

// The middle of the smallest and largest value, not the average: {1, 2, 2, 5} gives 3, not 2.5.
double MidOfExtremes(const std::array<double, 4>& values) {
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  return (*low + *high) / 2.0;
}

}  // namespace

ViewQuad FrameInView(const SheetState& sheet, const OverlayView& view, bool moved) {
  int dxTop = 0, dxBottom = 0, dyWest = 0, dyEast = 0;
  if (moved && view.lookup) {
    const double meanLon = MidOfExtremes(view.lookup->lonShift);
    const double meanLat = MidOfExtremes(view.lookup->latShift);
    const auto& spp = sheet.secondsPerPixel;  // top, bottom, left, right edges
    dxTop = PixelsOf(meanLon, spp[0]);
    dxBottom = PixelsOf(meanLon, spp[1]);
    dyWest = PixelsOf(meanLat, spp[2]);
    dyEast = PixelsOf(meanLat, spp[3]);
  }
  const ViewMapping& m = view.mapping;
  const double k = m.scale > 0.0 ? m.scale : 1.0;
  const auto& c = sheet.frame.cornerPx;
  auto at = [&](const PixelPoint& p, int dx, int dy) {
    // World values are Tokyo values plus the shift, so for positive shifts the point whose world
    // position equals the corner's Tokyo position lies west and south of it: x loses dx and y
    // gains dy. Both are image pixels and go in before the scale: (1000 - 6) / 2 = 497.
    return ViewPoint{m.offsetX + TruncSnapped((static_cast<double>(p.x) - dx) / k),
                     m.offsetY + TruncSnapped((static_cast<double>(p.y) + dy) / k)};
  };
  return {at(c[kCornerNw], dxTop, dyWest), at(c[kCornerSw], dxBottom, dyWest),
          at(c[kCornerSe], dxBottom, dyEast), at(c[kCornerNe], dxTop, dyEast)};
}

ViewRect ClientInView(const OverlayView& view) {
  const ViewMapping& m = view.mapping;
  return {m.scrollX, m.scrollY, m.scrollX + view.clientWidth, m.scrollY + view.clientHeight};
}

ViewRect ImageInView(const OverlayView& view) {
  const ViewMapping& m = view.mapping;
  const double k = m.scale > 0.0 ? m.scale : 1.0;
  return {m.offsetX, m.offsetY, m.offsetX + TruncSnapped(view.imageWidth / k),
          m.offsetY + TruncSnapped(view.imageHeight / k)};
}

ViewRect FrameEdgesInView(const SheetState& sheet, const OverlayView& view) {
  const ViewMapping& m = view.mapping;
  const double k = m.scale > 0.0 ? m.scale : 1.0;
  const auto& c = sheet.frame.cornerPx;
  return {
      m.offsetX + TruncSnapped(c[kCornerNw].x / k), m.offsetY + TruncSnapped(c[kCornerNw].y / k),
      m.offsetX + TruncSnapped(c[kCornerNe].x / k), m.offsetY + TruncSnapped(c[kCornerSw].y / k)};
}

double SecondsOf(const DmsAngle& angle) {
  return angle.degrees * 3600.0 + angle.minutes * 60.0 + angle.seconds;
}

GeoSeconds WorldNorthWest(const SheetState& sheet, const OverlayView& view) {
  if (sheet.frameType == 1 || sheet.frameType == 2) {
    return {.longitude = SecondsOf(sheet.worldNwLon), .latitude = SecondsOf(sheet.worldNwLat)};
  }
  const double lonShift = view.lookup ? view.lookup->lonShift[kCornerNw] : 0.0;
  const double latShift = view.lookup ? view.lookup->latShift[kCornerNw] : 0.0;
  // A corner exactly on a mesh line ends up just short of it, with a remainder of almost the full
  // spacing. The neighbouring line index then lands on the corner's pixel, as the leftover
  // millionth truncates to 0.
  return {.longitude = sheet.frame.west + lonShift - 1e-6,
          .latitude = sheet.frame.north + latShift - 1e-6};
}

// Reads the shifts kept with the sheet, not those of the view's lookup.
GeoSeconds WorldTrueOrigin(const SheetState& sheet, const SubSheet& inset) {
  return {.longitude = inset.trueLongitude + sheet.shifts.lonShift[kCornerSw],
          .latitude = inset.trueLatitude + sheet.shifts.latShift[kCornerSw]};
}

std::vector<InsetFrame> InsetFramesOf(const SheetState& sheet) {
  const SheetFrame& fr = sheet.frame;
  std::vector<InsetFrame> insets;
  if (fr.lonSpan <= 0.0 || fr.latSpan <= 0.0) return insets;
  const auto& c = fr.cornerPx;
  const double pxPerLonSecond = std::abs(c[kCornerNe].x - c[kCornerNw].x) / fr.lonSpan;
  const double pxPerLatSecond = std::abs(c[kCornerSw].y - c[kCornerNw].y) / fr.latSpan;
  for (const SubSheet& s : sheet.subSheets.entries) {
    InsetFrame inset;
    inset.printed = s;
    const GeoSeconds origin = WorldTrueOrigin(sheet, s);
    // Only the true corner is replaced; x0 to y1 still tell where the inset is printed.
    inset.printed.trueLongitude = origin.longitude;
    inset.printed.trueLatitude = origin.latitude;
    const double width = s.x1 - s.x0, height = s.y1 - s.y0;
    inset.width = RoundPixels(width * pxPerLonSecond);
    inset.height = RoundPixels(height * pxPerLatSecond);
    const double west = origin.longitude, south = origin.latitude;
    inset.corners = {{{.longitude = west, .latitude = south + height},
                      {.longitude = west, .latitude = south},
                      {.longitude = west + width, .latitude = south},
                      {.longitude = west + width, .latitude = south + height}}};
    insets.push_back(inset);
  }
  return insets;
}

void AppendInterrupted(std::vector<Segment>& out, Segment line,
                       const std::vector<ViewRect>& holes) {
  // Parameter intervals [t0, t1] of the segment that lie inside a hole.
  std::vector<std::pair<double, double>> cuts;
  const double dx = line.x2 - line.x1, dy = line.y2 - line.y1;
  for (const ViewRect& r : holes) {
    double t0 = 0.0, t1 = 1.0;
    bool inside = true;
    // p is the movement towards one edge and q the room left to it. With p == 0 the line is
    // parallel and outside only if q < 0, so a line running along a hole's edge is cut too.
    auto clip = [&](double p, double q) {  // Liang-Barsky step
      if (p == 0.0) {
        if (q < 0.0) inside = false;
        return;
      }
      const double t = q / p;
      if (p < 0.0) {
        t0 = std::max(t0, t);
      } else {
        t1 = std::min(t1, t);
      }
    };
    clip(-dx, line.x1 - r.left);
    clip(dx, r.right - line.x1);
    clip(-dy, line.y1 - r.top);
    clip(dy, r.bottom - line.y1);
    // A segment that only touches a hole's corner has t0 == t1 and is not cut.
    if (inside && t0 < t1) cuts.emplace_back(t0, t1);
  }
  std::sort(cuts.begin(), cuts.end());
  auto point = [&](double t) {
    return ViewPoint{static_cast<int>(std::lround(line.x1 + dx * t)),
                     static_cast<int>(std::lround(line.y1 + dy * t))};
  };
  double from = 0.0;
  // The cuts must be sorted for this single pass. A line from x = 0 to 100 with holes 20 to 40 and
  // 30 to 60 leaves 0 to 20 and 60 to 100.
  for (const auto& [t0, t1] : cuts) {
    if (t0 > from) {
      const ViewPoint a = point(from), b = point(t0);
      out.push_back({a.x, a.y, b.x, b.y});
    }
    // The maximum keeps a hole nested in an earlier one from moving the start back.
    from = std::max(from, t1);
  }
  // With no cuts this passes the whole segment on; the end point is copied, not recomputed.
  if (from < 1.0) {
    const ViewPoint a = point(from);
    out.push_back({a.x, a.y, line.x2, line.y2});
  }
}

std::string DegreeMinuteText(int degrees, int minutes) {
  char text[40];
  std::snprintf(text, sizeof text, "%d\uFF9F%d'", degrees, minutes);
  return text;
}

std::string PositionLabel(double seconds) {
  const int degrees = TruncPixels(seconds / 3600.0);
  // 0.005 minutes is 0.3 seconds: 1799.9 seconds past 139 degrees give 29.998 + 0.005 and so 30,
  // not 29.
  const int minutes = TruncPixels((seconds - degrees * 3600.0) / 60.0 + 0.005);
  return DegreeMinuteText(degrees, minutes);
}

}  // namespace velmor
