/*
 * Checks how an 8-bit map pixel becomes a colour. Each bit of the pixel stands for a layer; the
 * hidden layers are removed, the highest remaining bit selects an entry, and the palette builders
 * look that entry up in a colour table. LayerColours keeps a current and a default table for each
 * map kind, and the tests also cover comparing, resetting and loading these from text files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tiff_test_files.h"
#include "viewer/display/layer_colours.h"

namespace velmor {
namespace {

constexpr int k25000 = 1, k50000 = 2, k200000 = 3;

// Builds a visibility with the given flags switched off. The numbers index the shown array, whose
// order is not the bit order of a pixel.
LayerVisibility HiddenFlags(std::initializer_list<int> hidden) {
  LayerVisibility v;
  for (int i : hidden) v.shown[i] = 0;
  return v;
}

// In these cases the entry is the bit length of what remains of the value. For 0x48 on a 1:25,000
// map the mask bit 0x40 is dropped and 0x08 has bit length 4, so entry 4; 0x44 keeps the mask,
// because of the settlement bit, and gives 7.
TEST(LayerRule, PixelValuesToEntries) {
  struct Case {
    const char* name;
    int kind;
    std::uint8_t value;
    LayerVisibility visibility;
    int entry;
  };
  const Case cases[] = {
      {"mask over contour gives way", k25000, 0x48, {}, 4},
      {"mask over roads stays", k25000, 0x64, {}, 7},
      {"mask over settlement stays", k25000, 0x44, {}, 7},
      {"mask over settlement and shoreline gives way", k25000, 0x54, {}, 5},
      {"mask alone gives way", k25000, 0x40, {}, 0},
      {"50000 keeps the mask", k50000, 0x44, {}, 7},
      {"200000 keeps the mask", k200000, 0x48, {}, 7},
      {"hidden annotation shows the road beneath", k25000, 0x81, HiddenFlags({0}), 1},
      {"hidden mask flag", k50000, 0x44, HiddenFlags({7}), 3},
      {"all hidden", k25000, 0xFF, HiddenFlags({0, 1, 2, 3, 4, 5, 6, 7}), 0},
      {"background", k25000, 0x00, {}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MapLayerEntry(c.kind, c.value, HiddenLayerMask(c.visibility)), c.entry) << c.name;
  }
}

TEST(LayerRule, HiddenMaskBitsAndBitLength) {
  // Flag 0 is the top bit, flags 1 to 6 run down from 32 to 1, and the mask comes last although
  // its bit is the second highest.
  const std::uint16_t bits[] = {128, 32, 16, 8, 4, 2, 1, 64};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(HiddenLayerMask(HiddenFlags({i})), bits[i]) << i;
  EXPECT_EQ(HiddenLayerMask(HiddenFlags({0, 1, 2, 3, 4, 5, 6, 7})), 255);
  const std::pair<unsigned, int> lengths[] = {{0, 0},  {1, 1},   {2, 2},   {3, 2},
                                              {4, 3},  {15, 4},  {16, 5},  {63, 6},
                                              {64, 7}, {127, 7}, {128, 8}, {255, 8}};
  for (auto [v, n] : lengths) EXPECT_EQ(BitLength(v), n) << v;
}

TEST(Palettes, MapAndDefaultPalettes) {
  LayerColours colours;
  for (int kind = 1; kind <= 3; ++kind) {
    colours.Current(kind) = colours.Default(kind) = BuiltInColours(kind);
  }
  // Only the current table is changed, so the checks below can tell which of the two tables a
  // palette was built from.
  colours.Current(k25000)[4] = {1, 2, 3};
  const Palette map = BuildMapPalette(colours, k25000, 0);
  EXPECT_EQ(map[0x48], (Rgb{1, 2, 3}));
  EXPECT_EQ(map[0x64], (Rgb{255, 255, 255}));
  // The default palette ignores the mask rule and uses the default table.
  const Palette legend = BuildDefaultPalette(colours, k25000);
  EXPECT_EQ(legend[0x48], BuiltInColours(k25000)[7]);
  EXPECT_EQ(legend[0x08], (Rgb{123, 89, 83}));
  // All layers hidden: everything is background.
  const Palette hidden = BuildMapPalette(colours, k200000, 0xFF);
  for (const Rgb& rgb : hidden) EXPECT_EQ(rgb, (Rgb{255, 255, 255}));
  // ARGB values carry full opacity in the top byte, followed by red, green and blue.
  EXPECT_EQ(ToArgb32(map)[0x48], 0xFF010203u);
}

TEST(Palettes, ChangedAndReset) {
  LayerColours colours;
  colours.Current(k50000) = colours.Default(k50000) = BuiltInColours(k50000);
  LayerVisibility visibility;
  EXPECT_FALSE(LayerSettingsChanged(colours, visibility, k50000));
  visibility.shown[3] = 0;
  EXPECT_TRUE(LayerSettingsChanged(colours, visibility, k50000));
  // Showing all layers again leaves the colour as the only difference for the next check.
  visibility = {};
  colours.Current(k50000)[8].blue = 1;
  EXPECT_TRUE(LayerSettingsChanged(colours, visibility, k50000));
  // Both a colour and a flag now differ, so the reset has to restore the two together.
  visibility.shown[5] = 0;
  ResetLayerSettings(colours, visibility, k50000);
  EXPECT_EQ(visibility, LayerVisibility{});
  EXPECT_EQ(colours.Current(k50000), BuiltInColours(k50000));
}

TEST(DefaultColourFile, LinesSetEntriesInOrder) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<Rgb> first;  // expected entries from 0; the rest stay as they were
  };
  const Case cases[] = {
      {"four lines",
       "1 2 3\n4 5 6\n7 8 9\n10 11 12\n",
       {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}}},
      {"CRLF, tabs, no final line end", "1\t2  3\r\n+4 5 6", {{1, 2, 3}, {4, 5, 6}}},
      {"out of range values are limited", "300 -5 99999999999\n", {{255, 0, 255}}},
      {"a short line sets what it holds", "7 8\n9 9 9\n", {{7, 8, 77}, {9, 9, 9}}},
      {"a blank line takes its entry", "\n5 5 5\n", {{77, 77, 77}, {5, 5, 5}}},
      {"ten lines: the tenth is ignored",
       "0 0 0\n1 1 1\n2 2 2\n3 3 3\n4 4 4\n5 5 5\n6 6 6\n7 7 7\n8 8 8\n9 9 9\n",
       {{0, 0, 0},
        {1, 1, 1},
        {2, 2, 2},
        {3, 3, 3},
        {4, 4, 4},
        {5, 5, 5},
        {6, 6, 6},
        {7, 7, 7},
        {8, 8, 8}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ColourTable table;
    // The filler 77 reveals entries and single components that the parser left alone, such as the
    // blue of the short line "7 8".
    table.fill(Rgb{77, 77, 77});
    ParseDefaultColourFile(c.text, table);
    for (std::size_t i = 0; i < table.size(); ++i) {
      EXPECT_EQ(table[i], (i < c.first.size() ? c.first[i] : Rgb{77, 77, 77})) << i;
    }
  }
}

TEST(DefaultColourFile, LoadDefaultColours) {
  const auto folder = testing::TempDir() / "tbl";
  std::filesystem::create_directories(folder);
  // The case of a missing file needs this one to be absent, even if the folder remains from an
  // earlier run.
  std::filesystem::remove(folder / "defcol5.dat");
  // Written in upper case to require that the loader finds the file whatever the case of its name.
  std::ofstream(folder / "DEFCOL.DAT") << "1 2 3\n4 5 6\n7 8 9\n10 11 12\n";
  std::ofstream(folder / "defcol20.dat") << "9 9 9\n";
  LayerColours colours;
  LoadDefaultColours(folder, colours);
  ColourTable expected{};  // entries past the file's four lines stay black
  expected[0] = {1, 2, 3};
  expected[1] = {4, 5, 6};
  expected[2] = {7, 8, 9};
  expected[3] = {10, 11, 12};
  EXPECT_EQ(colours.Current(k25000), expected);
  EXPECT_EQ(colours.Current(k50000), BuiltInColours(k50000));  // file missing
  EXPECT_EQ(colours.Current(k200000)[0], (Rgb{9, 9, 9}));
  // Loading must fill both sets of tables alike, or the settings would count as changed from the
  // start.
  EXPECT_EQ(colours.defaults, colours.current);
}

TEST(DefaultColourFile, ShippedFilesHoldTheBuiltInColours) {
  LayerColours colours;
  LoadDefaultColours(std::filesystem::path(VELMOR_RESOURCE_DIR) / "tbl", colours);
  for (int kind = 1; kind <= 3; ++kind) {
    // Existence is asserted first because a missing file leaves the built-in colours in place, and
    // the comparison below would then pass without reading anything.
    ASSERT_TRUE(std::filesystem::exists(std::filesystem::path(VELMOR_RESOURCE_DIR) / "tbl" /
                                        DefaultColourFileName(kind)));
    EXPECT_EQ(colours.Current(kind), BuiltInColours(kind)) << kind;
  }
}

}  // namespace
}  // namespace velmor
