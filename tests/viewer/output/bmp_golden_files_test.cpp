// Small BMP files compared byte for byte with files checked by hand and with
// PIL: each folder of tests/data/bmp_* holds the sheet (sheet.pgm, 8-bit, top
// row first), the layer colours (defcol.dat), the case (case.txt: map kind,
// half size, hidden-layer mask, the range as first column, first row from
// the bottom, width and height, and line segments in image pixels) and
// expected.bmp.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/viewer/output/output_test_support.h"
#include "viewer/display/layer_colours.h"
#include "viewer/output/map_bmp_writer.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

const fs::path kData = VELMOR_TEST_DATA_DIR;

// A binary PGM ("P5", maxval 255) as the image block holds a sheet.
std::optional<testing::TestImage> ReadPgm(const fs::path& file) {
  const std::string bytes = testing::ReadBytes(file);
  std::istringstream in(bytes);
  std::string magic;
  int width = 0, height = 0, maxval = 0;
  in >> magic >> width >> height >> maxval;
  in.get();  // the single white space before the pixels
  if (magic != "P5" || maxval != 255 || width <= 0 || height <= 0) return std::nullopt;
  const std::size_t start = static_cast<std::size_t>(in.tellg());
  if (bytes.size() != start + static_cast<std::size_t>(width) * height) return std::nullopt;
  testing::TestImage image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      image.at(x, y) = static_cast<std::uint8_t>(bytes[start + std::size_t(y) * width + x]);
    }
  }
  return image;
}

struct BmpCase {
  int mapKind = 1;
  bool halfSize = false;
  std::uint16_t hidden = 0;
  int firstColumn = 0, firstRow = 0, width = 0, height = 0;
  BitmapLines lines;
};

BmpCase ReadCase(const fs::path& file) {
  BmpCase c;
  std::istringstream in(testing::ReadBytes(file));
  for (std::string key; in >> key;) {
    if (key == "kind") in >> c.mapKind;
    if (key == "half") in >> c.halfSize;
    if (key == "hidden") in >> c.hidden;
    if (key == "range") in >> c.firstColumn >> c.firstRow >> c.width >> c.height;
    if (key == "segment") {
      Segment s;
      in >> s.x1 >> s.y1 >> s.x2 >> s.y2;
      c.lines.segments.push_back(s);
    }
  }
  return c;
}

TEST(BmpGoldenFiles, WrittenFilesAreByteExact) {
  const char* const cases[] = {
      "bmp_full_size",        // odd width: the row padded to 24 pixels
      "bmp_full_size_lines",  // part of a 1:50,000 sheet, a hidden layer, three lines
      "bmp_half_size",        // pairs of pixels combined, every second row
      "bmp_half_size_lines",  // 1:200,000 part at half size with two lines
  };
  for (const char* name : cases) {
    SCOPED_TRACE(name);
    const fs::path folder = kData / name;
    const std::optional<testing::TestImage> image = ReadPgm(folder / "sheet.pgm");
    ASSERT_TRUE(image.has_value());
    const BmpCase c = ReadCase(folder / "case.txt");
    MapBmpInputs inputs;
    inputs.image = image->rows();
    inputs.mapKind = c.mapKind;
    inputs.colours = BuiltInColours(c.mapKind);
    ParseDefaultColourFile(testing::ReadBytes(folder / "defcol.dat"), inputs.colours);
    inputs.hiddenMask = c.hidden;
    inputs.halfSize = c.halfSize;
    if (!c.lines.segments.empty()) inputs.lines = &c.lines;
    const fs::path written = fs::path(::testing::TempDir()) / (std::string(name) + ".bmp");
    ASSERT_EQ(WriteMapBmp(written, c.firstColumn, c.firstRow, c.width, c.height, inputs), 0);
    // A differing file stays in the temporary folder for a look.
    EXPECT_EQ(testing::ReadBytes(written), testing::ReadBytes(folder / "expected.bmp"))
        << "written: " << written;
  }
}

}  // namespace
}  // namespace velmor
