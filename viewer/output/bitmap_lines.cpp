/*
 * Turns the overlays' drawings into segments, labels and column spans that a bitmap writer can use
 * row by row. Grid, mesh and declination lines go the same way: ImagePixelView makes the view, the
 * overlay's own function draws into it, and OutsideSubSheets cuts out the inset boxes. Declination
 * lines are then trimmed to the frame's rows, and grid labels are read back into numbers with both
 * line ends. LineSpansAtRow comes last and works on the finished segments. No state is kept
 * between calls.
 */
#include "viewer/output/bitmap_lines.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "viewer/overlays/graticule.h"

namespace velmor {
namespace {

// All four edges count as inside, so a line ending exactly on a box border still belongs to the
// inset.
bool Inside(const ViewRect& r, int x, int y) {
  return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
}

// The sub-sheet boxes keep their map pixels: lines that belong to an inset
// (both ends in its box) are dropped and the others interrupted at the boxes.
std::vector<Segment> OutsideSubSheets(const SheetState& sheet, const OverlayView& view,
                                      const std::vector<Segment>& lines) {
  const std::vector<ViewRect> boxes = SubSheetRects(sheet, FrameInView(sheet, view, false));
  std::vector<Segment> kept;
  for (const Segment& s : lines) {
    const bool inset = std::any_of(boxes.begin(), boxes.end(), [&](const ViewRect& r) {
      return Inside(r, s.x1, s.y1) && Inside(r, s.x2, s.y2);
    });
    // A line with one end in a box, or one that crosses it, arrives here and is split; without
    // boxes each segment goes through this call.
    if (!inset) AppendInterrupted(kept, s, boxes);
  }
  return kept;
}

// The part of a segment between two rows, or nullopt when none.
std::optional<Segment> BetweenRows(Segment s, int top, int bottom) {
  // Ends are put in top-to-bottom order first, because the tests and cuts below take y1 as the
  // upper row.
  if (s.y1 > s.y2) s = {s.x2, s.y2, s.x1, s.y1};
  if (s.y2 < top || s.y1 > bottom) return std::nullopt;
  // A horizontal line inside the rows needs no cut, and returning here keeps xAt from dividing by
  // zero.
  if (s.y1 == s.y2) return s;
  auto xAt = [&](int y) {
    return s.x1 + static_cast<int>(
                      std::lround(static_cast<double>(s.x2 - s.x1) * (y - s.y1) / (s.y2 - s.y1)));
  };
  // Cuts go into a copy while xAt keeps reading the uncut s, so the top cut cannot shift the
  // bottom one. (0,0)-(100,50) cut to rows 10 to 40 gives (20,10)-(80,40).
  Segment out = s;
  if (s.y1 < top) out.x1 = xAt(top), out.y1 = top;
  if (s.y2 > bottom) out.x2 = xAt(bottom), out.y2 = bottom;
  return out;
}

// Columns of row `row` on the one-pixel trace of a flat segment (y1 < y2): the
// columns x whose line height y(x) rounds to the row.
std::optional<ColumnSpan> FlatTraceAtRow(const Segment& s, int row) {
  if (row < s.y1 || row > s.y2) return std::nullopt;
  const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
  const double lo = s.x1 + dx * (row - 0.5 - s.y1) / dy;
  const double hi = s.x1 + dx * (row + 0.5 - s.y1) / dy;
  int first, last;
  // The half-row limits are closed on one side only, so a column whose height falls exactly
  // between two rows goes to the lower one and is not painted twice. For (0,0)-(10,2), row 1 has
  // lo 2.5 and hi 7.5, which gives columns 3 to 7.
  if (dx > 0) {
    first = static_cast<int>(std::ceil(lo));
    last = static_cast<int>(std::ceil(hi)) - 1;
  } else {
    first = static_cast<int>(std::floor(hi)) + 1;
    last = static_cast<int>(std::floor(lo));
  }
  // In the end rows the half row reaches past the segment: row 0 of the same line starts at -2 and
  // is cut back to 0.
  first = std::max(first, std::min(s.x1, s.x2));
  last = std::min(last, std::max(s.x1, s.x2));
  if (first > last) return std::nullopt;
  return ColumnSpan{first, last};
}

}  // namespace

OverlayView ImagePixelView(const BitmapLineSource& source) {
  OverlayView view;
  view.mapKind = source.mapKind;
  view.clientWidth = source.imageWidth;
  view.clientHeight = source.imageHeight;
  view.imageWidth = source.imageWidth;
  view.imageHeight = source.imageHeight;
  view.lookup = source.lookup;
  return view;
}

std::optional<GridLabelValue> ParseGridLabel(const std::string& text, bool latitude) {
  static constexpr char kDegreeMark[] = "\uFF9F";
  const std::size_t mark = text.find(kDegreeMark);
  if (mark == std::string::npos || mark == 0) return std::nullopt;
  const std::string degrees = text.substr(0, mark);
  // sizeof counts the terminating zero, hence the -1; the mark itself takes several bytes in
  // UTF-8. "35ﾟ40'" leaves "40'" here.
  const std::string minutes = text.substr(mark + sizeof kDegreeMark - 1);
  if (minutes.size() < 2 || minutes.back() != '\'') return std::nullopt;
  auto number = [](const std::string& digits) -> std::optional<int> {
    // Four digits at most keep the value below 10000, so the int cannot overflow. Signs and blanks
    // are refused further down.
    if (digits.empty() || digits.size() > 4) return std::nullopt;
    int value = 0;
    for (char c : digits) {
      if (c < '0' || c > '9') return std::nullopt;
      value = value * 10 + (c - '0');
    }
    return value;
  };
  const auto d = number(degrees), m = number(minutes.substr(0, minutes.size() - 1));
  if (!d || !m) return std::nullopt;
  return GridLabelValue{latitude, *d, *m};
}

BitmapLines ComputeBitmapGridLines(const SheetState& sheet, const BitmapLineSource& source) {
  const OverlayView view = ImagePixelView(source);
  const OverlayDrawing drawing = ComputeGraticule(sheet, view);
  BitmapLines out;
  out.segments = OutsideSubSheets(sheet, view, drawing.lines);
  // The frame lines' labels come in pairs: the top (or left) one with its
  // white strip, then the bottom (or right) one; inset labels have no strip.
  const auto& labels = drawing.labels;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const OverlayLabel& l = labels[i];
    // Labels without a strip are used only as the partner of the label before them.
    if (l.strip == LabelStrip::kNone) continue;
    const bool latitude = l.strip == LabelStrip::kLeft;
    const std::optional<GridLabelValue> value = ParseGridLabel(l.text, latitude);
    if (!value) continue;
    // Both ends start out equal, so a label without a partner describes a line that stays in one
    // column or row.
    BitmapGridLabel label{*value, latitude ? l.y : l.x, latitude ? l.y : l.x};
    if (i + 1 < labels.size() && labels[i + 1].strip == LabelStrip::kNone &&
        labels[i + 1].text == l.text) {
      label.end = latitude ? labels[i + 1].y : labels[i + 1].x;
    }
    out.labels.push_back(label);
  }
  return out;
}

