// Candidate lists of the three dialogs built from the sample installation's
// data folders (every 1:25,000 file arrangement, 1:50,000, 1:200,000 blocks)
// and from small fixtures for replacement files and broken input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>

#include "catalogue/kanri_file.h"
#include "catalogue/kanri_text.h"
#include "geodesy/parameter_file_cache.h"
#include "platform/scripted_prompter.h"
#include "tests/support/temp_folder.h"
#include "tests/viewer/selection/sample_fixture.h"
#include "viewer/model/viewer_catalogues.h"
#include "viewer/selection/candidate_records.h"
#include "viewer/selection/candidates_25000.h"
#include "viewer/selection/candidates_area.h"

namespace velmor {
namespace {

using namespace selection_test;
namespace fs = std::filesystem;

using velmor::testing::ReadBytes;

// The lines of a file, owned.
std::vector<std::string> Lines(const fs::path& path) {
  // The split yields views, so the contents have to stay alive until every line has been copied
  // into a string of its own.
  const std::string contents = ReadBytes(path);
  std::vector<std::string> lines;
  for (std::string_view line : SplitFileLines(contents)) lines.emplace_back(line);
  return lines;
}

// Finds every image except those whose file name is in `missing`.
ImageSearch SearchExcept(std::set<std::string> missing) {
  // The set is captured by value because the returned function is called long after this parameter
  // is gone. A default ImageFound stands for a missing image and shows up in a candidate as
  // imageStatus 0 and imageNameUsed 0.
  return [missing](const SheetCandidate& e) {
    return missing.count(e.fileName) ? ImageFound{} : ImageFound{1, 1};
  };
}

std::size_t CountIf(const CandidateList& list, auto predicate) {
  return static_cast<std::size_t>(
      std::count_if(list.entries.begin(), list.entries.end(), predicate));
}

// Returns the first entry with the name. Insets share the file name of their displayed sheet and
// follow it, so the result is the displayed sheet. The pointer refers into the list and is no
// longer usable after the next build.
const SheetCandidate* Find(const CandidateList& list, const std::string& fileName) {
  for (const SheetCandidate& e : list.entries) {
    if (e.fileName == fileName) return &e;
  }
  return nullptr;
}

// Holds what a build reads and changes besides the paths. The catalogues in program live through
// all builds of one test, so rows and records stored by one build or by the test itself influence
// the next, while the list is rebuilt each time.
class Candidates25000Test : public ::testing::Test {
 protected:
  // The region is a four-digit mesh code such as 5339. By default every image is found, so tests
  // name missing images only where they matter.
  Source25000 Build(const AppPaths& paths, int arrangement, std::int32_t region,
                    ImageSearch search = SearchExcept({})) {
    // The shift lookup is made from the same paths as the build, so a test that switches folders
    // between two builds also gets the matching shift settings.
    const Candidates25000Context context{
        paths,
        program,
        arrangement,
        IndexedShiftLookup(ViewerCatalogues::ShiftSettings(paths, kMapKind25000), cache),
        search,
        prompter};
    return BuildCandidates25000(list, region, context);
  }

