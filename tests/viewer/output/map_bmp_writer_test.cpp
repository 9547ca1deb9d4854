#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include "tests/viewer/output/output_test_support.h"
#include "viewer/output/bmp_output_settings.h"
#include "viewer/output/map_bmp_writer.h"

namespace velmor {
namespace {

using testing::ReadByteValues;
using testing::TempFolder;
using testing::TestImage;

std::uint8_t Glyph(int glyph, int row) {
  return static_cast<std::uint8_t>((glyph + 1) << 4 | (row + 1));
}

ColourTable TestColours() {
  ColourTable colours;
  for (int k = 0; k < 9; ++k) {
    colours[static_cast<std::size_t>(k)] = {static_cast<std::int16_t>(10 * k),
                                            static_cast<std::int16_t>(20 + k),
                                            static_cast<std::int16_t>(200 - k)};
  }
  return colours;
}

testing::PilImage ReadOrSkip(const std::filesystem::path& bmp) {
  std::optional<testing::PilImage> image = testing::ReadWithPil(bmp);
  if (!image) ADD_FAILURE() << "no Python with PIL to read " << bmp;
  return image.value_or(testing::PilImage{});
}

TEST(BitmapSizes, FiguresAndDialogTexts) {
  const BitmapSizeFigures s = ComputeSizeFigures(1001, 500);
  EXPECT_EQ(s.rowWidth, 1008);
  EXPECT_EQ(s.height, 500);
  EXPECT_EQ(s.fileSize, 252118);
  EXPECT_EQ(s.halfRowWidth, 504);
  EXPECT_EQ(s.halfHeight, 250);
  EXPECT_EQ(s.halfFileSize, 63118);
  EXPECT_EQ(FullSizeText(s), "サイズ   246 KB  (1008 x 500)  254dpi");
  EXPECT_EQ(HalfSizeText(s), "サイズ    61 KB  (504 x 250)  127dpi");
  // Half of a row width that is no multiple of 8 is rounded up again.
  EXPECT_EQ(ComputeSizeFigures(1010, 3).halfRowWidth, 512);
  EXPECT_EQ(ComputeSizeFigures(1010, 3).halfHeight, 1);
}

TEST(BitmapPixels, HalfSizePairRule) {
  struct Case {
    int mapKind, first, second, result;
    const char* why;
  };
  const Case cases[] = {
      {1, 8, 0, 8, "annotation wins"},
      {2, 3, 8, 8, "annotation wins from the second pixel too"},
      {1, 7, 0, 0, "25000: the annotation mask does not count"},
      {1, 0, 7, 0, "25000: nor as the second pixel"},
      {2, 7, 0, 7, "other kinds: 7 counts"},
      {1, 3, 5, 5, "the second pixel's entry"},
      {1, 5, 0, 5, "second does not count: the first"},
      {1, 6, 2, 6, "the first is s: it stays"},
      {1, 2, 6, 6, "the second is s"},
      {2, 6, 2, 2, "6 is no longer s for 50000"},
      {2, 7, 2, 7, "7 is s for 50000"},
      {3, 0, 0, 0, "background"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CombineHalfSizePair(c.mapKind, c.first, c.second), c.result) << c.why;
  }
}

TEST(BitmapFile, FullSizeReadsBackWithPil) {
  TempFolder folder;
  TestImage image(13, 5);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 13; ++x)
      image.at(x, y) = static_cast<std::uint8_t>((x * 37 + y * 11) | (y == 2 ? 0x80 : 0));
  }
  MapBmpInputs in;
  in.image = image.rows();
  in.mapKind = 2;
  in.colours = TestColours();
  in.hiddenMask = 0x80;  // the layer of bit 7 is hidden
  struct Case {
    int firstColumn, firstRow, width, height;
  };
  for (const Case& c : {Case{0, 0, 13, 5}, Case{2, 1, 9, 3}}) {
    SCOPED_TRACE(c.firstColumn);
    const auto file = folder.path() / "full.bmp";
    ASSERT_EQ(WriteMapBmp(file, c.firstColumn, c.firstRow, c.width, c.height, in), 0);
    const BitmapSizeFigures sizes = ComputeSizeFigures(c.width, c.height);
    EXPECT_EQ(static_cast<std::int64_t>(std::filesystem::file_size(file)), sizes.fileSize);
    const testing::PilImage read = ReadOrSkip(file);
    EXPECT_EQ(read.mode, "P");
    ASSERT_EQ(read.width, sizes.rowWidth);
    ASSERT_EQ(read.height, c.height);
    ASSERT_GE(read.palette.size(), 48u);
    for (int k = 0; k < 9; ++k) {
      EXPECT_EQ(read.palette[3 * k], 10 * k);
      EXPECT_EQ(read.palette[3 * k + 1], 20 + k);
      EXPECT_EQ(read.palette[3 * k + 2], 200 - k);
    }
    const int blue[] = {0, 0, 255}, white[] = {255, 255, 255};
    for (int k = 9; k < 16; ++k) {
      const int* rgb = k == 9 || k == 14 ? blue : white;
      for (int i = 0; i < 3; ++i) EXPECT_EQ(read.palette[3 * k + i], rgb[i]) << k;
    }
    ASSERT_EQ(read.pixels.size(), static_cast<std::size_t>(read.width * read.height));
    // The file's top row is the range's top row; rows from the bottom of the
    // image, so range row c.firstRow is the image's row 4 - c.firstRow.
    for (int py = 0; py < read.height; ++py) {
      const int y = 5 - (c.firstRow + c.height) + py;
      for (int px = 0; px < read.width; ++px) {
        const int x = c.firstColumn + px;
        const int expected = x < 13 ? BitLength(image.at(x, y) & 0x7F) : 0;
        EXPECT_EQ(read.pixels[static_cast<std::size_t>(py * read.width + px)], expected)
            << px << "," << py;
      }
    }
  }
}

