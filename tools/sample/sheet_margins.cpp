/*
 * Letters the margins of a sheet image outside the map frame. DrawMargins takes the frame's
 * extremes from the corner pixels, then has a Letterer render each text to a mask and place it by
 * its measured size, so nothing depends on assumed text widths. The typeface follows the sheet's
 * frame kind, and all lettering and the lines of the adjacent-sheet index go into one layer, given
 * by MarginLettering::bits. Small images get the name, number and scale, and the function returns
 * before the rest.
 */
#include "tools/sample/sheet_margins.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace velmor::sample {
namespace {

const char* SeriesText(Scale scale) {
  return scale == Scale::k25000   ? "2万5千分1地形図"
         : scale == Scale::k50000 ? "5万分1地形図"
                                  : "20万分1地勢図";
}

const char* ScaleText(Scale scale) {
  return scale == Scale::k25000   ? "縮尺　1:25,000"
         : scale == Scale::k50000 ? "縮尺　1:50,000"
                                  : "縮尺　1:200,000";
}

const char* ContourText(Scale scale) {
  return scale == Scale::k25000 ? "主曲線は10メートルごと　計曲線は50メートルごと"
         : scale == Scale::k50000 ? "主曲線は20メートルごと　計曲線は100メートルごと"
                                  : "等高線間隔は100メートル";
}

// Degrees and minutes of a corner, "139°45′".
std::string DegreesMinutes(double seconds) {
  // Rounding to whole minutes comes before the split into degrees, so 60 minutes cannot appear:
  // 503,999 seconds round to 8,400 minutes and print as 140°00′, not 139°60′.
  const int total = static_cast<int>(std::lround(seconds / 60.0));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%d°%02d′", total / 60, total % 60);
  return buf;
}

// Keeps references to the canvas and the lettering, so it must not outlive either. Set renders
// without drawing, which lets a caller measure a mask before choosing its place.
class Letterer {
 public:
  Letterer(Canvas& canvas, const MarginLettering& l, Typeface face)
      : canvas_(canvas), l_(l), face_(face) {}

  GlyphMask Set(const std::string& text, int pixelSize, int spacing = 0,
                bool vertical = false) const {
    return l_.text->Render(text, {pixelSize, face_, spacing, vertical});
  }
  // Passes no mask bits and no halo, unlike the lettering RenderSheet places inside the map.
  void Put(const GlyphMask& m, int x, int y) const { canvas_.Glyphs(m, x, y, l_.bits, 0, 0); }
  // Horizontally centred on cx, bottom (or top) edge at y.
  void Above(const GlyphMask& m, int cx, int bottom) const {
    Put(m, cx - m.width / 2, bottom - m.height);
  }
  void Below(const GlyphMask& m, int cx, int top) const { Put(m, cx - m.width / 2, top); }

 private:
  Canvas& canvas_;
  const MarginLettering& l_;
  Typeface face_;
};

}  // namespace

// RenderSheet uses this too, so names on the map and in the margin share one face.
Typeface SheetTypeface(const Sheet& sheet) {
  return sheet.frame == FrameKind::kNew ? Typeface::kGothic : Typeface::kMincho;
}

int TitlePixelSize(bool small) { return small ? 11 : 48; }

