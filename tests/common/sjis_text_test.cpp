/*
 * Checks the helpers that handle CP932 text byte by byte: recognising lead bytes, cutting to a
 * byte width, removing a line end and finding the first malformed byte. A lead byte and its trail
 * byte form one character, so cutting and validity both depend on the lead-byte ranges tested
 * first. The last test compares the validity check with the decoder over single bytes and byte
 * pairs.
 */
#include "common/sjis_text.h"

#include <gtest/gtest.h>

#include "common/cp932.h"

namespace velmor {
namespace {

TEST(SjisText, LeadBytes) {
  for (int b = 0; b < 256; ++b) {
    // The gap between the ranges holds the one-byte half-width katakana; taking those for lead
    // bytes would swallow the byte after them.
    const bool expected = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    EXPECT_EQ(IsSjisLeadByte(static_cast<unsigned char>(b)), expected) << b;
  }
}

TEST(SjisText, CutNeverSplitsATwoByteCharacter) {
  const std::string text =
      "a\x92\x6e\x90\x7d"
      "b";  // "a地図b"
  struct Case {
    std::size_t width;
    std::string expected;
  };
  const Case cases[] = {
      {0, ""},          {1, "a"},         {2, "a"},  // the second byte of 地 would not fit
      {3, "a\x92\x6e"}, {4, "a\x92\x6e"}, {5, "a\x92\x6e\x90\x7d"},
      {6, text},        {99, text},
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
  // A carriage return belongs to the line end only when a line feed follows it.
  EXPECT_EQ(StripLineEnd("abc\r"), "abc\r");
  EXPECT_EQ(StripLineEnd(""), "");
}

TEST(SjisText, MalformedCp932IsFoundAtItsFirstByte) {
  struct Case {
    const char* reason;
    std::string text;
    std::optional<std::size_t> offset;
  };
  const Case cases[] = {
      {"ASCII", "a,b\r\n", std::nullopt},
      {"kanji, half-width katakana, NEC and user-defined codes", "\x92\x6e\xb1\x87\x40\xf0\x40",
       std::nullopt},
      {"a trail byte may be 0x5C or 0x7C", "\x83\x5c\x83\x7c", std::nullopt},
      {"lead byte before a comma", "ab\x82,c", 2},
      {"lead byte before a line end", "\x92\x6e\x82\n", 2},
      {"lead byte at the end", "ab\x82", 2},
      {"lead byte before 0x7F", "\x82\x7f", 0},
      {"lead byte before 0xFD", "\x82\xfd", 0},
      {"undefined single byte 0x80", "a\x80", 1},
      {"undefined single byte 0xA0", "\xa0", 0},
      {"undefined single byte 0xFF", "\x92\x6e\xff", 2},
      // UTF-8 read byte-wise: E6 9D | B1 | E4 BA | AC | "," is well formed by
      // chance; in E5 9B | B3 | E5 90 | 8D "," the lead byte 0x8D meets the comma.
      {"UTF-8 東京, happens to be well formed", "\xe6\x9d\xb1\xe4\xba\xac,", std::nullopt},
      {"UTF-8 図名, is not", "\xe5\x9b\xb3\xe5\x90\x8d,", 5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindMalformedCp932(c.text), c.offset) << c.reason;
  }
}

TEST(SjisText, WhatIconvDecodesAsCp932IsNeverMalformed) {
  for (int first = 0; first < 256; ++first) {
    const std::string single(1, static_cast<char>(first));
    if (!IsSjisLeadByte(first)) {
      // A byte that is no lead byte stands alone, so the check and the decoder must agree on it in
      // both directions.
      EXPECT_EQ(FindMalformedCp932(single).has_value(), !Cp932ToUtf8(single)) << first;
      continue;
    }
    for (int second = 0; second < 256; ++second) {
      const std::string pair{static_cast<char>(first), static_cast<char>(second)};
      // Pairs are compared in one direction: the check may accept a pair the decoder rejects, for
      // instance valid byte ranges with no character assigned.
      if (Cp932ToUtf8(pair)) {
        EXPECT_FALSE(FindMalformedCp932(pair)) << first << " " << second;
      }
    }
  }
}

}  // namespace
}  // namespace velmor
