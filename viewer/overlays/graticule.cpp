#include "viewer/overlays/graticule.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace velmor {
namespace {

struct Range {
  int first, last, step;  // minutes
};

struct GridRanges {
  Range lon, lat;
};

GridRanges RangesFor(int mapKind) {
  switch (mapKind) {
    case 2:
      return {{-10, 25, 1}, {-5, 15, 1}};
    case 3:
      return {{-20, 80, 5}, {-20, 60, 5}};
    default:
      return {{-5, 13, 1}, {-6, 9, 1}};
  }
}

struct PxPerMinute {
  double top = 0, bottom = 0, west = 0, east = 0;
};

PxPerMinute PerMinute(const SheetState& sheet, const ViewQuad& f) {
  const double lonMinutes = sheet.frame.lonSpan / 60.0;
  const double latMinutes = sheet.frame.latSpan / 60.0;
  PxPerMinute p;
  if (lonMinutes > 0.0) {
    p.top = std::abs(f.nw.x - f.ne.x) / lonMinutes;
    p.bottom = std::abs(f.sw.x - f.se.x) / lonMinutes;
  }
  if (latMinutes > 0.0) {
    p.west = std::abs(f.nw.y - f.sw.y) / latMinutes;
    p.east = std::abs(f.ne.y - f.se.y) / latMinutes;
  }
  return p;
}

double SecondsPart(double seconds) { return seconds - 60.0 * std::floor(seconds / 60.0); }

// The whole minute a line stands for, in seconds: H minutes east of the
// minute at or west of `west` (gs its seconds), or H minutes south of the
// minute at or south of `north` (ms its seconds). Labels are written from
// these rather than from the line's truncated pixel, which lies up to a
// pixel short of the minute and, in a reduced view, reads as the minute
// before.
double LongitudeOfLine(double west, double gs, int h) { return west - gs + 60.0 * h; }
double LatitudeOfLine(double north, double ms, int h) { return north - ms - 60.0 * h; }

// Degrees and minutes plus a minute offset, carried into the degrees.
std::string CarriedLabel(const DmsAngle& angle, int minuteOffset) {
  int total = angle.degrees * 60 + angle.minutes + minuteOffset;
  int degrees = total / 60;
  int minutes = total % 60;
  if (minutes < 0) {
    minutes += 60;
    --degrees;
  }
  return DegreeMinuteText(degrees, minutes);
}

bool LabelsShown(const SheetState& sheet, int mapKind) {
  if (mapKind == 1) return true;
  if (sheet.frameType != 1 && sheet.frameType != 2) return true;
  return mapKind == 3 && sheet.worldRecord == 1;
}

void AppendSubSheetGraticules(OverlayDrawing& out, const SheetState& sheet, const PxPerMinute& p,
                              const std::vector<ViewRect>& rects) {
  for (std::size_t i = 0; i < rects.size(); ++i) {
    const SubSheet& inset = sheet.subSheets.entries[i];
    const ViewRect& r = rects[i];
    const GeoSeconds origin = WorldTrueOrigin(sheet, inset);
    const double lonW = origin.longitude;
    const double latN = origin.latitude + (inset.y1 - inset.y0);
    const double gs = SecondsPart(lonW), ms = SecondsPart(latN);
    for (int h = -5; h <= 13; ++h) {
      const int x = r.left + TruncSnapped(p.top * (h - gs / 60.0));
      const int xb = r.left + TruncSnapped(p.bottom * (h - gs / 60.0));
      if (x < r.left || x > r.right) continue;
      out.lines.push_back({x, r.top, xb, r.bottom});
      if (p.top <= 0.0) continue;
      const std::string text = PositionLabel(LongitudeOfLine(lonW, gs, h));
      out.labels.push_back({text, x, r.top - 4, LabelAlign::kCentre, LabelBase::kBottom});
      out.labels.push_back({text, x, r.bottom + 4, LabelAlign::kCentre, LabelBase::kTop});
    }
    for (int h = -5; h <= 13; ++h) {
      const int y = r.top + TruncSnapped(p.west * (h + ms / 60.0));
      const int yr = r.top + TruncSnapped(p.east * (h + ms / 60.0));
      if (y < r.top || y > r.bottom) continue;
      out.lines.push_back({r.left, y, r.right, yr});
      if (p.west <= 0.0) continue;
      const std::string text = PositionLabel(LatitudeOfLine(latN, ms, h));
      // Ends two pixels inside the rectangle's left edge; starts at its right edge.
      out.labels.push_back({text, r.left + 2, y, LabelAlign::kRight, LabelBase::kBaselineHalf});
      out.labels.push_back({text, r.right, y, LabelAlign::kLeft, LabelBase::kBaselineHalf});
    }
  }
}

struct InsetLayout {
  ViewRect rect;
  double pT = 0, pB = 0, pW = 0, pE = 0;  // pixels per minute along each edge
};

InsetLayout LayOutInset(const SheetState& sheet, const OverlayView& view, const ViewQuad& f,
                        const PxPerMinute& p, const InsetFrame& inset) {
  const SheetFrame& fr = sheet.frame;
  const double s = fr.lonSpan > 0.0 ? (inset.printed.x0 - fr.west) / fr.lonSpan : 0.0;
  const double t = fr.latSpan > 0.0 ? (inset.printed.y0 - fr.south) / fr.latSpan : 0.0;
  const PointShift shift =
      InterpolateShift(view.lookup ? *view.lookup : sheet.shifts, {.s = s, .t = t});
  const double lonP = inset.printed.x0 + shift.lonShift;
  const double latP = inset.printed.y0 + shift.latShift;
  const double k = view.mapping.scale > 0.0 ? view.mapping.scale : 1.0;
  const int w = RoundPixels(inset.width / k), h = RoundPixels(inset.height / k);
  InsetLayout out;
  out.rect.left = f.nw.x + TruncSnapped((lonP - fr.west) / 60.0 * p.top);
  out.rect.right = out.rect.left + w;
  out.rect.bottom = f.nw.y + TruncSnapped((fr.north - latP) / 60.0 * p.west);
  out.rect.top = out.rect.bottom - h;
  const auto& c = inset.corners;
  auto perMinute = [](int pixels, double a, double b) {
    const double span = std::abs(a - b);
    return span > 0.0 ? pixels / span * 60.0 : 0.0;
  };
  out.pT = perMinute(w, c[kCornerNe].longitude, c[kCornerNw].longitude);
  out.pB = perMinute(w, c[kCornerSw].longitude, c[kCornerSe].longitude);
  out.pW = perMinute(h, c[kCornerSw].latitude, c[kCornerNw].latitude);
  out.pE = perMinute(h, c[kCornerSe].latitude, c[kCornerNe].latitude);
  return out;
}

// Degrees and minutes of a value rounded to whole seconds.
std::string InsetLabel(double seconds) {
  const int u = TruncPixels(seconds + 0.5);
  const int degrees = TruncPixels(u / 3600.0);
  const int minutes = TruncPixels((u - degrees * 3600) / 60.0 + 0.005);
  return DegreeMinuteText(degrees, minutes);
}

void AppendInsetGraticules(OverlayDrawing& out, const InsetLayout& l, const InsetFrame& inset,
                           bool labels) {
  const ViewRect& r = l.rect;
  const double lon0 = inset.printed.trueLongitude, lat0 = inset.printed.trueLatitude;
  const double gs = std::fmod(lon0, 300.0), ms = std::fmod(lat0, 300.0);
  const double oT = gs != 0.0 ? l.pT * gs / 60.0 : 0.0;
  const double oB = gs != 0.0 ? l.pB * gs / 60.0 : 0.0;
  const double oW = ms != 0.0 ? l.pW * ms / 60.0 : 0.0;
  for (int a = -20; a <= 80; a += 5) {
    const int xt = r.left + TruncSnapped(l.pT * a - oT);
    const int xb = r.left + TruncSnapped(l.pB * a - oB);
    if (xt < r.left || xb > r.right) continue;
    out.lines.push_back({xt, r.top, xb, r.bottom});
    if (!labels || l.pT <= 0.0) continue;
    const std::string text = InsetLabel((l.pT * a - oT) / l.pT * 60.0 + lon0);
    out.labels.push_back({text, xt, r.top - 4, LabelAlign::kCentre, LabelBase::kBottom});
    out.labels.push_back({text, xt, r.bottom + 4, LabelAlign::kCentre, LabelBase::kTop});
  }
  for (int a = -20; a <= 80; a += 5) {
    const int yl = r.bottom - TruncSnapped(l.pW * a - oW);
    const int yr = r.bottom - TruncSnapped(l.pE * a - oW);
    if (yl < r.top || yr > r.bottom) continue;
    out.lines.push_back({r.left, yl, r.right, yr});
    if (!labels || l.pW <= 0.0) continue;
    const std::string text = InsetLabel((l.pW * a - oW) / l.pW * 60.0 + lat0);
    // Ends two pixels inside the rectangle's left edge; starts at its right edge.
    out.labels.push_back({text, r.left + 2, yl, LabelAlign::kRight, LabelBase::kBaselineHalf});
    out.labels.push_back({text, r.right, yr - 2, LabelAlign::kLeft, LabelBase::kBaselineHalf});
  }
}

// The graticule's latitude lines cross the client area on 1:25,000 sheets
// and on 1:50,000 sheets at view scales below 2.
bool LatitudesCrossClient(const OverlayView& view) {
  return view.mapKind == 1 || (view.mapKind == 2 && view.mapping.scale < 2.0);
}

}  // namespace

