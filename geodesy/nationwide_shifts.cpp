/*
 * Fills one latitude and longitude pair per map kind from the settings, building each key from the
 * kind's scale and passing the default as text, so that defaults and stored values go through the
 * same number parsing.
 */
#include "geodesy/nationwide_shifts.h"

#include <string>

#include "common/leading_number.h"

namespace velmor {
namespace {

constexpr std::size_t kValueBuffer = 99;

double ReadValue(const ProfileFile& ini, const std::string& key, const char* fallback) {
  return LeadingReal(ini.GetString("全国変換値", key, fallback, kValueBuffer));
}

}  // namespace

NationwideShifts ReadNationwideShifts(const ProfileFile& velmorIni) {
  // The order fixes the index in byKind.
  static constexpr std::array<const char*, 3> kKindNames = {"25000", "50000", "200000"};
  NationwideShifts result;
  for (std::size_t i = 0; i < kKindNames.size(); ++i) {
    const std::string kind = kKindNames[i];
    result.byKind[i].latitudeSeconds = ReadValue(velmorIni, kind + "_緯度", "12.0");
    result.byKind[i].longitudeSeconds = ReadValue(velmorIni, kind + "_経度", "-12.0");
  }
  return result;
}

}  // namespace velmor
