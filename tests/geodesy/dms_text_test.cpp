#include "geodesy/dms_text.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/cp932.h"

namespace velmor {
namespace {

std::string Cp932(const char* utf8) { return *Utf8ToCp932(utf8); }

TEST(FormatDmsTest, TextsAndCarries) {
  struct Case {
    double seconds;
    const char *degrees, *minutes, *secondText;
  };
  const Case cases[] = {
      {502215.3, "139", "30", "15.3"},
      {128399.96, " 35", "40", " 0.0"},  // 60.0 seconds carry into the minutes
      {129599.97, " 36", " 0", " 0.0"},  // and 60 minutes into the degrees
      {127215.3, " 35", "20", "15.3"},
      {126000.0, " 35", " 0", "0.0"},  // "%2.1lf" pads nothing: 3 characters
      {3.04, "  0", " 0", "3.0"},
  };
  for (const Case& c : cases) {
    const DmsTexts texts = FormatDms(c.seconds);
    EXPECT_EQ(texts.degrees, c.degrees) << c.seconds;
    EXPECT_EQ(texts.minutes, c.minutes) << c.seconds;
    EXPECT_EQ(texts.seconds, c.secondText) << c.seconds;
  }
}

TEST(FormatDmsTest, NonFiniteAndHugeAnglesStayShort) {
  EXPECT_EQ(FormatDms(std::nan("")).degrees, "  0");
  for (double huge : {1e300, -1e300, HUGE_VAL}) {
    const DmsTexts texts = FormatDms(huge);
    EXPECT_LE(texts.degrees.size(), 9u);
    EXPECT_LE(texts.seconds.size(), 9u);
    EXPECT_LE(FormatDmsMark(huge).size(), 19u);
  }
}

TEST(FormatDmsMarkTest, DegreeAndPrimeAreTwoByteCharacters) {
  EXPECT_EQ(FormatDmsMark(127215.3), Cp932(" 35°20′15.3\""));
  EXPECT_EQ(FormatDmsMark(127215.3), std::string(" 35\x81\x8B"
                                                 "20\x81\x8C"
                                                 "15.3\""));
}

TEST(RoundDmsMarkTest, RoundsSecondsAndCarries) {
  struct Case {
    const char *in, *out;
  };
  const Case cases[] = {
      {" 35°20′15.5\"", " 35°20′16\""},
      {" 35°20′15.4\"", " 35°20′15\""},
      {" 35°20′ 5.2\"", " 35°20′ 5\""},
      {" 35°20′59.6\"", " 35°21′ 0\""},  // 60 seconds carry into the minutes
      {" 35°59′59.5\"", " 36° 0′ 0\""},  // and 60 minutes into the degrees
      {" 35°20′15.5", " 35°20′16\""},    // no closing mark
      {" 35°20", " 35°20"},              // no prime: unchanged
  };
  for (const Case& c : cases) EXPECT_EQ(RoundDmsMark(Cp932(c.in)), Cp932(c.out)) << c.in;
}

TEST(RoundDmsMarkTest, PrimeIsFoundOnlyOnCharacterBoundaries) {
  // 0x8C after a lead byte other than 0x81 is not a prime, and "\x81\x81"
  // followed by 0x8C must not be read as one.
  const std::string text =
      "\x81\x81\x8C"
      "20\x81\x8C"
      "15.5\"";
  EXPECT_EQ(RoundDmsMark(text),
            "\x81\x81\x8C"
            "20\x81\x8C"
            "16\"");
}

}  // namespace
}  // namespace velmor
