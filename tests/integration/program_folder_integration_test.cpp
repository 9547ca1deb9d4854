// The program folder of the sample installation through the viewer's
// readers: path.dat and the tables of tbl/.
#include <gtest/gtest.h>

#include <string>

#include "catalogue/catalogue_writer.h"
#include "catalogue/discovery.h"
#include "catalogue/kanri_text.h"
#include "common/cp932.h"
#include "common/label_font.h"
#include "common/profile_file.h"
#include "tests/integration/sample_installation.h"
#include "viewer/display/layer_colours.h"
#include "viewer/shell/path_file.h"

namespace velmor::integration {
namespace {

namespace fs = std::filesystem;

// Kinds count from 1 and the folder arrays from 0, so kind k sits at index k - 1. Each data folder
// also goes through discovery, which has to return the kind it is listed under; two swapped
// folders would pass the directory checks and fail there.
TEST(SampleProgramFolder, PathFileNamesTheDataFolderOfEveryKindAndTheCopyFolder) {
  ASSERT_TRUE(SampleReady());
  AppPaths paths;
  ASSERT_EQ(ReadPathFile(paths, ProgramFolder() / "path.dat"), 0);
  EXPECT_EQ(paths.mapKind, kMapKind25000);
  for (int kind = 1; kind <= kMapKindCount; ++kind) {
    const std::string& folder = paths.dataFolders[static_cast<std::size_t>(kind - 1)];
    SCOPED_TRACE(folder);
    // back() on an empty string is undefined, so an empty entry has to end the test here.
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    EXPECT_TRUE(fs::is_directory(folder));
    KanriSource source;
    source.mapKind = kind;
    source.dataFolder = folder;
    int arrangement = -1;
    EXPECT_EQ(DiscoverKanriFiles(source, arrangement), kind) << "the folder holds its kind";
  }
  EXPECT_EQ(paths.currentDataFolder, paths.dataFolders[0]);
  ASSERT_FALSE(paths.copyFolders[0].empty());
  EXPECT_EQ(paths.copyFolders[0].back(), '/');
  EXPECT_TRUE(fs::is_directory(paths.copyFolders[0]));
  // Only the copy folder of kind 1 has to be set. For the other kinds an empty entry passes, but
  // one that is set has to exist.
  for (int kind = 2; kind <= kMapKindCount; ++kind) {
    const std::string& folder = paths.copyFolders[static_cast<std::size_t>(kind - 1)];
    EXPECT_TRUE(folder.empty() || fs::is_directory(folder)) << folder;
  }
}

TEST(SampleProgramFolder, HeaderLinesOfTheBasicManagementFilesKeepEveryField) {
  ASSERT_TRUE(SampleReady());
  const ProfileFile ini = ProfileFile::Load(TableFolder() / "velmor.ini");
  auto firstLine = [](const std::string& contents) {
    return contents.substr(0, contents.find('\n'));
  };
  // A line with n separators holds n + 1 fields, so 13, 132 and 64 stand for 14, 133 and 65
  // fields.
  EXPECT_EQ(CountKanriSeparators(firstLine(SheetNameFileContents(CKanri2ktn{}, ini))), 13);
  EXPECT_EQ(CountKanriSeparators(firstLine(CatalogueFileContents(CKanri2k{1}, ini))), 132);
  EXPECT_EQ(CountKanriSeparators(firstLine(CatalogueFileContents(CKanri2k{2}, ini))), 64);
}

TEST(SampleProgramFolder, LabelFontsAndDefaultColoursAreReadFromTheirFiles) {
  ASSERT_TRUE(SampleReady());
  // Face names are compared as CP932 bytes, so the UTF-8 literal is converted first.
  const std::string gothic = Utf8ToCp932("ＭＳ ゴシック").value_or("");
  const struct {
    int number;
    std::int32_t height, weight;
  } fonts[] = {{0, -12, 400}, {1, -24, 700}};
  for (const auto& f : fonts) {
    SCOPED_TRACE(LabelFontFileName(f.number));
    LabelFont font;
    LoadLabelFont(font, TableFolder(), f.number);
    EXPECT_EQ(font.height, f.height);
    EXPECT_EQ(font.weight, f.weight);
    EXPECT_EQ(font.charSet, 128);
    EXPECT_EQ(font.faceName, gothic);
  }
  for (int kind = 1; kind <= kMapKindCount; ++kind) {
    SCOPED_TRACE(std::string(DefaultColourFileName(kind)));
    // A sentinel outside 0 ... 255 shows an entry the file did not set.
    ColourTable table;
    table.fill({-1, -1, -1});
    ASSERT_TRUE(ReadDefaultColourFile(TableFolder(), kind, table));
    // An entry counts as unset only while all three components are -1; a partly filled one gets
    // past this line and is left to the comparison below.
    for (const Rgb& entry : table) EXPECT_NE(entry, (Rgb{-1, -1, -1}));
    // The sample's tables are the ones the viewer falls back to.
    EXPECT_EQ(table, BuiltInColours(kind));
  }
}

}  // namespace
}  // namespace velmor::integration
