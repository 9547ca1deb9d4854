#include "common/leading_number.h"

#include <gtest/gtest.h>

#include <climits>

namespace velmor {
namespace {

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
  EXPECT_FALSE(LeadingIntegerIfAny("x1"));
  EXPECT_EQ(LeadingIntegerIfAny(" 0"), 0);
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
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(LeadingReal(c.text), c.expected) << c.text;
  // Correctly rounded: the same double as the compiler's literal.
  EXPECT_EQ(LeadingReal("0.1"), 0.1);
  EXPECT_EQ(LeadingReal("139.7671"), 139.7671);
}

}  // namespace
}  // namespace velmor
