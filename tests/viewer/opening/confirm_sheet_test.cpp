/*
 * These tests run ConfirmChosenSheet against a sample data tree, and check image dates against a
 * file whose time is set by hand. A sheet case points the session at a data folder, builds a
 * candidate from a row of a management CSV, confirms it, and compares the outcome, the recorded
 * messages and the sheet state. The session holds the prompter, paths, catalogues and sheet
 * together, so a second confirmation within one test works on what the first left behind. Answers
 * for scripted dialogs have to be queued before the confirmation that uses them.
 */
#include "viewer/opening/confirm_sheet.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>

#include <gtest/gtest.h>

#include "tests/viewer/opening/opening_sample.h"
#include "tests/viewer/opening/scripted_locate.h"
#include "viewer/opening/date_check.h"
#include "viewer/opening/image_search.h"
#include "viewer/opening/opening_messages.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;
using opening_test::CandidateFor;
using opening_test::SampleRoot;
using opening_test::ScriptedLocateDialogs;

class ConfirmSheet : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so no test builds paths from an
    // empty sample root.
    ASSERT_FALSE(SampleRoot().empty());
    // A marker: a confirmation that stops early must leave this name alone, while a successful one
    // replaces it with the name of the record.
    s.sheet.name = "previous";
  }
  // Supplies no copy-offer callback, so confirmations made through this helper run without one.
  // Tests about the offer build ConfirmServices themselves.
  ConfirmOutcome Confirm(int kind, const SheetCandidate& c) {
    SelectionSession session = s.view();
    return ConfirmChosenSheet(session, kind, c, ConfirmServices{dialogs, drives});
  }
  // Texts gather until the prompter is cleared, so after a second confirmation the list still
  // holds what the first one said.
  std::vector<std::string> Messages() const { return s.prompter.Texts(); }

  opening_test::Session s;
  // Must stay below the session: members are initialised in declaration order, and this one is
  // built from the session's prompter.
  ScriptedLocateDialogs dialogs{s.prompter};
  opening_test::FakeDrives drives;
};

TEST_F(ConfirmSheet, Sheet50000WithWorldCompanion) {
  const fs::path data = SampleRoot() / "data50000";
  s.UseDataFolder(kMapKind50000, data);
  const SheetCandidate c = CandidateFor(data / "kanri.csv", "664566", 1, kMapKind50000);
  ASSERT_EQ(Confirm(kMapKind50000, c), ConfirmOutcome::kCloseWithOk);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(s.sheet.imagePath, (data / "6645" / "664566.tif").string());
  // The folder is the first four digits of the sheet code, 6645 for 664566. This name is relative
  // to the data folder, while imagePath above is the full path.
  EXPECT_EQ(s.sheet.imageFileName, "6645/664566.tif");
  EXPECT_EQ(s.sheet.imageStatus, 1);
  EXPECT_EQ(s.sheet.imageNameUsed, 1);
  EXPECT_EQ(s.sheet.frameType, 0);
  EXPECT_EQ(s.sheet.recordFileKind, 1);
  EXPECT_EQ(s.sheet.worldRecord, 0);
  // Zero for this sheet; the Tokyo record whose world corners have to be computed, tested further
  // down, gives a nonzero status.
  EXPECT_EQ(s.sheet.datumStatus, 0);
  EXPECT_EQ(s.sheet.northernStyleFlag, 1);
  EXPECT_FALSE(s.sheet.fileCreationDate.empty());
  // The name is held as Shift_JIS bytes, not UTF-8, so the expected value is written as the two
  // bytes of the one character.
  EXPECT_EQ(s.sheet.name, "\x94\x91");  // 泊
}

TEST_F(ConfirmSheet, MissingImageKeepsTheDialogOpenAndTheSheet) {
  const fs::path data = SampleRoot() / "data50000";
  s.UseDataFolder(kMapKind50000, data);
  const SheetCandidate c = CandidateFor(data / "kanri.csv", "523966", 1, kMapKind50000);
  // The record exists but its image does not, which keeps the dialog open. A missing record or
  // management file ends in kCloseWithCancel instead.
  EXPECT_EQ(Confirm(kMapKind50000, c), ConfirmOutcome::kStayOpen);
  EXPECT_EQ(Messages(), std::vector<std::string>{std::string(opening_text::kNoImage)});
  EXPECT_EQ(s.sheet.name, "previous");
}

