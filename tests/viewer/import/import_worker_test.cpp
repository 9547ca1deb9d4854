/*
 * Checks the import from the choice of files, through the reading of single lines, to whole runs
 * on small folders. A typical test writes management files and images into a fresh folder, puts
 * stored sheets into an ImportBench where needed, runs the import and then compares the outcome,
 * the work area and the catalogues. The progress tests hook the datum shift lookup and the volume
 * label query, which the import calls while it works, and record the position seen at each call.
 */
#include "viewer/import/import_worker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "catalogue/kanri_records.h"
#include "tests/viewer/import/import_fixture.h"
#include "viewer/import/import_lines.h"
#include "viewer/import/import_texts.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;
using import_test::Cp932;
using import_test::FileOf;
using import_test::FreshFolder;
using import_test::ImportBench;
using import_test::KanriLine;
using import_test::NewFrameLine;
using import_test::OldFrameLine;
using import_test::SheetLine;
using import_test::WriteBytes;
using import_test::WriteCp932;
using import_test::WriteImage;

// The full path is part of the message, so a test that compares with it also checks which file the
// import missed.
std::string Missing(const fs::path& file) {
  return import_text::Fill(import_text::kFileMissing, file.string());
}

TEST(ImportPasses, FollowTheFilesOfTheFolder) {
  struct Case {
    std::vector<std::string> files;
    int arrangement;
    std::vector<std::string> passes;
  };
  // The rows are in order of precedence: kanri.csv wins over everything beside it, then
  // kanri2K.csv, then the nationwide pair, then the plain pair. Names match without regard to
  // case, yet the pass carries the fixed spelling, as KANRI2K.CSV shows. A pair is listed whole,
  // old-frame file first, even if one or both of its files do not exist; their absence only
  // matters when the import runs.
  const Case cases[] = {
      {{"kanri.csv", "kanri2K.csv", "kanri2kw.csv"}, 1, {"kanri.csv"}},
      {{"KANRI2K.CSV", "kanri2kw.csv"}, 2, {"kanri2K.csv"}},
      {{"kanri2kw_all.csv"}, 2, {"kanri2kn_all.csv", "kanri2kw_all.csv"}},
      {{"kanri2kw.csv"}, 1, {"kanri2kn.csv", "kanri2kw.csv"}},
      {{}, 0, {"kanri2kn.csv", "kanri2kw.csv"}},
  };
  int n = 0;
  for (const Case& c : cases) {
    const fs::path folder = FreshFolder("passes" + std::to_string(n++));
    for (const std::string& file : c.files) WriteCp932(folder / file, "header\n");
    std::vector<std::string> names;
    for (const ImportPass& pass : ImportPasses(folder, c.arrangement))
      names.push_back(pass.fileName);
    EXPECT_EQ(names, c.passes) << c.files.size() << " files, arrangement " << c.arrangement;
  }
}

TEST(ImportEntry, HonoursQuotesAndTakesTheFieldsOfTheLayout) {
  SheetLine s{"533946", 1, "東京,東北部"};
  std::string line = NewFrameLine(s);
  // The quotes have to be put in afterwards, since NewFrameLine writes the name as it is and its
  // comma would count as a field separator.
  line.replace(line.find("東京,東北部"), std::string("東京,東北部").size(), "\"東京,東北部\"");
  const SheetCandidate e = ImportEntryFromLine(Cp932(line), PassLayout::kNewFrame);
  // The line is kept as the viewer's readers take it: no quotes, and the
  // quoted comma full-width, so the fields after it keep their positions.
  EXPECT_EQ(e.name, Cp932("東京，東北部"));
  EXPECT_EQ(e.sourceLine, Cp932(NewFrameLine({"533946", 1, "東京，東北部"})));
  // The date stands after the name, so reading it correctly from the kept line proves that the
  // quoted comma moved no field.
  EXPECT_EQ(ParseNewFrameLine(e.sourceLine).publicationDate, "H18.8.1");
  // A line without quotes stays byte for byte.
  const std::string unquoted = Cp932(NewFrameLine({"533946"}));
  EXPECT_EQ(UnquotedLine(unquoted), unquoted);
  EXPECT_EQ(e.frameType, 1);
  EXPECT_EQ(e.publicationDate, "H18.8.1");
  EXPECT_EQ(e.sheetCode, "533946");
  EXPECT_EQ(e.fileCreationDate, "H20.7.6");

  const SheetCandidate old =
      ImportEntryFromLine(Cp932(OldFrameLine({"533947", 0})), PassLayout::kOldFrame);
  EXPECT_EQ(old.frameType, 2);
  EXPECT_EQ(old.displayFlag, 0);
  // The old-frame layout has no key fields; -1 is the value that stands for no key.
  EXPECT_EQ(old.nameKey1, -1);
  EXPECT_EQ(old.fileCreationDate, "H20.4.21");
  const SheetCandidate kanri =
      ImportEntryFromLine(Cp932(KanriLine({"533948"})), PassLayout::kKanri);
  EXPECT_EQ(kanri.frameType, 0);
  // A kanri.csv line carries no display flag, so the entry counts as displayed. Its frame type
  // stays 0, and the sheet code expected below equals the file name.
  EXPECT_EQ(kanri.displayFlag, 1);
  EXPECT_EQ(kanri.sheetCode, "533948");
}

