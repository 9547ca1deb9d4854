// Bitmap output of a real sheet of the sample installation: the 1:50,000
// sheet 533924 (Tokyo datum, 35°30'-35°40' N, 139°30'-139°45' E) opened from
// its management record and decoded from its TIFF file, written whole with
// the world-datum grid, then read back with PIL and byte by byte. The grid
// labels are read back by matching the output bytes against the glyphs of
// the sample's own suji.dat.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>

#include "common/text_file.h"
#include "geodesy/sheet_shifts.h"
#include "platform/scripted_prompter.h"
#include "tests/support/sample_copy.h"
#include "tests/viewer/output/output_test_support.h"
#include "viewer/display/map_image_loader.h"
#include "viewer/opening/sheet_fill.h"
#include "viewer/output/bitmap_output_flow.h"
#include "viewer/output/map_bmp_writer.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

const fs::path& SampleRoot() { return testing::SampleCopyRoot(); }

std::string RecordLine(const fs::path& kanri, const std::string& fileName) {
  const std::optional<std::string> bytes = ReadFileBytes(kanri);
  std::string found;
  if (!bytes) return found;
  ForEachLine(*bytes, [&](std::string_view line) {
    if (found.empty() && line.substr(0, fileName.size() + 1) == fileName + ",") found = line;
  });
  return found;
}

class SampleBitmapOutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const fs::path& root = SampleRoot();
    ASSERT_FALSE(root.empty()) << "velmor-sample failed";
    paths.mapKind = 2;
    paths.programFolder = (root / "program").string() + "/";
    paths.tableFolder = paths.programFolder + "tbl/";
    const std::string line = RecordLine(root / "data50000" / "kanri.csv", "533924");
    ASSERT_FALSE(line.empty());
    ShiftLookupSettings shifts;
    shifts.tableFolder = paths.tableFolder;
    shifts.mapKind = 2;
    lookupSettings = shifts;
    FillFromRecordLine(records.sheet, RecordLayout::kKanri50000, line, false, std::nullopt,
                       [&](std::string_view full, std::string_view code, GeoSeconds corner1) {
                         return LookupSheetShiftsUncached(shifts, full, code, corner1);
                       });
    std::atomic<bool> abort{false};
    const MapLoadResult load =
        LoadMapImage(root / "data50000" / "5339" / "533924.tif", records.image, imageBuffer,
                     {"533924.tif", "x"}, {}, abort);
    ASSERT_EQ(load.header_code, 0);
    ASSERT_TRUE(ReadDefaultColourFile(paths.tableFolder, 2, records.colours.Current(2)));
    records.view.sheetLoaded = true;
    records.view.displayMode = DisplayMode::kWholeSheet;
    digits = LoadPictureFile(paths.tableFolder, kDigitPictureFile);
    ASSERT_TRUE(digits.opened);
    ASSERT_GE(digits.bytes.size(), 118u + 170u * 12u);
  }

  BitmapOutputContext Context() {
    BitmapOutputContext context(records, imageBuffer, paths, settings, prompter);
    context.lookupSheet = [this] {
      const auto seconds = [](const DmsAngle& a) {
        return a.degrees * 3600.0 + a.minutes * 60.0 + a.seconds;
      };
      return LookupSheetShiftsUncached(lookupSettings, records.sheet.fileName,
                                       records.sheet.sheetCode,
                                       {.longitude = seconds(records.sheet.tokyoNwLon),
                                        .latitude = seconds(records.sheet.tokyoNwLat)});
    };
    return context;
  }

  // The glyph (0 ... 9 digits, 10 degree, 11 minute mark) whose 13 rows are
  // the four bytes at `at` of 13 output rows upward, or -1.
  int GlyphAt(const std::function<const std::uint8_t*(int row)>& at) const {
    for (int g = 0; g < 12; ++g) {
      bool same = true;
      for (int r = 0; r < 13 && same; ++r) {
        const std::size_t from = 118 + 170 * static_cast<std::size_t>(g) + 4 * r;
        same =
            std::equal(at(r), at(r) + 4, digits.bytes.begin() + static_cast<std::ptrdiff_t>(from));
      }
      if (same) return g;
    }
    return -1;
  }

  AppPaths paths;
  DisplayRecords records;
  ImageBuffer imageBuffer;
  BmpOutputSettings settings;
  ScriptedPrompter prompter;
  ShiftLookupSettings lookupSettings;
  PictureFile digits;
  testing::TempFolder folder;
};

