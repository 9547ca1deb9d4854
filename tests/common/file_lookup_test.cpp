/*
 * Checks that a file name, or a relative path taken component by component, is found whatever its
 * letter case, and that the answer carries the spelling on disk, not the one asked for.
 */
#include "common/file_lookup.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/temp_folder.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

class FileLookupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder of its own: the tests of this fixture run side by side.
    root_ = folder_.path();
    fs::create_directories(root_ / "0001");
    std::ofstream(root_ / "KANRI2K.CSV") << "x";
    std::ofstream(root_ / "0001" / "a12.tif") << "x";
  }
  testing::TempFolder folder_;
  fs::path root_;
};

TEST_F(FileLookupTest, MatchesWithoutRegardToCase) {
  EXPECT_EQ(FindFileNoCase(root_, "kanri2k.csv"), root_ / "KANRI2K.CSV");
  EXPECT_EQ(FindFileNoCase(root_, "KANRI2K.CSV"), root_ / "KANRI2K.CSV");
  // An absent name and an absent folder are both told by an empty result, not by an exception.
  EXPECT_FALSE(FindFileNoCase(root_, "kanri.csv"));
  EXPECT_FALSE(FindFileNoCase(root_ / "missing", "kanri.csv"));
}

TEST_F(FileLookupTest, ResolvesEachComponent) {
  EXPECT_EQ(FindPathNoCase(root_, "0001/A12.TIF"), root_ / "0001" / "a12.tif");
  EXPECT_FALSE(FindPathNoCase(root_, "0002/A12.TIF"));
}

}  // namespace
}  // namespace velmor
