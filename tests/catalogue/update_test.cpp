#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

#include "catalogue/catalogue_loading.h"
#include "catalogue/catalogue_writer.h"
#include "catalogue/kanri_text.h"
#include "catalogue/region_merge.h"
#include "tests/catalogue/sheet_lines.h"

namespace velmor {
namespace {

using testing::Line;
using testing::ReadBytes;
using testing::TempFolder;

CornerShifts NoShift(std::string_view, std::string_view, GeoSeconds) { return {}; }

ProfileFile Headers() {
  return ProfileFile::Parse(testing::IconvToCp932(
      "[管理ファイル項目]\nkanri2ktn.csv=種別,ファイル名\nkanri2kw.csv=新図郭\n"));
}

std::vector<std::string> DataLines(const std::string& contents) {
  std::vector<std::string> lines;
  for (std::string_view line : SplitFileLines(contents)) lines.emplace_back(line);
  if (!lines.empty()) lines.erase(lines.begin());
  return lines;
}

// A program folder whose files hold CP932 texts (with NEC extension
// characters), a name that ends in a lone lead byte and rows in no
// catalogue order.
struct ProgramFolder {
  TempFolder folder;
  std::vector<std::string> ktnLines, kwLines, knLines;

  ProgramFolder() {
    const std::string name = testing::IconvToCp932("①髙橋");
    ktnLines = {"1,523901,1,,,x,,,,523901,25000,,,H1.1.8",
                "2,533946,1,,," + name + ",b,c,d,533946,25000,DISC,/media/cd/5339/,S64.1.7",
                "1,533945,1,,,\x82,y,,,533945,25000,,,H1.1.8"};
    kwLines = {testing::NewFrameLine("523901", 1, "", "", "H16.3.1"),
               testing::NewFrameLine("533945", 1, "", "", "H1.1.8") + "," + name};
    knLines = {testing::OldFrameLine("362201", 1, "S50.1.1"),
               testing::OldFrameLine("533946", 1, "")};
    Write();
  }
  void Write() {
    auto join = [](const std::string& header, const std::vector<std::string>& lines) {
      std::string contents = header + "\r\n";
      for (const std::string& line : lines) contents += line + "\n";
      return contents;
    };
    folder.Write("kanri2ktn.csv", join("old header", ktnLines));
    folder.Write("kanri2kw.csv", join(Line(133), kwLines));
    folder.Write("kanri2kn.csv", join(Line(65), knLines));
  }
  ProgramCatalogues Load() const {
    ProgramCatalogues catalogues;
    std::atomic<int> progress{0};
    LoadBasicManagementFiles(catalogues, folder.path(), NoShift, progress);
    return catalogues;
  }
  void Save(const ProgramCatalogues& c) const {
    ASSERT_TRUE(WriteSheetNameFile(c.sheetNames, folder.path(), Headers()).written());
    ASSERT_TRUE(
        WriteCatalogueFile(c.newFrame, folder.path() / "kanri2kw.csv", Headers()).written());
    ASSERT_TRUE(
        WriteCatalogueFile(c.oldFrame, folder.path() / "kanri2kn.csv", Headers()).written());
  }
};

TEST(CatalogueUpdate, RoundTripKeepsEveryDataLine) {
  ProgramFolder program;
  ProgramCatalogues catalogues = program.Load();
  program.Save(catalogues);
  const std::string ktn = ReadBytes(program.folder.path() / "kanri2ktn.csv");
  const std::string kw = ReadBytes(program.folder.path() / "kanri2kw.csv");
  const std::string kn = ReadBytes(program.folder.path() / "kanri2kn.csv");
  // Headers come from velmor.ini; a missing key gives an empty line.
  EXPECT_EQ(ktn.substr(0, ktn.find('\n')), testing::IconvToCp932("種別,ファイル名"));
  EXPECT_EQ(kn.substr(0, kn.find('\n')), "");
  // Sheet names keep file order; frame type 0 would be written as 2.
  EXPECT_EQ(DataLines(ktn), program.ktnLines);
  // Catalogues are written in enumeration order: the highest bucket first.
  EXPECT_EQ(DataLines(kw), (std::vector<std::string>{program.kwLines[1], program.kwLines[0]}));
  EXPECT_EQ(DataLines(kn), (std::vector<std::string>{program.knLines[1], program.knLines[0]}));
  // A second load and write changes nothing.
  program.Save(program.Load());
  EXPECT_EQ(ReadBytes(program.folder.path() / "kanri2ktn.csv"), ktn);
  EXPECT_EQ(ReadBytes(program.folder.path() / "kanri2kw.csv"), kw);
  EXPECT_EQ(ReadBytes(program.folder.path() / "kanri2kn.csv"), kn);
}

TEST(CatalogueUpdate, KanriRecordsAreWrittenInTheOldFrameLayout) {
  TempFolder folder;
  CKanri2k oldFrame(2);
  oldFrame.Records().Insert(
      ParseKanriLine(testing::KanriLine("533945", "H1.1.1"), KanriLineUse::kProgramFolder));
  ASSERT_TRUE(
      WriteCatalogueFile(oldFrame, folder.path() / "kanri2kn.csv", ProfileFile()).written());
  const std::vector<std::string> lines = DataLines(ReadBytes(folder.path() / "kanri2kn.csv"));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(CountKanriSeparators(lines[0]), 64);
  EXPECT_EQ(ParseOldFrameLine(lines[0]).publicationDate, "H1.1.1");
  KANRI2KTN row;
  row.frameType = 0;
  CKanri2ktn rows;
  rows.PutRow(row);
  ASSERT_TRUE(WriteSheetNameFile(rows, folder.path(), ProfileFile()).written());
  EXPECT_EQ(ReadBytes(folder.path() / "kanri2ktn.csv"), "\n2,,0,,,,,,,,,,,\n");
}

TEST(CatalogueUpdate, AFailedWriteLeavesTheOldFileWhole) {
  ProgramFolder program;
  const std::filesystem::path target = program.folder.path() / "kanri2kw.csv";
  const std::string before = ReadBytes(target);
  CKanri2k big(1);
  for (int i = 0; i < 200; ++i) {
    big.Records().Insert(
        ParseNewFrameLine(testing::NewFrameLine("5339" + std::to_string(10 + i), 1, "", "", "")));
  }
  // The child may write only 4 KiB per file, so the write stops half way.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const WriteOutcome outcome = WriteCatalogueFile(big, target, ProfileFile());
    const bool expected =
        outcome.verdict == WriteVerdict::kWriteFailed &&
        outcome.messageUtf8 == "基本管理ファイル(kanri2kw.csv)を更新できませんでした。";
    ::_exit(expected ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(ReadBytes(target), before);
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& entry :
       std::filesystem::directory_iterator(program.folder.path())) {
    ++entries;
  }
  EXPECT_EQ(entries, 3u);  // no temporary file is left behind

  const WriteOutcome missing =
      WriteSheetNameFile(CKanri2ktn(), program.folder.path() / "no-such-folder", ProfileFile());
  EXPECT_EQ(missing.verdict, WriteVerdict::kNotCreated);
  EXPECT_EQ(missing.messageUtf8, "");
}

MergeCandidate Candidate(const std::string& line, int frameType) {
  MergeCandidate c;
  c.record = frameType == 1 ? ParseNewFrameLine(line) : ParseOldFrameLine(line);
  return c;
}

TEST(RegionMerge, RowsOfTheRegionMeetTheCandidates) {
  ProgramFolder program;
  program.folder.Write("data/5339/533946.tif", "II*");
  ProgramCatalogues catalogues = program.Load();
  std::vector<MergeCandidate> candidates;
  // Row 533946 is old frame; its candidate is a new-frame sheet.
  candidates.push_back(Candidate(testing::NewFrameLine("533946", 1, "", "", "H20.1.1"), 1));
  // Row 533945 is displayed, its candidate older: the candidate takes the row.
  candidates.push_back(Candidate(testing::NewFrameLine("533945", 1, "", "", "S60.1.1"), 1));
  const std::size_t before = candidates.size();
  MergeRegion(catalogues, candidates, 5339, program.folder.path() / "data", NoShift);

  // No new candidates: 523901 lies in another region, 362201 has no row.
  EXPECT_EQ(candidates.size(), before);
  const KANRI2KTN moved = catalogues.sheetNames.GetRow("533946", -1, -1);
  EXPECT_EQ(moved.frameType, 1);
  EXPECT_EQ(moved.working, 1);  // its image was found
  EXPECT_EQ(moved.recordedFolder, (program.folder.path() / "data" / "5339").string() + "/");
  EXPECT_EQ(moved.publicationDate, "H20.1.1");
  EXPECT_GE(catalogues.newFrame.Records().FindIndex("533946", -1, -1), 0);
  EXPECT_LT(catalogues.oldFrame.Records().FindIndex("533946", -1, -1), 0);
  EXPECT_EQ(candidates[1].record.publicationDate, "H1.1.8");  // the stored row was newer
  EXPECT_EQ(catalogues.sheetNames.RowCount(), 3u);
}

TEST(RegionMerge, MissingCandidatesAreAppendedAndNewerOnesReplaceTheRecord) {
  ProgramFolder program;
  ProgramCatalogues catalogues = program.Load();
  std::vector<MergeCandidate> candidates;
  candidates.push_back(Candidate(testing::NewFrameLine("523901", 1, "", "", "H30.1.1"), 1));
  MergeRegion(catalogues, candidates, 5239, program.folder.path(), NoShift);
  ASSERT_EQ(candidates.size(), 1u);
  EXPECT_EQ(catalogues.sheetNames.GetRow("523901", -1, -1).publicationDate, "H30.1.1");
  EXPECT_EQ(catalogues.newFrame.Records().Find("523901", -1, -1).publicationDate, "H30.1.1");

  std::vector<MergeCandidate> none;
  MergeRegion(catalogues, none, 5339, program.folder.path(), NoShift);
  ASSERT_EQ(none.size(), 2u);  // both stored rows of 5339 become candidates
  EXPECT_EQ(none[0].recordedFolder, "/media/cd/5339/");
  EXPECT_EQ(none[0].record.swCorner, 53394600);  // frames come with the stored record
  std::vector<MergeCandidate> full(1);
  MergeRegion(catalogues, full, 5339, program.folder.path(), NoShift, 1);
  EXPECT_EQ(full.size(), 1u);  // no room
}

// An undisplayed inset row of a new-frame sheet finds the sheet's record by
// its file name alone; the entry made for it keeps the row's own keys.
TEST(RegionMerge, AppendedInsetRowKeepsItsNameKeys) {
  ProgramCatalogues catalogues;
  catalogues.newFrame.Records().Insert(
      ParseNewFrameLine(testing::NewFrameLine("533945", 1, "", "", "H16.3.1")));
  KANRI2KTN sheet;
  sheet.frameType = 1;
  sheet.fileName = "533945";
  sheet.displayFlag = 1;
  KANRI2KTN inset = sheet;
  inset.displayFlag = 0;
  inset.nameKey1 = 3;
  inset.nameKey2 = 4;
  inset.name = "inset";
  catalogues.sheetNames.PutRow(sheet);
  catalogues.sheetNames.PutRow(inset);
  std::vector<MergeCandidate> candidates;
  MergeRegion(catalogues, candidates, 5339, "/nonexistent", NoShift);
  ASSERT_EQ(candidates.size(), 2u);
  EXPECT_EQ(candidates[0].record.nameKey1, -1);
  EXPECT_EQ(candidates[0].record.displayFlag, 1);
  EXPECT_EQ(candidates[1].record.name, "inset");
  EXPECT_EQ(candidates[1].record.displayFlag, 0);
  EXPECT_EQ(candidates[1].record.nameKey1, 3);
  EXPECT_EQ(candidates[1].record.nameKey2, 4);
  // A second merge finds both entries and adds nothing.
  MergeRegion(catalogues, candidates, 5339, "/nonexistent", NoShift);
  EXPECT_EQ(candidates.size(), 2u);
}

TEST(RegionMerge, TokyoKanriLinesAreNotShiftedAgain) {
  // A 12" shift moves a world-datum frame by more than half a grid unit.
  const ShiftLookup shift = [](std::string_view, std::string_view, GeoSeconds) {
    CornerShifts s;
    s.latShift.fill(18.0);
    s.lonShift.fill(30.0);
    return s;
  };
  for (const auto& [fields, expectedSw] :
       std::vector<std::pair<int, long>>{
           {52, 53394600},   // Tokyo kanri.csv: the corners stand as they are
           {73, 53393599}})  // world kanri2k.csv: moved to the Tokyo datum
  {
    ProgramCatalogues catalogues;
    MergeCandidate candidate;
    candidate.record = ParseKanriLine(testing::KanriLine("533946", "H1.1.1", fields),
                                      KanriLineUse::kProgramFolder);
    MoveLineIntoCatalogue(catalogues, candidate.record, shift);
    const KANRI2K* stored = catalogues.oldFrame.Records().FindStored("533946", -1, -1);
    ASSERT_NE(stored, nullptr) << fields;
    EXPECT_EQ(stored->swCorner, expectedSw) << fields;
  }
}

// kanri2kn.csv holds world-datum corners: a Tokyo-datum kanri.csv line is
// stored with its corners moved by the shift, as a kanri2k.csv line made
// from it carries them, and the record in memory is the one the next start
// reads back from the file.
TEST(RegionMerge, TokyoKanriLinesAreStoredWithWorldCorners) {
  const ShiftLookup shift = [](std::string_view, std::string_view, GeoSeconds) {
    CornerShifts s;
    s.latShift.fill(11.65);
    s.lonShift.fill(-11.45);
    return s;
  };
  std::map<int, std::string> values{{0, "533946"}, {1, "name"}, {11, "H1.1.1"}, {51, "last"}};
  testing::PutCorners(values, 12, testing::MeshCorners("533946"));
  values[18 + 1] = "39";  // SW latitude 35°39'59.96"
  values[18 + 2] = "59.96";
  for (const int fields : {52, 60}) {
    TempFolder folder;
    ProgramCatalogues catalogues;
    MoveLineIntoCatalogue(
        catalogues, ParseKanriLine(Line(fields, values), KanriLineUse::kProgramFolder), shift);
    const KANRI2K* stored = catalogues.oldFrame.Records().FindStored("533946", -1, -1);
    ASSERT_NE(stored, nullptr) << fields;
    EXPECT_EQ(stored->frameType, 2) << fields;
    const std::vector<std::string_view> f = SplitKanriFields(stored->sourceLine);
    ASSERT_EQ(f.size(), 65u) << fields;
    const std::vector<std::string_view> nw(f.begin() + 13, f.begin() + 19);
    const std::vector<std::string_view> sw(f.begin() + 19, f.begin() + 25);
    EXPECT_EQ(nw, (std::vector<std::string_view>{"35", "45", "11.7", "139", "44", "48.6"}));
    EXPECT_EQ(sw, (std::vector<std::string_view>{"35", "40", "11.6", "139", "44", "48.6"}));
    EXPECT_EQ(f[52], "last");
    EXPECT_EQ(f[53], "533946");
    // Shifted back, the frame lies where the Tokyo corners put it.
    EXPECT_EQ(stored->swCorner, 53394600) << fields;

    const KANRI2K before = *stored;
    ASSERT_TRUE(WriteCatalogueFile(catalogues.oldFrame, folder.path() / "kanri2kn.csv", Headers())
                    .written());
    EXPECT_EQ(DataLines(ReadBytes(folder.path() / "kanri2kn.csv")),
              std::vector<std::string>{before.sourceLine});
    folder.Write("kanri2ktn.csv", "\n");
    folder.Write("kanri2kw.csv", "\n");
    ProgramCatalogues reread;
    std::atomic<int> progress{0};
    LoadBasicManagementFiles(reread, folder.path(), shift, progress);
    const KANRI2K* after = reread.oldFrame.Records().FindStored("533946", -1, -1);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->corners.parts, before.corners.parts);
    EXPECT_EQ(after->swCorner, before.swCorner);
    EXPECT_EQ(after->neCorner, before.neCorner);
    EXPECT_EQ(after->cornerRegions, before.cornerRegions);
  }
}

// The folder of an image found by the merge is recorded as every recorded
// folder is: in CP932, and only when kanri2ktn.csv can hold it (no comma).
TEST(RegionMerge, ImageFoldersAreRecordedInCp932OrNotAtAll) {
  struct Case {
    std::string folderUtf8;
    bool recorded;
  };
  for (const Case& c : {Case{"地図東京", true}, Case{"地図, 東京", false}}) {
    ProgramFolder program;
    program.folder.Write(c.folderUtf8 + "/5339/533946.tif", "II*");
    ProgramCatalogues catalogues = program.Load();
    std::vector<MergeCandidate> candidates;
    candidates.push_back(Candidate(testing::NewFrameLine("533946", 1, "", "", "H20.1.1"), 1));
    MergeRegion(catalogues, candidates, 5339, program.folder.path() / c.folderUtf8, NoShift);
    const std::string expected =
        c.recorded
            ? testing::IconvToCp932((program.folder.path() / c.folderUtf8 / "5339").string() + "/")
            : "";
    EXPECT_EQ(catalogues.sheetNames.GetRow("533946", -1, -1).recordedFolder, expected)
        << c.folderUtf8;
    EXPECT_EQ(catalogues.sheetNames.GetRow("533946", -1, -1).working, 1) << c.folderUtf8;
    // Written and read back, the row keeps its fields in their places.
    program.Save(catalogues);
    const KANRI2KTN row = program.Load().sheetNames.GetRow("533946", -1, -1);
    EXPECT_EQ(row.recordedFolder, expected) << c.folderUtf8;
    EXPECT_EQ(row.publicationDate, "H20.1.1") << c.folderUtf8;
  }
}

TEST(RegionMerge, UnsafeFileNamesAreNeverMadeIntoPaths) {
  TempFolder folder;
  folder.Write("data/5339/x.tif", "");
  folder.Write("data/5339/533945/../x.tif", "");
  ProgramCatalogues catalogues;
  KANRI2KTN row;
  row.frameType = 2;
  row.fileName = "533945/../x";
  row.displayFlag = 1;
  catalogues.sheetNames.PutRow(row);
  KANRI2K stored = ParseOldFrameLine(testing::OldFrameLine("533945", 1, ""));
  stored.fileName = row.fileName;
  // Such a record has a bucket ("5339") but its name stays a name.
  ASSERT_TRUE(catalogues.oldFrame.Records().Insert(stored));
  std::vector<MergeCandidate> candidates(1);
  candidates[0].record = ParseNewFrameLine(testing::NewFrameLine("533945", 1, "", "", ""));
  candidates[0].record.fileName = row.fileName;
  MergeRegion(catalogues, candidates, 5339, folder.path() / "data", NoShift);
  EXPECT_EQ(catalogues.sheetNames.GetRow(row.fileName, -1, -1).working, 2);  // not looked for
  EXPECT_EQ(catalogues.sheetNames.GetRow(row.fileName, -1, -1).recordedFolder, "");
}

}  // namespace
}  // namespace velmor