// The import and the catalogue's readers take every layout's texts from the
// same positions: on a line whose fields hold their own positions both give
// the same names, survey fields, dates and sheet code.
TEST(ImportEntry, TakesTheTextsTheCatalogueReadersTake) {
  struct Case {
    PassLayout layout;
    int fields;
    // A plain function pointer is enough for all three readers; ParseKanriLine takes a second
    // argument, so a lambda without captures wraps it.
    KANRI2K (*parse)(std::string_view);
  };
  const Case cases[] = {
      {PassLayout::kNewFrame, 133, ParseNewFrameLine},
      {PassLayout::kOldFrame, 65, ParseOldFrameLine},
      {PassLayout::kKanri, 73,
       [](std::string_view line) { return ParseKanriLine(line, KanriLineUse::kProgramFolder); }},
  };
  for (const Case& c : cases) {
    std::string line = "533946";
    // Field i holds "p" and its own number, for example "p10" at position 10, so a text taken from
    // the wrong position shows in the failure message which field was read.
    for (int i = 1; i < c.fields; ++i) line += ",p" + std::to_string(i);
    const SheetCandidate e = ImportEntryFromLine(line, c.layout);
    const KANRI2K r = c.parse(line);
    EXPECT_EQ(e.frameType, r.frameType) << c.fields;
    EXPECT_EQ(e.fileName, r.fileName) << c.fields;
    EXPECT_EQ(e.sheetCode, r.sheetCode) << c.fields;
    EXPECT_EQ(e.fileCreationDate, r.fileCreationDate) << c.fields;
    EXPECT_EQ(e.publicationDate, r.publicationDate) << c.fields;
    const std::pair<const std::string&, const std::string&> texts[] = {
        {e.name, r.name},
        {e.name2, r.name2},
        {e.name3, r.name3},
        {e.name4, r.name4},
        {e.surveyBasic, r.surveyBasic},
        {e.surveyResurvey, r.surveyResurvey},
        {e.surveyRevision, r.surveyRevision},
        {e.surveyPartial, r.surveyPartial},
    };
    for (const auto& [entry, record] : texts) {
      // A field the layout lacks keeps the entry's cleared blank.
      EXPECT_EQ(entry, record.empty() ? " " : record) << c.fields;
    }
  }
}

