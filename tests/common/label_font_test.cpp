/*
 * Checks how a numbered text file becomes a LabelFont: the name made from the number, the record
 * left when there is no file, the order of the values and the effect of a file that ends early.
 * Each loading test starts from an emptied folder, so files of an earlier run cannot change the
 * outcome.
 */
#include "common/label_font.h"

#include <gtest/gtest.h>

#include <fstream>

namespace velmor {
namespace {

namespace fs = std::filesystem;

fs::path FreshFolder(const char* name) {
  const fs::path folder = fs::path(::testing::TempDir()) / name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

TEST(LabelFont, FileNumbering) {
  EXPECT_EQ(LabelFontFileName(0), "font.txt");
  EXPECT_EQ(LabelFontFileName(1), "font01.txt");
  EXPECT_EQ(LabelFontFileName(3), "font03.txt");
  EXPECT_EQ(LabelFontFileName(12), "font12.txt");
}

TEST(LabelFont, MissingFileGivesTheDefaultRecord) {
  LabelFont font;
  font.height = 99;
  LoadLabelFont(font, FreshFolder("font_missing"), 0);
  EXPECT_EQ(font.height, 0);
  EXPECT_EQ(font.weight, 0);
  EXPECT_EQ(font.charSet, 128);
  EXPECT_EQ(font.pitchAndFamily, 0x31);
  EXPECT_EQ(font.faceName, "\x82\x6c\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4e");
}

TEST(LabelFont, ReadsTheThreeLines) {
  const fs::path folder = FreshFolder("font_read");
  // font03.txt, never font3.txt; values are taken as 16-bit, flags as 8-bit;
  // the face is cut at 31 bytes without splitting a two-byte character.
  std::ofstream(folder / "font03.txt", std::ios::binary)
      << "-12 0 900 0 700\r\n1 0 1 128 65537 2 3\r\n"
      << std::string(30, 'A') << "\x82\x6c"
      << "\r\n";
  // A decoy: a reader that lost the leading zero of the number would take height 1 from here.
  std::ofstream(folder / "font3.txt") << "1 1 1 1 1\n";
  LabelFont font;
  font.pitchAndFamily = 0x22;
  LoadLabelFont(font, folder, 3);
  EXPECT_EQ(font.height, -12);
  EXPECT_EQ(font.escapement, 900);
  EXPECT_EQ(font.weight, 700);
  EXPECT_EQ(font.italic, 1);
  EXPECT_EQ(font.strikeOut, 1);
  EXPECT_EQ(font.charSet, 128);
  EXPECT_EQ(font.outPrecision, 1);  // 65537 as 16-bit is 1
  EXPECT_EQ(font.quality, 3);
  EXPECT_EQ(font.pitchAndFamily, 0x22);  // not in the file: kept
  // 30 letters and a two-byte character make 32 bytes; a plain cut at 31 would leave the lead byte
  // 0x82 alone, so the whole character goes.
  EXPECT_EQ(font.faceName, std::string(30, 'A'));
}

TEST(LabelFont, ShortFileReadsMissingNumbersAsZero) {
  const fs::path folder = FreshFolder("font_short");
  std::ofstream(folder / "font.txt") << "20 5\n";
  LabelFont font = DefaultLabelFont();
  LoadLabelFont(font, folder, 0);
  EXPECT_EQ(font.height, 20);
  EXPECT_EQ(font.width, 5);
  EXPECT_EQ(font.weight, 0);
  // A number the file lacks overwrites the record's value; it does not keep the default's 128.
  EXPECT_EQ(font.charSet, 0);
  EXPECT_EQ(font.faceName, "");
}

}  // namespace
}  // namespace velmor
