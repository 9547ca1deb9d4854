/*
 * Holds the placement of the GPS files on the displayed sheet and makes it again when a key of the
 * sheet's names, frame and list revision no longer matches. Placed() is the one entry to it:
 * PointTextAt and ImageSegments call it first, so they work on current lines and, for the readout,
 * on the current datum shift. ForgetSheet drops the key, which forces both a new lookup and a new
 * placement.
 */
#include "viewer/tracks/track_layer_logic.h"

#include <cmath>
#include <cstdio>

#include "viewer/tracks/track_point_readout.h"

namespace velmor {

bool TrackLayerLogic::SheetKey::operator==(const SheetKey& other) const {
  // Exact comparison is enough, as both keys hold plain copies of the sheet's values.
  auto same = [](const PixelPoint& a, const PixelPoint& b) { return a.x == b.x && a.y == b.y; };
  for (std::size_t i = 0; i < corners.size(); ++i) {
    if (!same(corners[i], other.corners[i])) return false;
  }
  return fileName == other.fileName && sheetCode == other.sheetCode &&
         imagePath == other.imagePath && west == other.west && south == other.south &&
         east == other.east && north == other.north && revision == other.revision;
}

TrackLayerLogic::TrackLayerLogic(const SheetState& sheet,
                                 std::function<SheetShiftResult()> lookupSheet)
    : sheet_(sheet), lookupSheet_(std::move(lookupSheet)) {}

TrackLayerLogic::SheetKey TrackLayerLogic::KeyNow() const {
  // The values are matched by position, so their order must follow the members of SheetKey.
  return {sheet_.fileName,       sheet_.sheetCode,   sheet_.imagePath,
          sheet_.frame.cornerPx, sheet_.frame.west,  sheet_.frame.south,
          sheet_.frame.east,     sheet_.frame.north, list_.revision()};
}

const SheetTracks& TrackLayerLogic::Placed() {
  SheetKey key = KeyNow();
  if (placedFor_ && *placedFor_ == key) return placed_;
  // The frame and the revision are left out here: adding a file places the tracks again but keeps
  // the shift already looked up. After ForgetSheet there is no key, so the lookup runs.
  const bool sameSheet = placedFor_ && placedFor_->fileName == key.fileName &&
                         placedFor_->sheetCode == key.sheetCode &&
                         placedFor_->imagePath == key.imagePath;
  // A matching parameter line does not depend on the point: one lookup per sheet.
  if (!sameSheet) shift_ = lookupSheet_ ? lookupSheet_() : SheetShiftResult{};
  const SheetShiftResult shift = shift_;
  const SheetPlacer placer(sheet_, [shift](GeoSeconds) { return shift; });
  placed_ = list_.empty() ? SheetTracks{} : PlaceTracksOnSheet(list_, placer, sheet_.frame);
  // Gives insideMetres one entry per file, so that it can be indexed by file number.
  placed_.insideMetres.resize(list_.files().size(), 0.0);
  placedFor_ = std::move(key);
  return placed_;
}

std::vector<bool> TrackLayerLogic::Shown() const {
  std::vector<bool> shown;
  for (const LoadedGpsFile& file : list_.files()) shown.push_back(!file.hidden);
  return shown;
}

std::optional<std::string> TrackLayerLogic::PointTextAt(ImagePoint device,
                                                        const PixelTransform& transform) {
  // Placed() has to run before shift_ is read below, because it may replace the shift for a new
  // sheet.
  const std::optional<PlacedGpsPoint> found = GpsPointAt(Placed(), Shown(), transform, device);
  if (!found) return std::nullopt;
  const GpxPoint* point = FindGpsPoint(list_, found->ref);
  if (point == nullptr) return std::nullopt;
  std::string name;
  if (found->ref.track == GpsPointRef::kWaypoint) {
    // FindGpsPoint has already checked the file and waypoint indices, so they are used directly.
    name = list_.files()[found->ref.file].data.waypoints[found->ref.point].name;
  }
  const SheetShiftResult shift = shift_;
  const SheetPlacer placer(sheet_, [shift](GeoSeconds) { return shift; });
  return GpsPointText(*point, name, placer.PositionAt(found->fraction));
}

std::vector<Segment> TrackLayerLogic::ImageSegments() {
  const SheetTracks& placed = Placed();
  const std::vector<bool> shown = Shown();
  std::vector<Segment> segments;
  for (const SheetPolyline& line : placed.lines) {
    if (line.file >= shown.size() || !shown[line.file]) continue;
    // front() relies on lines never being empty. Starting from the rounded first pixel makes the
    // loop skip that point.
    int x = static_cast<int>(std::lround(line.pixels.front().x));
    int y = static_cast<int>(std::lround(line.pixels.front().y));
    for (const ImagePoint& p : line.pixels) {
      const int nextX = static_cast<int>(std::lround(p.x));
      const int nextY = static_cast<int>(std::lround(p.y));
      // Steps within one pixel add nothing to a bitmap line.
      if (nextX == x && nextY == y) continue;
      // The start moves only when a segment is added, so small steps add up: x values 10.2, 10.4
      // and 11.6 at one height give a single segment from 10 to 12.
      segments.push_back({x, y, nextX, nextY});
      x = nextX;
      y = nextY;
    }
  }
  return segments;
}

std::string GpsFileRowText(const LoadedGpsFile& file, double insideMetres) {
  char figures[96];
  // Metres become kilometres: 12345 m shows as 12.345. The file name is joined outside the buffer,
  // so its length does not matter.
  std::snprintf(figures, sizeof figures, "  %.3f km（図内 %.3f km）", file.lengthMetres / 1000.0,
                insideMetres / 1000.0);
  return file.path.filename().string() + figures;
}

}  // namespace velmor
