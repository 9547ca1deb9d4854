/*
 * Checks how explanation texts are read from an ini profile, chosen by datum status and broken
 * into lines. The reading tests parse CP932 text in memory or point at a folder that does not
 * exist; the others call the text helpers directly.
 */
#include "viewer/info/info_texts.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/cp932.h"
#include "info_sample_sheets.h"

namespace velmor {
namespace {

using test::Sjis;

TEST(InfoExplanationsTest, ReadsEachKeyAndGivesAnEmptyTextForMissingOnes) {
  // The same key occurs in three sections, so a value has to be looked up by section and key
  // together. The backslash pair must come through reading unchanged.
  const std::string ini = Sjis(
      "[世界測地説明]\r\n管理ファイル=世界管理\r\n変換なし=なし\r\n地形図情報=世界\\n説明\r\n"
      "[外図郭説明]\r\n地形図情報=外側\r\n[分図説明]\r\n地形図情報=分図の説明\r\n");
  const InfoExplanations t = ReadInfoExplanations(ProfileFile::Parse(ini));
  EXPECT_EQ(t.fromWorldFile, Sjis("世界管理"));
  EXPECT_EQ(t.noParameterLine, Sjis("なし"));
  EXPECT_EQ(t.worldGroupText, Sjis("世界\\n説明"));
  EXPECT_EQ(t.outerFrameText, Sjis("外側"));
  EXPECT_EQ(t.subSheetText, Sjis("分図の説明"));
  for (const std::string* missing : {&t.fromReplacement, &t.fromSetup, &t.oldFrameNewDisc,
                                     &t.newStyleGroupText, &t.basicDivisionText}) {
    // The blank default loses its trailing blank as profile readers do.
    EXPECT_EQ(*missing, "");
  }
}

TEST(InfoExplanationsTest, LongTextsAreCutTo498BytesWithoutSplittingACharacter) {
  std::string ini = Sjis("[分図説明]\n地形図情報=a");
  for (int i = 0; i < 300; ++i) ini += Sjis("図");
  const InfoExplanations t = ReadInfoExplanations(ProfileFile::Parse(ini));
  // The value is 601 bytes long. 1 + 2 × 248 = 497 fits the limit of 498, while one more character
  // would need 499.
  EXPECT_EQ(t.subSheetText.size(), 497u);  // "a" and 248 two-byte characters
  // The strict conversion gives no value for malformed text, so this would fail if half a
  // character were left at the end.
  EXPECT_TRUE(Cp932ToUtf8(t.subSheetText).has_value());
}

TEST(InfoExplanationsTest, MissingVelmorIniGivesEmptyTexts) {
  const InfoExplanations t = LoadInfoExplanations("/nonexistent-folder/tbl/");
  EXPECT_EQ(t.fromWorldFile, "");
  EXPECT_EQ(t.worldGroupText, "");
  EXPECT_EQ(t.subSheetText, "");
}

TEST(InfoExplanationsTest, DatumStatusChoosesItsText) {
  const InfoExplanations t = test::SampleExplanations();
  EXPECT_EQ(DatumStatusText(t, 0), t.fromWorldFile);
  EXPECT_EQ(DatumStatusText(t, 1), t.fromReplacement);
  EXPECT_EQ(DatumStatusText(t, 2), t.fromSetup);
  EXPECT_EQ(DatumStatusText(t, -3), t.noParameterLine);
  // A status without its own text gives a single blank, not an empty string.
  EXPECT_EQ(DatumStatusText(t, -1), " ");
  EXPECT_EQ(DatumStatusText(t, 5), " ");
}

// The first backslash and the character after it are together replaced by one line break; later
// pairs stay as they are. A backslash at the very end still becomes a break, with nothing to drop.
TEST(BreakAtFirstBackslashTest, OnlyTheFirstBackslashBreaksTheLine) {
  const struct {
    std::string in;
    std::string out;
  } cases[] = {
      {"one line", "one line"},
      {"ab\\ncd", "ab\ncd"},
      {"a\\nb\\nc", "a\nb\\nc"},
      {"end\\", "end\n"},
      {"\\n", "\n"},
      {Sjis("表示\\n説明"), Sjis("表示") + "\n" + Sjis("説明")},
      // 0x5C as the second byte of ソ and 表 is not a backslash.
      {Sjis("ソフト表"), Sjis("ソフト表")},
      {Sjis("ソ\\nト"), Sjis("ソ") + "\n" + Sjis("ト")},
      // The character after the backslash is dropped whole.
      {Sjis("a\\表b"), "a\nb"},
  };
  for (const auto& c : cases) EXPECT_EQ(BreakAtFirstBackslash(c.in), c.out) << c.in;
}

TEST(NorthernStyleTextTest, NamesEachFlag) {
  EXPECT_EQ(NorthernStyleText(1), "北方四島（大正６年図式）");
  EXPECT_EQ(NorthernStyleText(2), "北方四島（平成元年図式）");
  EXPECT_EQ(NorthernStyleText(0), "一般地形図");
  // Flags other than 1 and 2 fall back to the text for ordinary maps.
  EXPECT_EQ(NorthernStyleText(7), "一般地形図");
}

}  // namespace
}  // namespace velmor