// Every field of the headers, byte by byte, for a range 1,001 x 500.
TEST(BitmapFile, HeaderFieldsAndColourTable) {
  TempFolder folder;
  TestImage image(1001, 500);
  MapBmpInputs in;
  in.image = image.rows();
  in.colours = TestColours();
  struct Field {
    int offset, size;
    std::uint32_t full, half;
    const char* name;
  };
  const Field fields[] = {
      {0, 2, 19778, 19778, "signature BM"},
      {2, 4, 252118, 63118, "file size"},
      {6, 4, 0, 0, "reserved"},
      {10, 4, 118, 118, "pixel data offset"},
      {14, 4, 40, 40, "information header size"},
      {18, 4, 1008, 504, "width"},
      {22, 4, 500, 250, "height"},
      {26, 2, 1, 1, "planes"},
      {28, 2, 4, 4, "bits per pixel"},
      {30, 4, 0, 0, "compression"},
      {34, 4, 0, 0, "image size"},
      {38, 4, 10000, 5000, "horizontal resolution"},
      {42, 4, 10000, 5000, "vertical resolution"},
      {46, 4, 16, 16, "colours used"},
      {50, 4, 0, 0, "colours important"},
  };
  for (const bool half : {false, true}) {
    SCOPED_TRACE(half ? "half" : "full");
    in.halfSize = half;
    const auto file = folder.path() / "head.bmp";
    ASSERT_EQ(WriteMapBmp(file, 0, 0, 1001, 500, in), 0);
    const std::vector<std::uint8_t> bytes = ReadByteValues(file);
    ASSERT_EQ(bytes.size(), half ? 63118u : 252118u);
    for (const Field& f : fields) {
      std::uint32_t value = 0;
      for (int i = f.size - 1; i >= 0; --i) value = value << 8 | bytes[f.offset + i];
      EXPECT_EQ(value, half ? f.half : f.full) << f.name;
    }
    // Blue, green, red, 0 per entry: the layer colours, then the line blue
    // (9), white (10 ... 13), blue (14), white (15).
    for (int k = 0; k < 16; ++k) {
      const std::uint8_t* e = &bytes[54 + 4 * static_cast<std::size_t>(k)];
      int red = 255, green = 255, blue = 255;
      if (k < 9) {
        red = 10 * k, green = 20 + k, blue = 200 - k;
      } else if (k == 9 || k == 14) {
        red = green = 0;
      }
      EXPECT_EQ(e[0], blue) << k;
      EXPECT_EQ(e[1], green) << k;
      EXPECT_EQ(e[2], red) << k;
      EXPECT_EQ(e[3], 0) << k;
    }
  }
}

