/*
 * Checks how the three basic management files are loaded, changed in memory and written back.
 * StartBasicLoad begins the load, WaitForBasicLoad ends it, and WriteBasicFiles returns a list of
 * messages that is empty when there is nothing to report. The rule throughout is that a missing
 * file may be created, but a file that could not be read whole blocks the writing of all three.
 * Each test works in its own temporary program folder and compares whole file contents.
 */
#include "viewer/model/viewer_catalogues.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "catalogue/kanri_records.h"
#include "tests/catalogue/sheet_lines.h"
#include "tests/support/scoped_program_folder.h"

namespace velmor {
namespace {

using testing::NewFrameLine;
using testing::OldFrameLine;

// Both folders end in a slash, and the table folder lies inside the program folder, where the last
// test puts its ini file.
AppPaths PathsOf(const ScopedProgramFolder& folder) {
  AppPaths paths;
  paths.programFolder = folder.path().string() + "/";
  paths.tableFolder = paths.programFolder + "tbl/";
  return paths;
}

// Without velmor.ini every header line is empty, so a file written with an
// empty first line and its records in enumeration order comes back byte for
// byte.
std::string BasicFile(const std::vector<std::string>& lines) {
  std::string contents = "\n";
  for (const std::string& line : lines) contents += line + "\n";
  return contents;
}

const std::string kRow45 = "2,533945,1,,,a,b,c,d,533945,25000,,,H1.1.1";
const std::string kRow46 = "1,533946,1,,,e,f,g,h,533946,25000,,,H2.1.1";

// What an import or a merge does for a new-frame sheet: a row and a record.
void AddNewFrameSheet(ViewerCatalogues& catalogues, const std::string& line,
                      const std::string& row) {
  // Both parts are needed: the record goes to kanri2kw.csv and the row to kanri2ktn.csv when the
  // files are written.
  catalogues.program().newFrame.Records().Insert(ParseNewFrameLine(line));
  catalogues.program().sheetNames.PutRow(ParseSheetNameRow(row));
}

// A missing kanri2kw.csv counts as empty, not as a failed read. The old-frame record 533947 has no
// row in kanri2ktn.csv and must survive the rewrite all the same.
TEST(ViewerCatalogues, WithoutKanri2kwTheOldFrameFileIsReadAndKept) {
  ScopedProgramFolder folder("catalogues_no_kw");
  const std::string ktn = BasicFile({kRow45});
  const std::string kn =
      BasicFile({OldFrameLine("533945", 1, "H1.1.1"), OldFrameLine("533947", 1, "")});
  folder.Write("kanri2ktn.csv", ktn);
  folder.Write("kanri2kn.csv", kn);
  AppPaths paths = PathsOf(folder);
  ViewerCatalogues catalogues;
  catalogues.StartBasicLoad(paths);
  catalogues.WaitForBasicLoad();
  EXPECT_EQ(catalogues.program().oldFrame.Records().Count(), 2u);

  EXPECT_TRUE(catalogues.WriteBasicFiles(paths).empty());
  EXPECT_EQ(folder.Read("kanri2kn.csv"), kn);
  EXPECT_EQ(folder.Read("kanri2ktn.csv"), ktn);
  // The missing file is created with just its empty header line.
  EXPECT_EQ(folder.Read("kanri2kw.csv"), "\n");
}

// Records 533945 and 533946 have no rows because kanri2ktn.csv is missing. Writing must keep them,
// add 533947 behind them, and create a kanri2ktn.csv that holds the new row alone.
TEST(ViewerCatalogues, WithoutKanri2ktnARecordAddedJoinsTheRecordsOfKanri2kw) {
  ScopedProgramFolder folder("catalogues_no_ktn");
  const std::string line45 = NewFrameLine("533945", 1, "", "", "H1.1.1");
  const std::string line46 = NewFrameLine("533946", 1, "", "", "H2.1.1");
  const std::string line47 = NewFrameLine("533947", 1, "", "", "H3.1.1");
  folder.Write("kanri2kw.csv", BasicFile({line45, line46}));
  AppPaths paths = PathsOf(folder);
  ViewerCatalogues catalogues;
  catalogues.StartBasicLoad(paths);
  catalogues.WaitForBasicLoad();
  AddNewFrameSheet(catalogues, line47, "1,533947,1,,,n,,,,533947,25000,,,H3.1.1");

  EXPECT_TRUE(catalogues.WriteBasicFiles(paths).empty());
  EXPECT_EQ(folder.Read("kanri2kw.csv"), BasicFile({line45, line46, line47}));
  EXPECT_EQ(folder.Read("kanri2ktn.csv"), BasicFile({"1,533947,1,,,n,,,,533947,25000,,,H3.1.1"}));
  EXPECT_EQ(folder.Read("kanri2kn.csv"), "\n");
}

// One way of damaging one of the three files, with a reason used to label the failing case.
struct SpoiltFile {
  const char* file;
  std::string contents;  // empty: a folder of that name, which cannot be read
  const char* reason;
};

// A basic file that is there but was not read whole is never replaced, nor
// are the other two (their rows and records belong together); the message
// names it. The changes of the run are not written.
TEST(ViewerCatalogues, FilesNotReadWholeAreLeftAsTheyAre) {
  const std::string line45 = NewFrameLine("533945", 1, "", "", "H1.1.1");
  const std::vector<SpoiltFile> cases = {
      {"kanri2kw.csv", "\n\x89PNG\x1a\x01\n\xff\xfe\n", "garbage"},
      {"kanri2kw.csv", BasicFile({line45, "zz,1"}), "a line that names no sheet"},
      {"kanri2kn.csv", "", "a folder"},
      {"kanri2ktn.csv", "\nhello\n", "a row without a file name"},
  };
  for (const SpoiltFile& c : cases) {
    SCOPED_TRACE(c.reason);
    ScopedProgramFolder folder("catalogues_spoilt");
    const std::map<std::string, std::string> good = {
        {"kanri2ktn.csv", BasicFile({kRow45, kRow46})},
        {"kanri2kw.csv", BasicFile({NewFrameLine("533946", 1, "", "", "H2.1.1")})},
        {"kanri2kn.csv", BasicFile({OldFrameLine("533945", 1, "H1.1.1")})}};
    // Starts from three readable files and spoils one, so a refusal can only come from that one.
    std::map<std::string, std::string> before = good;
    before[c.file] = c.contents;
    for (const auto& [name, contents] : before) {
      if (contents.empty()) {
        // A folder under the file's name exists but cannot be read as a file, which sets it apart
        // from a file that is merely missing.
        std::filesystem::create_directory(folder.path() / name);
      } else {
        folder.Write(name, contents);
      }
    }
    AppPaths paths = PathsOf(folder);
    ViewerCatalogues catalogues;
    catalogues.StartBasicLoad(paths);
    catalogues.WaitForBasicLoad();
    // Makes an unsaved change, so that a write which went ahead in spite of the bad file would
    // show up in the comparison below.
    AddNewFrameSheet(catalogues, NewFrameLine("533947", 1, "", "", ""),
                     "1,533947,1,,,n,,,,533947,25000,,,");

    // Exactly one message is expected, naming the spoilt file, although all three files are held
    // back.
    EXPECT_EQ(catalogues.WriteBasicFiles(paths),
              std::vector<std::string>{
                  std::string("基本管理ファイル(") + c.file +
                  ")を読み込めなかったため、基本管理ファイルを更新しませんでした。"});
    // Compares each file with what was there before the load, the two good ones included.
    for (const auto& [name, contents] : before) {
      if (contents.empty()) {
        EXPECT_TRUE(std::filesystem::is_directory(folder.path() / name));
      } else {
        EXPECT_EQ(folder.Read(name), contents) << name;
      }
    }
  }
}

// Before the load nothing of the files is known: those that are there stay.
TEST(ViewerCatalogues, WithoutALoadExistingFilesAreLeftAsTheyAre) {
  ScopedProgramFolder folder("catalogues_unloaded");
  const std::string newFrame = "header\n533946,1,some,record\n";
  folder.Write("kanri2kw.csv", newFrame);
  AppPaths paths = PathsOf(folder);
  ViewerCatalogues catalogues;
  // Holding back is not reported as an error here: no load was started, so there is no failed read
  // to name.
  EXPECT_TRUE(catalogues.WriteBasicFiles(paths).empty());
  EXPECT_EQ(folder.Read("kanri2kw.csv"), newFrame);
  // Files that are missing are not created either when no load has taken place.
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "kanri2ktn.csv"));
}

