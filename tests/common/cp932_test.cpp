#include "common/cp932.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace velmor {
namespace {

// Runs iconv(1) or nkf(1) as an independent oracle.
std::string RunFilter(const std::string& command, const std::string& input) {
  const std::string inPath = ::testing::TempDir() + "oracle_in.bin";
  FILE* f = std::fopen(inPath.c_str(), "wb");
  std::fwrite(input.data(), 1, input.size(), f);
  std::fclose(f);
  FILE* p = ::popen((command + " < " + inPath).c_str(), "r");
  std::string out;
  char buffer[256];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
  ::pclose(p);
  return out;
}

TEST(Cp932, RoundTripsJapaneseTextAndBackslash) {
  // "地図 C:\ ① ｱ" has a kanji, a backslash (must stay 0x5C, not the yen sign),
  // an NEC extension character and a half-width katakana.
  const std::string utf8 = "地図 C:\\ ① ｱ";
  const auto cp932 = Utf8ToCp932(utf8);
  ASSERT_TRUE(cp932);
  EXPECT_EQ(*cp932, "\x92\x6e\x90\x7d C:\\ \x87\x40 \xb1");
  EXPECT_EQ(Cp932ToUtf8(*cp932), utf8);
}

TEST(Cp932, AgreesWithNkf) {
  // Katakana, full-width digits and brackets, kanji and the ASCII forms.
  const std::string utf8 = "「ルセナ25000(地図画像)」ルセナ２５０００（地図画像）東京";
  const auto cp932 = Utf8ToCp932(utf8);
  ASSERT_TRUE(cp932);
  EXPECT_EQ(RunFilter("nkf -W -s --cp932", utf8), *cp932);
  EXPECT_EQ(RunFilter("nkf -S -w --cp932", *cp932), utf8);
}

TEST(Cp932, ExactConversionRefusesWhatCannotBeHeld) {
  EXPECT_FALSE(Utf8ToCp932("Ω€😀"));       // the emoji has no CP932 code
  EXPECT_FALSE(Cp932ToUtf8("\x82"));      // lead byte without trail byte
  EXPECT_FALSE(Utf8ToCp932("\xff\xfe"));  // not UTF-8
}

TEST(Cp932, LossyConversionKeepsTheRest) {
  EXPECT_EQ(Cp932ToUtf8Lossy("A\x82\x60"
                             "\xFD"
                             "B"),
            "AＡ\xEF\xBF\xBD"
            "B");
  EXPECT_EQ(Utf8ToCp932Lossy("a😀b"), "a?b");
  EXPECT_EQ(Cp932ToUtf8Lossy("abc\x82"), "abc\xEF\xBF\xBD");
}

}  // namespace
}  // namespace velmor
