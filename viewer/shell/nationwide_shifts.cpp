/*
 * Builds the shifts from velmor.ini, one pair of keys per map kind, with 12.0 and -12.0 seconds as
 * the defaults.
 */
#include "viewer/shell/nationwide_shifts.h"

#include <string>

#include "common/leading_number.h"

namespace velmor {

std::array<NationwideShift, kMapKindCount> ReadNationwideShifts(const ProfileFile& velmorIni) {
  // The order fixes the index in the result: the second name gives the keys 50000_緯度 and 50000_経度
  // and fills shifts[1].
  static constexpr const char* kKindNames[kMapKindCount] = {"25000", "50000", "200000"};
  constexpr std::size_t kBuffer = 99;
  std::array<NationwideShift, kMapKindCount> shifts;
  for (int i = 0; i < kMapKindCount; ++i) {
    const std::string kind = kKindNames[i];
    shifts[i].latitudeSeconds =
        LeadingReal(velmorIni.GetString("全国変換値", kind + "_緯度", "12.0", kBuffer));
    shifts[i].longitudeSeconds =
        LeadingReal(velmorIni.GetString("全国変換値", kind + "_経度", "-12.0", kBuffer));
  }
  return shifts;
}

}  // namespace velmor
