// The sheets of one map kind that the seamless map can join: every sheet its
// selection dialogs offer, with the frame each dialog draws (Tokyo datum),
// found by the area they cover.
#pragma once

#include <cstddef>
#include <vector>

#include "viewer/model/selection_session.h"
#include "viewer/seamless/surface_view.h"
#include "viewer/search/sheet_search.h"

namespace velmor {

class SheetDirectory {
 public:
  SheetDirectory() = default;
  explicit SheetDirectory(std::vector<SearchEntry> entries);

  // The sheets of `mapKind` as the sheet search lists them (its builders,
  // run on a copy of the catalogues, show no message).
  static SheetDirectory Build(SelectionSession& session, int mapKind);

  std::size_t size() const { return entries_.size(); }
  const SearchEntry& entry(std::size_t i) const { return entries_[i]; }
  // The frame of entry i as its candidate gives it (Tokyo datum, seconds).
  const GeoRect& frame(std::size_t i) const { return frames_[i]; }
  // Entries whose frame meets the rectangle (Tokyo datum), in list order.
  std::vector<std::size_t> Meeting(const GeoRect& tokyo) const;
  // The entry of the displayed sheet: its file name, and its frame type
  // where it has one; size() when it is not listed.
  std::size_t Find(const SheetState& sheet) const;
  // The rectangle that holds every frame (Tokyo datum).
  GeoRect Extent() const { return extent_; }

 private:
  std::vector<SearchEntry> entries_;
  std::vector<GeoRect> frames_;
  GeoRect extent_{};
};

}  // namespace velmor
