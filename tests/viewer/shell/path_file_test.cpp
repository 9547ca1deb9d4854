/*
 * Checks how path.dat is read into AppPaths and written back. Its ten lines are the map kind,
 * three data folders, three copy folders and three values, the folders being CP932 on disk and
 * UTF-8 in memory. Reading returns 0 or -1 and can also report a state, which later decides
 * whether the file may be overwritten with unchanged settings. Writing goes through
 * ReplaceFilesTogether, which returns the failure messages, so an empty list means success.
 */
#include "viewer/shell/path_file.h"

#include <gtest/gtest.h>

#include "tests/support/file_faults.h"
#include "tests/support/scoped_program_folder.h"

namespace velmor {
namespace {

// Gives every field checked here a recognisable value, so that a test can tell what a read left
// alone from what it emptied or replaced.
AppPaths Filled() {
  AppPaths paths;
  paths.mapKind = 3;
  paths.dataFolders = {"/old/25/", "/old/50/", "/old/200/"};
  paths.copyFolders = {"/copy/25/", "/copy/50/", "/copy/200/"};
  paths.kindValues = {7, 8, 9};
  return paths;
}

TEST(PathFile, MissingFileChangesNothing) {
  // Has to exist before the read, which is given no folder and looks for the file in the program
  // folder.
  ScopedProgramFolder folder("path_missing");
  AppPaths paths = Filled();
  EXPECT_EQ(ReadPathFile(paths), -1);
  EXPECT_EQ(paths.dataFolders[0], "/old/25/");
  EXPECT_EQ(paths.mapKind, 3);
}

TEST(PathFile, ReadsTenLines) {
  ScopedProgramFolder folder("path_full");
  // The sixth line is empty on purpose: an empty folder is a value and must not shift the lines
  // after it.
  folder.Write("path.dat", "2\n/d/25/\n/d/50/\n/d/200/\n/c/25/\n\n/c/200/\n1\n-2\n3\n");
  AppPaths paths = Filled();
  ASSERT_EQ(ReadPathFile(paths), 0);
  EXPECT_EQ(paths.mapKind, 2);
  EXPECT_EQ(paths.dataFolders, (std::array<std::string, 3>{"/d/25/", "/d/50/", "/d/200/"}));
  EXPECT_EQ(paths.copyFolders, (std::array<std::string, 3>{"/c/25/", "", "/c/200/"}));
  EXPECT_EQ(paths.kindValues, (std::array<std::int16_t, 3>{1, -2, 3}));
  EXPECT_EQ(paths.savedDataFolders, paths.dataFolders);
  EXPECT_EQ(paths.savedCopyFolders, paths.copyFolders);
  // The current folder follows the kind just read: kind 2 selects the second data folder.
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
  // Once the file can be opened, folders it does not reach become empty, while values it does not
  // reach keep their old 7. A line that is there but has no integer differs by its place: the kind
  // stays 3, a value becomes 0.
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
  // Reading does not need this field here, but the write takes its target folder from it.
  paths.programFolder = folder.path().string() + "/";
  ASSERT_TRUE(ReplaceFilesTogether({PathFileWrite(paths)}).empty());
  // The one folder is followed by five empty lines, two for data folders and three for copy
  // folders, and by the three default values: 1 + 1 + 5 + 3 = 10 lines.
  EXPECT_EQ(folder.Read("path.dat"), "1\n/\x92\x6e\x90\x7d/\n\n\n\n\n\n0\n0\n0\n");
}

TEST(PathFile, WriteThenReadGivesTheSameValues) {
  ScopedProgramFolder folder("path_round");
  AppPaths written = Filled();
  written.programFolder = folder.path().string() + "/";
  ASSERT_TRUE(ReplaceFilesTogether({PathFileWrite(written)}).empty());
  AppPaths read;
  ASSERT_EQ(ReadPathFile(read), 0);
  EXPECT_EQ(read.mapKind, written.mapKind);
  EXPECT_EQ(read.dataFolders, written.dataFolders);
  EXPECT_EQ(read.copyFolders, written.copyFolders);
  EXPECT_EQ(read.kindValues, written.kindValues);
}

TEST(PathFile, StateSaysWhetherTheFileWasReadWhole) {
  const std::string folderOf300(300, 'a');
  struct Case {
    const char* why;
    std::string bytes;
    PathFileState state;
  };
  // Each of these files is read with result 0; only the state tells them apart. The NUL row passes
  // a length because a string built from the bare literal would end at the NUL. In the row ending
  // in a bare CR no LF follows, so the CR counts as part of the folder.
  const Case cases[] = {
      {"as the viewer writes it", "2\n/d/25/\n/d/50/\n/d/200/\n\n\n\n0\n0\n0\n",
       PathFileState::kRead},
      {"only the first lines", "1\n/d/25/\n", PathFileState::kRead},
      {"empty", "", PathFileState::kGarbage},
      {"no map kind number", "abc\n/d/25/\n", PathFileState::kGarbage},
      {"a NUL byte", std::string("1\n/d/\0x\n", 9), PathFileState::kGarbage},
      {"a folder over 299 bytes", "1\n" + folderOf300 + "\n", PathFileState::kGarbage},
      {"eleven lines", "1\n\n\n\n\n\n\n0\n0\n0\nmore\n", PathFileState::kGarbage},
      // Written back as "t\r\n", such a folder would read as "t" (found by
      // the fuzzer: the file changed at every start).
      {"a folder ending in CR before its line end", "2\nt\r\r\n", PathFileState::kGarbage},
      {"a last folder line ending in CR", "2\n/d/25/\n/d/50/\r", PathFileState::kGarbage},
      {"CR LF line ends", "2\r\n/d/25/\r\n/d/50/\r\n", PathFileState::kRead},
  };
  for (const Case& c : cases) {
    ScopedProgramFolder folder("path_state");
    folder.Write("path.dat", c.bytes);
    AppPaths paths = Filled();
    // No row expects this starting value, so a read that forgets to set the state fails the check.
    PathFileState state = PathFileState::kMissing;
    EXPECT_EQ(ReadPathFile(paths, "path.dat", &state), 0) << c.why;
    EXPECT_EQ(state, c.state) << c.why;
  }
}

TEST(PathFile, AFolderInPlaceOfTheFileIsNotReadAndChangesNothing) {
  ScopedProgramFolder folder("path_folder");
  std::filesystem::create_directory(folder.path() / "path.dat");
  AppPaths paths = Filled();
  PathFileState state = PathFileState::kMissing;
  // Same result as for a missing file, but with a state of its own, because here something stands
  // in the file's place.
  EXPECT_EQ(ReadPathFile(paths, "path.dat", &state), -1);
  EXPECT_EQ(state, PathFileState::kNotAFile);
  EXPECT_EQ(paths.dataFolders[0], "/old/25/");
  EXPECT_EQ(paths.mapKind, 3);
}

TEST(PathFile, AFileNotReadWholeIsWrittenOnlyAfterTheUserChangedTheSettings) {
  const AppPaths paths = Filled();
  for (const PathFileState state : {PathFileState::kMissing, PathFileState::kRead,
                                    PathFileState::kNotAFile, PathFileState::kGarbage}) {
    const bool whole = state == PathFileState::kMissing || state == PathFileState::kRead;
    // Keeps the settings as text from the start. For a state that is not whole, writing is allowed
    // only once the current settings format differently, as they do after the copy folder changes
    // below.
    const PathFileStart start{state, FormatPathFile(paths)};
    EXPECT_EQ(PathFileMayBeWritten(start, paths), whole);
    AppPaths changed = paths;
    changed.copyFolders[1] = "/elsewhere/";
    EXPECT_TRUE(PathFileMayBeWritten(start, changed));
  }
}

// Every write, fsync, rename and close fails once in turn: the old path.dat
// or the new one is whole, no temporary file stays, and the failure is told.
TEST(PathFile, InjectedFaultsLeaveTheOldOrTheNewFileWhole) {
  // Differs from the formatted text, so the content found afterwards shows which of the two files
  // is there.
  const std::string old = "1\n/old/\n";
  AppPaths paths = Filled();
  const std::string written = FormatPathFile(paths);
  const int faulted = velmor::testing::ForEachFileFault(
      [&](FileStep step, int nth, const velmor::testing::ScopedFileFault& fault) {
        SCOPED_TRACE(std::string(velmor::testing::FileStepName(step)) + " #" + std::to_string(nth));
        // A new folder for each fault, so that nothing left by one run can hide or cause a failure
        // in the next.
        ScopedProgramFolder folder("path_faults");
        folder.Write("path.dat", old);
        paths.programFolder = folder.path().string() + "/";
        const std::vector<std::string> told = ReplaceFilesTogether({PathFileWrite(paths)});
        const bool error = !told.empty();
        // Works both ways: a fault that goes unreported fails, and so does an error reported when
        // no fault fired.
        EXPECT_EQ(error, fault.fired());
        if (error) {
          EXPECT_EQ(told, std::vector<std::string>{
                              "パスの設定ファイル(path.dat)を更新できませんでした。"});
        }
        const std::string now = folder.Read("path.dat");
        EXPECT_TRUE(now == old || now == written) << now;
        if (!error) {
          EXPECT_EQ(now, written);
        }
        std::size_t files = 0;
        for ([[maybe_unused]] const auto& entry :
             std::filesystem::directory_iterator(folder.path())) {
          ++files;
        }
        EXPECT_EQ(files, 2u) << "a temporary file is left";  // path.dat and tbl/
      });
  // Guards against a loop that injects little or nothing and would pass without testing the write.
  EXPECT_GE(faulted, 5);
}

}  // namespace
}  // namespace velmor
