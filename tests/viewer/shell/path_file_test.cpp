#include "viewer/shell/path_file.h"

#include <gtest/gtest.h>

#include "tests/support/scoped_program_folder.h"

namespace velmor {
namespace {

AppPaths Filled() {
  AppPaths paths;
  paths.mapKind = 3;
  paths.dataFolders = {"/old/25/", "/old/50/", "/old/200/"};
  paths.copyFolders = {"/copy/25/", "/copy/50/", "/copy/200/"};
  paths.kindValues = {7, 8, 9};
  return paths;
}

TEST(PathFile, MissingFileChangesNothing) {
  ScopedProgramFolder folder("path_missing");
  AppPaths paths = Filled();
  EXPECT_EQ(ReadPathFile(paths), -1);
  EXPECT_EQ(paths.dataFolders[0], "/old/25/");
  EXPECT_EQ(paths.mapKind, 3);
}

TEST(PathFile, ReadsTenLines) {
  ScopedProgramFolder folder("path_full");
  folder.Write("path.dat", "2\n/d/25/\n/d/50/\n/d/200/\n/c/25/\n\n/c/200/\n1\n-2\n3\n");
  AppPaths paths = Filled();
  ASSERT_EQ(ReadPathFile(paths), 0);
  EXPECT_EQ(paths.mapKind, 2);
  EXPECT_EQ(paths.dataFolders, (std::array<std::string, 3>{"/d/25/", "/d/50/", "/d/200/"}));
  EXPECT_EQ(paths.copyFolders, (std::array<std::string, 3>{"/c/25/", "", "/c/200/"}));
  EXPECT_EQ(paths.kindValues, (std::array<std::int16_t, 3>{1, -2, 3}));
  EXPECT_EQ(paths.savedDataFolders, paths.dataFolders);
  EXPECT_EQ(paths.savedCopyFolders, paths.copyFolders);
  EXPECT_EQ(paths.currentDataFolder, "/d/50/");
}

TEST(PathFile, ShortFilesAndOddLines) {
  struct Case {
    const char* contents;
    int kind;
    const char* data25;
    const char* data200;
    const char* copy25;
    std::int16_t value1;
    const char* why;
  };
  const Case cases[] = {
      {"1\n/a/\n/b/\n/c/\n", 1, "/a/", "/c/", "", 7, "four lines: copies empty, values kept"},
      {"2abc\n/a/\n", 2, "/a/", "", "", 7, "leading integer of the kind line"},
      {"abc\n/a/\n", 3, "/a/", "", "", 7, "no integer leaves the kind"},
      {"1\n/a/\n/b/\n/last", 1, "/a/", "/last", "", 7, "a last line without LF keeps its end"},
      {"1\r\n/a/\r\n", 1, "/a/", "", "", 7, "CR LF line ends"},
      {"1\n/a/\n/b/\n/c/\n/d/\n/e/\n/f/\nx\n", 1, "/a/", "/c/", "/d/", 0,
       "a value line without integer gives 0"},
      {"", 3, "", "", "", 7, "empty file"},
  };
  for (const Case& c : cases) {
    ScopedProgramFolder folder("path_case");
    folder.Write("path.dat", c.contents);
    AppPaths paths = Filled();
    ASSERT_EQ(ReadPathFile(paths), 0) << c.why;
    EXPECT_EQ(paths.mapKind, c.kind) << c.why;
    EXPECT_EQ(paths.dataFolders[0], c.data25) << c.why;
    EXPECT_EQ(paths.dataFolders[2], c.data200) << c.why;
    EXPECT_EQ(paths.copyFolders[0], c.copy25) << c.why;
    EXPECT_EQ(paths.kindValues[0], c.value1) << c.why;
  }
}

TEST(PathFile, LongFolderIsCutWithoutSplittingACharacter) {
  ScopedProgramFolder folder("path_long");
  // 298 ASCII bytes and a two-byte character: the character would end at 300.
  const std::string line = std::string(298, 'x') + "\x92\x6e" + "tail";
  folder.Write("path.dat", "1\n" + line + "\n");
  AppPaths paths;
  ReadPathFile(paths);
  EXPECT_EQ(paths.dataFolders[0], std::string(298, 'x'));
}

TEST(PathFile, ShiftJisFoldersRoundTrip) {
  ScopedProgramFolder folder("path_sjis");
  // "/地図/" in CP932 on disk, UTF-8 in memory.
  folder.Write("path.dat", "1\n/\x92\x6e\x90\x7d/\n");
  AppPaths paths;
  ReadPathFile(paths);
  EXPECT_EQ(paths.dataFolders[0], "/地図/");
  paths.programFolder = folder.path().string() + "/";
  ASSERT_FALSE(WritePathFile(paths));
  EXPECT_EQ(folder.Read("path.dat"), "1\n/\x92\x6e\x90\x7d/\n\n\n\n\n\n0\n0\n0\n");
}

TEST(PathFile, WriteThenReadGivesTheSameValues) {
  ScopedProgramFolder folder("path_round");
  AppPaths written = Filled();
  written.programFolder = folder.path().string() + "/";
  ASSERT_FALSE(WritePathFile(written));
  AppPaths read;
  ASSERT_EQ(ReadPathFile(read), 0);
  EXPECT_EQ(read.mapKind, written.mapKind);
  EXPECT_EQ(read.dataFolders, written.dataFolders);
  EXPECT_EQ(read.copyFolders, written.copyFolders);
  EXPECT_EQ(read.kindValues, written.kindValues);
}

}  // namespace
}  // namespace velmor
