/*
 * Keeps a list of sheets beside their frames, which are converted from grid units to longitude and
 * latitude seconds at construction. frames_ and entries_ share their indices, so an index from
 * Meeting or Find serves both entry and frame. Both lookups scan the lists from the start.
 */
#include "viewer/seamless/sheet_directory.h"

#include <algorithm>

#include "geodesy/grid.h"

namespace velmor {
namespace {

GeoRect FrameOf(const SheetCandidate& c) {
  // The bounds start inverted so that the first corner sets all four. The result is the upright
  // rectangle around the corners, which is larger than a frame with slanted sides.
  GeoRect r{.west = 1e300, .south = 1e300, .east = -1e300, .north = -1e300};
  for (const GridPoint& p : c.corners) {
    const double lon = p.x * kGridUnitLongitudeSeconds + kGridOriginLongitudeSeconds;
    const double lat = p.y * kGridUnitLatitudeSeconds;
    r.west = std::min(r.west, lon);
    r.east = std::max(r.east, lon);
    r.south = std::min(r.south, lat);
    r.north = std::max(r.north, lat);
  }
  return r;
}

}  // namespace

SheetDirectory::SheetDirectory(std::vector<SearchEntry> entries) : entries_(std::move(entries)) {
  frames_.reserve(entries_.size());
  for (const SearchEntry& e : entries_) frames_.push_back(FrameOf(e.candidate));
  // Without entries extent_ stays all zero, and front() would have no element to refer to.
  if (frames_.empty()) return;
  extent_ = frames_.front();
  for (const GeoRect& f : frames_) {
    extent_.west = std::min(extent_.west, f.west);
    extent_.south = std::min(extent_.south, f.south);
    extent_.east = std::max(extent_.east, f.east);
    extent_.north = std::max(extent_.north, f.north);
  }
}

SheetDirectory SheetDirectory::Build(SelectionSession& session, int mapKind) {
  SearchIndex index = BuildSearchIndex(session, mapKind);
  return SheetDirectory(std::move(index.entries));
}

std::vector<std::size_t> SheetDirectory::Meeting(const GeoRect& tokyo) const {
  std::vector<std::size_t> found;
  for (std::size_t i = 0; i < frames_.size(); ++i) {
    if (frames_[i].Meets(tokyo)) found.push_back(i);
  }
  return found;
}

std::size_t SheetDirectory::Find(const SheetState& sheet) const {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const SheetCandidate& c = entries_[i].candidate;
    // A frame type of 0 in the sheet matches any entry with its file name, and the first one
    // listed wins.
    if (c.fileName == sheet.fileName && (sheet.frameType == 0 || c.frameType == sheet.frameType)) {
      return i;
    }
  }
  return entries_.size();
}

}  // namespace velmor