BitmapLines ComputeBitmapMeshLines(const SheetState& sheet, const BitmapLineSource& source,
                                   const MeshSettings& mesh) {
  const OverlayView view = ImagePixelView(source);
  BitmapLines out;
  out.segments = OutsideSubSheets(sheet, view, ComputeMeshLines(sheet, view, mesh).lines);
  return out;
}

BitmapLines ComputeBitmapDeclinationLines(const SheetState& sheet, const BitmapLineSource& source,
                                          MagneticDeclination declination) {
  const OverlayView view = ImagePixelView(source);
  const ViewQuad f = FrameInView(sheet, view, source.mapKind != 1);
  // The outermost corner rows are taken, so a tilted frame keeps its full height.
  const int top = std::min(f.nw.y, f.ne.y), bottom = std::max(f.sw.y, f.se.y);
  BitmapLines out;
  for (const Segment& s :
       OutsideSubSheets(sheet, view, ComputeDeclinationLines(sheet, view, declination).lines)) {
    if (const std::optional<Segment> part = BetweenRows(s, top, bottom)) {
      out.segments.push_back(*part);
    }
  }
  return out;
}

void LineSpansAtRow(const std::vector<Segment>& segments, int row, std::vector<ColumnSpan>& out) {
  for (Segment s : segments) {
    // Spans are appended to `out` as they come, neither sorted nor merged, and `out` is not
    // cleared first. The swap makes dy zero or positive for the tests below.
    if (s.y1 > s.y2) s = {s.x2, s.y2, s.x1, s.y1};
    const int dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    if (dy == 0) {
      if (row == s.y1 || row == s.y1 - 1)
        out.push_back({std::min(s.x1, s.x2), std::max(s.x1, s.x2)});
      continue;
    }
    // A 45 degree line counts as steep and gives one column per row.
    if (std::abs(dx) <= dy) {
      if (row < s.y1 || row > s.y2) continue;
      const int x =
          s.x1 + static_cast<int>(std::lround(static_cast<double>(dx) * (row - s.y1) / dy));
      out.push_back({x, x});
      continue;
    }
    // A flat line paints its own row and the row above.
    for (int traced : {row, row + 1}) {
      // Tracing row + 1 as well moves the next row's run up by one: for (0,0)-(10,2), image row 0
      // gets columns 0 to 2 and 3 to 7.
      if (const std::optional<ColumnSpan> span = FlatTraceAtRow(s, traced)) out.push_back(*span);
    }
  }
}

}  // namespace velmor