TEST(Import, NationwideFolderFillsTheCatalogues) {
  const fs::path folder = FreshFolder("nationwide");
  // The upper-case file name also checks that the import finds its files without regard to case.
  // Of the five lines, the last two have a slash in the file name and must be skipped, because the
  // name becomes part of a folder path. With the single old-frame line below, that makes four
  // imported and two skipped lines.
  WriteCp932(folder / "KANRI2KW_ALL.CSV",
             FileOf(133, {NewFrameLine({"523504", 1, "大阪西北部"}),
                          NewFrameLine({"523504", 0, "大阪西北部", "H18.8.1", 1, 2}),
                          NewFrameLine({"644142", 1, "札幌"}), NewFrameLine({"../x", 1}),
                          NewFrameLine({"5335/1", 1})}));
  WriteCp932(folder / "kanri2kn_all.csv", FileOf(65, {OldFrameLine({"503033", 1, "福岡"})}));
  WriteImage(folder, "523504");
  WriteImage(folder, "503033");

  ImportBench b;
  b.drives.label = "DISC1";
  const ImportOutcome outcome = b.Run(folder);
  ASSERT_EQ(outcome.code, 0) << outcome.message;
  EXPECT_TRUE(outcome.message.empty());
  EXPECT_TRUE(b.progress.done);
  EXPECT_EQ(b.progress.position, 100);
  EXPECT_EQ(outcome.importedLines, 4u);
  EXPECT_EQ(outcome.skippedLines, 2u);
  // Both lines of 523504 count: a sheet is identified by file name and both name keys, so (1, 2)
  // is a separate entry and a separate row from the one without keys.
  EXPECT_EQ(b.workArea.entries.size(), 4u);
  EXPECT_EQ(b.catalogues.sheetNames.RowCount(), 4u);

  const KANRI2KTN& osaka = b.RowOf("523504");
  EXPECT_EQ(osaka.frameType, 1);
  EXPECT_EQ(osaka.working, 1);
  EXPECT_EQ(osaka.mapKindText, "25000");
  EXPECT_EQ(osaka.name, Cp932("大阪西北部"));
  // The recorded folder is the region folder that holds the image, named by the first four
  // characters of the file name, with a slash at the end. The note is the volume label the fake
  // drive reports.
  EXPECT_EQ(osaka.recordedFolder, (folder / "5235").string() + "/");
  EXPECT_EQ(osaka.recordedNote, "DISC1");
  // The inset row follows its displayed sheet; it records no location.
  EXPECT_EQ(b.catalogues.sheetNames.FindRow("523504", 1, 2),
            b.catalogues.sheetNames.FindRow("523504", -1, -1) + 1);
  EXPECT_TRUE(b.RowOf("644142").recordedFolder.empty());  // no image in the folder
  EXPECT_EQ(b.RowOf("503033").frameType, 2);

  EXPECT_NE(b.catalogues.newFrame.Records().FindStored("523504", -1, -1), nullptr);
  EXPECT_NE(b.catalogues.newFrame.Records().FindStored("523504", 1, 2), nullptr);
  EXPECT_NE(b.catalogues.oldFrame.Records().FindStored("503033", -1, -1), nullptr);
  // Region 5235 appears once although two rows belong to it.
  EXPECT_EQ(b.catalogues.regions, (RegionSet{5030, 5235, 6441}));
}

TEST(Import, MissingOrEmptyFilesPerArrangement) {
  struct Case {
    const char* label;
    std::vector<std::pair<std::string, std::string>> files;  // name, contents
    std::string failingFile;                                 // empty: success
    // Chooses the message for an empty file instead of the one for a missing file.
    bool empty = false;
  };
  const std::string kw = FileOf(133, {NewFrameLine({"533946"})});
  const std::string kn = FileOf(65, {OldFrameLine({"533947"})});
  // The nationwide arrangement needs both files, while either plain frame file is enough on its
  // own. A kanri2kt.csv in the folder takes that freedom away: the old-frame file is then required
  // too. An old-frame file of zero bytes is an error of its own, different from a file with only a
  // header.
  const Case cases[] = {
      {"nationwide without old-frame file", {{"kanri2kw_all.csv", kw}}, "kanri2kn_all.csv"},
      {"nationwide without new-frame file",
       {{"kanri2kw_all.csv", kw}, {"kanri2kn_all.csv", kn}},
       ""},
      {"frame files: new-frame only", {{"kanri2kw.csv", kw}}, ""},
      {"frame files: old-frame only", {{"kanri2kn.csv", kn}}, ""},
      {"sheet-name list without old-frame file",
       {{"kanri2kt.csv", "h\n1,533946\n"}, {"kanri2kw.csv", kw}},
       "kanri2kn.csv"},
      {"empty old-frame file",
       {{"kanri2kw_all.csv", kw}, {"kanri2kn_all.csv", ""}},
       "kanri2kn_all.csv",
       true},
  };
  int n = 0;
  for (const Case& c : cases) {
    const fs::path folder = FreshFolder("missing" + std::to_string(n++));
    for (const auto& [name, text] : c.files) WriteCp932(folder / name, text);
    ImportBench b;
    // A row no import file mentions. If it is still the only one after a failed run, the import
    // neither cleared the list nor added to it before it noticed the bad file.
    KANRI2KTN kept;
    kept.fileName = "999999";
    kept.displayFlag = 1;
    b.catalogues.sheetNames.PutRow(kept);
    const ImportOutcome outcome = b.Run(folder);
    if (c.failingFile.empty()) {
      EXPECT_EQ(outcome.code, 0) << c.label << ": " << outcome.message;
      EXPECT_TRUE(b.progress.done) << c.label;
      continue;
    }
    EXPECT_EQ(outcome.code, -1) << c.label;
    EXPECT_FALSE(b.progress.done) << c.label;
    const fs::path file = folder / c.failingFile;
    EXPECT_EQ(outcome.message,
              c.empty ? import_text::Fill(import_text::kFileEmpty, file.string()) : Missing(file))
        << c.label;
    // Nothing was changed.
    EXPECT_EQ(b.catalogues.sheetNames.RowCount(), 1u) << c.label;
    EXPECT_EQ(b.catalogues.newFrame.Records().Count(), 0u) << c.label;
  }
}