TEST_F(ConfirmSheet, Sheet200000WithSideFlagsFromItsCode) {
  const fs::path data = SampleRoot() / "data200000";
  s.UseDataFolder(kMapKind200000, data);
  SheetCandidate c = CandidateFor(data / "kanri2k.csv", "4128", 2, kMapKind200000);
  ASSERT_EQ(Confirm(kMapKind200000, c), ConfirmOutcome::kCloseWithOk);
  // Images of 1:200,000 sheets lie directly in the data folder, so the name has no region folder
  // in front.
  EXPECT_EQ(s.sheet.imageFileName, "4128.tif");
  // Code 4128 gives south and east and neither of the other sides. Code 4042, confirmed below over
  // the same sheet state, gives north.
  EXPECT_TRUE(s.sheet.extendsSouth && s.sheet.extendsEast);
  EXPECT_FALSE(s.sheet.extendsNorth || s.sheet.extendsWest);
  EXPECT_EQ(s.sheet.worldRecord, 1);
  EXPECT_EQ(s.sheet.datumStatus, 0);

  SheetCandidate kz = CandidateFor(data / "kanri2kz.csv", "4042", 3, kMapKind200000);
  // The image search can take either name, so both are set to the code and the result does not
  // depend on which one is tried.
  kz.fileName = kz.altFileName = "4042";
  ASSERT_EQ(Confirm(kMapKind200000, kz), ConfirmOutcome::kCloseWithOk);
  EXPECT_EQ(s.sheet.recordFileKind, 3);
  EXPECT_EQ(s.sheet.frameType, 1);
  EXPECT_TRUE(s.sheet.extendsNorth);
}

TEST_F(ConfirmSheet, DateCheckOf25000Sheets) {
  const fs::path data = SampleRoot() / "data25000_old60";
  s.UseDataFolder(kMapKind25000, data);
  SheetCandidate c = CandidateFor(data / "kanri.csv", "533942", 1, kMapKind25000);
  c.fileCreationDate = "H20.9.8";  // field 60 of kanri2k.csv, the image's date
  ASSERT_EQ(Confirm(kMapKind25000, c), ConfirmOutcome::kCloseWithOk);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(s.sheet.fileCreationDate, "H20.9.8");
  EXPECT_EQ(s.sheet.datumStatus, 0);

  // One day later than the image's date is enough for the message. The outcome is still
  // kCloseWithOk, since a date mismatch informs the user without stopping the opening.
  c.fileCreationDate = "H20.9.9";
  ASSERT_EQ(Confirm(kMapKind25000, c), ConfirmOutcome::kCloseWithOk);
  // Exactly one record after two confirmations shows that the matching date was silent; the
  // assertion also guards the indexing below.
  ASSERT_EQ(s.prompter.records().size(), 1u);
  EXPECT_EQ(s.prompter.records()[0].text, opening_text::kDateMismatch);
  EXPECT_EQ(s.prompter.records()[0].icon, MessageIcon::kInformation);
}

TEST_F(ConfirmSheet, CopyOfferComesAfterTheImageIsFoundAndCanKeepTheDialogOpen) {
  const fs::path data = SampleRoot() / "data25000_old60";
  s.UseDataFolder(kMapKind25000, data);
  const SheetCandidate c = CandidateFor(data / "kanri.csv", "533942", 1, kMapKind25000);
  KANRI2KTN other;
  other.fileName = "533943";
  KANRI2KTN row;
  row.fileName = c.altFileName;
  row.displayFlag = 1;
  // The unrelated row goes in first so that the matching row gets index 1. A callback handed the
  // first row regardless of the sheet would show up as 0.
  s.catalogues.program().sheetNames.Append(other);
  s.catalogues.program().sheetNames.Append(row);

  std::vector<std::size_t> offered;
  bool goOn = false;
  // The callback's result decides whether the confirmation goes on: false keeps the dialog open.
  // goOn is captured by reference, so changing it below changes the answer without building the
  // services again.
  ConfirmServices services{dialogs, drives, [&](std::size_t index) {
                             offered.push_back(index);
                             return goOn;
                           }};
  SelectionSession session = s.view();
  EXPECT_EQ(ConfirmChosenSheet(session, kMapKind25000, c, services), ConfirmOutcome::kStayOpen);
  // The offer is made before the sheet is filled, so declining to go on leaves the old name in
  // place.
  EXPECT_EQ(s.sheet.name, "previous");
  goOn = true;
  EXPECT_EQ(ConfirmChosenSheet(session, kMapKind25000, c, services), ConfirmOutcome::kCloseWithOk);
  // One offer for the refused confirmation and one for the accepted one, both with the index of
  // the matching row.
  EXPECT_EQ(offered, (std::vector<std::size_t>{1, 1}));

  // A sheet without a row in the sheet-name list gets no offer.
  offered.clear();
  const SheetCandidate unlisted = CandidateFor(data / "kanri.csv", "533932", 1, kMapKind25000);
  EXPECT_EQ(ConfirmChosenSheet(session, kMapKind25000, unlisted, services),
            ConfirmOutcome::kCloseWithOk);
  EXPECT_TRUE(offered.empty());
}

