/*
 * Checks the readers of a number at the start of a text in two ways: against tables of expected
 * values and against two plain readers kept here as oracles. ExpectSameInteger and ExpectSameReal
 * give one text to both sides, first with chosen limits, then with random texts. Agreement shows
 * only that both sides follow the same rules, so the tables pin the rules down. A deliberate
 * change of a rule has to be made in the oracle as well.
 */
#include "common/leading_number.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <climits>
#include <cstdint>
#include <optional>
#include <random>
#include <string>

namespace velmor {
namespace {

// The reader of reals as it was first written (the digits copied behind a
// "0" into a string for from_chars): the oracle of the exact fast reader.
double ReferenceLeadingReal(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::size_t begin = i;
  auto digit = [&](std::size_t at) {
    return at < text.size() && text[at] >= '0' && text[at] <= '9';
  };
  bool anyDigit = false;
  for (; digit(i); ++i) anyDigit = true;
  if (i < text.size() && text[i] == '.') {
    for (++i; digit(i); ++i) anyDigit = true;
  }
  // Returns before the sign is applied: "-" and "-." give +0, while "-0" goes on to the last line
  // and gives -0. The bitwise comparison tells the two apart.
  if (!anyDigit) return 0.0;
  // This zero is also the result for a number out of range, since from_chars then leaves value
  // untouched: 400 nines give 0, and -0 behind a minus.
  double value = 0.0;
  std::string digits = "0";
  // The copy ends where the digits end, so from_chars never sees an exponent: "1.5e3" gives 1.5.
  digits.append(text.substr(begin, i - begin));
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return negative ? -value : value;
}

// The reader of integers as it was first written: the oracle of the fast one.
std::optional<long> ReferenceLeadingInteger(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i >= text.size() || text[i] < '0' || text[i] > '9') return std::nullopt;
  // Gathered as a negative number, because LONG_MIN has no positive counterpart in a long.
  long value = 0;
  bool saturated = false;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    const int digit = text[i] - '0';
    // Tested before the multiplication, which could overflow. With a 64-bit long and value
    // -922337203685477580, a next digit 8 gives the bound -922337203685477580 and is taken,
    // reaching LONG_MIN exactly; a 9 gives -922337203685477579, and value lies below it.
    if (!saturated && value < (LONG_MIN + digit) / 10) saturated = true;
    if (!saturated) value = value * 10 - digit;
  }
  if (saturated) return negative ? LONG_MIN : LONG_MAX;
  // "9223372036854775808" arrives here as LONG_MIN without a minus; negating that would overflow.
  if (!negative) return value == LONG_MIN ? LONG_MAX : -value;
  return value;
}

void ExpectSameInteger(std::string_view text) {
  EXPECT_EQ(LeadingIntegerIfAny(text), ReferenceLeadingInteger(text)) << '"' << text << '"';
}

// Equal to the last bit, the sign of zero included.
void ExpectSameReal(std::string_view text) {
  EXPECT_EQ(std::bit_cast<std::uint64_t>(LeadingReal(text)),
            std::bit_cast<std::uint64_t>(ReferenceLeadingReal(text)))
      << '"' << text << "\" gives " << LeadingReal(text) << ", expected "
      << ReferenceLeadingReal(text);
}

TEST(LeadingNumber, Integers) {
  struct Case {
    const char* text;
    long expected;
    const char* why;
  };
  const Case cases[] = {
      {"25000", 25000, "plain"},
      {"  42abc", 42, "leading blanks skipped, stops at a letter"},
      {"2abc", 2, "map kind line with trailing text"},
      {"abc", 0, "no digits"},
      {"", 0, "empty"},
      {"-12", -12, "sign"},
      {"+7", 7, "plus sign"},
      {"- 5", 0, "sign not followed by a digit"},
      {"12.9", 12, "fraction ignored"},
      {"99999999999999999999999", LONG_MAX, "saturates"},
      {"-99999999999999999999999", LONG_MIN, "saturates"},
  };
  for (const Case& c : cases) EXPECT_EQ(LeadingInteger(c.text), c.expected) << c.why;
  // LeadingInteger gives 0 for "abc" and for a real zero alike; this form keeps them apart.
  EXPECT_FALSE(LeadingIntegerIfAny("x1"));
  EXPECT_EQ(LeadingIntegerIfAny(" 0"), 0);
}

TEST(LeadingNumber, IntegersMatchTheFirstReaderAtTheLimits) {
  const char* const cases[] = {
      "9223372036854775807",
      "9223372036854775808",
      "9223372036854775809",
      "-9223372036854775807",
      "-9223372036854775808",
      "-9223372036854775809",
      "922337203685477580",
      "922337203685477581",
      "999999999999999999",
      "1000000000000000000",
      "-1000000000000000000",
      "0000000000000000000000000012",
      "92233720368547758070",
      "-92233720368547758080x",
      "+ 1",
      "+-1",
      "  \t-0",
      "12,3",
  };
  for (const char* text : cases) ExpectSameInteger(text);
}

