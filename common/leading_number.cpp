#include "common/leading_number.h"

#include <charconv>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <iterator>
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

// Decimal digits whose value always fits into a long, and the largest
// integer a double holds exactly.
constexpr std::size_t kDigitsAlwaysInLong = 18;
constexpr std::uint64_t kExactMantissa = std::uint64_t{1} << 53;
using leading_number_internal::kPowersOfTen;
static_assert(std::size(kPowersOfTen) == kDigitsAlwaysInLong + 1);

// Digits with an optional point, read by from_chars, which rounds correctly;
// a "0" is put in front for a text that starts with the point. Out of range
// (hundreds of digits) gives 0. Only numbers beyond the exact path come here,
// and only one of more than 63 characters needs the heap.
double RoundedByFromChars(std::string_view digits) {
  double value = 0.0;
  char buffer[64];
  if (digits.size() < sizeof buffer) {
    buffer[0] = '0';
    digits.copy(buffer + 1, digits.size());
    std::from_chars(buffer, buffer + digits.size() + 1, value);
    return value;
  }
  std::string text = "0";
  text.append(digits);
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace

std::optional<long> LeadingIntegerIfAny(std::string_view text) {
  bool negative = false;
  const std::size_t begin = SkipBlanksAndSign(text, &negative);
  std::size_t end = begin;
  while (end < text.size() && IsDigit(text[end])) ++end;
  if (end == begin) return std::nullopt;
  // Accumulate as a negative number so that LONG_MIN is reachable. Up to 18
  // digits cannot leave the range of long; longer texts are watched.
  long value = 0;
  if (end - begin <= kDigitsAlwaysInLong) {
    for (std::size_t i = begin; i < end; ++i) value = value * 10 - (text[i] - '0');
  } else {
    constexpr long kTenthOfMin = LONG_MIN / 10;
    for (std::size_t i = begin; i < end; ++i) {
      const int digit = text[i] - '0';
      if (value < kTenthOfMin || (value == kTenthOfMin && digit > -(LONG_MIN % 10))) {
        return negative ? LONG_MIN : LONG_MAX;
      }
      value = value * 10 - digit;
    }
  }
  if (!negative) return value == LONG_MIN ? LONG_MAX : -value;
  return value;
}

long LeadingInteger(std::string_view text) { return LeadingIntegerIfAny(text).value_or(0); }

double leading_number_internal::LeadingRealOfAnyText(std::string_view text) {
  bool negative = false;
  const std::size_t begin = SkipBlanksAndSign(text, &negative);
  // The digits as one integer, every digit after the point a tenth:
  // mantissa / 10^fractionDigits. The integer is used only when it holds all
  // digits (it may wrap around for longer texts).
  std::uint64_t mantissa = 0;
  std::size_t i = begin;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    mantissa = mantissa * 10 + static_cast<std::uint64_t>(text[i] - '0');
  }
  std::size_t digits = i - begin;
  std::size_t fractionDigits = 0;
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && IsDigit(text[i]); ++i) {
      mantissa = mantissa * 10 + static_cast<std::uint64_t>(text[i] - '0');
      ++fractionDigits;
    }
    digits += fractionDigits;
  }
  if (digits == 0) return 0.0;
  double value = 0.0;
  if (digits <= kDigitsAlwaysInLong && mantissa <= kExactMantissa) {
    // Both operands are exact doubles, so the one rounding of the division
    // gives the correctly rounded value of the decimal text.
    value = static_cast<double>(mantissa) / kPowersOfTen[fractionDigits];
  } else {
    value = RoundedByFromChars(text.substr(begin, i - begin));
  }
  return negative ? -value : value;
}

}  // namespace velmor