TEST_F(ConfirmSheet, MissingManagementFileOrRecordClosesWithCancel) {
  const fs::path data = SampleRoot() / "data25000_old52";
  s.UseDataFolder(kMapKind25000, data);
  SheetCandidate c = CandidateFor(data / "kanri.csv", "543904", 1, kMapKind25000);
  c.recordFileKind = 2;  // kanri2K.csv, which this folder does not hold
  EXPECT_EQ(Confirm(kMapKind25000, c), ConfirmOutcome::kCloseWithCancel);
  EXPECT_EQ(Messages(),
            std::vector<std::string>{opening_text::Fill(opening_text::kManagementFileMissing,
                                                        {(data / "kanri2K.csv").string()})});
  EXPECT_EQ(s.sheet.name, "previous");

  s.prompter.Clear();
  c.recordFileKind = 1;
  // lineIndex picks the row within the management file. The sample has no record at 99, so this
  // time the file is there and only the record is missing.
  c.lineIndex = 99;
  EXPECT_EQ(Confirm(kMapKind25000, c), ConfirmOutcome::kCloseWithCancel);
  EXPECT_EQ(Messages(), std::vector<std::string>{std::string(opening_text::kRecordMissing)});

  // A Tokyo record without kanri2K.csv beside it gets computed world corners.
  s.prompter.Clear();
  // Only the line index is taken from the new candidate; recordFileKind keeps the 1 set above,
  // which leads to kanri.csv.
  c.lineIndex = CandidateFor(data / "kanri.csv", "543904", 1, kMapKind25000).lineIndex;
  ASSERT_EQ(Confirm(kMapKind25000, c), ConfirmOutcome::kCloseWithOk);
  EXPECT_NE(s.sheet.datumStatus, 0);
}

TEST_F(ConfirmSheet, NewFrameSheetFromTheCatalogueWithItsInsets) {
  const fs::path data = SampleRoot() / "data25000_new";
  s.UseDataFolder(kMapKind25000, data);
  s.LoadDataCatalogue();
  SheetCandidate c = CandidateFor(data / "kanri2kw.csv", "533936", 0, kMapKind25000, 1);
  // These two values must come out below as surveyYear and updateYear of the sheet, H16 and H17.
  c.surveyBasic = "H16";
  c.surveyResurvey = "H17";
  s.memory.candidates.entries.push_back(c);
  const std::vector<std::string> lines = opening_test::DataLines(data / "kanri2kw.csv");
  for (std::int16_t key = 1; key <= 2; ++key) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
      // rfind with position 0 works as a starts-with test. The comma after the key matters:
      // without it the prefix for key 1 would also accept a row whose fourth field is 10.
      if (lines[i].rfind("533936,0,1," + std::to_string(key) + ",", 0) != 0) continue;
      SheetCandidate inset =
          opening_test::CandidateFromLine(lines[i], static_cast<int>(i), 0, kMapKind25000, 1);
      inset.displayFlag = 0;
      // The two keys repeat the third and fourth fields of the matched row: the first stays 1 and
      // the second runs over 1 and 2.
      inset.nameKey1 = 1;
      inset.nameKey2 = key;
      s.memory.candidates.entries.push_back(inset);
    }
  }
  // The sheet itself plus one entry for each of the two keys. Stopping here tells missing sample
  // rows apart from a confirmation that loses insets.
  ASSERT_EQ(s.memory.candidates.entries.size(), 3u);
  ASSERT_EQ(Confirm(kMapKind25000, c), ConfirmOutcome::kCloseWithOk);
  EXPECT_EQ(s.sheet.frameType, 1);
  EXPECT_EQ(s.sheet.recordFileKind, 2);
  EXPECT_EQ(s.sheet.worldRecord, 1);
  EXPECT_EQ(s.sheet.surveyYear, "H16");
  EXPECT_EQ(s.sheet.updateYear, "H17");
  EXPECT_FALSE(s.sheet.basicLatText[0].empty());
  EXPECT_FALSE(s.sheet.fileCreationDate.empty());
  EXPECT_EQ(s.sheet.declinationDegrees, 6);
  EXPECT_EQ(s.sheet.declinationMinutes, 59);
  // A loose check that the corner was filled in: the north-east corner has to lie east of the
  // frame's west edge.
  EXPECT_GT(s.sheet.basicSectionSeconds[kCornerNe].longitude, s.sheet.frame.west);
  ASSERT_EQ(s.sheet.subSheets.entries.size(), 2u);
  for (const SubSheet& inset : s.sheet.subSheets.entries) {
    // Printed inside the sheet's frame, truly somewhere else.
    EXPECT_GE(inset.x0, s.sheet.swLonSec - 1);
    EXPECT_LE(inset.x1, s.sheet.neLonSec + 1);
    EXPECT_LT(inset.x0, inset.x1);
    EXPECT_GT(inset.trueLongitude, 0);
  }
}

