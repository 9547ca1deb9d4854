#include "common/sjis_text.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

TEST(SjisText, LeadBytes) {
  for (int b = 0; b < 256; ++b) {
    const bool expected = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    EXPECT_EQ(IsSjisLeadByte(static_cast<unsigned char>(b)), expected) << b;
  }
}

TEST(SjisText, CutNeverSplitsATwoByteCharacter) {
  const std::string text = "a\x92\x6e\x90\x7d" "b";  // "a地図b"
  struct Case { std::size_t width; std::string expected; };
  const Case cases[] = {
      {0, ""}, {1, "a"}, {2, "a"},  // the second byte of 地 would not fit
      {3, "a\x92\x6e"}, {4, "a\x92\x6e"}, {5, "a\x92\x6e\x90\x7d"}, {6, text}, {99, text},
  };
  for (const Case& c : cases) EXPECT_EQ(CutToByteWidth(text, c.width), c.expected) << c.width;
  // Half-width katakana (0xA1-0xDF) is one byte; a trailing lone lead byte too.
  EXPECT_EQ(CutToByteWidth("\xb1\xb2\xb3", 2), "\xb1\xb2");
  EXPECT_EQ(CutToByteWidth("ab\x82", 3), "ab\x82");
}

TEST(SjisText, StripLineEndRemovesOnlyARealLineEnd) {
  EXPECT_EQ(StripLineEnd("abc\n"), "abc");
  EXPECT_EQ(StripLineEnd("abc\r\n"), "abc");
  EXPECT_EQ(StripLineEnd("abc"), "abc");
  EXPECT_EQ(StripLineEnd("abc\r"), "abc\r");
  EXPECT_EQ(StripLineEnd(""), "");
}

}  // namespace
}  // namespace velmor