TEST(BitmapFile, HalfSizeReadsBackWithPil) {
  TempFolder folder;
  TestImage image(16, 6);
  const std::uint8_t values[] = {0, 0x01, 0x20, 0x40, 0x80, 0x10, 0x44, 0x05};
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 16; ++x) image.at(x, y) = values[(x + 3 * y) % 8];
  }
  MapBmpInputs in;
  in.image = image.rows();
  in.mapKind = 1;
  in.colours = TestColours();
  in.halfSize = true;
  const auto file = folder.path() / "half.bmp";
  ASSERT_EQ(WriteMapBmp(file, 0, 0, 16, 6, in), 0);
  const std::vector<std::uint8_t> bytes = ReadByteValues(file);
  ASSERT_EQ(bytes.size(), 3u * 4u + 118u);
  EXPECT_EQ(bytes[38] | bytes[39] << 8, 5000);  // 127 dpi
  const testing::PilImage read = ReadOrSkip(file);
  ASSERT_EQ(read.width, 8);
  ASSERT_EQ(read.height, 3);
  ASSERT_EQ(read.pixels.size(), 24u);
  // Output rows are the image's rows 0, 2, 4 from the bottom; each output pixel
  // combines two neighbouring image pixels.
  for (int py = 0; py < 3; ++py) {
    const int y = 5 - 2 * (2 - py);
    for (int px = 0; px < 8; ++px) {
      const int expected = CombineHalfSizePair(1, MapLayerEntry(1, image.at(2 * px, y), 0),
                                               MapLayerEntry(1, image.at(2 * px + 1, y), 0));
      EXPECT_EQ(read.pixels[static_cast<std::size_t>(py * 8 + px)], expected) << px << "," << py;
    }
  }
}

TEST(BitmapFile, LinePixelsAndTwoRowHorizontalLines) {
  TempFolder folder;
  TestImage image(20, 10);
  BitmapLines lines;
  // A vertical line in the last image column stays one pixel wide; only
  // lines that run along the row reach into the padding.
  lines.segments = {{7, 0, 7, 9}, {0, 4, 19, 4}, {19, 0, 19, 9}};
  MapBmpInputs in;
  in.image = image.rows();
  in.mapKind = 2;
  in.lines = &lines;
  for (const bool half : {false, true}) {
    SCOPED_TRACE(half ? "half" : "full");
    in.halfSize = half;
    const auto file = folder.path() / "lines.bmp";
    ASSERT_EQ(WriteMapBmp(file, 0, 0, 20, 10, in), 0);
    const testing::PilImage read = ReadOrSkip(file);
    ASSERT_EQ(read.width, half ? 16 : 24);
    ASSERT_EQ(read.height, half ? 5 : 10);
    ASSERT_EQ(read.pixels.size(), static_cast<std::size_t>(read.width * read.height));
    for (int py = 0; py < read.height; ++py) {
      // Full size: image rows 3 and 4 are blue across the padding too. Half
      // size keeps image rows 9, 7, 5, 3 and 1 (from the top), so only row 3.
      const int y = half ? 1 + 2 * py : py;
      const bool across = y == 3 || y == 4;
      for (int px = 0; px < read.width; ++px) {
        const bool line = across || px == (half ? 3 : 7) || px == (half ? 9 : 19);
        EXPECT_EQ(read.pixels[static_cast<std::size_t>(py * read.width + px)], line ? 9 : 0)
            << px << "," << py;
      }
    }
  }
}

