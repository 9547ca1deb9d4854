// The leading-number rule of the data files: leading blanks are skipped, an
// optional sign is read, reading stops at the first character that does not
// belong to the number, and a text without digits gives 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace velmor {

// Integer value; saturates at the limits of long instead of overflowing.
long LeadingInteger(std::string_view text);

// Like LeadingInteger, but nullopt when the text has no leading digits.
std::optional<long> LeadingIntegerIfAny(std::string_view text);

namespace leading_number_internal {

// The powers of ten that a double holds exactly, as far as 18 digits need.
inline constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8, 1e9,
                                          1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};

// LeadingReal for every text.
double LeadingRealOfAnyText(std::string_view text);

}  // namespace leading_number_internal

// Real value with an optional fraction ("12.5", "-.5", "3."); no exponent.
// The correctly rounded double of the text, as from_chars gives it; 0 for a
// value too large or too small for a double (hundreds of digits).
inline double LeadingReal(std::string_view text) {
  using namespace leading_number_internal;
  // A text of at most 15 bytes that starts with a digit, as the corner
  // fields of the management files are, is read here: its digits form an
  // integer below 10^15, which a double holds exactly, so one division
  // rounds correctly, as the full reader divides too.
  constexpr std::size_t kShortText = 15;
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  if (text.empty() || text.size() > kShortText || !isDigit(text[0])) {
    return LeadingRealOfAnyText(text);
  }
  std::uint64_t mantissa = 0;
  std::size_t i = 0;
  for (; i < text.size() && isDigit(text[i]); ++i) {
    mantissa = mantissa * 10 + static_cast<std::uint64_t>(text[i] - '0');
  }
  std::size_t fractionDigits = 0;
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && isDigit(text[i]); ++i, ++fractionDigits) {
      mantissa = mantissa * 10 + static_cast<std::uint64_t>(text[i] - '0');
    }
  }
  return static_cast<double>(mantissa) / kPowersOfTen[fractionDigits];
}

}  // namespace velmor
