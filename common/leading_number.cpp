#include "common/leading_number.h"

#include <charconv>
#include <climits>
#include <cstddef>
#include <string>

namespace velmor {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Index after leading blanks and sign; *negative tells the sign.
std::size_t SkipBlanksAndSign(std::string_view text, bool* negative) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  *negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    *negative = text[i] == '-';
    ++i;
  }
  return i;
}

}  // namespace

std::optional<long> LeadingIntegerIfAny(std::string_view text) {
  bool negative = false;
  std::size_t i = SkipBlanksAndSign(text, &negative);
  if (i >= text.size() || !IsDigit(text[i])) return std::nullopt;
  // Accumulate as a negative number so that LONG_MIN is reachable.
  long value = 0;
  bool saturated = false;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    const int digit = text[i] - '0';
    if (!saturated && value < (LONG_MIN + digit) / 10) saturated = true;
    if (!saturated) value = value * 10 - digit;
  }
  if (saturated) return negative ? LONG_MIN : LONG_MAX;
  if (!negative) return value == LONG_MIN ? LONG_MAX : -value;
  return value;
}

long LeadingInteger(std::string_view text) { return LeadingIntegerIfAny(text).value_or(0); }

double LeadingReal(std::string_view text) {
  bool negative = false;
  const std::size_t begin = SkipBlanksAndSign(text, &negative);
  std::size_t i = begin;
  bool anyDigit = false;
  for (; i < text.size() && IsDigit(text[i]); ++i) anyDigit = true;
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && IsDigit(text[i]); ++i) anyDigit = true;
  }
  if (!anyDigit) return 0.0;
  double value = 0.0;
  // from_chars rounds correctly, so "35.1" reads as the same double as in any
  // other tool; it does not take a leading '.', hence the "0" prefix.
  std::string digits = "0";
  digits.append(text.substr(begin, i - begin));
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return negative ? -value : value;
}

}  // namespace velmor