TEST_F(SampleBitmapOutputTest, WholeSheetWithTheGridReadsBackWithPilAndGlyphs) {
  records.view.overlays.grid = true;
  const fs::path file = folder.path() / "grid.bmp";
  BitmapOutputContext context = Context();
  ASSERT_EQ(RunWholeSheetBitmapOutputFlow(context,
                                          [&](BmpDialogLogic& dialog) {
                                            EXPECT_TRUE(dialog.gridChecked());
                                            dialog.SetFileName(file.string());
                                            return dialog.Accept();
                                          }),
            1);
  EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"出力しました。"});
  const std::int32_t width = records.image.width, height = records.image.height;
  const std::int32_t w = RoundUpToEight(width);
  const std::vector<std::uint8_t> bytes = testing::ReadByteValues(file);
  ASSERT_EQ(bytes.size(), 118u + static_cast<std::size_t>(w / 2) * height);

  // PIL agrees on size, palette and pixels.
  const std::optional<testing::PilImage> pil = testing::ReadWithPil(file);
  ASSERT_TRUE(pil) << "no Python with PIL";
  EXPECT_EQ(pil->mode, "P");
  ASSERT_EQ(pil->width, w);
  ASSERT_EQ(pil->height, height);
  const ColourTable& colours = records.colours.Current(2);
  for (int k = 0; k < 9; ++k) {
    EXPECT_EQ(pil->palette[3 * k], colours[k].red) << k;
    EXPECT_EQ(pil->palette[3 * k + 1], colours[k].green) << k;
    EXPECT_EQ(pil->palette[3 * k + 2], colours[k].blue) << k;
  }
  auto pixel = [&](int x, int rowFromBottom) {
    return pil->pixels[static_cast<std::size_t>((height - 1 - rowFromBottom) * w + x)];
  };
  auto byteAt = [&](int rowFromBottom, int b) -> const std::uint8_t& {
    return bytes[118 + static_cast<std::size_t>(rowFromBottom) * (w / 2) + b];
  };
  const PixelRows image = imageBuffer.Rows(records.image);

  // A label on output rows bottom ... bottom + 12 from byte `at`: every row
  // reads as the same glyphs, degrees, the degree mark, one or two minute
  // digits and the minute mark.
  struct Label {
    int degrees = 0, minutes = 0;
  };
  auto labelAt = [&](int bottom, int at, int degreeDigits) -> std::optional<Label> {
    if (bottom < 0 || bottom + 12 >= height || at < 0 || at + 4 * (degreeDigits + 4) > w / 2) {
      return std::nullopt;
    }
    std::vector<int> glyphs;
    for (int g = 0; g < degreeDigits + 4; ++g) {
      glyphs.push_back(GlyphAt([&](int r) { return &byteAt(bottom + r, at + 4 * g); }));
    }
    const bool twoDigits = glyphs[degreeDigits + 3] == 11;
    if (!twoDigits && glyphs[degreeDigits + 2] != 11) return std::nullopt;
    glyphs.resize(static_cast<std::size_t>(degreeDigits + (twoDigits ? 4 : 3)));
    Label label;
    for (int g = 0; g < degreeDigits; ++g) {
      if (glyphs[g] < 0 || glyphs[g] > 9) return std::nullopt;
      label.degrees = label.degrees * 10 + glyphs[g];
    }
    if (glyphs[degreeDigits] != 10) return std::nullopt;
    for (int g = degreeDigits + 1; g < static_cast<int>(glyphs.size()) - 1; ++g) {
      if (glyphs[g] < 0 || glyphs[g] > 9) return std::nullopt;
      label.minutes = label.minutes * 10 + glyphs[g];
    }
    return label;
  };
  // Whether the line passes within a row of `row` at column `x`.
  auto blueNear = [&](int x, int row) {
    for (int r = row - 1; r <= row + 1; ++r) {
      if (r >= 0 && r < height && pixel(x, r) == kLineIndex) return true;
    }
    return false;
  };

  // Latitude labels at the left end and 50 pixels before the right end, 13
  // rows centred on their line where it meets that end; minutes count up
  // northward one by one and lie on the sheet.
  for (const bool left : {true, false}) {
    SCOPED_TRACE(left ? "left end" : "right end");
    const int at = left ? 0 : (w - 50) / 2;
    const int lineColumn = left ? 50 : w - 52;
    std::vector<std::pair<int, Label>> found;
    // Not among the longitude labels of the bottom and top rows.
    for (int centre = 19; centre + 19 < height; ++centre) {
      if (const auto label = labelAt(centre - 6, at, 2)) found.push_back({centre, *label});
    }
    ASSERT_GE(found.size(), 8u);  // 10 minutes of latitude
    for (std::size_t i = 0; i < found.size(); ++i) {
      const auto& [centre, label] = found[i];
      SCOPED_TRACE(centre);
      EXPECT_TRUE(blueNear(lineColumn, centre));
      EXPECT_EQ(label.degrees, 35);
      EXPECT_GE(label.minutes, 29);
      EXPECT_LE(label.minutes, 41);
      if (i > 0) {
        EXPECT_EQ(label.minutes, found[i - 1].second.minutes + 1);
      }
    }
  }

  // Longitude labels on the bottom and the top 13 rows, 24 pixels left of
  // their line (58 before the right end for a line too close to it). At the
  // sample's size the lines lie closer than a label is wide: each label
  // covers the end of the one before, whose first glyphs "139" stay.
  for (const int bottom : {0, height - 13}) {
    SCOPED_TRACE(bottom);
    const int row = bottom == 0 ? 13 : height - 14;  // just inside the labels
    std::vector<int> columns;
    for (int x = 1; x + 1 < width; ++x) {
      if (pixel(x, row) == kLineIndex && pixel(x - 1, row) != kLineIndex &&
          pixel(x + 1, row) != kLineIndex) {
        columns.push_back(x);
      }
    }
    ASSERT_GE(columns.size(), 12u);  // 15 minutes of longitude
    for (const int x : columns) {
      SCOPED_TRACE(x);
      if (x < 24) continue;
      const int at = w - x < 58 ? (w - 58) / 2 : (x - 24) / 2;
      const int expected[] = {1, 3, 9};
      for (int g = 0; g < 3; ++g) {
        EXPECT_EQ(GlyphAt([&](int r) { return &byteAt(bottom + r, at + 4 * g); }), expected[g]);
      }
    }
    const int last = columns.back();
    const auto label = labelAt(bottom, w - last < 58 ? (w - 58) / 2 : (last - 24) / 2, 3);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->degrees, 139);
    EXPECT_GE(label->minutes, 44);
    EXPECT_LE(label->minutes, 46);
  }
  // Everything else is the map through the layer rule: away from the label
  // fields, a pixel is its layer entry or a line.
  int map = 0;
  for (int r = 13; r < height - 13; ++r) {
    const std::uint8_t* src = image.Row(height - 1 - r);
    for (int x = 60; x < w - 60; ++x) {
      const int expected = x < width ? MapLayerEntry(2, src[x], 0) : 0;
      const int got = pixel(x, r);
      if (got == kLineIndex && expected != kLineIndex) continue;
      ASSERT_EQ(got, expected) << x << "," << r;
      ++map;
    }
  }
  EXPECT_GT(map, (height - 26) * (w - 120) * 3 / 4);
}