TEST(BitmapFile, GridLabelsAndScalePicture) {
  TempFolder folder;
  TestImage image(4600, 50);
  BitmapLines lines;
  // A latitude line at image row 29 from the top (output row 20 from the
  // bottom) and a longitude line at column 100.
  lines.labels = {{{true, 35, 40}, 29, 29}, {{false, 139, 45}, 100, 100}};
  const PictureFile digits = testing::FakeDigits();
  const PictureFile scales = testing::FakeScales();
  MapBmpInputs in;
  in.image = image.rows();
  in.mapKind = 1;
  in.lines = &lines;
  in.gridLabels = true;
  in.scale = true;
  in.digits = &digits;
  in.scales = &scales;
  const auto file = folder.path() / "labels.bmp";
  ASSERT_EQ(WriteMapBmp(file, 0, 0, 4600, 50, in), 0);
  const std::vector<std::uint8_t> bytes = ReadByteValues(file);
  ASSERT_EQ(bytes.size(), 118u + 50u * 2300u);
  auto at = [&](int row, int byte) {
    return bytes[118 + static_cast<std::size_t>(row) * 2300 + byte];
  };
  // Latitude label "35ﾟ40'" (glyphs 3 5 ﾟ 4 0 ') on rows 14 ... 26, centred on row 20.
  const int latitude[] = {3, 5, 10, 4, 0, 11};
  for (int g = 0; g < 6; ++g) EXPECT_EQ(at(20, 4 * g), Glyph(latitude[g], 6));
  EXPECT_EQ(at(14, 0), Glyph(3, 0));
  EXPECT_EQ(at(26, 0), Glyph(3, 12));
  EXPECT_EQ(at(13, 0), 0);
  EXPECT_EQ(at(27, 0), 0);
  // ... and 50 pixels before the right end (byte 2275), where the scale
  // picture (bytes 2222 ... 2293 on rows 5 ... 39) covers its first part.
  EXPECT_EQ(at(20, 2275 + 19), Glyph(0, 6));
  EXPECT_EQ(at(20, 2275 + 20), Glyph(11, 6));
  // Longitude label "139ﾟ45'" 24 pixels left of the line (byte 38), bottom and top rows.
  const int longitude[] = {1, 3, 9, 10, 4, 5, 11};
  for (int g = 0; g < 7; ++g) {
    EXPECT_EQ(at(0, 38 + 4 * g), Glyph(longitude[g], 0));
    EXPECT_EQ(at(49, 38 + 4 * g), Glyph(longitude[g], 12));
  }
  EXPECT_EQ(at(12, 38), Glyph(1, 12));
  EXPECT_EQ(at(37, 38), Glyph(1, 0));
  EXPECT_EQ(at(13, 38), 0);
  // Scale rows 0 ... 34 on output rows 5 ... 39, 155 pixels before the right end.
  EXPECT_EQ(at(5, 2222), testing::FakeScaleByte(118));
  EXPECT_EQ(at(39, 2222 + 71), testing::FakeScaleByte(118 + 72 * 34 + 71));
  EXPECT_EQ(at(4, 2222), 0);
  EXPECT_EQ(at(40, 2222), 0);
}

// Scanned frames lean: the labels of a range follow their line to where it
// meets the range's ends, not the image's.
TEST(BitmapFile, LabelsOfARangeSitWhereTheirSlantingLinesMeetIt) {
  TempFolder folder;
  TestImage image(1000, 300);
  BitmapLines lines;
  // A latitude line from row 100 at the left edge to row 160 at the right
  // edge, and a longitude line from column 100 at the top to 160 at the
  // bottom.
  lines.segments = {{0, 100, 999, 160}, {100, 0, 160, 299}};
  lines.labels = {{{true, 35, 40}, 100, 160}, {{false, 139, 45}, 100, 160}};
  const PictureFile digits = testing::FakeDigits();
  MapBmpInputs in;
  in.image = image.rows();
  in.lines = &lines;
  in.gridLabels = true;
  in.digits = &digits;
  // Columns 50 ... 849, rows 40 ... 239 from the bottom (image rows 259 ...
  // 60 from the top).
  const auto file = folder.path() / "range.bmp";
  ASSERT_EQ(WriteMapBmp(file, 50, 40, 800, 200, in), 0);
  const std::vector<std::uint8_t> bytes = ReadByteValues(file);
  auto at = [&](int row, int byte) {
    return bytes[118 + static_cast<std::size_t>(row) * 400 + byte];
  };
  auto outputRowOf = [](int imageRow) { return 299 - imageRow - 40; };
  // The latitude line meets column 50 at row 103 and column 849 at row 151.
  EXPECT_EQ(at(outputRowOf(103), 0), Glyph(3, 6));
  EXPECT_EQ(at(outputRowOf(103) - 6, 0), Glyph(3, 0));
  EXPECT_EQ(at(outputRowOf(151), 375), Glyph(3, 6));
  EXPECT_EQ(at(outputRowOf(151) + 6, 375), Glyph(3, 12));
  // The longitude line meets the bottom row (image row 259) at column 152
  // and the top row (image row 60) at column 112: output pixels 102 and 62.
  EXPECT_EQ(at(0, (102 - 24) / 2), Glyph(1, 0));
  EXPECT_EQ(at(0, (102 - 24) / 2 - 1), 0);
  EXPECT_EQ(at(199, (62 - 24) / 2), Glyph(1, 12));
  EXPECT_EQ(at(199, (62 - 24) / 2 - 1), 0);
}

