#include "geodesy/sub_sheets.h"

namespace velmor {

int FindSubSheet(const SubSheetTable& table, double x, double y) {
  for (std::size_t i = 0; i < table.entries.size(); ++i) {
    const SubSheet& e = table.entries[i];
    if (e.x0 <= x && x <= e.x1 && e.y0 <= y && y <= e.y1) return static_cast<int>(i);
  }
  return -1;
}

bool SameSubSheet(const SubSheetTable& table, int first, double x, double y) {
  const int found = FindSubSheet(table, x, y);
  return found == first || (first < 0 && found < 0);
}

GeoSeconds MoveToTruePosition(const SubSheet& inset, double x, double y) {
  return GeoSeconds{x - inset.x0 + inset.trueLongitude, y - inset.y0 + inset.trueLatitude};
}

}  // namespace velmor