TEST_F(SampleBitmapOutputTest, TheScalePictureOfScaleDatLandsBesideTheRightEnd) {
  const PictureFile scales = LoadPictureFile(paths.tableFolder, kScalePictureFile);
  ASSERT_TRUE(scales.opened);
  MapBmpInputs in;
  in.image = imageBuffer.Rows(records.image);
  in.mapKind = 2;
  in.colours = records.colours.Current(2);
  in.scale = true;
  in.scales = &scales;
  // The sample's sheets are too narrow for the full-size picture; the half
  // size takes one from 311 image pixels on.
  in.halfSize = true;
  const fs::path file = folder.path() / "scale.bmp";
  ASSERT_EQ(WriteMapBmp(file, 0, 0, records.image.width, records.image.height, in), 0);
  const std::optional<testing::PilImage> pil = testing::ReadWithPil(file);
  ASSERT_TRUE(pil) << "no Python with PIL";
  const int w = pil->width, rows = pil->height;
  ASSERT_EQ(w, RoundUpToEight(RoundUpToEight(records.image.width) / 2));
  // 1:50,000 half size: rows at 7472 + 64 r, 62 bytes (124 pixels) each, on
  // output rows 5 ... 39 from the bottom, from the byte that holds the pixel
  // 155 output pixels (310 image pixels) before the right end; rows are a
  // multiple of 8 pixels wide, so that is the byte's second pixel.
  for (int r = 0; r < 35; ++r) {
    for (int p = 0; p < 124; ++p) {
      const std::uint8_t b = scales.bytes[7472 + 64 * static_cast<std::size_t>(r) + p / 2];
      const int expected = p % 2 == 0 ? b >> 4 : b & 0x0F;
      const int x = w - 156 + p;
      ASSERT_EQ(pil->pixels[static_cast<std::size_t>((rows - 1 - (5 + r)) * w + x)], expected)
          << r << "," << p;
    }
  }
}

}  // namespace
}  // namespace velmor
