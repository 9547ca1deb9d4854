#include "common/file_lookup.h"

#include <gtest/gtest.h>

#include <fstream>

namespace velmor {
namespace {

namespace fs = std::filesystem;

class FileLookupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::path(::testing::TempDir()) / "file_lookup_test";
    fs::remove_all(root_);
    fs::create_directories(root_ / "0001");
    std::ofstream(root_ / "KANRI2K.CSV") << "x";
    std::ofstream(root_ / "0001" / "a12.tif") << "x";
  }
  fs::path root_;
};

TEST_F(FileLookupTest, MatchesWithoutRegardToCase) {
  EXPECT_EQ(FindFileNoCase(root_, "kanri2k.csv"), root_ / "KANRI2K.CSV");
  EXPECT_EQ(FindFileNoCase(root_, "KANRI2K.CSV"), root_ / "KANRI2K.CSV");
  EXPECT_FALSE(FindFileNoCase(root_, "kanri.csv"));
  EXPECT_FALSE(FindFileNoCase(root_ / "missing", "kanri.csv"));
}

TEST_F(FileLookupTest, ResolvesEachComponent) {
  EXPECT_EQ(FindPathNoCase(root_, "0001/A12.TIF"), root_ / "0001" / "a12.tif");
  EXPECT_FALSE(FindPathNoCase(root_, "0002/A12.TIF"));
}

}  // namespace
}  // namespace velmor
