#include "common/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "tests/support/temp_folder.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

using velmor::testing::ReadBytes;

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

}  // namespace
}  // namespace velmor
