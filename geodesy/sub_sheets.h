// Sub-sheets: insets printed inside a sheet away from their true location.
#pragma once

#include <vector>

#include "geodesy/geo_point.h"
#include "geodesy/sheet_shifts.h"

namespace velmor {

struct SubSheet {
  // Where the inset is printed, in the sheet's seconds: west, south, east, north.
  double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
  // The inset's true south-west corner, seconds.
  double trueLongitude = 0.0, trueLatitude = 0.0;
};

struct SubSheetTable {
  std::vector<SubSheet> entries;  // at most kMaxSubSheets, in catalogue order
};
inline constexpr int kMaxSubSheets = 10;

// Index of the first inset whose printed rectangle holds the point (edges
// included), or -1.
int FindSubSheet(const SubSheetTable& table, GeoSeconds printed);

// True when the point lies in inset `first`, or when `first` is negative and
// it lies in no inset: both points of a measurement are in one place.
bool SameSubSheet(const SubSheetTable& table, int first, GeoSeconds printed);

// The true position of a point printed inside inset `index`.
GeoSeconds MoveToTruePosition(const SubSheet& inset, GeoSeconds printed);

}  // namespace velmor
