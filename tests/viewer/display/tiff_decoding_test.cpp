/*
 * Checks TIFF header reading, PackBits row unpacking and the decoding of map and legend images,
 * largely on files built in memory from a known pixel pattern. The usual path turns a layout into
 * file bytes, reads the header into an ImageInfo, decodes into a block shared by the tests, and
 * copies the rows out without padding to compare them with the pattern. The block keeps the pixels
 * of the last decode, so leftovers matter: missing data must come out as 0, while a refused file
 * must leave the earlier picture in place. The image_loaded and abort flags carry state from one
 * decode call to the next.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>

#include "tiff_test_files.h"
#include "viewer/display/image_buffer.h"
#include "viewer/display/image_decoder.h"
#include "viewer/display/map_image_loader.h"
#include "viewer/display/strip_decoder.h"
#include "viewer/display/tiff_header.h"

namespace velmor {
namespace {

using testing::Bytes;
using testing::Rows;
using testing::TiffLayout;

// One image block for all tests (it is 21 MB).
ImageBuffer& SharedBuffer() {
  // Built on the first call and kept until the program ends, so a test finds here whatever the
  // previous decode left and must not expect a block of zeros.
  static ImageBuffer buffer;
  return buffer;
}

// What DecodeBytes found. If header_code is not 0, rows is empty because nothing was decoded.
struct Decoded {
  int header_code = 0;
  ImageInfo info;
  Rows rows;  // top row first
};

// Copies width bytes of each row and leaves out the padding up to the stride, so the result
// compares directly with a pattern image. A picture of height 0 gives no rows.
Rows RowsOf(const PixelRows& pixels) {
  Rows rows;
  for (std::int32_t r = 0; r < pixels.height; ++r) {
    rows.emplace_back(pixels.Row(r), pixels.Row(r) + pixels.width);
  }
  return rows;
}

// Reads the header and, only if that gives 0, decodes the whole file. The checks inside are EXPECT
// and not ASSERT because a googletest ASSERT can only be used in a function returning void.
Decoded DecodeBytes(const Bytes& file) {
  Decoded d;
  d.header_code = ReadMapHeader(file, d.info);
  if (d.header_code != 0) return d;
  ImageBuffer& buffer = SharedBuffer();
  EXPECT_EQ(buffer.EnsureImageMemory(d.info.stride, d.info.height), 0);
  std::atomic<bool> abort{false};
  EXPECT_EQ(DecodeMapImage(file, d.info, buffer, {}, {}, abort), 0);
  // A copy is taken because the next decode overwrites the shared block.
  d.rows = RowsOf(buffer.Rows(d.info));
  // The bytes between width and stride stay 0.
  const PixelRows pixels = buffer.Rows(d.info);
  for (std::int32_t r = 0; r < pixels.height; ++r) {
    for (std::int32_t c = pixels.width; c < pixels.stride; ++c) EXPECT_EQ(pixels.Row(r)[c], 0);
  }
  return d;
}

// Packs each row on its own, so no run crosses from one row into the next, and joins
// rows_per_strip rows to a strip. The last strip takes what is left: 21 rows by 5 give strips of
// 5, 5, 5, 5 and 1 rows. Needs at least one row and a rows_per_strip of at least 1, or the loop
// would not end.
TiffLayout PackBitsSpec(const Rows& rows, std::uint32_t rows_per_strip, bool big_endian) {
  TiffLayout layout;
  layout.big_endian = big_endian;
  layout.width = static_cast<std::uint32_t>(rows[0].size());
  layout.height = static_cast<std::uint32_t>(rows.size());
  layout.rows_per_strip = rows_per_strip;
  for (std::size_t r = 0; r < rows.size(); r += rows_per_strip) {
    Bytes strip;
    for (std::size_t i = r; i < std::min(rows.size(), r + rows_per_strip); ++i) {
      const Bytes packed = testing::PackBitsRow(rows[i]);
      strip.insert(strip.end(), packed.begin(), packed.end());
    }
    layout.strips.push_back(strip);
  }
  return layout;
}

TEST(TiffDecoding, LittleAndBigEndianFilesDecodeAlike) {
  // A width of 61 is no multiple of 4, so each row has 3 bytes of padding for DecodeBytes to
  // check.
  const Rows image = testing::PatternImage(61, 19);
  for (bool big_endian : {false, true}) {
    const Decoded d = DecodeBytes(testing::BuildTiff(PackBitsSpec(image, 19, big_endian)));
    ASSERT_EQ(d.header_code, 0);
    EXPECT_EQ(d.info.big_endian, big_endian ? 1 : 0);
    EXPECT_EQ(d.rows, image) << "big endian " << big_endian;
  }
}

// tiffcp writes the files and libtiff decodes them: our pixels must match.
TEST(TiffDecoding, MatchesLibtiffOnFilesWrittenByTiffcp) {
  if (!testing::TiffcpAvailable()) GTEST_SKIP() << "tiffcp is not installed";
  // 83 rows divide evenly by none of the strip heights 7, 40 and 5 below, so those files end in a
  // short strip: by 7 there are 11 full strips and one of 6 rows. The width of 1001 gives a stride
  // of 1004.
  const Rows image = testing::PatternImage(1001, 83);
  const auto source = testing::TempDir() / "source.tif";
  testing::WriteFile(source, testing::UncompressedTiff(image));
  const char* const variants[] = {
      "-c packbits -L",      "-c packbits -B",       "-c packbits -L -r 7",
      "-c packbits -B -r 1", "-c packbits -B -r 40", "-c none -B -r 5",
  };
  for (const char* options : variants) {
    SCOPED_TRACE(options);
    const auto converted = testing::TempDir() / "converted.tif";
    ASSERT_TRUE(testing::RunTiffcp(options, source, converted));
    const auto reference = testing::LibtiffRows(converted);
    ASSERT_TRUE(reference.has_value());
    // Compares libtiff's pixels with the source first, so that a fault in the conversion is not
    // taken for one in our decoder.
    ASSERT_EQ(*reference, image);
    const auto bytes = ReadFileBytes(converted);
    ASSERT_TRUE(bytes.has_value());
    const Decoded d = DecodeBytes(*bytes);
    ASSERT_EQ(d.header_code, 0);
    EXPECT_EQ(d.rows, *reference);
  }
}

TEST(TiffHeader, RefusesAnythingButFortyTwo) {
  TiffLayout layout = PackBitsSpec(testing::PatternImage(8, 2), 2, true);
  // All else in the layout is valid, so the -2 can only come from this number.
  layout.magic = 43;
  ImageInfo info;
  EXPECT_EQ(ReadMapHeader(testing::BuildTiff(layout), info), -2);
  EXPECT_EQ(ReadMapHeader(Bytes{'M', 'M', 0, 42}, info), -2);  // shorter than a header
  // A file that cannot be opened gives -1, apart from the -2 for content that is refused.
  EXPECT_EQ(ReadMapHeader(testing::TempDir() / "missing.tif", info), -1);
}

TEST(TiffHeader, StrideAndHalfStride) {
  struct Case {
    std::int32_t width, stride, half_stride;
  };
  // The stride is the width rounded up to a multiple of 4. The half stride takes half the width,
  // rounded up, and then rounds that to a multiple of 4: 1001 gives 501 and then 504, and 1 gives
  // 1 and then 4.
  for (const Case& c :
       {Case{1000, 1000, 500}, Case{1001, 1004, 504}, Case{1, 4, 4}, Case{6, 8, 4}}) {
    EXPECT_EQ(StrideForWidth(c.width), c.stride) << c.width;
    EXPECT_EQ(HalfStrideForWidth(c.width), c.half_stride) << c.width;
  }
  TiffLayout layout = PackBitsSpec(Rows(1, Bytes(1001, 0)), 1, false);
  ImageInfo info;
  ASSERT_EQ(ReadMapHeader(testing::BuildTiff(layout), info), 0);
  EXPECT_EQ(info.stride, 1004);
  EXPECT_EQ(info.half_stride, 504);
}

// Strip offsets: one value lives in the entry itself; arrays elsewhere; each
// strip is read from its own offset even with bytes between strips.
TEST(TiffHeader, StripOffsetsInEveryForm) {
  const Rows image = testing::PatternImage(13, 6);
  struct Case {
    const char* name;
    std::uint32_t rows_per_strip;
    std::uint16_t type;
    std::uint32_t gap;
    bool sizes_as_long;
  };
  // An entry has 4 bytes for its values: one LONG or two SHORTs fit, while three SHORTs (6 bytes)
  // or six LONGs (24 bytes) must be stored elsewhere and the entry holds their offset.
  for (const Case& c : {Case{"one LONG", 6, 4, 0, false}, Case{"one SHORT", 6, 3, 3, true},
                        Case{"two SHORT in the entry", 3, 3, 5, false},
                        Case{"three SHORT", 2, 3, 1, false}, Case{"six LONG", 1, 4, 7, true}}) {
    SCOPED_TRACE(c.name);
    // The SHORT cases are big-endian. There a single SHORT fills the first two bytes of the entry,
    // so reading the entry as a LONG would give the offset times 65536.
    TiffLayout layout = PackBitsSpec(image, c.rows_per_strip, c.type == 3);
    layout.offsets_type = c.type;
    layout.gap_bytes = c.gap;
    layout.sizes_as_long = c.sizes_as_long;
    const Decoded d = DecodeBytes(testing::BuildTiff(layout));
    ASSERT_EQ(d.header_code, 0);
    // Strips are counted rounding up: 6 rows by 6, 3, 2 and 1 give 1, 2, 3 and 6 offsets.
    EXPECT_EQ(d.info.strip_offsets.size(), (6 + c.rows_per_strip - 1) / c.rows_per_strip);
    EXPECT_EQ(d.rows, image);
  }
}

TEST(PackBits, NoOpHeaderConsumesOnlyItself) {
  // 128 is skipped, 0x02 copies three literal bytes, 128 is skipped again, and 0xFD (253) repeats
  // 0x11 257 - 253 = 4 times. That makes 3 + 4 = 7 pixels, the full width, from all 8 bytes.
  const Bytes data = {128, 0x02, 0xAA, 0xBB, 0xCC, 128, 0xFD, 0x11};
  // Filled with 0x55 so that a byte the decoder fails to write shows up; the eighth, which is
  // padding, must become 0.
  Bytes row(8, 0x55);
  EXPECT_EQ(DecodePackBitsRow(data.data(), 0, data.size(), row.data(), 7, 8), data.size());
  EXPECT_EQ(row, (Bytes{0xAA, 0xBB, 0xCC, 0x11, 0x11, 0x11, 0x11, 0}));
}

TEST(PackBits, RowEndsCutRunsAndMissingDataIsZero) {
  struct Case {
    const char* name;
    Bytes data;
    std::int32_t width;
    Bytes row;  // expected stride bytes
    std::size_t consumed;
  };
  // Runs are cut in the row but consumed whole: 0xFB means six 7s, of which 4 are kept, and 2
  // bytes are used; header 5 announces six literals, of which 3 are kept, and all 7 bytes are
  // used. Were the position left inside the run, the next row would take pixel data for a header.
  // 0x81 means 128 times 9, yet only 21 are written and the 3 padding bytes stay 0.
  const Case cases[] = {
      {"repeat crossing the row end", {0xFB, 7, 0x00, 9}, 4, {7, 7, 7, 7}, 2},
      {"literal crossing the row end", {5, 1, 2, 3, 4, 5, 6, 0xFF, 1}, 3, {1, 2, 3, 0}, 7},
      {"literal cut by the data end", {5, 1, 2}, 6, {1, 2, 0, 0, 0, 0, 0, 0}, 3},
      {"repeat without its value", {0xFE}, 2, {0, 0, 0, 0}, 1},
      {"no data", {}, 4, {0, 0, 0, 0}, 0},
      {"long repeat into the padding", {0x81, 9}, 21, Bytes(21, 9), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::int32_t stride = StrideForWidth(c.width);
    Bytes row(stride, 0x55);
    Bytes expected = c.row;
    // The cases list only the bytes of interest; the rest up to the stride must be 0.
    expected.resize(stride, 0);
    EXPECT_EQ(DecodePackBitsRow(c.data.data(), 0, c.data.size(), row.data(), c.width, stride),
              c.consumed);
    EXPECT_EQ(row, expected);
  }
}

TEST(TiffDecoding, DamagedFilesDecodeWhatIsThere) {
  const Rows image = testing::PatternImage(40, 12);
  const Bytes good = testing::BuildTiff(PackBitsSpec(image, 4, false));
  {
    SCOPED_TRACE("strip data cut short: the next strip still starts at its offset");
    TiffLayout layout = PackBitsSpec(image, 4, false);
    layout.strips[1].resize(layout.strips[1].size() / 2);
    const Decoded d = DecodeBytes(testing::BuildTiff(layout));
    ASSERT_EQ(d.header_code, 0);
    for (int r = 0; r < 4; ++r) EXPECT_EQ(d.rows[r], image[r]);
    for (int r = 8; r < 12; ++r) EXPECT_EQ(d.rows[r], image[r]);
    // The short strip ends at its byte count: its last rows are 0, not
    // pixels made from the next strip's data.
    for (int r = 4; r < 8; ++r) {
      // The cut can fall inside any of these rows, so each pixel may be either right or 0, but
      // nothing else.
      for (int c = 0; c < 40; ++c) {
        EXPECT_TRUE(d.rows[r][c] == image[r][c] || d.rows[r][c] == 0) << r << ", " << c;
      }
    }
    // With half of the strip's bytes gone, no data is left for its last row.
    EXPECT_EQ(d.rows[7], Bytes(40, 0));
  }
  {
    SCOPED_TRACE("strip offset past the end of the file");
    Decoded d;
    TiffLayout layout = PackBitsSpec(image, 12, false);
    Bytes file = testing::BuildTiff(layout);
    ASSERT_EQ(ReadMapHeader(file, d.info), 0);
    // The offset is spoilt after the header was read, so the decoder itself has to cope with it.
    // It still returns 0, and the pixels left in the block by earlier decodes must be cleared.
    d.info.strip_offsets[0] = static_cast<std::uint32_t>(file.size() + 100);
    std::atomic<bool> abort{false};
    ASSERT_EQ(DecodeMapImage(file, d.info, SharedBuffer(), {}, {}, abort), 0);
    EXPECT_EQ(RowsOf(SharedBuffer().Rows(d.info)), Rows(12, Bytes(40, 0)));
  }
  {
    SCOPED_TRACE("width and height of 0");
    // The header reader accepts an empty sheet and decoding gives no rows. LoadMapImage is
    // stricter: the loading test below expects -3 for a width of 0.
    for (auto [w, h] : {std::pair{0u, 5u}, std::pair{5u, 0u}}) {
      TiffLayout layout;
      layout.width = w;
      layout.height = h;
      layout.strips = {Bytes{0xF0, 1}};
      const Decoded d = DecodeBytes(testing::BuildTiff(layout));
      EXPECT_EQ(d.header_code, 0);
      EXPECT_TRUE(d.rows.empty());
    }
  }
  {
    SCOPED_TRACE("a side past 32767");
    TiffLayout layout = PackBitsSpec(image, 12, false);
    layout.sizes_as_long = true;
    // Refused by the header reader with -2 for its size alone, whereas the width of 30000 in the
    // loading test passes the header and fails later with -3.
    layout.width = 40000;
    ImageInfo info;
    EXPECT_EQ(ReadMapHeader(testing::BuildTiff(layout), info), -2);
  }
  {
    SCOPED_TRACE("every cut of the file");
    // Each shorter file must either be refused by the header reader or decode with code 0. The
    // pixels are not compared. Each cut is a vector of exactly its own size, so a memory checker
    // can notice a read past the end.
    for (std::size_t size = 0; size < good.size(); ++size) {
      const Bytes cut(good.begin(), good.begin() + size);
      ImageInfo info;
      const int code = ReadMapHeader(cut, info);
      if (code != 0) continue;
      ASSERT_EQ(SharedBuffer().EnsureImageMemory(info.stride, info.height), 0);
      std::atomic<bool> abort{false};
      EXPECT_EQ(DecodeMapImage(cut, info, SharedBuffer(), {}, {}, abort), 0);
    }
  }
}

struct Recorded {
  std::vector<std::string> titles;
  std::vector<std::string> statuses;
};

// Makes an observer that writes into `out`, which must outlive it because it is held by reference.
// `on_title` runs after the title is stored and gets the count including it, so a test can act at
// a chosen moment of the decode.
DecodeObserver Recorder(Recorded& out, std::function<void(std::size_t)> on_title = {}) {
  return DecodeObserver{[&out, on_title](const std::string& t) {
                          out.titles.push_back(t);
                          if (on_title) on_title(out.titles.size());
                        },
                        [&out](const std::string& s) { out.statuses.push_back(s); }};
}

TEST(MapDecoding, ProgressTitlesInTenSteps) {
  const Bytes file = testing::BuildTiff(PackBitsSpec(testing::PatternImage(16, 100), 100, false));
  ImageInfo info;
  ASSERT_EQ(ReadMapHeader(file, info), 0);
  Recorded rec;
  std::atomic<bool> abort{false};
  const TitleNames names{"a.tif", "東京"};
  ASSERT_EQ(DecodeMapImage(file, info, SharedBuffer(), names, Recorder(rec), abort), 0);
  // With 100 rows a step is 10 rows: ten titles with 0 to 9 filled squares, one with all ten
  // filled, and last the names alone.
  ASSERT_EQ(rec.titles.size(), 12u);
  EXPECT_EQ(rec.titles[0], "a.tif [東京] 読込み中 □□□□□□□□□□");
  EXPECT_EQ(rec.titles[3], "a.tif [東京] 読込み中 ■■■□□□□□□□");
  EXPECT_EQ(rec.titles[10], "a.tif [東京] 読込み中 ■■■■■■■■■■");
  EXPECT_EQ(rec.titles[11], "a.tif [東京]");
  EXPECT_EQ(rec.statuses, std::vector<std::string>{"　"});
  // This flag makes the second call below return 0 without decoding or reporting anything.
  EXPECT_EQ(info.image_loaded, 1);

  // Already loaded: nothing happens.
  rec = {};
  EXPECT_EQ(DecodeMapImage(file, info, SharedBuffer(), names, Recorder(rec), abort), 0);
  EXPECT_TRUE(rec.titles.empty());
}

TEST(MapDecoding, FewerThanTenRowsUpdateTheTitleEveryRow) {
  const Rows image = testing::PatternImage(9, 4);
  const Bytes file = testing::BuildTiff(PackBitsSpec(image, 4, false));
  ImageInfo info;
  ASSERT_EQ(ReadMapHeader(file, info), 0);
  Recorded rec;
  std::atomic<bool> abort{false};
  ASSERT_EQ(DecodeMapImage(file, info, SharedBuffer(), {"m", "s"}, Recorder(rec), abort), 0);
  // Each of the 4 rows is worth 2.5 squares, and halves are rounded up: 0, 2.5, 5, 7.5 and 10 show
  // as 0, 3, 5, 8 and 10.
  EXPECT_EQ(rec.titles,
            (std::vector<std::string>{"m [s] 読込み中 □□□□□□□□□□", "m [s] 読込み中 ■■■□□□□□□□",
                                      "m [s] 読込み中 ■■■■■□□□□□", "m [s] 読込み中 ■■■■■■■■□□",
                                      "m [s] 読込み中 ■■■■■■■■■■", "m [s]"}));
  EXPECT_EQ(RowsOf(SharedBuffer().Rows(info)), image);
}

TEST(MapDecoding, AbortDuringTheFirstTenthLeavesTheRestZero) {
  const Rows image = testing::PatternImage(30, 100);
  const Bytes file = testing::BuildTiff(PackBitsSpec(image, 100, false));
  // Fill the block with other pixels first: an abort must not leave them.
  const Bytes other = testing::BuildTiff(PackBitsSpec(Rows(100, Bytes(30, 0x77)), 100, false));
  ImageInfo info;
  ASSERT_EQ(ReadMapHeader(other, info), 0);
  std::atomic<bool> abort{false};
  ASSERT_EQ(DecodeMapImage(other, info, SharedBuffer(), {}, {}, abort), 0);

  ASSERT_EQ(ReadMapHeader(file, info), 0);
  // The decode of the other picture set this to 1; left so, the next decode would return at once
  // and the block would keep the 0x77 pixels.
  info.image_loaded = 0;
  Recorded rec;
  // The request arrives as the first tenth (rows 0 ... 9) ends: the title of
  // row 10 is the last progress shown.
  const auto request_at_second_title = [&abort](std::size_t n) {
    // Only the second title raises the request. With n >= 2 the later titles would raise it again
    // after the decoder had cleared it, and the last check would fail.
    if (n == 2) abort = true;
  };
  ASSERT_EQ(DecodeMapImage(file, info, SharedBuffer(), {"a.tif", "札幌"},
                           Recorder(rec, request_at_second_title), abort),
            0);
  const Rows decoded = RowsOf(SharedBuffer().Rows(info));
  for (int r = 0; r < 10; ++r) EXPECT_EQ(decoded[r], image[r]) << r;
  for (int r = 10; r < 100; ++r) EXPECT_EQ(decoded[r], Bytes(30, 0)) << r;
  // Four titles, against twelve for a complete load of 100 rows.
  ASSERT_EQ(rec.titles.size(), 4u);
  // An aborted picture counts as loaded, so another call with the same ImageInfo would not fetch
  // the remaining rows.
  EXPECT_EQ(info.image_loaded, 1);
  EXPECT_EQ(rec.titles.back(), "a.tif [札幌]");
  EXPECT_FALSE(abort.load());  // the request was consumed
}

// A load must find out that a file is unusable before it touches the block, since the picture on
// show lives there. The codes tell the stages apart: -1 for a file that cannot be opened, -2 for a
// refused header, -3 for a sheet without pixels or with more than the data can hold.
TEST(MapLoading, UnreadableFilesLeaveThePreviousImageInTheBlock) {
  std::atomic<bool> abort{false};
  const Rows image = testing::PatternImage(33, 21);
  const auto good = testing::TempDir() / "good.tif";
  testing::WriteFile(good, testing::BuildTiff(PackBitsSpec(image, 5, true)));
  ImageInfo shown;
  ASSERT_EQ(LoadMapImage(good, shown, SharedBuffer(), {}, {}, abort).header_code, 0);
  ASSERT_EQ(RowsOf(SharedBuffer().Rows(shown)), image);

  TiffLayout not_tiff = PackBitsSpec(testing::PatternImage(8, 3), 3, true);
  not_tiff.magic = 43;
  TiffLayout too_high = PackBitsSpec(image, 5, false);
  // Even at 2 bytes a row, the least PackBits can use, 30000 rows need 60000 bytes.
  too_high.height = 30000;  // the strips hold 21 rows
  TiffLayout too_wide = PackBitsSpec(image, 5, false);
  // One run gives at most 128 pixels, so a row of 30000 needs at least 235 runs, or 470 bytes.
  too_wide.width = 30000;
  TiffLayout raw_too_high;  // 21 uncompressed rows of a sheet said to have 22
  raw_too_high.width = 33;
  // 22 rows of 33 bytes need 726 bytes and the strip holds 693, so a single missing row is enough
  // for -3.
  raw_too_high.height = 22;
  raw_too_high.compression = 1;
  raw_too_high.strips.emplace_back();
  for (const Bytes& row : image) {
    raw_too_high.strips[0].insert(raw_too_high.strips[0].end(), row.begin(), row.end());
  }
  TiffLayout no_pixels = PackBitsSpec(image, 5, false);
  no_pixels.width = 0;
  const struct {
    const char* name;
    std::optional<Bytes> file;  // nullopt: no such file
    int code;
  } cases[] = {
      {"missing", std::nullopt, -1},
      {"empty", Bytes{}, -2},
      {"garbage", Bytes{'G', 'I', 'F', '8', '9', 'a', 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, -2},
      {"43 after the byte order", testing::BuildTiff(not_tiff), -2},
      {"height beyond the data", testing::BuildTiff(too_high), -3},
      {"width beyond the data", testing::BuildTiff(too_wide), -3},
      {"uncompressed rows beyond the data", testing::BuildTiff(raw_too_high), -3},
      {"no width", testing::BuildTiff(no_pixels), -3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto path = testing::TempDir() / "bad.tif";
    // Clears away any file left under this name, so that the "missing" case really finds none.
    std::filesystem::remove(path);
    if (c.file) testing::WriteFile(path, *c.file);
    // Each case has its own ImageInfo; `shown` must go on describing the good picture for the
    // comparison below.
    ImageInfo info;
    const MapLoadResult result = LoadMapImage(path, info, SharedBuffer(), {}, {}, abort);
    EXPECT_EQ(result.header_code, c.code);
    EXPECT_FALSE(result.exit_requested);
    EXPECT_EQ(RowsOf(SharedBuffer().Rows(shown)), image);
  }
}

TEST(LegendDecoding, UncompressedAndPackBits) {
  // Rows are 5 bytes in the file but 8 apart in memory, so a strip copied in one piece would shift
  // every row after the first.
  const Rows image = testing::PatternImage(5, 7);  // odd width: rows are 5 bytes in the file
  for (bool packbits : {false, true}) {
    SCOPED_TRACE(packbits ? "PackBits" : "uncompressed");
    const Bytes file = packbits ? testing::BuildTiff(PackBitsSpec(image, 3, true))
                                : testing::UncompressedTiff(image, true);
    ImageInfo header;
    ASSERT_EQ(ReadLegendHeader(file, header), 0);
    EXPECT_EQ(header.compression, packbits ? 32773 : 1);
    std::int16_t loaded = 0;
    LegendImage legend;
    EXPECT_EQ(DecodeLegendImage(file, header, loaded, legend).code, 0);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(legend.info.stride, 8);
    EXPECT_EQ(RowsOf(legend.Rows()), image);
    // With `loaded` already 1 the legend decoder answers 2, unlike DecodeMapImage, which returns 0
    // for a picture already loaded.
    EXPECT_EQ(DecodeLegendImage(file, header, loaded, legend).code, 2);
  }
  std::int16_t loaded = 0;
  LegendImage legend;
  // `loaded` is 0 here, so the call does not stop at the already-loaded answer and gets as far as
  // opening the file.
  const LegendResult missing =
      DecodeLegendImage(testing::TempDir() / "none.tif", ImageInfo{}, loaded, legend);
  EXPECT_EQ(missing.code, -1);
  EXPECT_EQ(missing.message, "ファイルがオープンできません。");
}

}  // namespace
}  // namespace velmor