TEST(LeadingNumber, Reals) {
  struct Case {
    const char* text;
    double expected;
  };
  const Case cases[] = {
      {"12.0", 12.0}, {"-12.0", -12.0}, {" 35.123456789,", 35.123456789},
      {".5", 0.5},    {"3.", 3.0},      {"abc", 0.0},
      {"-.", 0.0},    {"1e5", 1.0},
  };
  // EXPECT_DOUBLE_EQ allows four units in the last place, so this table checks where reading
  // stops, not the rounding.
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(LeadingReal(c.text), c.expected) << c.text;
  // Correctly rounded: the same double as the compiler's literal.
  EXPECT_EQ(LeadingReal("0.1"), 0.1);
  EXPECT_EQ(LeadingReal("139.7671"), 139.7671);
}

TEST(LeadingNumber, RealsMatchTheFromCharsReader) {
  const std::string nines(400, '9');
  const std::string zeros(400, '0');
  // The long integers sit at two borders. Above 2^53 a double cannot hold every integer:
  // 9007199254740993 lies halfway between two doubles and rounds to 9007199254740992.
  // 18446744073709551615 is the largest unsigned 64-bit value, and the next text is one more.
  const char* const cases[] = {
      "",
      " ",
      "-",
      "+",
      ".",
      "-.",
      "+.",
      "- 5",
      " \t-3.25",
      "0",
      "-0",
      "+0",
      "-0.0",
      "000",
      "0.000",
      ".0",
      "0.",
      "00012.5000",
      "35.1",
      "139.7671",
      "12.0",
      "-12.0",
      "0.1",
      "0.3",
      "1.5e3",
      "2.5.5",
      "3.14abc",
      "59.99999",
      "0.0000000000000000000001",   // 22 places
      "0.00000000000000000000001",  // 23 places
      "0.1234567890123456789",      // 19 digits
      "0.12345678901234567890",     // 20 digits
      "9007199254740992",
      "9007199254740993",
      "9007199254740993.0",
      "18446744073709551615",
      "18446744073709551616",
      "9999999999999999999",
      "12345678901234567890123456789",
      "1.7976931348623157",
      "4.9406564584124654",
      "123456789012345678901234567890.5",
      "0.99999999999999999999999999",
      "2.2250738585072014",
      "35.123456789,",
      "7,5",
      "1 2",
      // Around the longest text read without the full reader (15 bytes).
      "999999999999999",
      "9999999999999999",
      "99999999.999999",
      "99999999.9999999",
      "0.0000000000001",
      "0.00000000000001",
      "1234567890123.5x",
      "12345678901234.",
      "59.999999999999",
  };
  for (const char* text : cases) ExpectSameReal(text);
  ExpectSameReal(nines);  // out of range: 0
  ExpectSameReal("-" + nines);
  ExpectSameReal("0." + zeros + "1");  // out of range: 0
  ExpectSameReal(zeros);
  ExpectSameReal("1." + std::string(60, '0'));  // just fits the stack buffer
  ExpectSameReal("1." + std::string(61, '0'));
  ExpectSameReal("." + std::string(62, '3'));
}

TEST(LeadingNumber, RealsMatchTheFromCharsReaderOnRandomTexts) {
  // A fixed seed, and plain remainders instead of library distributions, give the same texts on
  // every run, so a failure can be repeated.
  std::mt19937 random(20240611);
  // 40 of the 49 characters are digits, so that long numbers turn up often among the stray signs,
  // points and letters.
  const std::string alphabet = "0123456789012345678901234567890123456789.. +-e,x\t";
  for (int n = 0; n < 200000; ++n) {
    std::string text;
    const int length = static_cast<int>(random() % 28);
    for (int k = 0; k < length; ++k) text += alphabet[random() % alphabet.size()];
    ExpectSameReal(text);
    ExpectSameInteger(text);
    // Numbers as the files write them: degrees, minutes, seconds with places.
    std::string number = std::to_string(random() % 200);
    if (random() % 4 != 0) {
      number += '.';
      const int places = static_cast<int>(random() % 24);
      for (int k = 0; k < places; ++k) number += static_cast<char>('0' + random() % 10);
    }
    ExpectSameReal(number);
    ExpectSameReal("-" + number);
    // Integers of every length around the limits of long.
    std::string integer = random() % 2 == 0 ? "-" : "";
    // 1 to 21 digits, so the lengths fall on both sides of the 19 digits of a 64-bit LONG_MAX.
    const int length2 = 1 + static_cast<int>(random() % 21);
    for (int k = 0; k < length2; ++k) integer += static_cast<char>('0' + random() % 10);
    ExpectSameInteger(integer);
  }
}

}  // namespace
}  // namespace velmor
