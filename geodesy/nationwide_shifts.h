// The nationwide datum shift of each map kind (section 全国変換値 of
// velmor.ini), used where no parameter file has a line for a sheet.
#pragma once

#include <array>

#include "common/profile_file.h"

namespace velmor {

struct NationwideShift {
  double latitudeSeconds = 12.0;
  double longitudeSeconds = -12.0;
};

// Index = map kind - 1 (25000, 50000, 200000).
struct NationwideShifts {
  std::array<NationwideShift, 3> byKind{};
};

// Reads the six keys 25000_緯度, 25000_経度, ... of section 全国変換値; a
// missing key gives "12.0" (latitude) or "-12.0" (longitude).
NationwideShifts ReadNationwideShifts(const ProfileFile& velmorIni);

}  // namespace velmor
