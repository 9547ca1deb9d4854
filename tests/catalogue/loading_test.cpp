/*
 * Checks how management files are found, loaded and turned into regions, grid numbers and mesh
 * codes. The file-based tests write CSV lines into a temporary folder, run discovery or a loader
 * on it, and compare the result with numbers worked out from the six-digit sheet codes. The corner
 * shift is passed in as a callable, mostly a constant one, so that parameter tables are needed
 * only where the real indexed lookup is under test. Tests share no state, but several load twice
 * into the same object, and there the second step depends on what the first left behind.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <tuple>
#include <vector>

#include "catalogue/catalogue_loading.h"
#include "catalogue/discovery.h"
#include "catalogue/region_index.h"
#include "tests/catalogue/sheet_lines.h"

namespace velmor {
namespace {

using testing::Line;
using testing::TempFolder;

// A lookup that returns one shift for every corner and remembers its calls.
struct FixedShift {
  // Aggregate initialisation relies on this member order: FixedShift{12, 12} sets lat and lon, and
  // a third value supplies the counter.
  double lat = 0, lon = 0;
  // The count lives outside the object, so the const call operator can raise it and every copy of
  // the lookup adds to the same number. Null means that calls are not counted.
  int* calls = nullptr;
  CornerShifts operator()(std::string_view, std::string_view, GeoSeconds) const {
    if (calls != nullptr) ++*calls;
    CornerShifts s;
    s.latShift.fill(lat);
    s.lonShift.fill(lon);
    return s;
  }
};

TEST(DerivedValues, GridAndMeshCodesOfASheet) {
  KANRI2K r = ParseNewFrameLine(testing::NewFrameLine("533945", 1, "", "", "H1.1.1", 12));
  ComputeDerivedValues(r, FixedShift{12, 12}, CornerDatum::kWorld);
  // The line puts the south-west corner at longitude 502650 + 12 and latitude 128400 + 12 seconds.
  // Grid x counts 45-second steps from 100 degrees east, (502650 - 360000) / 45 = 3170, and y
  // counts 30-second steps from the equator, 128400 / 30 = 4280. A sheet of 450 by 300 seconds is
  // therefore 10 steps wide and high.
  EXPECT_EQ(r.swGrid.x, 3170);
  EXPECT_EQ(r.swGrid.y, 4280);
  EXPECT_EQ(r.neGrid.x, 3180);
  EXPECT_EQ(r.neGrid.y, 4290);
  EXPECT_EQ(r.swCorner, 53394500);
  EXPECT_EQ(r.neCorner, 53395600);  // the north-east corner lies on the next mesh lines
  EXPECT_EQ(r.cornerRegions[1], 5339);
  EXPECT_EQ(r.cornerRegions[3], 5339);  // moved 0.1 unit into the sheet
  EXPECT_DOUBLE_EQ(r.swSeconds.longitude, 502650 + 12);
  EXPECT_DOUBLE_EQ(r.swSeconds.latitude, 128400 + 12);
  // Tokyo-datum corners are used as they are; the lookup is not asked.
  int calls = 0;
  // This line carries no shift, while the lookup offers 50 seconds, more than one grid step on
  // either axis. Had it been applied, the mesh code would have changed too, so the corner check
  // backs up the call count.
  KANRI2K tokyo = ParseKanriLine(testing::KanriLine("533945", "", 60), KanriLineUse::kDataFolder);
  ComputeDerivedValues(tokyo, FixedShift{50, 50, &calls}, CornerDatum::kTokyo);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(tokyo.swCorner, 53394500);
  // Garbage corners give defined values.
  KANRI2K garbage = ParseNewFrameLine(Line(133, {{17, "99999999999999"}, {20, "-1e308"}}));
  // Fields 17 and 20 are the degrees of the first corner, and the other corner fields hold text
  // such as "p18". The bound checks that the conversion to an integer grid number stays in range
  // whatever the fields contain.
  ComputeDerivedValues(garbage, FixedShift{}, CornerDatum::kWorld);
  EXPECT_LE(garbage.neGrid.y, 100000);
}

// One folder content and what discovery must make of it. A kind of -1 means that no usable set of
// files was found.
struct DiscoveryCase {
  const char* name;
  std::map<std::string, std::string> files;
  int kind;
  int arrangement;  // -9: unchanged
};

TEST(Discovery, EachArrangement) {
  // Two lines are needed because the first is the header: a kanri.csv with only one line is
  // expected to give -1. The kw text has just its header, which is enough for the file to count as
  // present.
  const std::string kt = Line(10) + "\n" + Line(10) + "\n";
  const std::string kw = Line(133) + "\n";
  // The three single-file samples differ both in field count (60, 59, 48) and in the text of field
  // 4, and are expected to give kinds 1, 2 and 3.
  const std::string kanri25 = Line(60) + "\n" + Line(60, {{4, "\x93\x8c\x8b\x9e-1"}}) + "\n";
  const std::string kanri50 = Line(59) + "\n" + Line(59, {{4, "\x93\x8c\x8b\x9e"}}) + "\n";
  const std::string kanri200 = Line(48) + "\n" + Line(48, {{4, "S30"}}) + "\n";
  const DiscoveryCase cases[] = {
      {"sheet names with new frames", {{"kanri2kt.csv", kt}, {"kanri2kw.csv", kw}}, 1, 0},
      {"sheet names alone", {{"kanri2kt.csv", kt}}, -1, 0},
      {"upper-case names", {{"KANRI2KT.CSV", kt}, {"KANRI2KW.CSV", kw}}, 1, 0},
      {"empty sheet-name file", {{"kanri2kt.csv", ""}, {"kanri2KN.csv", kw}}, 1, 1},
      {"old frames only", {{"kanri2KN.csv", kw}}, 1, 1},
      {"nationwide", {{"kanri2KW_ALL.csv", kw}}, 1, 2},
      {"kanri.csv of 25000", {{"kanri.csv", kanri25}}, 1, -9},
      {"kanri.csv of 50000", {{"kanri.csv", kanri50}}, 2, -9},
      {"kanri2k.csv of 200000", {{"kanri2k.csv", kanri200}}, 3, -9},
      {"kanri.csv without data line", {{"kanri.csv", Line(60) + "\n"}}, -1, -9},
      {"combined 200000", {{"kanri2kz.csv", Line(106) + "\n"}}, 3, -9},
      {"empty combined 200000", {{"kanri2kz.csv", ""}}, -1, -9},
      {"nothing", {}, -1, -9},
  };
  for (const DiscoveryCase& c : cases) {
    // A new folder for each case keeps the files of one case from satisfying the next, for example
    // a kanri2kw.csv left behind for "sheet names alone".
    TempFolder folder;
    for (const auto& [name, contents] : c.files) folder.Write(name, contents);
    KanriSource source;
    source.mapKind = 1;
    source.dataFolder = folder.path();
    // The starting value lies outside the arrangements 0 to 2, so it shows whether discovery wrote
    // to the variable. It must stay on failure and also for the single-file sets, which have no
    // arrangement.
    int arrangement = -9;
    EXPECT_EQ(DiscoverKanriFiles(source, arrangement), c.kind) << c.name;
    EXPECT_EQ(arrangement, c.arrangement) << c.name;
  }
}

TEST(Discovery, ReplacementPathsAreUsedInsteadOfTheDataFolder) {
  TempFolder folder;
  // These two files alone would give arrangement 0, as in the first discovery case. Getting 1
  // below proves that the data folder was passed over in favour of the old-frame path.
  folder.Write("data/kanri2kt.csv", Line(10) + "\n");
  folder.Write("data/kanri2kw.csv", Line(133) + "\n");
  const auto oldFrame = folder.Write("elsewhere/mine.csv", Line(65) + "\n");
  KanriSource source;
  source.dataFolder = folder.path() / "data";
  source.replacementMode = true;
  source.replacement.oldFrame = oldFrame;
  int arrangement = 0;
  EXPECT_EQ(DiscoverKanriFiles(source, arrangement), 1);
  EXPECT_EQ(arrangement, 1);
  // With no replacement path left, the result is -1 although the data folder still holds a
  // complete set: replacement mode does not fall back to it.
  source.replacement.oldFrame.clear();
  EXPECT_EQ(DiscoverKanriFiles(source, arrangement), -1);
}

TEST(Discovery, LegendStylesOnKindChange) {
  // The three calls work on the same object, so each expectation builds on the state before it.
  // The pairs (2, 1) and (1, 1) leave a style of 2 standing, while (3, 2) sets both styles to 0.
  LegendStyles styles{2, 1};
  ResetLegendStylesOnKindChange(2, 1, styles);
  EXPECT_EQ(styles.lastLoaded, 2);
  ResetLegendStylesOnKindChange(1, 1, styles);
  EXPECT_EQ(styles.currentSheet, 2);
  ResetLegendStylesOnKindChange(3, 2, styles);
  EXPECT_EQ(styles.currentSheet, 0);
  EXPECT_EQ(styles.lastLoaded, 0);
}

TEST(DataCatalogue, LoadsEveryFileOfTheFolderAndCountsRegions) {
  TempFolder folder;
  // File names are in mixed case on purpose, since the loader has to find them on a case-sensitive
  // file system as well. Two old frames, two new frames and one kanri2k.csv sheet make up the five
  // records expected below.
  folder.Write("kanri2kn.csv", Line(65) + "\n" + testing::OldFrameLine("533945", 1, "S50.1.1") +
                                   "\n" + testing::OldFrameLine("533946", 0, "S50.1.1") + "\n");
  folder.Write("KANRI2KW.CSV", Line(133) + "\n" +
                                   testing::NewFrameLine("533945", 1, "", "", "H16.3.1") + "\n" +
                                   testing::NewFrameLine("523901", 1, "", "", "H16.3.1") + "\n\n" +
                                   Line(133, {{0, "9999xx"}, {1, "1"}}) + "\n");
  folder.Write("kanri2k.csv", Line(73) + "\n" + testing::KanriLine("543901", "") + "\n");
  CDataKanri catalogue;
  Index index;
  KanriSource source;
  source.dataFolder = folder.path();
  LoadDataCatalogue(catalogue, index, source, kArrangementFrameFiles, FixedShift{});
  EXPECT_EQ(catalogue.Records().Count(), 5u);
  EXPECT_EQ(catalogue.SkippedCount(), 1u);  // 9999xx has no bucket; the empty line is no record
  EXPECT_EQ(catalogue.Regions(), (RegionSet{5239, 5339, 5439}));
  // Three records lie in region 5339, 533945 twice and 533946 once with display flag 0, yet the
  // count is 2. The sheet count of a region is thus not simply its number of records.
  EXPECT_EQ(index.sheetCounts[5339], 2);
  EXPECT_EQ(index.sheetCounts[5239], 1);
  EXPECT_EQ(index.sheetCounts[5439], 1);
  // Reloading starts from an empty catalogue.
  LoadDataCatalogue(catalogue, index, source, kArrangementNationwide, FixedShift{});
  // The folder has no kanri2KW_ALL.csv, which is no error here. The single record can only come
  // from kanri2k.csv, as the other two files hold two each.
  EXPECT_EQ(catalogue.Records().Count(), 1u);
  EXPECT_EQ(catalogue.Records().At(0).frameType, 2);
  EXPECT_EQ(catalogue.LoadFile(folder.path() / "none.csv", 1, FixedShift{}), 0);
}

TEST(RegionList, TwoHundredLinesAndOnlyRegionsWithSheets) {
  TempFolder folder;
  std::string index;
  // Line i + 1 holds code 3622 + i, so 3821 is at i = 199 and 3842 at i = 220.
  for (int i = 0; i < 250; ++i)
    index += std::to_string(3622 + i) + " region " + std::to_string(i) + "\n";
  folder.Write("index.csv", index);
  Index list;
  // The largest count, 99, belongs to a region beyond the lines that are read. If it were taken
  // into account, bestCount would be 99 instead of 9.
  list.sheetCounts = {{3623, 5}, {3625, 9}, {3630, 9}, {3622 + 220, 99}};
  const RegionSet programRegions{3623, 3821};           // 3821 is line 200
  const RegionSet dataRegions{3625, 3630, 3622 + 220};  // line 221 is not read
  EXPECT_EQ(BuildRegionList(list, folder.path(), programRegions, dataRegions, 1, false),
            std::nullopt);
  // The list is the union of both region sets, limited to codes found in index.csv. 3821 is listed
  // although it has no sheet count.
  EXPECT_EQ(list.regionCodes, (std::vector<std::int32_t>{3623, 3625, 3630, 3821}));
  EXPECT_EQ(list.regionLines[0], "3623 region 1");
  EXPECT_EQ(list.bestCount, 9);
  // The default is a position in regionCodes, not a code: 1 stands for 3625, which ties with 3630
  // at position 2.
  EXPECT_EQ(list.defaultRegion[0], 1);  // the first of the two regions with 9 sheets
  EXPECT_FALSE(list.changed);

  // Position 3 is the last valid one and is not the one with most sheets, so it survives only if
  // passing true as the last argument keeps the earlier choice.
  list.defaultRegion[0] = 3;
  BuildRegionList(list, folder.path(), programRegions, dataRegions, 1, true);
  EXPECT_EQ(list.defaultRegion[0], 3);

  // The list still holds four regions from the calls above, so the final check shows that a
  // missing index.csv also clears old entries.
  TempFolder empty;
  const std::optional<std::string> message =
      BuildRegionList(list, empty.path(), programRegions, dataRegions, 1, false);
  EXPECT_EQ(message,
            "index.csv ファイル " + (empty.path() / "index.csv").string() + " が有りません。");
  EXPECT_TRUE(list.regionCodes.empty());
}

// Each basic file that is there is read, whichever of the others is missing;
// records that no sheet-name row can list enter no region.
TEST(BasicFiles, EveryFileThatIsThereIsRead) {
  TempFolder folder;
  folder.Write("kanri2kw.csv",
               Line(133) + "\n" + testing::NewFrameLine("533945", 1, "", "", "") + "\n");
  ProgramCatalogues catalogues;
  std::atomic<int> progress{-1};
  BasicLoadResult result =
      LoadBasicManagementFiles(catalogues, folder.path(), FixedShift{}, progress);
  EXPECT_EQ(result.sheetNames, BasicFileState::kMissing);
  EXPECT_EQ(result.newFrame, BasicFileState::kRead);
  EXPECT_EQ(result.oldFrame, BasicFileState::kMissing);
  EXPECT_EQ(catalogues.newFrame.Records().Count(), 1u);
  // The record is loaded, but regions are gathered only for records that a sheet-name row can
  // list, and there is no sheet-name file yet.
  EXPECT_TRUE(catalogues.regions.empty());
  EXPECT_EQ(progress.load(), 100);

  // The same catalogues are loaded again with a different set of files. The new-frame count must
  // drop from 1 to 0, so a missing file has to empty its catalogue rather than leave the earlier
  // records. The leading empty line takes the place of the header.
  folder.Write("kanri2ktn.csv", "\n2,533946,1,,,a,b,c,d,533946,25000,,,H1.1.1\n");
  std::filesystem::remove(folder.path() / "kanri2kw.csv");
  folder.Write("KANRI2KN.CSV", Line(65) + "\n" + testing::OldFrameLine("533946", 1, "") + "\n");
  result = LoadBasicManagementFiles(catalogues, folder.path(), FixedShift{}, progress);
  EXPECT_EQ(result.sheetNames, BasicFileState::kRead);
  EXPECT_EQ(result.newFrame, BasicFileState::kMissing);
  EXPECT_EQ(result.oldFrame, BasicFileState::kRead);
  EXPECT_EQ(catalogues.sheetNames.RowCount(), 1u);
  EXPECT_EQ(catalogues.newFrame.Records().Count(), 0u);
  EXPECT_EQ(catalogues.oldFrame.Records().Count(), 1u);
  EXPECT_EQ(catalogues.regions, RegionSet{5339});
}

struct UnreadCase {
  const char* file;
  std::string contents;  // empty: a folder of that name, which cannot be read
  const char* reason;
};

// A file that is there but cannot be read whole is reported as not read; its
// good lines are still loaded.
TEST(BasicFiles, AFileThatCannotBeReadWholeIsNotRead) {
  const std::string ok = testing::NewFrameLine("533945", 1, "", "", "");
  const std::vector<UnreadCase> cases = {
      {"kanri2kw.csv", "", "a folder"},
      {"kanri2kw.csv", Line(133) + "\n" + ok + "\n\x89PNG\x1a\x01\n\xff\xfe,1\n",
       "file names that name no sheet"},
      {"kanri2kw.csv", Line(133) + "\n" + ok + "\n" + ok + std::string(2000, 'x') + "\n",
       "a line longer than the line buffer"},
      {"kanri2ktn.csv", "\n1,533945,1,,,a,,,,,25000,,,\nhello\n", "a row without a file name"},
  };
  for (const UnreadCase& c : cases) {
    SCOPED_TRACE(c.reason);
    TempFolder folder;
    // An empty string stands for a folder here, so a case with a truly empty file cannot be
    // expressed in this table.
    if (c.contents.empty()) {
      std::filesystem::create_directory(folder.path() / c.file);
    } else {
      folder.Write(c.file, c.contents);
    }
    ProgramCatalogues catalogues;
    std::atomic<int> progress{0};
    const BasicLoadResult result =
        LoadBasicManagementFiles(catalogues, folder.path(), FixedShift{}, progress);
    const bool sheetNames = std::string(c.file) == "kanri2ktn.csv";
    EXPECT_EQ(sheetNames ? result.sheetNames : result.newFrame, BasicFileState::kNotRead);
    // Each file case has one good row before the bad one. In the overlong case the bad line begins
    // with the same good text, so a count of 1 also shows that its beginning was not loaded as a
    // second record.
    EXPECT_EQ(sheetNames ? catalogues.sheetNames.RowCount() : catalogues.newFrame.Records().Count(),
              c.contents.empty() ? 0u : 1u);
  }
}

// Read at the same time through one shared parameter index, the frame files
// fill their catalogues as a reader of each file alone does: the same
// records (same-name ones among them) in the same order, with the same shifts.
TEST(BasicFiles, FilesReadAtTheSameTimeFillTheCataloguesAsOneReaderWould) {
  TempFolder folder;
  std::string prm = "code,lat,lon\nheader\n", kw = Line(133) + "\n", kn = Line(65) + "\n";
  // The 192 lines run through 64 sheet codes three times, so every name occurs in three records.
  // In the new-frame file, key 1 (i / 64 + 1) tells them apart, which makes a change of order
  // visible in sourceLine.
  for (int i = 0; i < 192; ++i) {
    const std::string code = "5339" + std::to_string(i % 8) + std::to_string(i / 8 % 8);
    // Every third sheet has no parameter line: the nearest sheet's is taken.
    if (i < 64 && i % 3 != 0) prm += code + "," + std::to_string(10 + i % 5) + ".5,-11.7\n";
    kw += testing::NewFrameLine(code, i % 2, std::to_string(i / 64 + 1), "", "", 12) + "\n";
    kn += testing::OldFrameLine(code, (i / 64) % 2, "", 12) + "\n";
  }
  folder.Write("tbl/25_2000.prm", prm);
  // One sheet-name row is enough to bring in region 5339: 533900 is the code made at i = 0.
  folder.Write("kanri2ktn.csv", "\n1,533900,1,,,n,,,,,25000,,,\n");
  folder.Write("kanri2kw.csv", kw);
  folder.Write("kanri2kn.csv", kn);
  ShiftLookupSettings settings;
  settings.tableFolder = folder.path() / "tbl";
  settings.mapKind = 1;

  ParameterFileCache cache;
  ProgramCatalogues catalogues;
  std::atomic<int> progress{0};
  LoadBasicManagementFiles(catalogues, folder.path(), IndexedShiftLookup(settings, cache),
                           progress);
  for (const auto& [file, variant, loaded] :
       {std::tuple{"kanri2kw.csv", 1, &catalogues.newFrame.Records()},
        std::tuple{"kanri2kn.csv", 2, &catalogues.oldFrame.Records()}}) {
    SCOPED_TRACE(file);
    // Each comparison reader gets a cache of its own, so nothing indexed by the parallel load, or
    // by the other file's reader, can influence the expected values.
    ParameterFileCache ownCache;
    CDataKanri alone;
    alone.LoadFile(folder.path() / file, variant, IndexedShiftLookup(settings, ownCache));
    // ASSERT ends the test on a wrong count, so the loop below does not ask for records that are
    // not there.
    ASSERT_EQ(loaded->Count(), 192u);
    ASSERT_EQ(alone.Records().Count(), 192u);
    for (std::size_t i = 0; i < 192; ++i) {
      const KANRI2K a = loaded->At(i), b = alone.Records().At(i);
      EXPECT_EQ(a.sourceLine, b.sourceLine) << i;
      EXPECT_EQ(a.swCorner, b.swCorner) << i;
      EXPECT_EQ(a.neCorner, b.neCorner) << i;
      EXPECT_EQ(a.cornerRegions, b.cornerRegions) << i;
    }
    EXPECT_EQ(catalogues.regions, alone.Regions());
  }
}

// The three files are read at the same time: the progress they make
// together only grows.
TEST(BasicFiles, ProgressCanBeWatchedFromAnotherThread) {
  TempFolder folder;
  std::string ktn = "\n", kw = Line(133) + "\n", kn = Line(65) + "\n";
  for (int i = 0; i < 500; ++i) {
    // The running number at the end makes all 500 names distinct, while the first six characters
    // still supply the mesh code for the corners.
    const std::string name = "5339" + std::to_string(10 + i % 70) + std::to_string(i);
    ktn += "1," + name + ",1,,,n,,,,,25000,,,\n";
    kw += testing::NewFrameLine(name, 1, "", "", "") + "\n";
    kn += testing::OldFrameLine(name, 1, "") + "\n";
  }
  folder.Write("kanri2ktn.csv", ktn);
  folder.Write("kanri2kw.csv", kw);
  folder.Write("kanri2kn.csv", kn);
  ProgramCatalogues catalogues;
  std::atomic<int> progress{0};
  std::atomic<bool> done{false};
  // Only the watcher writes these two plain variables, and the main thread reads them after join,
  // so they need no atomics.
  int highest = 0;
  bool wentBack = false;
  std::thread watcher([&] {
    while (!done.load()) {
      const int seen = progress.load();
      wentBack = wentBack || seen < highest;
      highest = std::max(highest, seen);
    }
  });
  LoadBasicManagementFiles(catalogues, folder.path(), FixedShift{}, progress);
  // This must come before join, because the watcher loops until it sees the flag.
  done.store(true);
  watcher.join();
  EXPECT_EQ(progress.load(), 100);
  // The watcher may stop before it ever samples 100, so only the upper limit is checked here; the
  // final value is read from progress itself.
  EXPECT_LE(highest, 100);
  EXPECT_FALSE(wentBack);
  EXPECT_EQ(catalogues.sheetNames.RowCount(), 500u);
  EXPECT_EQ(catalogues.newFrame.Records().Count(), 500u);
  EXPECT_EQ(catalogues.oldFrame.Records().Count(), 500u);
}

}  // namespace
}  // namespace velmor