TEST_F(ConfirmSheet, ReplacementMode25000TakesTheImageBesideTheReplacementFile) {
  const fs::path data = SampleRoot() / "data25000_new";
  // The data folder is a new one without images, so the image can only come from beside the
  // replacement file.
  s.UseDataFolder(kMapKind25000, opening_test::FreshFolder("replacement-data"));
  // Slot 0 of the replacement arrays belongs to the 1:25,000 sheets.
  s.paths.replacementMode[0] = true;
  s.paths.replacement[0].newFrame = data / "kanri2kw.csv";
  SheetCandidate c = CandidateFor(data / "kanri2kw.csv", "533945", 0, kMapKind25000, 1);
  // A value of 2 marks a replacement record, 1 a record of the data folder.
  c.recordSource = 2;
  ASSERT_EQ(Confirm(kMapKind25000, c), ConfirmOutcome::kCloseWithOk);
  EXPECT_EQ(s.sheet.imagePath, (data / "5339" / "533945.tif").string());
  // Here the name has no region folder although the image lies in 5339, unlike an image found
  // under the data folder, such as 6645/664566.tif above.
  EXPECT_EQ(s.sheet.imageFileName, "533945.tif");
  EXPECT_EQ(s.sheet.imageStatus, 2);
  EXPECT_TRUE(dialogs.shown().empty());

  SheetCandidate missing = c;
  missing.fileName = "533999";
  // In the replacement mode a missing image gives the message at once; no locate dialog is shown,
  // as the check below confirms.
  EXPECT_EQ(Confirm(kMapKind25000, missing), ConfirmOutcome::kStayOpen);
  EXPECT_EQ(Messages().back(), opening_text::kNoImage);
  EXPECT_TRUE(dialogs.shown().empty());

  // The search that marks the frames of the list looks where OK looks: a
  // frame is crossed exactly when OK finds no image.
  const auto search = [this](const SheetCandidate& e) {
    return SearchCandidateImage(s.paths, s.catalogues.program().sheetNames, kMapKind25000, e);
  };
  const std::optional<FoundImage> listed = search(c);
  ASSERT_TRUE(listed);
  EXPECT_EQ(listed->path, data / "5339" / "533945.tif");
  EXPECT_EQ(listed->fileName, "533945.tif");
  EXPECT_EQ(listed->imageStatus, 2);
  EXPECT_EQ(listed->imageNameUsed, 1);
  EXPECT_FALSE(search(missing));
}