std::vector<ViewRect> SubSheetRects(const SheetState& sheet, const ViewQuad& f) {
  const PxPerMinute p = PerMinute(sheet, f);
  std::vector<ViewRect> rects;
  for (const SubSheet& s : sheet.subSheets.entries) {
    rects.push_back({f.nw.x + TruncSnapped(p.top * (s.x0 - sheet.frame.west) / 60.0),
                     f.nw.y + TruncSnapped(p.west * (sheet.frame.north - s.y1) / 60.0),
                     f.nw.x + TruncSnapped(p.top * (s.x1 - sheet.frame.west) / 60.0),
                     f.nw.y + TruncSnapped(p.west * (sheet.frame.north - s.y0) / 60.0)});
  }
  return rects;
}

void AppendLongitudeLine(std::vector<Segment>& out, const OverlayView& view, const ViewQuad& f,
                         int xTop, int xBottom, const std::vector<ViewRect>& holes) {
  if (view.mapKind == 1) {
    const ViewRect client = ClientInView(view);
    AppendInterrupted(out, {xTop, client.top, xBottom, client.bottom}, holes);
    return;
  }
  const ViewRect image = ImageInView(view);
  const int top = std::min(f.nw.y, f.ne.y), bottom = std::max(f.sw.y, f.se.y);
  AppendInterrupted(out, {xTop, top, xBottom, bottom}, holes);
  if (image.top < top) out.push_back({xTop, image.top, xTop, top});
  if (bottom < image.bottom) out.push_back({xBottom, bottom, xBottom, image.bottom});
}

