// The background line map of the selection dialogs: hoppou.dat (drawn
// whole), all.pol (polylines reached by byte offset) and its index all.ind.
// Stored coordinates are integers in 1/1250 grid unit.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "viewer/selection/selection_geometry.h"

namespace velmor {

inline constexpr double kBackgroundUnit = 0.0008;  // grid units per stored unit

// One polyline in stored units.
struct StoredPoint {
  long x = 0;
  long y = 0;
};
using StoredPolyline = std::vector<StoredPoint>;

// Reads polylines in the hoppou.dat layout from `text`: a header line whose
// characters 4 to 8 hold the point count, then that many point lines with x
// in characters 1 to 7 and y in characters 9 to 15. A count of 0 or less
// has no points; a file that ends early ends the last polyline.
std::vector<StoredPolyline> ParsePolylines(std::string_view text);

// One line of all.ind.
struct PolylineIndexEntry {
  std::int64_t offset = 0;                      // byte offset of the header line in all.pol
  long xMin = 0, yMin = 0, xMax = 0, yMax = 0;  // stored units
};
// Fixed columns: 4-11 offset, 12-19 x min, 20-27 y min, 28-35 x max, 36-43 y max
// (at most 48 characters of a line are read).
std::vector<PolylineIndexEntry> ParsePolylineIndex(std::string_view text);

// True when the entry's box, widened by 10 grid units on every side,
// overlaps `extent` with a positive area.
bool IndexEntryMeetsExtent(const PolylineIndexEntry& entry, const GridExtent& extent);

// The background files found for drawing (table folder first, then data
// folder, names matched without regard to case).
struct BackgroundFiles {
  std::filesystem::path index;      // all.ind
  std::filesystem::path polylines;  // all.pol
  std::filesystem::path northern;   // hoppou.dat
};
// nullopt when any of the three is in neither folder.
std::optional<BackgroundFiles> FindBackgroundFiles(const std::filesystem::path& tableFolder,
                                                   const std::filesystem::path& dataFolder);

// The background lines of one repaint in dialog pixels: every polyline of
// hoppou.dat, then the all.pol polylines whose widened box meets the extent
// (read by seeking to their offsets). Pixels are limited to +-30000.
// Empty when a file is missing.
std::vector<std::vector<DialogPoint>> BackgroundLines(const BackgroundFiles& files,
                                                      const GridExtent& extent,
                                                      const SelectionTransform& transform,
                                                      int mapBottom);

}  // namespace velmor
