// Angles written as degree, minute and second texts. Texts are CP932 bytes:
// the degree sign and the prime are the two-byte characters 0x818B and
// 0x818C.
#pragma once

#include <string>
#include <string_view>

namespace velmor {

struct DmsTexts {
  std::string degrees;  // "%3d"
  std::string minutes;  // "%2d"
  std::string seconds;  // "%2.1lf", a tenth of a second
};

// Splits an angle in seconds into its three texts; a second text that
// rounds to "60.0" carries into the minutes, and 60 minutes into the
// degrees. Angles beyond a billion seconds are written as that limit, and a
// NaN as 0.
DmsTexts FormatDms(double seconds);

// "%s°%s′%s\"" of the three texts, at most 19 bytes: 35°20′15.3 seconds
// give " 35°20′15.3\"".
std::string FormatDmsMark(double seconds);

// A FormatDmsMark text with its seconds rounded to whole seconds
// (" 35°20′15.5\"" gives " 35°20′16\""); 60 seconds carry into the minutes
// and 60 minutes into the degrees. A text without a prime is returned as it
// is.
std::string RoundDmsMark(std::string_view text);

}  // namespace velmor