// Files short enough to sit inside their string object: the lines of each
// pass must still be read from where its contents end up (the fuzzer found
// the lines of a moved pass read from a stack buffer gone out of scope).
TEST(Import, TinyFilesAreReadWhereTheirContentsAre) {
  const fs::path folder = FreshFolder("tiny");
  // Each file is only 9 bytes long, which common standard libraries keep inside the string object.
  // Moving such a string moves the characters to another address, so views taken before the move
  // would no longer point at the contents.
  WriteBytes(folder / "kanri2kn.csv", "h\n533945\n");
  WriteBytes(folder / "kanri2kw.csv", "h\n533946\n");
  ImportBench b;
  const ImportOutcome outcome = b.Run(folder);
  ASSERT_EQ(outcome.code, 0) << outcome.message;
  // The old-frame pass runs first, so its line is entry 0.
  ASSERT_EQ(b.workArea.entries.size(), 2u);
  EXPECT_EQ(b.workArea.entries[0].fileName, "533945");
  EXPECT_EQ(b.workArea.entries[1].fileName, "533946");
}

// The basic list as it was before an import: one sheet in each catalogue.
struct StoredSheet {
  std::string fileName;
  // 1 puts the record into the new-frame catalogue, 2 into the old-frame catalogue.
  std::int16_t frameType;
  std::string date;
};
// Puts the sheet into the sheet-name list and the catalogue of its frame type, as the import
// expects to find them together. The record goes through the catalogue's own line reader, so its
// fields have the form they have after a real load. The folder and note are values no import in
// these tests produces, which lets a test tell a kept location from a new one.
void Store(ImportBench& b, const StoredSheet& s) {
  KANRI2KTN row;
  row.frameType = s.frameType;
  row.fileName = s.fileName;
  row.displayFlag = 1;
  row.name = "stored";
  row.publicationDate = s.date;
  row.recordedFolder = "/disc/" + s.fileName.substr(0, 4) + "/";
  row.recordedNote = "OLDDISC";
  b.catalogues.sheetNames.PutRow(row);
  const SheetLine line{s.fileName, 1, "stored", s.date};
  KANRI2K record = s.frameType == 1 ? ParseNewFrameLine(Cp932(NewFrameLine(line)))
                                    : ParseOldFrameLine(Cp932(OldFrameLine(line)));
  (s.frameType == 1 ? b.catalogues.newFrame : b.catalogues.oldFrame).Records().Insert(record);
}

TEST(Import, OldFrameRowBecomesNewFrameAndMovesCatalogue) {
  const fs::path folder = FreshFolder("reframe");
  // These lines carry the default date H18.8.1, earlier than the stored H20.1.1. The rows are
  // replaced all the same, so a change from old to new frame does not depend on the publication
  // date.
  WriteCp932(folder / "kanri2kw_all.csv", FileOf(133, {NewFrameLine({"533946", 1, "新しい"}),
                                                       NewFrameLine({"533947", 1, "新しい"})}));
  // A header alone satisfies the nationwide arrangement, which would fail without this file.
  WriteCp932(folder / "kanri2kn_all.csv", FileOf(65, {}));
  WriteImage(folder, "533946");
  ImportBench b;
  Store(b, {"533946", 2, "H20.1.1"});
  Store(b, {"533947", 2, "H20.1.1"});
  ASSERT_EQ(b.Run(folder).code, 0);

  for (const char* name : {"533946", "533947"}) {
    const KANRI2KTN& row = b.RowOf(name);
    EXPECT_EQ(row.frameType, 1) << name;
    EXPECT_EQ(row.name, Cp932("新しい")) << name;
    EXPECT_NE(b.catalogues.newFrame.Records().FindStored(name, -1, -1), nullptr) << name;
    // The record has to leave the old-frame catalogue; otherwise the sheet would be found in both.
    EXPECT_EQ(b.catalogues.oldFrame.Records().FindStored(name, -1, -1), nullptr) << name;
  }
  // With its image in the import folder the row takes that folder; without
  // one it keeps the location recorded before.
  EXPECT_EQ(b.RowOf("533946").working, 1);
  EXPECT_EQ(b.RowOf("533946").recordedFolder, (folder / "5339").string() + "/");
  // `working` tells the cases apart: 1 for a row taken over with an image in the import folder, 2
  // for one taken over without. A sheet that stays as stored has 0, as the date test below shows.
  EXPECT_EQ(b.RowOf("533947").working, 2);
  EXPECT_EQ(b.RowOf("533947").recordedFolder, "/disc/5339/");
  EXPECT_EQ(b.RowOf("533947").recordedNote, "OLDDISC");
}

