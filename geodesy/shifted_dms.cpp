#include "geodesy/shifted_dms.h"

#include <algorithm>
#include <charconv>

#include "common/leading_number.h"
#include "geodesy/carry_seconds.h"

namespace velmor {
namespace {

// An integer field, held where degree and minute arithmetic cannot overflow.
int ReadDegreesOrMinutes(std::string_view text) {
  constexpr long kLimit = 1'000'000'000;
  return static_cast<int>(std::clamp(LeadingInteger(text), -kLimit, kLimit));
}

}  // namespace

ShiftedDms ShiftDms(std::string_view degrees, std::string_view minutes, std::string_view seconds,
                    double shiftSeconds) {
  ShiftedDms dms{ReadDegreesOrMinutes(degrees), ReadDegreesOrMinutes(minutes),
                 LeadingReal(seconds) + shiftSeconds + 0.000001};
  CarrySeconds(dms.degrees, dms.minutes, dms.seconds, CarryRule::kConverter);
  return dms;
}

void AppendShiftedDmsField(std::string& out, const ShiftedDms& dms, int part) {
  // The results of printf in the C locale, without going through it.
  char buffer[400];  // the widest double in fixed notation has 309 digits
  buffer[0] = ',';
  const auto result = part == 2 ? std::to_chars(buffer + 1, buffer + sizeof buffer, dms.seconds,
                                                std::chars_format::fixed, 1)
                                : std::to_chars(buffer + 1, buffer + sizeof buffer,
                                                part == 0 ? dms.degrees : dms.minutes);
  if (result.ec == std::errc()) {
    out.append(buffer, result.ptr);
  } else {
    out += ",0";
  }
}

}  // namespace velmor