void AppendLatitudeLine(std::vector<Segment>& out, const OverlayView& view, const ViewQuad& f,
                        int yWest, int yEast, const std::vector<ViewRect>& holes,
                        bool acrossClient) {
  if (acrossClient) {
    const ViewRect client = ClientInView(view);
    AppendInterrupted(out, {client.left, yWest, client.right, yEast}, holes);
    return;
  }
  const ViewRect image = ImageInView(view);
  const int left = std::min(f.nw.x, f.sw.x), right = std::max(f.ne.x, f.se.x);
  AppendInterrupted(out, {left, yWest, right, yEast}, holes);
  if (image.left < left) out.push_back({image.left, yWest, left, yWest});
  if (right < image.right) out.push_back({right, yEast, image.right, yEast});
}

OverlayDrawing ComputeGraticule(const SheetState& sheet, const OverlayView& view) {
  OverlayDrawing out;
  const bool small = view.mapKind == 1;
  const ViewQuad f = FrameInView(sheet, view, !small);
  const PxPerMinute p = PerMinute(sheet, f);
  const GeoSeconds worldNw = WorldNorthWest(sheet, view);
  const double gs = small ? SecondsPart(worldNw.longitude) : sheet.tokyoNwLon.seconds;
  const double ms = small ? SecondsPart(worldNw.latitude) : sheet.tokyoNwLat.seconds;
  const GridRanges ranges = RangesFor(view.mapKind);
  std::vector<InsetLayout> insets;
  std::vector<InsetFrame> insetFrames;
  std::vector<ViewRect> holes;
  if (small) {
    holes = SubSheetRects(sheet, f);
  } else if (view.mapKind == 3) {
    insetFrames = view.insets.empty() ? InsetFramesOf(sheet) : view.insets;
    for (const InsetFrame& inset : insetFrames) {
      insets.push_back(LayOutInset(sheet, view, f, p, inset));
      holes.push_back(insets.back().rect);
    }
  }
  const ViewRect client = ClientInView(view);
  const ViewRect image = ImageInView(view);
  const ViewRect edges = FrameEdgesInView(sheet, view);
  const int westEdge = edges.left, eastEdge = edges.right;
  const int northEdge = edges.top, southEdge = edges.bottom;
  const bool labels = LabelsShown(sheet, view.mapKind);

  for (int h = ranges.lon.first; h <= ranges.lon.last; h += ranges.lon.step) {
    const int xTop = f.nw.x + TruncSnapped(p.top * (h - gs / 60.0));
    const int xBottom = f.sw.x + TruncSnapped(p.bottom * (h - gs / 60.0));
    if ((xTop < westEdge && !sheet.extendsWest) || (xTop > eastEdge && !sheet.extendsEast) ||
        xTop < image.left || xTop > image.right) {
      continue;
    }
    AppendLongitudeLine(out.lines, view, f, xTop, xBottom, holes);
    if (!labels) continue;
    std::string text;
    if (small) {
      if (p.top <= 0.0) continue;
      text = PositionLabel(LongitudeOfLine(worldNw.longitude, gs, h));
    } else {
      text = CarriedLabel(sheet.tokyoNwLon, h);
    }
    out.labels.push_back(
        {text, xTop, client.top + 2, LabelAlign::kCentre, LabelBase::kTop, LabelStrip::kAbove});
    out.labels.push_back({text, xBottom, client.bottom, LabelAlign::kCentre, LabelBase::kBottom});
  }
  for (int h = ranges.lat.first; h <= ranges.lat.last; h += ranges.lat.step) {
    const int yWest = f.nw.y + TruncSnapped(p.west * (h + ms / 60.0));
    const int yEast = f.ne.y + TruncSnapped(p.east * (h + ms / 60.0));
    if ((yWest < northEdge && !sheet.extendsNorth) || (yWest > southEdge && !sheet.extendsSouth) ||
        yWest < image.top || yWest > image.bottom) {
      continue;
    }
    AppendLatitudeLine(out.lines, view, f, yWest, yEast, holes, LatitudesCrossClient(view));
    if (!labels) continue;
    std::string text;
    if (small) {
      if (p.west <= 0.0) continue;
      text = PositionLabel(LatitudeOfLine(worldNw.latitude, ms, h));
    } else {
      text = CarriedLabel(sheet.tokyoNwLat, -h);
    }
    out.labels.push_back(
        {text, client.left + 2, yWest, LabelAlign::kLeft, LabelBase::kBaseline, LabelStrip::kLeft});
    out.labels.push_back({text, client.right, yEast, LabelAlign::kRight, LabelBase::kBaseline});
  }
  if (small) AppendSubSheetGraticules(out, sheet, p, holes);
  for (std::size_t i = 0; i < insets.size(); ++i) {
    AppendInsetGraticules(out, insets[i], insetFrames[i], labels);
  }
  return out;
}

}  // namespace velmor