TEST(BitmapFile, ANarrowFullSizeOutputGetsNoScale) {
  TempFolder folder;
  TestImage image(4000, 45);
  const PictureFile scales = testing::FakeScales();
  MapBmpInputs in;
  in.image = image.rows();
  in.scale = true;
  in.scales = &scales;
  const auto file = folder.path() / "narrow.bmp";
  ASSERT_EQ(WriteMapBmp(file, 0, 0, 4000, 45, in), 0);
  const std::vector<std::uint8_t> bytes = ReadByteValues(file);
  for (std::size_t i = 118; i < bytes.size(); ++i) ASSERT_EQ(bytes[i], 0) << i;
}

TEST(BitmapFile, LongitudeLabelsNearTheRightEndMoveInside) {
  TempFolder folder;
  TestImage image(200, 30);
  BitmapLines lines;
  lines.labels = {{{false, 139, 5}, 180, 180}, {{false, 139, 6}, 260, 260}};
  const PictureFile digits = testing::FakeDigits();
  MapBmpInputs in;
  in.image = image.rows();
  in.lines = &lines;
  in.gridLabels = true;
  in.digits = &digits;
  const auto file = folder.path() / "right.bmp";
  ASSERT_EQ(WriteMapBmp(file, 0, 0, 200, 30, in), 0);
  const std::vector<std::uint8_t> bytes = ReadByteValues(file);
  // Column 180 lies 20 pixels from the right end: the label starts 58 pixels
  // before it (byte 71); the line at column 260 is outside and gets none.
  EXPECT_EQ(bytes[118 + 70], 0);
  EXPECT_EQ(bytes[118 + 71], Glyph(1, 0));
  EXPECT_EQ(bytes[118 + 71 + 12], Glyph(10, 0));
  EXPECT_EQ(bytes[118 + 71 + 16], Glyph(5, 0));
  EXPECT_EQ(bytes[118 + 71 + 20], Glyph(11, 0));
}

TEST(BitmapFile, AFailedWriteLeavesTheOlderFileWhole) {
  TempFolder folder;
  const auto file = folder.path() / "old.bmp";
  std::ofstream(file, std::ios::binary) << "an older good file";
  TestImage image(400, 400);
  MapBmpInputs in;
  in.image = image.rows();
  // Files may grow to 20 000 bytes only: the 80 118-byte output fails midway.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit limited = saved;
  limited.rlim_cur = 20000;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
  const int result = WriteMapBmp(file, 0, 0, 400, 400, in);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &saved), 0);
  EXPECT_EQ(result, -1);
  const std::vector<std::uint8_t> kept = ReadByteValues(file);
  EXPECT_EQ(std::string(kept.begin(), kept.end()), "an older good file");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                          std::filesystem::directory_iterator()),
            1);
  // Writing succeeds again without the limit and replaces the file.
  EXPECT_EQ(WriteMapBmp(file, 0, 0, 400, 400, in), 0);
  EXPECT_EQ(std::filesystem::file_size(file), 80118u);
}

TEST(BitmapFile, UnwritableTargetsAndBadRangesFail) {
  TempFolder folder;
  TestImage image(16, 4);
  MapBmpInputs in;
  in.image = image.rows();
  EXPECT_EQ(WriteMapBmp(folder.path() / "missing" / "a.bmp", 0, 0, 16, 4, in), -1);
  EXPECT_EQ(WriteMapBmp(folder.path(), 0, 0, 16, 4, in), -1);
  EXPECT_EQ(WriteMapBmp(folder.path() / "a.bmp", 0, 0, 17, 4, in), -1);
  EXPECT_EQ(WriteMapBmp(folder.path() / "a.bmp", 0, 1, 16, 4, in), -1);
  EXPECT_EQ(WriteMapBmp(folder.path() / "a.bmp", 0, 0, 0, 4, in), -1);
  in.halfSize = true;
  EXPECT_EQ(WriteMapBmp(folder.path() / "a.bmp", 0, 0, 16, 1, in), -1);  // no half-size row
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "a.bmp"));
}

}  // namespace
}  // namespace velmor
