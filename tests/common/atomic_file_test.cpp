#include "common/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include "tests/support/file_faults.h"
#include "tests/support/temp_folder.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

using velmor::testing::ReadBytes;
using velmor::testing::TempFolder;

std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

void MakeOld(const fs::path& path) {
  fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::minutes(5));
}

TEST(AtomicFile, ReplacesContentsAndKeepsPermissions) {
  const fs::path folder = fs::path(::testing::TempDir()) / "atomic_test";
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path target = folder / "path.dat";
  std::ofstream(target) << "old";
  ::chmod(target.c_str(), 0600);
  EXPECT_FALSE(WriteFileAtomically(target, "new\ncontents\n"));
  EXPECT_EQ(ReadBytes(target), "new\ncontents\n");
  struct stat st {};
  ::stat(target.c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // No temporary file is left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST(AtomicFile, FailureLeavesTheOldFile) {
  const fs::path folder = fs::path(::testing::TempDir()) / "atomic_ro";
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path target = folder / "x.csv";
  std::ofstream(target) << "old";
  EXPECT_TRUE(WriteFileAtomically(folder / "missing" / "x.csv", "new"));
  if (::geteuid() != 0) {  // root may write into a read-only folder
    ::chmod(folder.c_str(), 0500);
    EXPECT_TRUE(WriteFileAtomically(target, "new"));
    ::chmod(folder.c_str(), 0700);
  }
  EXPECT_EQ(ReadBytes(target), "old");
}

TEST(AtomicFile, TemporaryNamesCarryOurPrefixAndSuffix) {
  EXPECT_TRUE(IsTemporaryNameOf(".path.dat.velmor-a1B2c3.tmp", "path.dat"));
  const char* const others[] = {
      ".path.dat.velmor-a1B2c.tmp",    // five random characters
      ".path.dat.velmor-a1B2c3.tmpx",  // another suffix
      "path.dat.velmor-a1B2c3.tmp",    // not hidden
      ".path.dat.a1B2c3",              // no infix of ours
      ".path.dat.velmor-a1-2c3.tmp",   // not what mkstemps makes
      ".kanri2kw.csv.velmor-a1B2c3.tmp",
  };
  for (const char* name : others) EXPECT_FALSE(IsTemporaryNameOf(name, "path.dat")) << name;
}

TEST(AtomicFile, WriterRemovesOnlyItsOwnStaleTemporaries) {
  const TempFolder folder;
  folder.Write("path.dat", "old");
  const char* const removed[] = {".path.dat.velmor-Ab12cd.tmp"};
  const char* const kept[] = {
      ".path.dat.velmor-Fresh1.tmp",      // younger than a minute: may be a running writer's
      ".kanri2kw.csv.velmor-Ab12cd.tmp",  // another target's
      ".path.dat.Ab12cd",                 // not named by us
      ".path.dat.velmor-Ab12cd.tmp.bak",  // not named by us
  };
  for (const char* name : removed) MakeOld(folder.Write(name, "stale"));
  for (const char* name : kept) {
    const fs::path path = folder.Write(name, "keep");
    if (std::string_view(name).find("Fresh1") == std::string_view::npos) MakeOld(path);
  }
  // A folder under our name is never removed.
  fs::create_directory(folder / ".path.dat.velmor-Dir123.tmp");
  MakeOld(folder / ".path.dat.velmor-Dir123.tmp");

  ASSERT_FALSE(WriteFileAtomically(folder / "path.dat", "new"));
  std::vector<std::string> expected(std::begin(kept), std::end(kept));
  expected.push_back(".path.dat.velmor-Dir123.tmp");
  expected.push_back("path.dat");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Names(folder.path()), expected);
  EXPECT_EQ(ReadBytes(folder / "path.dat"), "new");
}

// Every write, fsync, rename and close in turn fails once: the old file or
// the new one is whole, no temporary file stays, and the failure is told.
TEST(AtomicFile, InjectedFaultsLeaveOldOrNewFileWhole) {
  for (const bool hadOldFile : {true, false}) {
    const int faulted = velmor::testing::ForEachFileFault(
        [&](FileStep step, int nth, const velmor::testing::ScopedFileFault& fault) {
          const TempFolder folder;
          const fs::path target = folder / "x.csv";
          if (hadOldFile) folder.Write("x.csv", "old");
          const std::error_code error = WriteFileAtomically(target, "new contents");
          SCOPED_TRACE(std::string(velmor::testing::FileStepName(step)) + " #" +
                       std::to_string(nth));
          EXPECT_EQ(static_cast<bool>(error), fault.fired());
          const std::string now = fs::exists(target) ? ReadBytes(target) : "(none)";
          EXPECT_TRUE(now == "new contents" || now == (hadOldFile ? "old" : "(none)")) << now;
          EXPECT_EQ(Names(folder.path()).size(), now == "(none)" ? 0u : 1u);
        });
    EXPECT_GE(faulted, 5);  // write, two fsyncs, rename, two closes
  }
}

// One file of a group that cannot be written leaves every file of the group
// as it was; each one not replaced is told, in order, unless its message is
// empty.
TEST(AtomicFile, FilesTogetherAreReplacedAllOrNone) {
  const TempFolder folder;
  folder.Write("a", "old a");
  folder.Write("c", "old c");
  const std::vector<GroupedFile> group = {{folder / "a", "new a", "a failed"},
                                          {folder / "missing" / "b", "new b", "b failed"},
                                          {folder / "c", "new c", ""}};
  EXPECT_EQ(ReplaceFilesTogether(group), (std::vector<std::string>{"a failed", "b failed"}));
  EXPECT_EQ(Names(folder.path()), (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(ReadBytes(folder / "a"), "old a");
  EXPECT_EQ(ReadBytes(folder / "c"), "old c");

  EXPECT_EQ(ReplaceFilesTogether({group[0], group[2]}), std::vector<std::string>{});
  EXPECT_EQ(ReadBytes(folder / "a"), "new a");
  EXPECT_EQ(ReadBytes(folder / "c"), "new c");
}

TEST(AtomicFile, CommitNoReplaceKeepsAnExistingFile) {
  const TempFolder folder;
  folder.Write("a.tif", "theirs");
  AtomicOutputFile file;
  ASSERT_FALSE(file.Open(folder / "a.tif"));
  ASSERT_FALSE(file.Write("ours", 4));
  EXPECT_EQ(file.CommitNoReplace(), std::make_error_code(std::errc::file_exists));
  EXPECT_EQ(ReadBytes(folder / "a.tif"), "theirs");
  EXPECT_EQ(Names(folder.path()), std::vector<std::string>{"a.tif"});

  AtomicOutputFile second;
  ASSERT_FALSE(second.Open(folder / "b.tif"));
  ASSERT_FALSE(second.Write("ours", 4));
  EXPECT_FALSE(second.CommitNoReplace());
  EXPECT_EQ(ReadBytes(folder / "b.tif"), "ours");
}

}  // namespace
}  // namespace velmor
