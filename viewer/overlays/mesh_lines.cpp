/*
 * Turns the mesh type and datum into boundary lines in view coordinates. ComputeMeshLines picks
 * the spacings in seconds and measures how far the north-west corner lies past the mesh lines west
 * and south of it. AppendLines steps from that corner in multiples of the spacing, using the
 * frame's pixels per second. For map kind 1 the inset rectangles are passed along as holes, and
 * AppendSubSheetMeshes gives each inset lines from its own position.
 */
#include "viewer/overlays/mesh_lines.h"

#include <cmath>
#include <cstdlib>

#include "viewer/overlays/graticule.h"

namespace velmor {
namespace {

// value - spacing * trunc(value / spacing)
double Remainder(double value, double spacing) {
  return value - spacing * std::trunc(value / spacing);
}

// Minutes and seconds of an angle in seconds (the part past the whole degree).
double PastDegree(double seconds) { return seconds - 3600.0 * std::floor(seconds / 3600.0); }

// Whole degrees can be dropped because each spacing divides 3600 seconds: 3600 / 225 = 16 and 3600
// / 150 = 24, so a mesh line falls on every degree.
double PastDegree(const DmsAngle& angle) { return angle.minutes * 60.0 + angle.seconds; }

struct Ranges {
  int lonMultiple, lonExtra, latMultiple, latExtra;  // from -m*d to m*d + extra seconds
};

// For kind 1 with d = 45 the longitude steps run from -90 to 2 * 45 + 450 = 540 seconds, so i goes
// from -2 to 12.
Ranges RangesFor(int mapKind) {
  switch (mapKind) {
    case 2:
      return {2, 900, 2, 600};
    case 3:
      return {10, 3600, 10, 2400};
    default:
      return {2, 450, 2, 300};
  }
}

void AppendLines(OverlayDrawing& out, const SheetState& sheet, const OverlayView& view,
                 const ViewQuad& f, double d, double e, double lr, double br,
                 const std::vector<ViewRect>& holes) {
  const double lonSpan = sheet.frame.lonSpan, latSpan = sheet.frame.latSpan;
  if (lonSpan <= 0.0 || latSpan <= 0.0) return;
  const double top = std::abs(f.nw.x - f.ne.x) / lonSpan;
  const double bottom = std::abs(f.sw.x - f.se.x) / lonSpan;
  const double west = std::abs(f.nw.y - f.sw.y) / latSpan;
  const double east = std::abs(f.ne.y - f.se.y) / latSpan;
  const ViewRect edges = FrameEdgesInView(sheet, view);
  const int westEdge = edges.left, eastEdge = edges.right;
  const int northEdge = edges.top, southEdge = edges.bottom;
  const ViewRect image = ImageInView(view);
  const Ranges r = RangesFor(view.mapKind);
  for (int i = -r.lonMultiple;; ++i) {
    const double g = i * d;
    if (g > r.lonMultiple * d + r.lonExtra) break;
    const int xTop = f.nw.x + TruncSnapped(top * (g - lr));
    const int xBottom = f.sw.x + TruncSnapped(bottom * (g - lr));
    // Only the top end is tested, against the unmoved frame with 4 pixels to spare. extendsWest
    // and extendsEast lift that limit, but the image's edges still hold.
    if ((xTop < westEdge - 4 && !sheet.extendsWest) ||
        (xTop > eastEdge + 4 && !sheet.extendsEast) || xTop < image.left || xTop > image.right) {
      continue;
    }
    AppendLongitudeLine(out.lines, view, f, xTop, xBottom, holes);
  }
  for (int i = -r.latMultiple;; ++i) {
    const double g = i * e;
    if (g > r.latMultiple * e + r.latExtra) break;
    const int yWest = f.nw.y + TruncSnapped(west * (g + br));
    const int yEast = f.ne.y + TruncSnapped(east * (g + br));
    if ((yWest < northEdge - 4 && !sheet.extendsNorth) ||
        (yWest > southEdge + 4 && !sheet.extendsSouth) || yWest < image.top ||
        yWest > image.bottom) {
      continue;
    }
    // 1:200,000 mesh lines take the 1:50,000 extents of the same view scale.
    AppendLatitudeLine(out.lines, view, f, yWest, yEast, holes,
                       view.mapKind == 1 || view.mapping.scale < 2.0);
  }
}

// Mesh lines of each inset from its true position in the mesh's datum,
// clipped to its rectangle.
void AppendSubSheetMeshes(OverlayDrawing& out, const SheetState& sheet, const ViewQuad& f, double d,
                          double e, bool world, const std::vector<ViewRect>& rects) {
  const double lonSpan = sheet.frame.lonSpan, latSpan = sheet.frame.latSpan;
  if (lonSpan <= 0.0 || latSpan <= 0.0) return;
  const double top = std::abs(f.nw.x - f.ne.x) / lonSpan;
  const double west = std::abs(f.nw.y - f.sw.y) / latSpan;
  for (std::size_t i = 0; i < rects.size(); ++i) {
    // rects is indexed in step with the sub-sheet table, so it must keep the table's order and
    // hold no more entries.
    const SubSheet& inset = sheet.subSheets.entries[i];
    const ViewRect& rect = rects[i];
    const GeoSeconds origin =
        world ? WorldTrueOrigin(sheet, inset)
              : GeoSeconds{.longitude = inset.trueLongitude, .latitude = inset.trueLatitude};
    const double lonW = origin.longitude;
    const double latS = origin.latitude;
    const double latN = latS + (inset.y1 - inset.y0);
    // First boundary at or east of the inset's west edge, at or south of its north edge.
    const double lonFirst = std::ceil(lonW / d) * d;
    // With lonW = 100 and d = 45 the first line is at 135, 35 seconds in from the left edge.
    for (double lon = lonFirst; lon <= lonW + (inset.x1 - inset.x0); lon += d) {
      const int x = rect.left + TruncSnapped(top * (lon - lonW));
      if (x >= rect.left && x <= rect.right) out.lines.push_back({x, rect.top, x, rect.bottom});
    }
    const double latFirst = std::floor(latN / e) * e;
    for (double lat = latFirst; lat >= latS; lat -= e) {
      const int y = rect.top + TruncSnapped(west * (latN - lat));
      if (y >= rect.top && y <= rect.bottom) out.lines.push_back({rect.left, y, rect.right, y});
    }
  }
}

}  // namespace

OverlayDrawing ComputeMeshLines(const SheetState& sheet, const OverlayView& view,
                                const MeshSettings& settings) {
  OverlayDrawing out;
  static constexpr double kLonSpacing[] = {45.0, 90.0, 225.0};
  static constexpr double kLatSpacing[] = {30.0, 60.0, 150.0};
  // type - 1 indexes the spacing tables, so a value outside 1 to 3 must return before they are
  // read.
  if (settings.type < kMeshThird || settings.type > kMeshFivefold) return out;
  const double d = kLonSpacing[settings.type - 1];
  const double e = kLatSpacing[settings.type - 1];
  const bool small = view.mapKind == 1;
  const bool world = settings.datum == kMeshWorld;
  // For the world datum, kinds other than 1 move the frame and keep the Tokyo remainders, while
  // kind 1 keeps the frame and replaces the remainders below. Doing both would count the shift
  // twice.
  const ViewQuad f = FrameInView(sheet, view, world && !small);
  double lr = Remainder(PastDegree(sheet.tokyoNwLon), d);
  double br = Remainder(PastDegree(sheet.tokyoNwLat), e);
  if (small && world) {
    const GeoSeconds nw = WorldNorthWest(sheet, view);
    lr = Remainder(PastDegree(nw.longitude), d);
    br = Remainder(PastDegree(nw.latitude), e);
  }
  const std::vector<ViewRect> holes = small ? SubSheetRects(sheet, f) : std::vector<ViewRect>{};
  AppendLines(out, sheet, view, f, d, e, lr, br, holes);
  if (small) AppendSubSheetMeshes(out, sheet, f, d, e, world, holes);
  return out;
}

}  // namespace velmor
