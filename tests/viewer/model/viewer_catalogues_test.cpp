#include "viewer/model/viewer_catalogues.h"

#include <gtest/gtest.h>

#include "tests/support/scoped_program_folder.h"

namespace velmor {
namespace {

AppPaths PathsOf(const ScopedProgramFolder& folder) {
  AppPaths paths;
  paths.programFolder = folder.path().string() + "/";
  paths.tableFolder = paths.programFolder + "tbl/";
  return paths;
}

// A basic file that was not read at start-up (kanri2ktn.csv missing) must not
// be replaced by an empty catalogue at shutdown.
TEST(ViewerCatalogues, ShutdownKeepsFilesThatWereNotRead) {
  ScopedProgramFolder folder("catalogues_keep");
  const std::string newFrame = "header\n533946,1,some,record\n";
  folder.Write("kanri2kw.csv", newFrame);
  AppPaths paths = PathsOf(folder);
  ViewerCatalogues catalogues;
  catalogues.StartBasicLoad(paths);
  EXPECT_TRUE(catalogues.WriteBasicFiles(paths).empty());
  EXPECT_TRUE(catalogues.basicLoadDone());
  EXPECT_EQ(folder.Read("kanri2kw.csv"), newFrame);
  // Files that did not exist are created, with the header line of velmor.ini.
  EXPECT_EQ(folder.Read("kanri2ktn.csv"), "\n");
  EXPECT_EQ(folder.Read("kanri2kn.csv"), "\n");
}

TEST(ViewerCatalogues, ShutdownWaitsForTheLoadAndRewritesWhatWasRead) {
  ScopedProgramFolder folder("catalogues_rewrite");
  folder.Write("kanri2ktn.csv", "old header\n");
  folder.Write("kanri2kw.csv", "old header\n");
  folder.Write("kanri2kn.csv", "old header\n");
  folder.Write("tbl/velmor.ini",
               "[\x8a\xc7\x97\x9d\x83\x74\x83\x40\x83\x43\x83\x8b\x8d\x80\x96\xda]\n"  // 管理ファイル項目
               "kanri2kw.csv=NEW HEADER\n");
  AppPaths paths = PathsOf(folder);
  ViewerCatalogues catalogues;
  catalogues.StartBasicLoad(paths);
  EXPECT_TRUE(catalogues.WriteBasicFiles(paths).empty());
  EXPECT_EQ(folder.Read("kanri2kw.csv"), "NEW HEADER\n");
  EXPECT_EQ(folder.Read("kanri2ktn.csv"), "\n");
}

}  // namespace
}  // namespace velmor