TEST(Import, PublicationDateDecidesWhetherTheStoredSheetIsReplaced) {
  struct Case {
    const char* imported;
    bool replaced;
  };
  // The stored date is H20.1.1. Only a strictly later date replaces the sheet; an equal one leaves
  // it as it was.
  const Case cases[] = {{"H19.12.31", false}, {"H20.1.1", false}, {"H20.1.2", true}};
  int n = 0;
  for (const Case& c : cases) {
    const fs::path folder = FreshFolder("dates" + std::to_string(n++));
    WriteCp932(folder / "kanri2kw_all.csv",
               FileOf(133, {NewFrameLine({"533946", 1, "取込み", c.imported})}));
    WriteCp932(folder / "kanri2kn_all.csv",
               FileOf(65, {OldFrameLine({"533935", 1, "取込み", c.imported})}));
    WriteImage(folder, "533946");
    WriteImage(folder, "533935");
    ImportBench b;
    Store(b, {"533946", 1, "H20.1.1"});
    Store(b, {"533935", 2, "H20.1.1"});
    ASSERT_EQ(b.Run(folder).code, 0);
    for (const char* name : {"533946", "533935"}) {
      const KANRI2KTN& row = b.RowOf(name);
      // The frame type is the same on both sides here, so each sheet stays in its catalogue and
      // the date alone decides. Row and record are both checked because they must change together.
      const HashArray& table =
          (row.frameType == 1 ? b.catalogues.newFrame : b.catalogues.oldFrame).Records();
      const KANRI2K* record = table.FindStored(name, -1, -1);
      ASSERT_NE(record, nullptr) << name;
      EXPECT_EQ(row.name, c.replaced ? Cp932("取込み") : "stored") << c.imported << " " << name;
      EXPECT_EQ(row.publicationDate, c.replaced ? c.imported : "H20.1.1") << c.imported;
      EXPECT_EQ(row.working, c.replaced ? 1 : 0) << c.imported << " " << name;
      // A replaced row takes the label of the import drive, which is empty in this test, so the
      // old note must be gone.
      EXPECT_EQ(row.recordedNote, c.replaced ? "" : "OLDDISC") << c.imported;
      EXPECT_EQ(record->publicationDate, c.replaced ? c.imported : "H20.1.1") << c.imported;
    }
    // The work-area entry of a sheet that stayed takes the stored location.
    if (!c.replaced) {
      // Entry 0 is the old-frame sheet 533935, read first; entry 1 is 533946. Its image does exist
      // in the import folder, yet the stored location wins because the stored sheet was kept.
      EXPECT_EQ(b.workArea.entries[1].recordedFolder, "/disc/5339/");
    }
  }
}

// Distinct file names of one region.
std::string NameInRegion(std::size_t i) {
  char name[16];
  // Index 7 gives "53390007". Four digits are the minimum width, so an index above 9999 yields a
  // longer name that is still distinct.
  std::snprintf(name, sizeof name, "5339%04zu", i);
  return name;
}

// File names of distinct regions (at most 60), so that each image lies in
// its own folder.
std::vector<std::string> NamesOfRegions(std::size_t count) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < count; ++i) {
    // The first two digits advance after every 30 names: index 0 gives "402300", 29 gives "405200"
    // and 30 gives "412300".
    names.push_back(std::to_string(40 + i / 30) + std::to_string(23 + i % 30) + "00");
  }
  return names;
}

