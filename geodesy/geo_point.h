// Points of a sheet named by their space: geographic seconds, geographic
// degrees and fractions of the sheet frame. Functions take these instead of
// two loose numbers, so that latitude and longitude (or the two fractions)
// cannot be swapped without notice.
#pragma once

namespace velmor {

// Construct these three with designated initializers, {.longitude = ...,
// .latitude = ...} or {.s = ..., .t = ...}: positional braces compile as well
// and would let a swap through unnoticed.
struct GeoSeconds {
  double longitude = 0.0;  // seconds east of Greenwich
  double latitude = 0.0;   // seconds north of the equator
};

struct GeoDegrees {
  double longitude = 0.0;  // degrees east of Greenwich
  double latitude = 0.0;   // degrees north of the equator
};

inline GeoDegrees InDegrees(const GeoSeconds& point) {
  return {.longitude = point.longitude / 3600.0, .latitude = point.latitude / 3600.0};
}

struct SheetFraction {
  double s = 0.0;  // from the west edge (0) to the east edge (1)
  double t = 0.0;  // from the south edge (0) to the north edge (1)
};

}  // namespace velmor
