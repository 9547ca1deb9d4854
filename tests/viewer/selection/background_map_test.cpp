// The readers of selcol.dat, hoppou.dat, all.pol, all.ind and blkarea.dat on
// the sample installation and on broken files, and the background lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/support/temp_folder.h"
#include "tests/viewer/selection/sample_fixture.h"
#include "viewer/selection/background_map.h"
#include "viewer/selection/region_blocks.h"
#include "viewer/selection/selection_colours.h"

namespace velmor {
namespace {

using namespace selection_test;
namespace fs = std::filesystem;

using velmor::testing::ReadBytes;

fs::path Tbl() { return SampleRoot() / "program" / "tbl"; }

// The four colours come from four lines in a fixed order: background lines, frame outlines, frame
// labels, highlight.
TEST(SelectionColoursTest, ReadsTheSampleFile) {
  SelectionColours colours;
  ASSERT_TRUE(ReadSelectionColours(Tbl() / "selcol.dat", kColourLineLimit, colours));
  EXPECT_EQ(colours.backgroundLines, (Rgb{0, 0, 0}));
  EXPECT_EQ(colours.frameOutlines, (Rgb{10, 0, 255}));
  EXPECT_EQ(colours.highlight, (Rgb{0, 255, 255}));
}

TEST(SelectionColoursTest, BadFilesKeepWhatTheyCannotGive) {
  const fs::path folder = FreshFolder("colours");
  struct Case {
    const char* why;
    std::string text;
    SelectionColours expected;
  };
  // The reader is given this same state in every case, with a highlight of its own, so that
  // resetting a colour instead of keeping it would show in the comparison.
  SelectionColours start;
  start.highlight = {1, 2, 3};
  // Copies the start state and applies the change to the copy, so a case names just the colours
  // that its file is expected to alter.
  auto with = [&](auto change) {
    SelectionColours c = start;
    change(c);
    return c;
  };
  // The garbage case passes an explicit length of 7 because its text holds a zero byte, at which a
  // string built from the bare literal would end.
  const Case cases[] = {
      {"values keep their low 8 bits", "256 300 -1\n", with([](SelectionColours& c) {
         // Keeping the low 8 bits turns 256 into 0, 300 into 256 + 44 and so 44, and -1 into 255.
         c.backgroundLines = {0, 44, 255};
       })},
      {"a line without three numbers keeps its colour", "1 2\n4 5 6\nx y z\n7 8 9\n",
       with([](SelectionColours& c) {
         // A bad line still uses up its place: "4 5 6" is the second line and sets the outlines,
         // "7 8 9" the fourth and sets the highlight, while the first and third colours stay as
         // they were.
         c.frameOutlines = {4, 5, 6};
         c.highlight = {7, 8, 9};
       })},
      {"a truncated file changes only its lines", "9 9 9\r\n", with([](SelectionColours& c) {
         c.backgroundLines = {9, 9, 9};
       })},
      {"garbage bytes change nothing", std::string("\x81\x40\xff\x00zz\n", 7), start},
      {"an empty file changes nothing", "", start},
  };
  for (const Case& c : cases) {
    WriteFile(folder / "selcol.dat", c.text);
    SelectionColours colours = start;
    // The result says whether the file could be read, not whether it held colours, so even empty
    // and garbage files give true. The missing file after the loop gives false.
    EXPECT_TRUE(ReadSelectionColours(folder / "selcol.dat", kColourLineLimit, colours)) << c.why;
    EXPECT_EQ(colours.backgroundLines, c.expected.backgroundLines) << c.why;
    EXPECT_EQ(colours.frameOutlines, c.expected.frameOutlines) << c.why;
    EXPECT_EQ(colours.frameLabels, c.expected.frameLabels) << c.why;
    EXPECT_EQ(colours.highlight, c.expected.highlight) << c.why;
  }
  SelectionColours colours = start;
  EXPECT_FALSE(ReadSelectionColours(folder / "missing.dat", kColourLineLimit, colours));
  EXPECT_EQ(colours.highlight, start.highlight);
}

TEST(SelectionColoursTest, LineLimitCutsLongLines) {
  const fs::path folder = FreshFolder("colours-limit");
  // The spaces put the numbers at bytes 98 to 102 of the line. The shorter limit cuts them off
  // before three numbers are complete, so the colour keeps its default, while the longer limit
  // lets them all through.
  WriteFile(folder / "selcol.dat", std::string(98, ' ') + "1 2 3\n");
  SelectionColours shortLimit;
  ReadSelectionColours(folder / "selcol.dat", kColourLineLimit, shortLimit);
  EXPECT_EQ(shortLimit.backgroundLines, (Rgb{0, 0, 0}));
  SelectionColours longLimit;
  ReadSelectionColours(folder / "selcol.dat", kColourLineLimit200000, longLimit);
  EXPECT_EQ(longLimit.backgroundLines, (Rgb{1, 2, 3}));
}

TEST(SelectionColoursTest, PaletteDisplayHighlightIsGrey) {
  SelectionColours colours;
  colours.highlight = {0, 255, 255};
  ApplyDisplayDepth(colours, 32);
  EXPECT_EQ(colours.highlight, (Rgb{0, 255, 255}));
  // The second call works on the same object, which shows that 32 bits left the highlight alone
  // and 8 bits replaced it.
  ApplyDisplayDepth(colours, 8);
  EXPECT_EQ(colours.highlight, (Rgb{128, 128, 128}));
}

TEST(BackgroundFilesTest, SamplePolylinesAccountForEveryLine) {
  const std::string northern = ReadBytes(Tbl() / "hoppou.dat");
  const std::vector<StoredPolyline> polylines = ParsePolylines(northern);
  ASSERT_FALSE(polylines.empty());
  std::size_t points = 0;
  for (const StoredPolyline& p : polylines) points += p.size();
  const std::size_t lines =
      static_cast<std::size_t>(std::count(northern.begin(), northern.end(), '\n'));
  // Each polyline takes one header line and then one line per point, so points and headers
  // together have to equal the number of newlines. A skipped or doubly read line would break the
  // sum.
  EXPECT_EQ(points + polylines.size(), lines);
  // Points are in 1/1250 grid unit; the northern islands lie near x 3600..3900.
  const double x = polylines.front().front().x * kBackgroundUnit;
  EXPECT_GT(x, 3000.0);
  EXPECT_LT(x, 4200.0);
}

TEST(BackgroundFilesTest, SampleIndexPointsAtPolylineHeaders) {
  const std::string polylines = ReadBytes(Tbl() / "all.pol");
  const std::vector<PolylineIndexEntry> index = ParsePolylineIndex(ReadBytes(Tbl() / "all.ind"));
  ASSERT_EQ(index.size(), 256u);
  EXPECT_EQ(index[0].offset, 0);
  // Boxes are stored in the same 1/1250 units as the points: 4156790 is about x 3325.4 and 6828428
  // about y 5462.7.
  EXPECT_EQ(index[0].xMin, 4156790);
  EXPECT_EQ(index[0].yMax, 6828428);
  for (const PolylineIndexEntry& e : index) {
    // The two bounds have to be assertions, because the check below indexes the file's text with
    // the offset. That check then requires an offset to be the start of a line, either byte 0 or
    // just after a newline.
    ASSERT_GE(e.offset, 0);
    ASSERT_LT(static_cast<std::size_t>(e.offset), polylines.size());
    EXPECT_TRUE(e.offset == 0 || polylines[static_cast<std::size_t>(e.offset) - 1] == '\n');
    EXPECT_LE(e.xMin, e.xMax);
    EXPECT_LE(e.yMin, e.yMax);
  }
}

TEST(BackgroundFilesTest, BrokenPolylineFilesGiveDefinedResults) {
  struct Case {
    const char* why;
    std::string text;
    std::vector<std::size_t> sizes;
  };
  // A count ends early at the end of the file, so 99 gives the two points that exist. A count that
  // cannot be read is taken as zero, so after "zzzzzzzz" the point line is itself taken as a
  // header with no lines left after it, which gives two empty polylines.
  const Case cases[] = {
      {"empty file", "", {}},
      {"count larger than the file", "L01   99\n   100    200\n   300    400\n", {2}},
      {"negative count has no points", "L01   -5\nL02    1\n     1      1\n", {0, 1}},
      {"garbage header", "zzzzzzzz\n     1      1\n", {0, 0}},
      {"short point lines read as zero", "L01    2\n1\n\n", {2}},
  };
  for (const Case& c : cases) {
    const std::vector<StoredPolyline> polylines = ParsePolylines(c.text);
    // The sizes are compared by index next, so a different number of polylines must stop the test
    // here.
    ASSERT_EQ(polylines.size(), c.sizes.size()) << c.why;
    for (std::size_t i = 0; i < c.sizes.size(); ++i)
      EXPECT_EQ(polylines[i].size(), c.sizes[i]) << c.why;
  }
  // Unequal coordinates show that the first column is x and the second y, which the size checks
  // above cannot tell.
  const std::vector<StoredPolyline> counted = ParsePolylines("L01    1\n   100    200\n");
  EXPECT_EQ(counted[0][0].x, 100);
  EXPECT_EQ(counted[0][0].y, 200);
}

TEST(BackgroundFilesTest, IndexBoxesAreWidenedByTenUnits) {
  const GridExtent extent{0, 0, 80, 80};
  // Takes grid units and stores them as the file does, so 85 becomes 106250. The y range of 0 to
  // 10 lies inside the extent, which leaves the x range to decide the outcome.
  auto box = [](double xMin, double xMax) {
    PolylineIndexEntry e;
    e.xMin = static_cast<long>(xMin / kBackgroundUnit);
    e.xMax = static_cast<long>(xMax / kBackgroundUnit);
    e.yMin = 0;
    e.yMax = static_cast<long>(10 / kBackgroundUnit);
    return e;
  };
  // Widening by 10 moves the box 85..90 to 75..100, which overlaps 0..80. The box 90..95 becomes
  // 80..105 and merely touches the edge, and -40..-11 becomes -50..-1 and stays outside.
  EXPECT_TRUE(IndexEntryMeetsExtent(box(85, 90), extent));    // 5 units outside
  EXPECT_TRUE(IndexEntryMeetsExtent(box(89.9, 95), extent));  // just under 10 units
  EXPECT_FALSE(IndexEntryMeetsExtent(box(90, 95), extent));   // touching only
  EXPECT_FALSE(IndexEntryMeetsExtent(box(-40, -11), extent));
}

TEST(BackgroundFilesTest, LooksInTheTableFolderThenTheDataFolder) {
  const fs::path table = FreshFolder("bg-table");
  const fs::path data = FreshFolder("bg-data");
  // The upper-case name has to be found as well, and it wins over the all.ind of the data folder
  // because the table folder is searched first.
  WriteFile(table / "ALL.IND", "");
  WriteFile(data / "all.pol", "");
  WriteFile(data / "all.ind", "");
  // All three files are needed, so two of them alone give no result. Each is looked up on its own,
  // which is why index and polylines may come from different folders below.
  EXPECT_FALSE(FindBackgroundFiles(table, data).has_value());  // no hoppou.dat anywhere
  WriteFile(data / "hoppou.dat", "");
  const auto files = FindBackgroundFiles(table, data);
  ASSERT_TRUE(files.has_value());
  EXPECT_EQ(files->index, table / "ALL.IND");
  EXPECT_EQ(files->polylines, data / "all.pol");
}

TEST(BackgroundLinesTest, SampleRegionDrawsIndexedPolylinesOnly) {
  const auto files = FindBackgroundFiles(Tbl(), {});
  ASSERT_TRUE(files.has_value());
  const PixelRect rect{10, 10, 410, 410};
  // The mesh 5339 covers x 3120..3200 and y 4240..4320, and the extent adds 2 units on each side.
  // It is already 84 by 84, so the squaring has nothing to grow.
  const GridExtent tokyo = SquareExtentByGrowingShorterRange(GridExtent{3118, 4238, 3202, 4322});
  const auto lines = BackgroundLines(*files, tokyo, MakeTransform(rect, tokyo), rect.bottom);
  // The polylines of hoppou.dat are drawn whatever the region, so their number is the baseline,
  // and anything above it was selected through the index.
  const std::size_t northern = ParsePolylines(ReadBytes(files->northern)).size();
  ASSERT_GT(lines.size(), northern);  // some all.pol polylines meet the Tokyo region
  const GridExtent everything = SquareExtentByGrowingShorterRange(GridExtent{0, 0, 8000, 8000});
  const auto all =
      BackgroundLines(*files, everything, MakeTransform(rect, everything), rect.bottom);
  // An extent that covers everything takes in all 256 index entries, which gives the upper bound
  // that a single region has to stay under.
  EXPECT_EQ(all.size(), northern + 256u);
  EXPECT_LT(lines.size(), all.size());
  // Points far outside the rectangle still have to come out within kPixelLimit on both axes,
  // however large the transformed coordinates become.
  for (const auto& line : lines) {
    for (const DialogPoint& p : line) {
      ASSERT_LE(std::abs(p.x), kPixelLimit);
      ASSERT_LE(std::abs(p.y), kPixelLimit);
    }
  }
}

TEST(BackgroundLinesTest, OffsetsOutsideAllPolAndGarbageDrawNothingExtra) {
  const fs::path folder = FreshFolder("bg-garbage");
  // The second point lies at 99999 / 1250, about 80 units, far outside the 0..4 extent used below.
  // The index boxes end at 5000, which is exactly 4 units.
  WriteFile(folder / "hoppou.dat", "L01    2\n     0      0\n 99999  99999\n");
  WriteFile(folder / "all.pol", "L01    1\n  1000   1000\n");
  WriteFile(folder / "all.ind",
            " 00       0       0       0    5000    5000\n"
            " 01 9999999       0       0    5000    5000\n"
            " 02      -5       0       0    5000    5000\n"
            "garbage line\n");
  const auto files = FindBackgroundFiles(folder, {});
  ASSERT_TRUE(files.has_value());
  const GridExtent extent{0, 0, 4, 4};
  const PixelRect rect{0, 0, 100, 100};
  const auto lines = BackgroundLines(*files, extent, MakeTransform(rect, extent), rect.bottom);
  // An index line whose box meets the extent keeps its place in the result even when its offset is
  // unusable: 9999999 lies past the end of all.pol and -5 before its start, and both leave an
  // empty line instead of shifting the later ones.
  ASSERT_EQ(lines.size(), 5u);  // hoppou, then the four index lines (garbage box meets 0..4)
  EXPECT_EQ(lines[1].size(), 1u);
  EXPECT_TRUE(lines[2].empty());
  EXPECT_TRUE(lines[3].empty());
  EXPECT_EQ(lines[4].size(), 1u);  // offset 0 again
}

TEST(RegionBlocksTest, SampleBlocksWithFixedCornersForTheMarkerFiles) {
  const auto blocks = ReadBlockAreas(SampleRoot() / "data200000");
  ASSERT_TRUE(blocks.has_value());
  // Corners are eight-digit mesh codes. 44350000 stands for x 35 * 80 = 2800 and y 44 * 80 = 3520,
  // the remaining four digits being zero.
  ASSERT_EQ(blocks->size(), 6u);
  EXPECT_EQ((*blocks)[0].swCorner, 62390000);
  EXPECT_EQ((*blocks)[0].fileName, "map01.dat");
  EXPECT_EQ((*blocks)[0].name, Sjis("北海道"));
  EXPECT_EQ((*blocks)[4].fileName, "map22.dat");
  EXPECT_EQ((*blocks)[4].swCorner, 44350000);
  EXPECT_EQ((*blocks)[4].neCorner, 53430000);
  EXPECT_EQ((*blocks)[5].swCorner, 36230000);
  EXPECT_EQ((*blocks)[5].neCorner, 46310000);
}

TEST(RegionBlocksTest, BrokenBlockFiles) {
  std::string many;
  // Gives 45 well-formed lines, of which the parser keeps kMaxRegionBlocks and drops the rest
  // without failing.
  for (int i = 0; i < 45; ++i) many += "1 2 f" + std::to_string(i) + ".dat n\n";
  EXPECT_EQ(ParseBlockAreas(many).size(), kMaxRegionBlocks);
  // A line needs four fields and numeric corners, which rules out the first two. The third is kept
  // although its file name is too long, and the name is cut to the limit.
  const auto blocks = ParseBlockAreas(
      "1 2 onlythree\n"
      "x y a.dat name\n"
      "10 20 a_very_long_block_file_name.dat name\n");
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_EQ(blocks[0].fileName.size(), kMaxBlockFileNameBytes);
  // A folder without a block file gives no value at all, which callers can tell apart from a file
  // that holds no usable blocks.
  EXPECT_FALSE(ReadBlockAreas(FreshFolder("no-blocks")).has_value());
}

// A line starts with a four-digit code and a separator, so the text begins at the sixth byte. The
// name after the code is shown as it stands in the file.
TEST(AreaRegionsTest, IndexLinesShowTheTextAfterTheFifthCharacter) {
  const auto regions = ReadAreaRegions(SampleRoot() / "data50000");
  ASSERT_TRUE(regions.has_value());
  ASSERT_EQ(regions->size(), 5u);
  EXPECT_EQ((*regions)[0].code, 5339);
  EXPECT_EQ((*regions)[0].text, Sjis("東京"));
  std::string many;
  for (int i = 0; i < 250; ++i) many += "5339,x\r\n";
  EXPECT_EQ(ParseAreaRegions(many).size(), kMaxAreaRegions);
  // A line shorter than the five leading bytes gives an empty text and still counts as a region.
  EXPECT_EQ(ParseAreaRegions("53\n")[0].text, "");
}

}  // namespace
}  // namespace velmor