  ProgramCatalogues program;
  ParameterFileCache cache;
  ScriptedPrompter prompter;
  CandidateList list;
};

TEST_F(Candidates25000Test, SheetNameArrangementReadsBothRecordFiles) {
  const AppPaths paths = SamplePaths(kMapKind25000, "data25000_new");
  // One image is reported missing to show that its sheet still appears in the list, just without
  // image marks.
  EXPECT_EQ(Build(paths, kArrangementSheetNames, 5339, SearchExcept({"533954"})),
            Source25000::kRecordFiles);
  ASSERT_EQ(list.entries.size(), 18u);
  // Records of kanri2kw.csv have frame type 1 and those of kanri2kn.csv type 2, so 10 and 8 add up
  // to the 18 entries and show that both files were read.
  EXPECT_EQ(CountIf(list, [](const SheetCandidate& e) { return e.frameType == 1; }), 10u);
  EXPECT_EQ(CountIf(list, [](const SheetCandidate& e) { return e.frameType == 2; }), 8u);
  // The two undisplayed sub-sheets follow their displayed sheet 533936.
  EXPECT_EQ(CountIf(list, [](const SheetCandidate& e) { return e.displayFlag == 0; }), 2u);
  // A record source of 1 means that the record was read from the data folder, whereas 2 marks a
  // replacement file.
  EXPECT_EQ(CountIf(list, [](const SheetCandidate& e) { return e.recordSource == 1; }), 18u);
  const SheetCandidate* kichijoji = Find(list, "533944");
  ASSERT_NE(kichijoji, nullptr);
  EXPECT_EQ(kichijoji->name, Sjis("吉祥寺"));
  // Counts the records of the sheet's own file from zero, with the header line left out.
  EXPECT_EQ(kichijoji->lineIndex, 0);
  EXPECT_EQ(kichijoji->folderCodes[4], 5339);
  EXPECT_EQ(kichijoji->imageNameUsed, 1);
  // Dropping the last four digits of the eight-digit corner code leaves the large mesh, which has
  // to be the requested region.
  EXPECT_EQ(kichijoji->swCorner / 10000, 5339);
  EXPECT_EQ(Find(list, "533954")->imageStatus, 0);
  EXPECT_EQ(Find(list, "533954")->imageNameUsed, 0);
  EXPECT_TRUE(prompter.records().empty());
  // Another region of the same files has none of these sheets.
  Build(paths, kArrangementSheetNames, 5340);
  // Shows two things: sheets are filtered by region, and a build clears what the previous one had
  // put in the list.
  EXPECT_TRUE(list.entries.empty());
}

TEST_F(Candidates25000Test, FrameFileAndUpperCaseArrangements) {
  // Without kanri2kt.csv the record files are still read in arrangement 1.
  const fs::path folder = FreshFolder("arrangement1");
  // Copies the two record files only, so the folder has no sheet-name file and the count of 18 has
  // to come from the records themselves.
  for (const char* name : {"kanri2kw.csv", "kanri2kn.csv"}) {
    fs::copy_file(SampleRoot() / "data25000_new" / name, folder / name);
  }
  AppPaths paths = SamplePaths(kMapKind25000, "data25000_new");
  // Replaces the data folder alone, so the program and table folders stay those of the sample
  // installation.
  paths.currentDataFolder = folder.string();
  EXPECT_EQ(Build(paths, kArrangementFrameFiles, 5339), Source25000::kRecordFiles);
  EXPECT_EQ(list.entries.size(), 18u);
  // Discs name the files in upper case.
  Build(SamplePaths(kMapKind25000, "data25000_upper"), kArrangementSheetNames, 5340);
  EXPECT_EQ(list.entries.size(), 4u);
}

// The two regions are chosen so that one yields type 1 frames and the other type 2, which shows
// that both nationwide files take part.
TEST_F(Candidates25000Test, NationwideArrangementReadsTheAllFiles) {
  const AppPaths paths = SamplePaths(kMapKind25000, "data25000_all");
  EXPECT_EQ(Build(paths, kArrangementNationwide, 5235), Source25000::kRecordFiles);
  ASSERT_EQ(list.entries.size(), 2u);
  EXPECT_EQ(list.entries[0].frameType, 1);
  Build(paths, kArrangementNationwide, 5740);
  ASSERT_EQ(list.entries.size(), 1u);
  EXPECT_EQ(list.entries[0].frameType, 2);
}

// The folder holds the sheet-name file but neither record file. The build stops at the first one
// it misses, so there is a single message and it names kanri2kw.csv, not kanri2kn.csv as well.
TEST_F(Candidates25000Test, MissingRecordFileStopsWithItsPath) {
  const fs::path folder = FreshFolder("no-new-frame");
  fs::copy_file(SampleRoot() / "data25000_new" / "kanri2kt.csv", folder / "kanri2kt.csv");
  AppPaths paths = SamplePaths(kMapKind25000, "data25000_new");
  paths.currentDataFolder = folder.string();
  Build(paths, kArrangementSheetNames, 5339);
  EXPECT_TRUE(list.entries.empty());
  ASSERT_EQ(prompter.Texts().size(), 1u);
  EXPECT_EQ(prompter.Texts()[0],
            "管理ファイル(" + (folder / "kanri2kw.csv").string() + ")がありません。");

  // Without this the message of the first build would still be counted below. The data folder
  // still lacks kanri2kw.csv, yet the one message expected now names the replacement file in its
  // own wording.
  prompter.Clear();
  // Replacement settings are indexed by map kind minus one, so index 0 belongs to 1:25,000.
  paths.replacementMode[0] = true;
  paths.replacement[0].sheetNames = folder / "kanri2kt.csv";
  paths.replacement[0].newFrame = folder / "gone2kw.csv";
  Build(paths, kArrangementSheetNames, 5339);
  ASSERT_EQ(prompter.Texts().size(), 1u);
  EXPECT_EQ(prompter.Texts()[0],
            "差し替え指定の管理ファイル(" + (folder / "gone2kw.csv").string() + ")がありません。");
}

TEST_F(Candidates25000Test, MergeAddsStoredSheetsOfTheRegion) {
  // A sheet of the region kept only in the viewer's own catalogue.
  std::string line = Lines(SampleRoot() / "data25000_new" / "kanri2kn.csv")[1];
  // Index 1 is the first record after the header. Changing just its name to one that the data
  // folder does not have keeps the frame in region 5339, so the merge has to add it as a new
  // sheet.
  line.replace(0, 6, "533901");
  // A stored sheet takes two parts: this record supplies the frame, and the sheet-name row below
  // supplies the name and the recorded folder. Both carry the same file name, which joins them.
  ASSERT_TRUE(AddRecord(program.oldFrame.Records(), program.regions, ParseOldFrameLine(line), {},
                        CornerDatum::kWorld));
  KANRI2KTN row;
  row.frameType = 2;
  row.fileName = "533901";
  row.displayFlag = 1;
  row.name = Sjis("保存図");
  row.recordedFolder = "/media/disc/";
  program.sheetNames.PutRow(row);
  Build(SamplePaths(kMapKind25000, "data25000_new"), kArrangementSheetNames, 5339);
  // The 18 sheets of the data folder come first and the stored one is appended, which is why
  // back() finds it.
  ASSERT_EQ(list.entries.size(), 19u);
  EXPECT_EQ(list.entries.back().fileName, "533901");
  EXPECT_EQ(list.entries.back().name, Sjis("保存図"));
  EXPECT_EQ(list.entries.back().recordedFolder, "/media/disc/");
}

TEST_F(Candidates25000Test, ProgramCataloguesWhenTheDataFolderHoldsTheCombinedFile) {
  const fs::path folder = FreshFolder("combined");
  // A bare header is enough, because it is the presence of kanri2ktn.csv that makes the build turn
  // to the viewer's catalogues. The sheets themselves are stored by the loop below.
  WriteFile(folder / "kanri2ktn.csv", "header\n");
  for (const char* name : {"kanri2kw.csv", "kanri2kn.csv"}) {
    const auto lines = Lines(SampleRoot() / "data25000_new" / name);
    // Starts at 1 to skip the header line.
    for (std::size_t i = 1; i < lines.size(); ++i) {
      KANRI2K record = std::string(name) == "kanri2kw.csv" ? ParseNewFrameLine(lines[i])
                                                           : ParseOldFrameLine(lines[i]);
      KANRI2KTN row;
      // File name, display flag and both name keys have to agree between row and record. The
      // insets share their sheet's file name, and the keys are what tells them apart.
      row.frameType = record.frameType;
      row.fileName = record.fileName;
      row.displayFlag = record.displayFlag;
      row.nameKey1 = record.nameKey1;
      row.nameKey2 = record.nameKey2;
      row.recordedFolder = "/found/";
      program.sheetNames.PutRow(row);
      // Type 1 records go to the new-frame catalogue and the others to the old-frame one, the same
      // split as between the two source files.
      AddRecord(record.frameType == 1 ? program.newFrame.Records() : program.oldFrame.Records(),
                program.regions, record, {}, CornerDatum::kWorld);
    }
  }
  AppPaths paths = SamplePaths(kMapKind25000, "data25000_new");
  paths.currentDataFolder = folder.string();
  EXPECT_EQ(Build(paths, kArrangementSheetNames, 5339), Source25000::kProgramCatalogues);
  EXPECT_EQ(list.entries.size(), 18u);
  // No file contains this folder text. It comes from the rows stored above and so proves that the
  // entry was built from the catalogues.
  EXPECT_EQ(list.entries[0].recordedFolder, "/found/");
  EXPECT_EQ(list.entries[0].folderCodes[4], 5339);
  // In the replacement mode the viewer's catalogues are not the source.
  paths.replacementMode[0] = true;
  EXPECT_NE(Build(paths, kArrangementSheetNames, 5339), Source25000::kProgramCatalogues);
}

TEST_F(Candidates25000Test, PlainManagementFilesGiveFrameTypeZero) {
  // With both files the world-datum kanri2K.csv is read: its corners are
  // shifted back to the Tokyo datum and it carries the file creation dates.
  const AppPaths both = SamplePaths(kMapKind25000, "data25000_old60");
  EXPECT_EQ(Build(both, kArrangementSheetNames, 5339), Source25000::kKanriFiles);
  ASSERT_EQ(list.entries.size(), 4u);
  const SheetCandidate* haijima = Find(list, "533942");
  ASSERT_NE(haijima, nullptr);
  EXPECT_EQ(haijima->frameType, 0);
  // Tells which management file a record came from: 2 for the world-datum file, and 1 for the
  // Tokyo-datum file read alone further down.
  EXPECT_EQ(haijima->recordFileKind, 2);
  EXPECT_EQ(haijima->sheetCode, "533942");
  EXPECT_EQ(haijima->altFileName, "533942");
  // The code 533942 gives y 53 * 80 + 4 * 10 = 4280 and x 39 * 80 + 2 * 10 = 3140, which are the
  // latitude and longitude noted here. Without the shift back, the corner would not sit on this
  // mesh boundary.
  EXPECT_EQ(haijima->swCorner, 53394200);  // 35°40', 139°15' Tokyo datum
  EXPECT_EQ(haijima->folderCodes[0], 5339);
  EXPECT_EQ(haijima->folderCodes[4], 5339);
  EXPECT_FALSE(haijima->fileCreationDate.empty());
  // Kept sheets without a sheet-name row get one: an old-data-layout sheet
  // (frame type 0, written as 2), displayed, without name keys or location.
  EXPECT_GE(program.sheetNames.FindRow("533942", -1, -1), 0);
  // The catalogue started empty, so four rows mean one new row for each of the four sheets and no
  // duplicates.
  EXPECT_EQ(program.sheetNames.RowCount(), 4u);
  const KANRI2KTN added = program.sheetNames.GetRow("533942", -1, -1);
  EXPECT_EQ(added.frameType, 0);
  EXPECT_EQ(added.displayFlag, 1);
  EXPECT_EQ(added.name, haijima->name);
  EXPECT_EQ(added.sheetCode, "533942");
  EXPECT_EQ(added.mapKindText, "25000");
  EXPECT_EQ(added.publicationDate, haijima->publicationDate);
  EXPECT_TRUE(added.recordedFolder.empty() && added.recordedNote.empty());
  EXPECT_EQ(added.working, 0);

  // The Tokyo-datum file alone gives the same frames, without dates.
  const fs::path folder = FreshFolder("tokyo-only");
  // The upper-case target name also checks that the management file is found regardless of case.
  fs::copy_file(SampleRoot() / "data25000_old60" / "kanri.csv", folder / "KANRI.CSV");
  AppPaths tokyo = both;
  tokyo.currentDataFolder = folder.string();
  // The next build overwrites the list, so the world-datum result is copied for the comparison.
  const CandidateList worldList = list;
  // Drops the rows that the first build added, so that the second one starts from empty catalogues
  // as well and cannot take anything from them.
  program = ProgramCatalogues{};
  Build(tokyo, kArrangementSheetNames, 5339);
  ASSERT_EQ(list.entries.size(), 4u);
  // Entries are compared position by position, so both files have to give the same order and not
  // just the same set of sheets.
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(list.entries[i].recordFileKind, 1);
    EXPECT_EQ(list.entries[i].fileName, worldList.entries[i].fileName) << i;
    EXPECT_EQ(list.entries[i].swCorner, worldList.entries[i].swCorner) << i;
    EXPECT_EQ(list.entries[i].neCorner, worldList.entries[i].neCorner) << i;
    EXPECT_TRUE(list.entries[i].fileCreationDate.empty()) << i;
  }
  // A data folder with the 52-field kanri.csv only is read too.
  Build(SamplePaths(kMapKind25000, "data25000_old52"), kArrangementSheetNames, 5439);
  EXPECT_EQ(list.entries.size(), 4u);
}

TEST_F(Candidates25000Test, WorldDatumLineWithWrongFieldCountEndsTheReading) {
  const fs::path folder = FreshFolder("field-count");
  auto lines = Lines(SampleRoot() / "data25000_old60" / "kanri2k.csv");
  // The file holds a good line, a line with three fields and another good line. Reading stops at
  // the short one, so a single entry remains and the last line is not reached.
  WriteFile(folder / "kanri2k.csv", std::string(lines[0]) + "\n" + std::string(lines[1]) +
                                        "\n533943,short,line\n" + std::string(lines[3]) + "\n");
  AppPaths paths = SamplePaths(kMapKind25000, "data25000_old60");
  paths.currentDataFolder = folder.string();
  Build(paths, kArrangementSheetNames, 5339);
  EXPECT_EQ(list.entries.size(), 1u);
  // The entries read before the bad line are kept, and the user is told once that the field count
  // differs.
  ASSERT_EQ(prompter.Texts().size(), 1u);
  EXPECT_EQ(prompter.Texts()[0], "管理ファイルの項目数が異なるため、正常に表示できません。");
}

TEST_F(Candidates25000Test, ReplacementRecordsReplaceNearFramesAndAppendOthers) {
  const fs::path folder = FreshFolder("replacement25000");
  const auto lines = Lines(SampleRoot() / "data25000_old60" / "kanri.csv");
  std::string near = std::string(lines[1]);  // 拝島, corners moved by 15 seconds
  // Each pattern covers the latitude seconds followed by a longitude, the first for the west edge
  // at 139°15' and the second for the east edge at 139°22'30". Only the latitude seconds change,
  // from 0.0 to 15.0.
  for (const char* from : {",0.0,139,15,0.0,", ",0.0,139,22,30.0,"}) {
    std::string to = from;
    to.replace(to.find("0.0,139"), 3, "15.0");
    // Replaces every occurrence. The loop ends because the new text has "15.0" after the comma and
    // so no longer contains the pattern.
    for (std::size_t at; (at = near.find(from)) != std::string::npos;)
      near.replace(at, std::strlen(from), to);
  }
  std::string far = std::string(lines[2]);
  // Moves one corner by a whole minute of latitude, from 35°45' to 35°46'. Both texts are 11
  // characters long, so the rest of the line stays in place.
  far.replace(far.find(",35,45,0.0,"), 11, ",35,46,0.0,");
  WriteFile(folder / "kanri.csv", std::string(lines[0]) + "\n" + near + "\n" + far + "\n");
  AppPaths paths = SamplePaths(kMapKind25000, "data25000_old60");
  paths.replacementMode[0] = true;
  paths.replacement[0].tokyo = folder / "kanri.csv";
  Build(paths, kArrangementSheetNames, 5339);
  // The near record takes the place of 533942, while the far one is too distant to replace
  // anything and is appended. That makes 4 + 1 entries, with 533943 in the list twice.
  ASSERT_EQ(list.entries.size(), 5u);
  EXPECT_EQ(Find(list, "533942")->recordSource, 2);
  EXPECT_EQ(list.entries.back().fileName, "533943");
  EXPECT_EQ(list.entries.back().recordSource, 2);
  EXPECT_EQ(list.entries.back().lineIndex, 1);
  // Of the four records of the data folder, 533942 was replaced, which leaves three.
  EXPECT_EQ(CountIf(list, [](const SheetCandidate& e) { return e.recordSource == 1; }), 3u);
}

TEST_F(Candidates25000Test, SheetNameFileGivesTheNamesWithQuotedCommas) {
  const fs::path folder = FreshFolder("quoted-names");
  for (const char* name : {"kanri2kw.csv", "kanri2kn.csv"}) {
    fs::copy_file(SampleRoot() / "data25000_new" / name, folder / name);
  }
  std::string names = ReadBytes(SampleRoot() / "data25000_new" / "kanri2kt.csv");
  const std::string plain = Sjis(",吉祥寺,");
  // Has to hold before the replacement, which would throw when given a position of npos.
  ASSERT_NE(names.find(plain), std::string::npos);
  // Puts a comma inside a quoted name. A reader that split there would shift the later fields, so
  // the reading checked below would come out wrong too.
  names.replace(names.find(plain), plain.size(), Sjis(",\"吉祥,寺\","));
  WriteFile(folder / "kanri2kt.csv", names);
  // The viewer keeps an older row of the sheet, which the merge rewrites.
  for (const std::string& line : Lines(folder / "kanri2kn.csv")) {
    // The comma in the pattern makes it match the whole first field, so a longer name with the
    // same beginning is passed over.
    if (line.rfind("533944,", 0) != 0) continue;
    ASSERT_TRUE(AddRecord(program.oldFrame.Records(), program.regions, ParseOldFrameLine(line), {},
                          CornerDatum::kWorld));
  }
  KANRI2KTN older;
  older.frameType = 2;
  older.fileName = "533944";
  older.displayFlag = 1;
  older.publicationDate = "H1.1.8";
  program.sheetNames.PutRow(older);

  AppPaths paths = SamplePaths(kMapKind25000, "data25000_new");
  paths.currentDataFolder = folder.string();
  EXPECT_EQ(Build(paths, kArrangementSheetNames, 5339), Source25000::kRecordFiles);
  ASSERT_EQ(list.entries.size(), 18u);
  const SheetCandidate* kichijoji = Find(list, "533944");
  ASSERT_NE(kichijoji, nullptr);
  EXPECT_EQ(kichijoji->name, Sjis("吉祥,寺"));
  EXPECT_EQ(kichijoji->name2, Sjis("きちじょうじ"));
  // The quotes of another row are not part of its reading.
  EXPECT_EQ(Find(list, "533946")->name2, Sjis("とうきょうしゅぶ"));
  // The row written back for kanri2ktn.csv takes the record's name: no comma
  // may reach a file whose readers do not honour quotes.
  const int row = program.sheetNames.FindRow("533944", -1, -1);
  // The row number is converted to an unsigned index below, so a negative result has to end the
  // test here.
  ASSERT_GE(row, 0);
  EXPECT_EQ(program.sheetNames.RowAt(static_cast<std::size_t>(row)).name, Sjis("吉祥寺"));
}

TEST_F(Candidates25000Test, InsetsOfStoredSheetsKeepTheirOwnFrames) {
  // The displayed sheet 533936 and its two insets, stored in the viewer's
  // catalogues under `fileName`.
  const auto store = [this](const std::string& fileName) {
    // The line is taken by copy because its first six characters are overwritten with the new
    // name. The sheet and its two insets all begin with 533936, so three lines get the new name.
    for (std::string line : Lines(SampleRoot() / "data25000_new" / "kanri2kw.csv")) {
      if (line.rfind("533936,", 0) != 0) continue;
      line.replace(0, 6, fileName);
      const KANRI2K record = ParseNewFrameLine(line);
      ASSERT_TRUE(
          AddRecord(program.newFrame.Records(), program.regions, record, {}, CornerDatum::kWorld));
      KANRI2KTN row;
      row.frameType = 1;
      row.fileName = record.fileName;
      row.displayFlag = record.displayFlag;
      row.nameKey1 = record.nameKey1;
      row.nameKey2 = record.nameKey2;
      program.sheetNames.PutRow(row);
    }
  };
  // Compares each inset in the list with the stored record that has the same name keys. The lambda
  // returns nothing, as the assertion macros require of the function they leave.
  const auto expectOwnFrames = [this](const std::string& fileName) {
    const KANRI2K* sheet = program.newFrame.Records().FindStored(fileName, -1, -1);
    ASSERT_NE(sheet, nullptr);
    std::vector<const SheetCandidate*> insets;
    for (const SheetCandidate& e : list.entries) {
      if (e.fileName == fileName && e.displayFlag == 0) insets.push_back(&e);
    }
    ASSERT_EQ(insets.size(), 2u) << fileName;
    for (const SheetCandidate* e : insets) {
      const KANRI2K* own =
          program.newFrame.Records().FindStored(fileName, e->nameKey1, e->nameKey2);
      ASSERT_NE(own, nullptr) << e->nameKey2;
      EXPECT_EQ(e->swCorner, own->swCorner);
      EXPECT_EQ(e->neCorner, own->neCorner);
      // Guards against an inset that falls back on the frame of its displayed sheet, which would
      // have the right file name but the wrong corners.
      EXPECT_NE(e->swCorner, sheet->swCorner);
      EXPECT_EQ(e->sourceLine, own->sourceLine);
    }
  };

  // Source 1: the sheet-name rows of the viewer's catalogues.
  store("533936");
  const fs::path combined = FreshFolder("combined-insets");
  WriteFile(combined / "kanri2ktn.csv", "header\n");
  AppPaths paths = SamplePaths(kMapKind25000, "data25000_new");
  paths.currentDataFolder = combined.string();
  EXPECT_EQ(Build(paths, kArrangementSheetNames, 5339), Source25000::kProgramCatalogues);
  // One displayed sheet and two insets, as nothing else is stored.
  EXPECT_EQ(list.entries.size(), 3u);
  expectOwnFrames("533936");

  // Stored sheets that the data folder lacks are added by the merge.
  program = ProgramCatalogues{};
  store("533901");
  Build(SamplePaths(kMapKind25000, "data25000_new"), kArrangementSheetNames, 5339);
  // The data folder gives 18 entries and the merge adds the sheet with its two insets.
  EXPECT_EQ(list.entries.size(), 21u);
  expectOwnFrames("533901");
}

// Serves the 1:50,000 and 1:200,000 lists, which share one context type. The list and the message
// record persist between the builds of one test.
class AreaCandidatesTest : public ::testing::Test {
 protected:
  // The map kind is passed in separately because it selects the shift settings, so it has to match
  // the paths. The image of 533926 is always reported missing here.
  AreaCandidatesContext Context(const AppPaths& paths, int kind) {
    return AreaCandidatesContext{
        paths, IndexedShiftLookup(ViewerCatalogues::ShiftSettings(paths, kind), cache),
        SearchExcept({"533926"}), prompter};
  }
  ParameterFileCache cache;
  ScriptedPrompter prompter;
  CandidateList list;
};

TEST_F(AreaCandidatesTest, Sheets50000OfARegion) {
  const AppPaths paths = SamplePaths(kMapKind50000, "data50000");
  BuildCandidates50000(list, 5339, Context(paths, kMapKind50000));
  ASSERT_EQ(list.entries.size(), 4u);
  const SheetCandidate& first = list.entries[0];
  EXPECT_EQ(first.fileName, "533944");
  EXPECT_EQ(first.name, Sjis("東京西北部"));
  EXPECT_EQ(first.frameType, 0);
  EXPECT_EQ(first.recordSource, 1);
  EXPECT_EQ(first.recordFileKind, 1);
  EXPECT_EQ(first.surveyBasic, "S3");
  EXPECT_EQ(first.surveyPartial, "H15");
  EXPECT_EQ(first.publicationDate, "H16.10.1");
  // The code 533944 gives y 4280 and x 39 * 80 + 4 * 10 = 3160, which at 45" per unit from 100° is
  // 139°30'.
  EXPECT_EQ(first.swCorner, 53394400);           // 35°40', 139°30'
  EXPECT_FALSE(first.fileCreationDate.empty());  // from kanri2k.csv field 59
  EXPECT_EQ(Find(list, "533926")->imageNameUsed, 0);
  BuildCandidates50000(list, 4739, Context(paths, kMapKind50000));
  EXPECT_EQ(list.entries.size(), 1u);
}

TEST_F(AreaCandidatesTest, Replacement50000NeedsExactlyEqualCorners) {
  const fs::path folder = FreshFolder("replacement50000");
  const auto lines = Lines(SampleRoot() / "data50000" / "kanri.csv");
  std::string same = std::string(lines[1]);
  std::string moved = std::string(lines[2]);
  // Shifts one corner by a tenth of a second. At 1:25,000 a difference of 15 seconds still counts
  // as the same frame, but here even this much makes it a different sheet.
  moved.replace(moved.find(",35,50,0.0,"), 11, ",35,50,0.1,");
  WriteFile(folder / "kanri.csv", std::string(lines[0]) + "\n" + same + "\n" + moved + "\n");
  AppPaths paths = SamplePaths(kMapKind50000, "data50000");
  paths.replacementMode[1] = true;
  paths.replacement[1].tokyo = folder / "kanri.csv";
  BuildCandidates50000(list, 5339, Context(paths, kMapKind50000));
  // The unchanged record replaces the first entry in place. The moved one matches nothing and is
  // appended, so its original stays at index 1 and the list grows from 4 to 5.
  ASSERT_EQ(list.entries.size(), 5u);
  EXPECT_EQ(list.entries[0].recordSource, 2);
  EXPECT_EQ(list.entries[1].recordSource, 1);
  EXPECT_EQ(list.entries.back().recordSource, 2);
  EXPECT_EQ(list.entries.back().fileName, "533946");
}

TEST_F(AreaCandidatesTest, Blocks200000WithTheCombinedFile) {
  const AppPaths paths = SamplePaths(kMapKind200000, "data200000");
  const auto blocks = ReadBlockAreas(paths.currentDataFolder);
  ASSERT_TRUE(blocks.has_value());
  // Index 4 is the block of map22.dat, the file name that lets sheet 4042 belong whatever its
  // frame.
  const RegionBlock& islands = (*blocks)[4];
  ASSERT_TRUE(BuildCandidates200000(list, islands, Context(paths, kMapKind200000)));
  // 5239 lies in the block; 4042 always belongs and its kanri2kz.csv record
  // replaces the kanri.csv one (still a record of the data folder, where
  // opening reads it again); its two insets follow.
  ASSERT_EQ(list.entries.size(), 4u);
  EXPECT_EQ(list.entries[0].sheetCode, "5239");
  EXPECT_EQ(list.entries[1].sheetCode, "4042");
  EXPECT_EQ(list.entries[1].recordSource, 1);
  EXPECT_EQ(list.entries[1].recordFileKind, 3);
  EXPECT_EQ(list.entries[2].name, Sjis("母島"));
  EXPECT_EQ(list.entries[2].displayFlag, 0);
  EXPECT_EQ(list.entries[2].nameKey1, 1);
  EXPECT_EQ(list.entries[2].recordSource, 1);

  // In the replacement mode the replacement file's records are read last
  // and name their own file.
  const fs::path replacement = FreshFolder("replacement200000") / "kanri2kz.csv";
  // Uses the same bytes as the data folder's file, so the records differ in nothing but the file
  // they were read from, and recordSource has to tell them apart.
  WriteFile(replacement, ReadBytes(SampleRoot() / "data200000" / "kanri2kz.csv"));
  AppPaths replacing = paths;
  replacing.replacementMode[2] = true;
  replacing.replacement[2].combined200000 = replacement;
  ASSERT_TRUE(BuildCandidates200000(list, islands, Context(replacing, kMapKind200000)));
  for (const SheetCandidate& e : list.entries) {
    if (e.recordFileKind == 3) EXPECT_EQ(e.recordSource, 2) << e.sheetCode << " " << e.lineIndex;
  }

  const RegionBlock& kanto = (*blocks)[2];
  ASSERT_TRUE(BuildCandidates200000(list, kanto, Context(paths, kMapKind200000)));
  // Collects the codes in a set because the test cares about which sheets belong to the block and
  // not about their order.
  std::set<std::string> codes;
  for (const SheetCandidate& e : list.entries) codes.insert(e.sheetCode);
  EXPECT_TRUE(codes.count("5339"));
  EXPECT_TRUE(codes.count("5340"));
  // Sheet 4042 is tied to the map22.dat block, so it must not turn up in another one.
  EXPECT_FALSE(codes.count("4042"));
  EXPECT_FALSE(codes.count("6841"));
  for (const SheetCandidate& e : list.entries) {
    EXPECT_EQ(e.displayFlag, 1);
    EXPECT_EQ(e.surveyPartial, " ");
    EXPECT_FALSE(e.fileCreationDate.empty()) << e.sheetCode;  // field 48 of kanri2k.csv
  }
}

// A comma-separated line of `count` fields with the given ones filled in.
std::string LineOf(std::size_t count, const std::vector<std::pair<std::size_t, std::string>>& set) {
  std::vector<std::string> fields(count);
  for (const auto& [position, text] : set) fields[position] = text;
  std::string line;
  // Puts a comma before every field but the first, so empty fields at the end still count and the
  // line has exactly count fields.
  for (std::size_t i = 0; i < count; ++i) line += (i ? "," : "") + fields[i];
  return line;
}

TEST(CandidateRecordsTest, PlainLinesAreCutToTheReadersWidths) {
  const std::string kanji = Sjis("東");                       // two bytes
  // The name is 29 bytes long and the reader keeps 28. Cutting there would leave half of the last
  // character, so the result has to stop at 27 bytes.
  const std::string longName = std::string(27, 'n') + kanji;  // byte 28 is a lead byte
  const std::string line50000 = LineOf(59, {{0, "533944"},
                                            {1, longName},
                                            {2, std::string(60, 'r')},
                                            {6, std::string(25, 's')},
                                            {10, "H16.10.1"},
                                            {11, "35"},
                                            {12, "45"},
                                            {14, "139"},
                                            {15, "30"}});
  const ShiftLookup none;
  const SheetCandidate e = CandidateFrom50000Line(ParseSheet50000Line(line50000), {false, none});
  EXPECT_EQ(e.name, std::string(27, 'n'));  // a two-byte character is never split
  // The 60 bytes of the reading are cut to 48 and the 25 of the survey text to 18, so each field
  // has a width of its own.
  EXPECT_EQ(e.name2.size(), 48u);
  EXPECT_EQ(e.surveyBasic.size(), 18u);
  EXPECT_EQ(e.sheetCode, "533944");
  EXPECT_EQ(e.frameType, 0);
  // Corner 0 is the north-west one: 139°30' gives 142200 / 45 = x 3160 and 35°45' gives 128700 /
  // 30 = y 4290. With the empty lookup, the position comes through unshifted.
  EXPECT_DOUBLE_EQ(e.corners[0].x, (39 * 3600 + 30 * 60) / 45.0);
  EXPECT_DOUBLE_EQ(e.corners[0].y, (35 * 3600 + 45 * 60) / 30.0);

  // 1:200,000: a four-character code, three survey texts and the date.
  const std::string line200000 = LineOf(
      48, {{0, "5339abc"}, {1, Sjis("東京")}, {4, "S50"}, {5, "H10"}, {6, "H14"}, {7, "H15.3.1"}});
  const SheetCandidate b = CandidateFrom200000Line(ParseSheet200000Line(line200000), {false, none});
  // The first field is split after four characters: "5339" becomes the sheet code and "abc" the
  // alternative file name, while fileName keeps the whole text.
  EXPECT_EQ(b.sheetCode, "5339");
  EXPECT_EQ(b.fileName, "5339abc");
  EXPECT_EQ(b.altFileName, "abc");
  EXPECT_EQ(b.surveyRevision, "H14");
  // A 1:200,000 line gives no partial survey text, so the entry holds a single space and not an
  // empty string.
  EXPECT_EQ(b.surveyPartial, " ");
  EXPECT_EQ(b.publicationDate, "H15.3.1");
  EXPECT_EQ(b.displayFlag, 1);

  // kanri2kz.csv: the display flag and the name keys of an inset.
  const SheetCandidate z = CandidateFromKanri2kzLine(LineOf(106, {{0, "3942"},
                                                                  {1, "4042"},
                                                                  {2, "4042"},
                                                                  {3, "0"},
                                                                  {4, Sjis("母島")},
                                                                  {10, "H15.3.1"},
                                                                  {11, "1"},
                                                                  {12, "2"},
                                                                  {35, "26"},
                                                                  {36, "40"}}));
  // The code comes from the first field, which differs here from the 4042 in the next two, so a
  // mix-up of the columns would be noticed.
  EXPECT_EQ(z.sheetCode, "3942");
  EXPECT_EQ(z.displayFlag, 0);
  EXPECT_EQ(z.nameKey1, 1);
  EXPECT_EQ(z.nameKey2, 2);
  EXPECT_EQ(z.publicationDate, "H15.3.1");
  // Fields 35 and 36 are the degrees and minutes of the north-east latitude: 26°40' gives 3120 +
  // 80 = y 3200.
  EXPECT_DOUBLE_EQ(z.corners[3].y, 26 * 3600 / 30.0 + 40 * 60 / 30.0);
}

TEST_F(AreaCandidatesTest, BlockMembershipAllowsOneGridUnit) {
  RegionBlock block;
  block.swCorner = 53390000;  // x 3120, y 4240
  // The last four digits add 7 * 10 + 7 = 77 units on each axis to the large mesh at x 3120, y
  // 4240.
  block.neCorner = 53397777;  // x 3197, y 4317
  block.fileName = "map11.dat";
  SheetCandidate e;
  // Sets the south-west and north-east corners, which are enough to decide membership, and returns
  // the shared candidate so that it can be used inside a call.
  auto at = [&e](double x1, double y1, double x2, double y2) {
    e.corners[1] = {x1, y1};
    e.corners[3] = {x2, y2};
    return e;
  };
  // One unit of tolerance allows x 3119..3198 and y 4239..4318 with the limits included. The next
  // two frames each miss by 0.1, one in the west and one in the east.
  EXPECT_TRUE(BelongsToBlock(at(3119, 4239, 3198, 4318), block));
  EXPECT_FALSE(BelongsToBlock(at(3118.9, 4240, 3190, 4300), block));
  EXPECT_FALSE(BelongsToBlock(at(3120, 4240, 3198.1, 4300), block));
  // A frame far from the block shows that neither result below comes from the corners. Sheet 4042
  // is refused for map11.dat and accepted once the block's file is map22.dat.
  e = at(0, 0, 1, 1);
  e.sheetCode = "4042";
  EXPECT_FALSE(BelongsToBlock(e, block));
  block.fileName = "map22.dat";
  EXPECT_TRUE(BelongsToBlock(e, block));
}

TEST_F(AreaCandidatesTest, MissingBlockFileOrUnsafeName) {
  const AppPaths paths = SamplePaths(kMapKind200000, "data200000");
  // Puts stale entries in the list, so that the check below shows a failed build empties it and
  // does not leave the previous block's sheets.
  list.entries.resize(3);
  RegionBlock block;
  block.fileName = "map99.dat";
  EXPECT_FALSE(BuildCandidates200000(list, block, Context(paths, kMapKind200000)));
  EXPECT_TRUE(list.entries.empty());
  // A file name with a folder part is refused too, with false and a message of its own, which
  // brings the total to two.
  block.fileName = "../data50000/index.csv";
  EXPECT_FALSE(BuildCandidates200000(list, block, Context(paths, kMapKind200000)));
  ASSERT_EQ(prompter.Texts().size(), 2u);
  EXPECT_EQ(prompter.Texts()[0], "(" + (fs::path(paths.currentDataFolder) / "map99.dat").string() +
                                     ")ファイルがオープンできません．");
}

TEST_F(AreaCandidatesTest, NoManagementFileMeansNoFramesAndNoMessage) {
  AppPaths paths = SamplePaths(kMapKind50000, "data50000");
  // An empty folder is treated as a region without sheets. Unlike a missing record file at
  // 1:25,000, it leaves the list empty without telling the user.
  paths.currentDataFolder = FreshFolder("empty50000").string();
  BuildCandidates50000(list, 5339, Context(paths, kMapKind50000));
  EXPECT_TRUE(list.entries.empty());
  EXPECT_TRUE(prompter.records().empty());
}

}  // namespace
}  // namespace velmor
