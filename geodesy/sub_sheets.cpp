/*
 * Tests printed positions against a sheet's inset rectangles and moves a point from the printed
 * frame to the true one by a plain offset in seconds.
 */
#include "geodesy/sub_sheets.h"

namespace velmor {

int FindSubSheet(const SubSheetTable& table, GeoSeconds printed) {
  const double x = printed.longitude;
  const double y = printed.latitude;
  for (std::size_t i = 0; i < table.entries.size(); ++i) {
    const SubSheet& e = table.entries[i];
    // Edges count on both sides, so a point on a border shared by two insets goes to the earlier
    // entry.
    if (e.x0 <= x && x <= e.x1 && e.y0 <= y && y <= e.y1) return static_cast<int>(i);
  }
  return -1;
}

bool SameSubSheet(const SubSheetTable& table, int first, GeoSeconds printed) {
  const int found = FindSubSheet(table, printed);
  return found == first || (first < 0 && found < 0);
}

GeoSeconds MoveToTruePosition(const SubSheet& inset, GeoSeconds printed) {
  return GeoSeconds{.longitude = printed.longitude - inset.x0 + inset.trueLongitude,
                    .latitude = printed.latitude - inset.y0 + inset.trueLatitude};
}

}  // namespace velmor