TEST(ViewerCatalogues, ShutdownWaitsForTheLoadAndRewritesWhatWasRead) {
  ScopedProgramFolder folder("catalogues_rewrite");
  folder.Write("kanri2ktn.csv", "old header\n");
  folder.Write("kanri2kw.csv", "old header\n");
  folder.Write("kanri2kn.csv", "old header\n");
  folder.Write(
      "tbl/VELMOR.INI",  // found without regard to case
      "[\x8a\xc7\x97\x9d\x83\x74\x83\x40\x83\x43\x83\x8b\x8d\x80\x96\xda]\n"  // 管理ファイル項目
      "kanri2kw.csv=NEW HEADER\n");
  AppPaths paths = PathsOf(folder);
  ViewerCatalogues catalogues;
  catalogues.StartBasicLoad(paths);
  // No WaitForBasicLoad comes first on purpose: writing has to wait for the running load itself,
  // otherwise it would act on half-read catalogues.
  EXPECT_TRUE(catalogues.WriteBasicFiles(paths).empty());
  EXPECT_TRUE(catalogues.basicLoadDone());
  // The old first line is not carried over; the header comes from the ini entry for the file.
  EXPECT_EQ(folder.Read("kanri2kw.csv"), "NEW HEADER\n");
  // This file has no entry in the ini, so its old header gives way to an empty line.
  EXPECT_EQ(folder.Read("kanri2ktn.csv"), "\n");
}

}  // namespace
}  // namespace velmor