void DrawMargins(Canvas& canvas, const Sheet& sheet, const SheetGeometry& g,
                 const MarginLettering& l) {
  const Letterer put(canvas, l, SheetTypeface(sheet));
  // Corners run NW, SW, SE, NE. A projected frame need not be level, so the margins start from the
  // outermost corner on each side.
  const int top = std::min(g.py[0], g.py[3]);
  const int bottom = std::max(g.py[1], g.py[2]);
  const int left = std::min(g.px[0], g.px[1]);
  const int right = std::max(g.px[2], g.px[3]);
  const int centreX = (left + right) / 2;
  const int gap = l.small ? 2 : 10;

  // Top: the sheet name spaced out, the series at the left, the number at
  // the right.
  const int titleSize = TitlePixelSize(l.small);
  put.Above(put.Set(sheet.name, titleSize, titleSize / 3), centreX, top - gap);
  const int smallSize = l.small ? 8 : 22;
  const int inset = l.small ? 4 : 140;
  const GlyphMask series = put.Set(SeriesText(sheet.scale), smallSize);
  if (!l.small) put.Put(series, g.px[0] + inset, top - gap - series.height);
  // A sheet without a printed number shows its mesh code instead.
  std::string number = sheet.number.empty() ? sheet.code : sheet.number;
  const GlyphMask numberText = put.Set(number, smallSize);
  // Right-aligned: the text ends inset pixels short of the north-east corner.
  put.Put(numberText, g.px[3] - inset - numberText.width, top - gap - numberText.height);

  // Bottom: scale in the middle, contour intervals at the left.
  put.Below(put.Set(ScaleText(sheet.scale), l.small ? 8 : 26, l.small ? 0 : 4), centreX,
            bottom + gap);
  if (l.small) return;
  put.Put(put.Set(ContourText(sheet.scale), 18), left + inset, bottom + gap);

  // Corner coordinates in the frame's datum.
  const std::array<LatLon, 4>& c = sheet.frame == FrameKind::kNew ? g.world : g.tokyo;
  // k of 0 and 1 are the western corners, 0 and 3 the northern ones. Latitude stands beside the
  // frame, centred on the corner's height; longitude stands above or below it, just inward of the
  // corner.
  for (int k = 0; k < 4; ++k) {
    const bool west = k < 2;
    const bool north = k == 0 || k == 3;
    const GlyphMask lat = put.Set(DegreesMinutes(c[k].latSec), 16);
    const GlyphMask lon = put.Set(DegreesMinutes(c[k].lonSec), 16);
    put.Put(lat, west ? g.px[k] - 6 - lat.width : g.px[k] + 6, g.py[k] - lat.height / 2);
    put.Put(lon, west ? g.px[k] + 4 : g.px[k] - 4 - lon.width,
            north ? g.py[k] - 4 - lon.height : g.py[k] + 4);
  }

  // Adjacent sheets outside the middle of each side, the corners in the
  // index below the frame.
  const int midY = (top + bottom) / 2;
  const GlyphMask north = put.Set(l.neighbours[1], 20, 6);
  // Placed at three quarters of the width, because the sheet name holds the centre above the frame
  // and the scale text holds it below.
  put.Above(north, left + (right - left) * 3 / 4, top - gap);
  put.Below(put.Set(l.neighbours[5], 20, 6), left + (right - left) * 3 / 4, bottom + gap);
  const GlyphMask west = put.Set(l.neighbours[7], 20, 4, true);
  put.Put(west, left - 8 - west.width, midY - west.height / 2);
  const GlyphMask east = put.Set(l.neighbours[3], 20, 4, true);
  put.Put(east, right + 8, midY - east.height / 2);

  // Index of adjacent sheets: three by three cells, this sheet in the middle.
  const std::array<const std::string*, 9> cells = {
      &l.neighbours[0], &l.neighbours[1], &l.neighbours[2], &l.neighbours[7], &sheet.name,
      &l.neighbours[3], &l.neighbours[6], &l.neighbours[5], &l.neighbours[4]};
  // The cells run row by row while the neighbours run clockwise from NW, hence the reordering
  // above. All names are rendered first because the widest one sets the width of every column.
  std::array<GlyphMask, 9> names;
  int cellW = 0;
  for (int i = 0; i < 9; ++i) {
    names[i] = put.Set(*cells[i], 11);
    cellW = std::max(cellW, names[i].width + 6);
  }
  const int cellH = 15;
  // Counted back from the right, so the grid grows leftwards as names get longer.
  const int x0 = right - inset - 3 * cellW;
  const int y0 = bottom + gap;
  // Four lines each way enclose three cells.
  for (int i = 0; i <= 3; ++i) {
    canvas.Line(x0, y0 + i * cellH, x0 + 3 * cellW, y0 + i * cellH, 1, l.bits);
    canvas.Line(x0 + i * cellW, y0, x0 + i * cellW, y0 + 3 * cellH, 1, l.bits);
  }
  for (int i = 0; i < 9; ++i) {
    // Column is i % 3 and row is i / 3: i = 5 falls in column 2, row 1, the eastern neighbour.
    const int cx = x0 + (i % 3) * cellW + cellW / 2;
    const int cy = y0 + (i / 3) * cellH + (cellH - names[i].height) / 2 + 1;
    put.Below(names[i], cx, cy);
  }
}

}  // namespace velmor::sample