TEST_F(ConfirmSheet, SheetWithoutASheetNameRowOpensFromItsRecord) {
  // The data setup imports no kanri2kt.csv disc, so the viewer's sheet-name
  // list has no rows for its sheets; they open all the same, from the data
  // folder's record, and without a copy offer (only rows carry its mark).
  const fs::path data = SampleRoot() / "data25000_new";
  s.UseDataFolder(kMapKind25000, data);
  s.LoadDataCatalogue();
  ASSERT_EQ(s.catalogues.program().sheetNames.RowCount(), 0u);
  const SheetCandidate c = CandidateFor(data / "kanri2kw.csv", "533945", 0, kMapKind25000, 1);
  bool offered = false;
  // Returning false would turn the outcome into kStayOpen, so an unwanted offer would fail the
  // outcome check as well as the flag.
  ConfirmServices services{dialogs, drives, [&offered](std::size_t) {
                             offered = true;
                             return false;
                           }};
  SelectionSession session = s.view();
  ASSERT_EQ(ConfirmChosenSheet(session, kMapKind25000, c, services), ConfirmOutcome::kCloseWithOk);
  EXPECT_FALSE(offered);
  EXPECT_TRUE(dialogs.shown().empty());
  EXPECT_EQ(s.sheet.frameType, 1);
  EXPECT_EQ(s.sheet.recordFileKind, 2);
  EXPECT_EQ(s.sheet.name, "\x93\x8C\x8B\x9E\x90\xBC\x95\x94");  // 東京西部
  EXPECT_EQ(s.sheet.imagePath, (data / "5339" / "533945.tif").string());
}

TEST_F(ConfirmSheet, GivingUpTheLocatingKeepsTheDialogOpen) {
  const fs::path data = SampleRoot() / "data25000_new";
  s.UseDataFolder(kMapKind25000, data);
  const SheetCandidate c = CandidateFor(data / "kanri2kw.csv", "533934", 0, kMapKind25000, 1);
  // The press has to be queued first, because the scripted dialog uses it up while Confirm is
  // running.
  dialogs.Queue(ScriptedLocateDialogs::Press::kCancel);
  EXPECT_EQ(Confirm(kMapKind25000, c), ConfirmOutcome::kStayOpen);
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].target, "533934.tif");
  EXPECT_EQ(s.sheet.name, "previous");

  // The user points at the copy in elsewhere/.
  s.prompter.QueuePath(SampleRoot() / "elsewhere" / "5339" / "533934.tif");
  dialogs.Queue(ScriptedLocateDialogs::Press::kChooseFile);
  s.LoadDataCatalogue();
  ASSERT_EQ(Confirm(kMapKind25000, c), ConfirmOutcome::kCloseWithOk);
  EXPECT_EQ(s.sheet.imagePath, (SampleRoot() / "elsewhere" / "5339" / "533934.tif").string());
  EXPECT_EQ(s.sheet.imageFileName, "533934.tif");
}

}  // namespace
}  // namespace velmor

namespace velmor {
namespace {

// Sets the file's last-write time to noon of a local calendar day.
void SetLocalDate(const std::filesystem::path& path, int year, int month, int day) {
  std::tm local{};
  // std::tm counts years from 1900 and months from 0, so 7 January 1989 is stored as 89, 0 and 7.
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = 12;
  // A negative value makes mktime work out whether daylight saving applies. With the hour at noon,
  // a shift of one hour could not move the time to another day.
  local.tm_isdst = -1;
  const std::time_t t = std::mktime(&local);
  const timespec times[2] = {{t, 0}, {t, 0}};
  // A fatal assertion in a helper only leaves the helper; the test that called it carries on with
  // the failure recorded.
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

TEST(DateCheck, ImageDatesInEraFormAcrossTheEraChange) {
  const std::filesystem::path image = opening_test::FreshFolder("date-check") / "a.tif";
  opening_test::WriteFile(image);
  ScriptedPrompter prompter;
  // 7 January 1989 is the last day of Showa 64, and the next day starts Heisei 1. Month and day
  // are written without leading zeros.
  SetLocalDate(image, 1989, 1, 7);
  EXPECT_EQ(ImageFileEraDate(image), "S64.1.7");
  EXPECT_FALSE(CheckImageDate(image, "S64.1.7", prompter));
  SetLocalDate(image, 1989, 1, 8);
  EXPECT_EQ(ImageFileEraDate(image), "H1.1.8");
  // True means that a mismatch was reported. S64.1.8 would be the same calendar day as H1.1.8, yet
  // it counts as different, so the era spelling matters and not just the day.
  EXPECT_TRUE(CheckImageDate(image, "S64.1.8", prompter));
  EXPECT_FALSE(CheckImageDate(image, "", prompter));  // a record without a date
  // A file that does not exist has no date to compare, so the check is silent and returns false.
  EXPECT_FALSE(CheckImageDate(image.parent_path() / "missing.tif", "H1.1.8", prompter));
  // Four checks leave a single message, the one for S64.1.8.
  EXPECT_EQ(prompter.Texts(), std::vector<std::string>{std::string(opening_text::kDateMismatch)});
}

}  // namespace
}  // namespace velmor
