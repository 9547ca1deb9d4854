/*
 * Keeps a window onto a geographic grid and works out which sheets lie under it. Start must
 * succeed before the calls that read the shown sheet. Pan, zoom and resize change just the window;
 * SheetsAround then places what the window meets, and UpdateShown picks the sheet under the
 * centre. Pointers handed out aim into placed_, which is sized once in the constructor, so they
 * hold as long as the map does.
 */
#include "viewer/seamless/seamless_map.h"

#include <algorithm>

#include "viewer/seamless/sheet_placement.h"

namespace velmor {
namespace {

// Datum shifts stay below this (seconds), so a window in the world datum
// lies within it of the same window in the Tokyo datum.
constexpr double kShiftAllowance = 30.0;

}  // namespace

SeamlessMap::SeamlessMap(SelectionSession& session, int mapKind, SheetDirectory directory,
                         OverlapOrder order)
    : session_(session),
      mapKind_(mapKind),
      directory_(std::move(directory)),
      order_(order),
      placed_(directory_.size()),
      tried_(directory_.size(), false) {}

bool SeamlessMap::Start(const SheetState& shown, ImagePoint centre, double scale, int width,
                        int height) {
  const std::size_t entry = directory_.Find(shown);
  // An index at or past the size means the sheet was not found. Checked before anything is
  // changed, so a refused start leaves the map as it was.
  if (entry >= directory_.size() || !shown.frame.hasInverse) return false;
  placed_[entry] = PlaceShownSheet(session_, mapKind_, directory_.entry(entry), shown);
  tried_[entry] = true;
  shown_ = &*placed_[entry];
  // The grid is chosen from the sheet and its neighbours.
  std::vector<const PlacedSheet*> near;
  // One second on each side also brings in neighbours that merely share an edge or corner.
  GeoRect around = directory_.frame(entry);
  around.west -= 1.0;
  around.south -= 1.0;
  around.east += 1.0;
  around.north += 1.0;
  for (const std::size_t i : directory_.Meeting(around)) {
    if (const PlacedSheet* p = Placed(i)) near.push_back(p);
  }
  view_.datum = ChooseSurfaceDatum(near);
  basePixel_ = SecondsPerImagePixel(shown.frame);
  view_.lonSecondsPerPixel = basePixel_.lon * scale;
  view_.latSecondsPerPixel = basePixel_.lat * scale;
  view_.width = width;
  view_.height = height;
  view_.centre = FractionToGeo(*shown_, ImageToSheetFraction(shown.frame, centre), view_.datum);
  return true;
}

void SeamlessMap::Resize(int width, int height) {
  view_.width = width;
  view_.height = height;
}

void SeamlessMap::Pan(double dx, double dy) { PanView(view_, dx, dy); }

void SeamlessMap::ZoomAt(WindowPointF about, double factor) { ZoomViewAt(view_, about, factor); }

double SeamlessMap::ScaleOnShown() const {
  const PixelSeconds pixel = SecondsPerImagePixel(shown_->state.frame);
  return view_.lonSecondsPerPixel / pixel.lon;
}

const PlacedSheet* SeamlessMap::Placed(std::size_t entry) {
  // An entry is tried once; a failed placing stays empty and is not repeated.
  if (!tried_[entry]) {
    tried_[entry] = true;
    placed_[entry] = PlaceSheet(session_, mapKind_, directory_, entry);
    if (placed_[entry] && !placed_[entry]->hasShift && view_.datum == SurfaceDatum::kWorld &&
        shown_ != nullptr && view_.width > 0) {
      UseTokyoDatum();
    }
  }
  return placed_[entry] ? &*placed_[entry] : nullptr;
}

void SeamlessMap::UseTokyoDatum() {
  // The centre's fraction is taken in the old datum before the switch and turned back in the new
  // one; the other order would move the ground under the window by the shift.
  const SheetFraction f = GeoToFraction(*shown_, view_.centre, view_.datum);
  view_.datum = SurfaceDatum::kTokyo;
  view_.centre = FractionToGeo(*shown_, f, view_.datum);
}

std::vector<const PlacedSheet*> SeamlessMap::SheetsAround(double margin) {
  GeoRect window = WindowBounds(view_, margin);
  GeoRect query = window;
  // The directory is searched in Tokyo seconds, so a world-datum window from 1000 to 1200 looks
  // from 970 to 1230; the exact test below drops the surplus.
  if (view_.datum == SurfaceDatum::kWorld) {
    query.west -= kShiftAllowance;
    query.south -= kShiftAllowance;
    query.east += kShiftAllowance;
    query.north += kShiftAllowance;
  }
  const std::vector<std::size_t> entries = directory_.Meeting(query);
  // All are placed before any is tested, since one sheet lacking a shift can switch the grid
  // midway.
  for (const std::size_t i : entries) Placed(i);
  // Placing may have changed the grid.
  window = WindowBounds(view_, margin);
  std::vector<const PlacedSheet*> found;
  for (const std::size_t i : entries) {
    if (placed_[i] && FrameBounds(*placed_[i], view_.datum).Meets(window)) {
      found.push_back(&*placed_[i]);
    }
  }
  return found;
}

bool SeamlessMap::UpdateShown() {
  const std::vector<const PlacedSheet*> visible = SheetsAround(0);
  const WindowPointF centre{.x = view_.width / 2.0, .y = view_.height / 2.0};
  const std::optional<std::size_t> at = SheetAt(visible, order_, GeoAt(centre), view_.datum);
  if (!at || visible[*at] == shown_) return false;
  shown_ = visible[*at];
  return true;
}

ImagePoint SeamlessMap::ImagePointOn(const PlacedSheet& sheet, WindowPointF point) const {
  return SheetFractionToImage(sheet.state.frame, GeoToFraction(sheet, GeoAt(point), view_.datum));
}

GeoRect SeamlessMap::Extent() const {
  GeoRect r = directory_.Extent();
  if (view_.datum == SurfaceDatum::kWorld) {
    // The shift at the middle of the shown sheet stands for the whole area, so the result is
    // approximate and may change slightly with the shown sheet.
    const PointShift shift = InterpolateShift(shown_->state.shifts, {.s = 0.5, .t = 0.5});
    r.west += shift.lonShift;
    r.east += shift.lonShift;
    r.south += shift.latShift;
    r.north += shift.latShift;
  }
  return r;
}

}  // namespace velmor
