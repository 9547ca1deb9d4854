// The leading-number rule of the data files: leading blanks are skipped, an
// optional sign is read, reading stops at the first character that does not
// belong to the number, and a text without digits gives 0.
#pragma once

#include <optional>
#include <string_view>

namespace velmor {

// Integer value; saturates at the limits of long instead of overflowing.
long LeadingInteger(std::string_view text);

// Like LeadingInteger, but nullopt when the text has no leading digits.
std::optional<long> LeadingIntegerIfAny(std::string_view text);

// Real value with an optional fraction ("12.5", "-.5", "3."); no exponent.
// The correctly rounded double of the text, as from_chars gives it; 0 for a
// value too large or too small for a double (hundreds of digits).
double LeadingReal(std::string_view text);

}  // namespace velmor