TEST(Import, ProgressAdvancesOncePer90LinesUpTo50) {
  for (const int k : {1, 3}) {
    const fs::path folder = FreshFolder("steps" + std::to_string(k));
    std::vector<std::string> lines;
    for (int i = 0; i < 90 * k + 1; ++i) {
      lines.push_back(NewFrameLine({NameInRegion(static_cast<std::size_t>(i))}));
    }
    WriteCp932(folder / "kanri2kw_all.csv", FileOf(133, lines));
    WriteCp932(folder / "kanri2kn_all.csv", FileOf(65, {}));
    ImportBench b;
    std::vector<int> seen;
    b.onLookup = [&] { seen.push_back(b.progress.position); };
    ASSERT_EQ(b.Run(folder).code, 0);
    // The lookup runs exactly once per line, which is what allows an index into `seen` to stand
    // for a line number.
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(90 * k + 1));
    EXPECT_EQ(seen.front(), 1);
    EXPECT_EQ(seen[89], 1);
    EXPECT_EQ(seen[90], 2);
    EXPECT_EQ(seen.back(), 1 + k);
  }
}

TEST(Import, MoreLinesThanTheWorkAreaHoldsStopSafely) {
  const fs::path folder = FreshFolder("overflow");
  std::vector<std::string> lines;
  // Ten lines too many in the first pass fill the work area before the new-frame file is reached,
  // so 533946 must not appear in the list afterwards.
  for (std::size_t i = 0; i < kMaxCandidates + 10; ++i)
    lines.push_back(OldFrameLine({NameInRegion(i)}));
  WriteCp932(folder / "kanri2kn_all.csv", FileOf(65, lines));
  WriteCp932(folder / "kanri2kw_all.csv", FileOf(133, {NewFrameLine({"533946"})}));
  ImportBench b;
  int highest = 0;
  // The explicit load gives std::max two ints; it could not deduce one type from an int and an
  // atomic.
  b.onLookup = [&] { highest = std::max(highest, b.progress.position.load()); };
  const ImportOutcome outcome = b.Run(folder);
  // Overflow is not a failure: the code is 0, the sheets that fitted are in the catalogue and the
  // progress ends as done. Only the flag and the message show that lines were left out.
  ASSERT_EQ(outcome.code, 0);
  EXPECT_TRUE(outcome.overflow);
  EXPECT_EQ(outcome.message, import_text::kTooManySheets);
  EXPECT_EQ(b.workArea.entries.size(), static_cast<std::size_t>(kMaxCandidates));
  EXPECT_EQ(b.catalogues.sheetNames.RowCount(), static_cast<std::size_t>(kMaxCandidates));
  EXPECT_EQ(b.Row("533946"), -1);
  // Reading lines never moves the position beyond 50, however many there are; the image scan
  // starts from 60.
  EXPECT_EQ(highest, 50);
  EXPECT_TRUE(b.progress.done);
}

TEST(Import, ImageScanStepsBy40PerEntryCount) {
  struct Case {
    std::size_t entries;
    std::vector<int> positions;  // seen at each image's label query
  };
  // The scan starts at 60 and adds 40 / entries after each entry in integer division. Four entries
  // step by 10, giving 60, 70, 80 and 90. With 41 entries the step is 0, so all queries see 60.
  const Case cases[] = {{4, {60, 70, 80, 90}}, {41, std::vector<int>(41, 60)}};
  for (const Case& c : cases) {
    const fs::path folder = FreshFolder("scan" + std::to_string(c.entries));
    std::vector<std::string> lines;
    for (const std::string& name : NamesOfRegions(c.entries)) {
      lines.push_back(NewFrameLine({name}));
      WriteImage(folder, name);
    }
    WriteCp932(folder / "kanri2kw_all.csv", FileOf(133, lines));
    WriteCp932(folder / "kanri2kn_all.csv", FileOf(65, {}));
    ImportBench b;
    std::vector<int> seen;
    b.drives.onVolumeLabel = [&] { seen.push_back(b.progress.position); };
    ASSERT_EQ(b.Run(folder).code, 0);
    EXPECT_EQ(seen, c.positions) << c.entries << " entries";
    // The end position is set whatever the steps add up to, so even the scan that never moved from
    // 60 finishes at 100.
    EXPECT_EQ(b.progress.position, 100);
  }
}

}  // namespace
}  // namespace velmor
