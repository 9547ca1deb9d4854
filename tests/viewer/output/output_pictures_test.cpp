/*
 * Checks how rows of the grid label and scale pictures are copied out of their files into an
 * output row. The synthetic files hold bytes computed from their position, so each expected value
 * names the exact glyph, row or offset it must come from. No such byte is 0, which lets a 0 left
 * in the output row prove that nothing was written there.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "tests/viewer/output/output_test_support.h"
#include "viewer/output/output_pictures.h"

namespace velmor {
namespace {

using testing::FakeDigits;
using testing::FakeScaleByte;
using testing::FakeScales;

// Must stay the same formula as in FakeDigits(): glyph 3, row 7 gives 4 << 4 | 8 = 0x48.
std::uint8_t Glyph(int glyph, int row) {
  return static_cast<std::uint8_t>((glyph + 1) << 4 | (row + 1));
}

TEST(OutputPictures, MissingFilesReturnMinusOneAndKeepTheRow) {
  testing::TempFolder folder;
  const PictureFile digits = LoadPictureFile(folder.path(), kDigitPictureFile);
  const PictureFile scales = LoadPictureFile(folder.path(), kScalePictureFile);
  EXPECT_FALSE(digits.opened);
  // The 0x55 filling would reveal any write, including one that clears the row.
  std::vector<std::uint8_t> row(40, 0x55);
  EXPECT_EQ(ReadLabelRow(digits, row, 0, 0, {true, 35, 40}), -1);
  EXPECT_EQ(ReadScaleRow(scales, row, 0, 0, 1, false), -1);
  EXPECT_EQ(row, std::vector<std::uint8_t>(40, 0x55));
}

TEST(OutputPictures, FilesAreFoundWithoutRegardToCase) {
  testing::TempFolder folder;
  std::ofstream(folder.path() / "SUJI.DAT", std::ios::binary) << "abc";
  const PictureFile digits = LoadPictureFile(folder.path(), kDigitPictureFile);
  EXPECT_TRUE(digits.opened);
  EXPECT_EQ(digits.bytes.size(), 3u);
}

TEST(OutputPictures, LabelRowsJoinTheGlyphsOfDegreesAndMinutes) {
  const PictureFile digits = FakeDigits();
  struct Case {
    GridLabelValue label;
    std::vector<int> glyphs;  // 10 degree mark, 11 minute mark
  };
  // Minutes below ten take one digit, so 35 degrees 5 minutes has five glyphs of 4 bytes, 20 in
  // all.
  const Case cases[] = {
      {{true, 35, 5}, {3, 5, 10, 5, 11}},           // 20 bytes
      {{true, 35, 40}, {3, 5, 10, 4, 0, 11}},       // 24 bytes: tens of minutes
      {{false, 139, 7}, {1, 3, 9, 10, 7, 11}},      // 24 bytes
      {{false, 139, 45}, {1, 3, 9, 10, 4, 5, 11}},  // 28 bytes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label.degrees * 100 + c.label.minutes);
    EXPECT_EQ(LabelRowBytes(c.label), static_cast<int>(c.glyphs.size()) * 4);
    std::vector<std::uint8_t> row(40, 0);
    // The label starts at byte 2 to leave untouched bytes on both sides: the longest, 28 bytes,
    // fills 2 to 29 and byte 30 stays 0.
    ASSERT_EQ(ReadLabelRow(digits, row, 2, 7, c.label), 0);
    EXPECT_EQ(row[0], 0);
    EXPECT_EQ(row[1], 0);
    for (std::size_t g = 0; g < c.glyphs.size(); ++g) {
      for (int i = 0; i < 4; ++i) EXPECT_EQ(row[2 + 4 * g + i], Glyph(c.glyphs[g], 7));
    }
    EXPECT_EQ(row[2 + 4 * c.glyphs.size()], 0);
  }
}

TEST(OutputPictures, LabelBytesBeforeTheRowOrPastItsEndAreLeftOut) {
  const PictureFile digits = FakeDigits();
  std::vector<std::uint8_t> row(10, 0);
  // "35ﾟ40'" is 24 bytes; from -6 only bytes 6 ... 15 of it land in the row.
  ASSERT_EQ(ReadLabelRow(digits, row, -6, 0, {true, 35, 40}), 0);
  EXPECT_EQ(row[0], Glyph(5, 0));  // byte 6: the third byte of the glyph of 5
  EXPECT_EQ(row[1], Glyph(5, 0));
  EXPECT_EQ(row[2], Glyph(10, 0));
  EXPECT_EQ(row[6], Glyph(4, 0));
  EXPECT_EQ(row[9], Glyph(4, 0));
  // Entirely past the end: nothing written, nothing overrun (the vector is
  // exactly the row, so a write past it would be caught by sanitizers).
  std::vector<std::uint8_t> shortRow(4, 0x11);
  EXPECT_EQ(ReadLabelRow(digits, shortRow, 4, 0, {true, 35, 40}), 0);
  EXPECT_EQ(shortRow, std::vector<std::uint8_t>(4, 0x11));
}

TEST(OutputPictures, ScaleRowsComeFromTheTableOfEachKindAndSize) {
  const PictureFile scales = FakeScales();
  struct Case {
    int mapKind;
    bool half;
    int offset, step, length;
  };
  // Each picture has 35 rows and the next table begins 118 bytes after them: 118 + 72 * 35 + 118 =
  // 2756. Where the length is below the step, the last bytes of a stored row are not copied.
  const Case cases[] = {
      {1, false, 118, 72, 72}, {1, true, 2756, 64, 62},  {2, false, 5114, 64, 62},
      {2, true, 7472, 64, 62}, {3, false, 9830, 60, 60}, {3, true, 12048, 76, 74},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mapKind * 10 + c.half);
    std::vector<std::uint8_t> row(100, 0);
    // Row 34 is the last one, so a wrong step shows up at its largest: for kind 2 at full size it
    // starts at 5114 + 64 * 34 = 7290.
    ASSERT_EQ(ReadScaleRow(scales, row, 3, 34, c.mapKind, c.half), 0);
    const std::size_t from = static_cast<std::size_t>(c.offset + c.step * 34);
    EXPECT_EQ(row[2], 0);
    EXPECT_EQ(row[3], FakeScaleByte(from));
    EXPECT_EQ(row[static_cast<std::size_t>(2 + c.length)], FakeScaleByte(from + c.length - 1));
    EXPECT_EQ(row[static_cast<std::size_t>(3 + c.length)], 0);
  }
  std::vector<std::uint8_t> row(100, 0);
  // A map kind without a table is no error: the result is 0 and the row keeps its bytes.
  EXPECT_EQ(ReadScaleRow(scales, row, 0, 0, 4, false), 0);
  EXPECT_EQ(row, std::vector<std::uint8_t>(100, 0));
  // Negative positions are skipped; the row's end cuts the picture.
  std::vector<std::uint8_t> narrow(8, 0);
  // Of the 72 bytes only 70 and 71 reach the row, at positions 0 and 1.
  EXPECT_EQ(ReadScaleRow(scales, narrow, -70, 0, 1, false), 0);
  EXPECT_EQ(narrow[0], FakeScaleByte(118 + 70));
  EXPECT_EQ(narrow[1], FakeScaleByte(118 + 71));
  EXPECT_EQ(narrow[2], 0);
}

TEST(OutputPictures, AShortFileGivesOnlyTheBytesItHolds) {
  PictureFile scales;
  scales.opened = true;
  // The table starts at offset 118, so a file of 120 bytes supplies two bytes of row 0 and the
  // rest of the output stays as it was.
  scales.bytes.assign(120, 0x33);
  std::vector<std::uint8_t> row(10, 0);
  EXPECT_EQ(ReadScaleRow(scales, row, 0, 0, 1, false), 0);
  EXPECT_EQ(row[1], 0x33);
  EXPECT_EQ(row[2], 0);
}

}  // namespace
}  // namespace velmor
