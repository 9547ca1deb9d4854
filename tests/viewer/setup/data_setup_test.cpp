/*
 * Drives the data setup dialog without a window and checks which settings it changes, which
 * messages it shows and when it closes. Each test fills the path settings of a SetupRecords,
 * builds a DataSetup on its session, queues the replies of the scripted prompter and then calls
 * ChangeFolder, CheckKind, Accept or Cancel. The order matters: the settings found when the
 * DataSetup is built are what Cancel brings back, and replies must be queued before the call that
 * asks for them. Tests that need real catalogues skip themselves when there is no sample
 * installation.
 */
#include "viewer/setup/data_setup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "catalogue/kanri_records.h"
#include "tests/viewer/setup/setup_fixture.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;
using testing::SampleRoot;
using testing::ScratchFolder;
using testing::SetupRecords;

// One choice in the open file dialog and its expected result. Both the file name and the number of
// separators in the header line decide whether the file suits the kind.
struct FileCase {
  int kind;
  const char* file;
  int separators;  // of the header line; -1: no such file
  bool accepted;
  const char* message;  // expected message, with %s for the path
};

class ChangeFolderTest : public ::testing::TestWithParam<FileCase> {};

TEST_P(ChangeFolderTest, StoresTheFolderOfAManagementFileOfTheKind) {
  const FileCase& c = GetParam();
  ScratchFolder scratch;
  // For a missing file only the path is formed and nothing is written, yet the prompter still
  // returns it as the user's choice.
  const fs::path file = c.separators >= 0
                            ? scratch.WriteHeader(fs::path("disc") / c.file, c.separators)
                            : scratch.path() / "disc" / c.file;
  SetupRecords r;
  r.paths.mapKind = kMapKindNone;
  r.paths.dataFolders = {"/a/", "/b/", "/c/"};
  DataSetup setup(r.session);
  EXPECT_EQ(setup.checkedKind(), 0);
  r.prompter.QueuePath(file);

  EXPECT_EQ(setup.ChangeFolder(c.kind), c.accepted);

  ASSERT_FALSE(r.prompter.records().empty());
  EXPECT_EQ(r.prompter.records()[0].kind, ScriptedPrompter::Kind::kOpenFile);
  EXPECT_EQ(r.prompter.records()[0].text, "管理ファイルの設定");
  std::array<std::string, 3> expected = {"/a/", "/b/", "/c/"};
  if (c.accepted) {
    // Only the slot of the chosen kind may change, and it holds the folder with a trailing slash
    // rather than the file. Kinds count from 1, so kind 3 is slot 2.
    expected[c.kind - 1] = (scratch.path() / "disc").string() + "/";
    EXPECT_EQ(setup.checkedKind(), c.kind);
    // The open file dialog is in records() but not in Texts(), so an empty list here means that no
    // message was shown.
    EXPECT_TRUE(r.prompter.Texts().empty());
  } else {
    EXPECT_EQ(setup.checkedKind(), 0);
    std::string message = c.message;
    // Replaces the two characters of the placeholder; every refusal text in the table has one, and
    // find would otherwise return npos and make replace throw.
    message.replace(message.find("%s"), 2, file.string());
    EXPECT_EQ(r.prompter.Texts(), std::vector<std::string>{message});
  }
  EXPECT_EQ(r.paths.dataFolders, expected);
}

constexpr char kNot25000[] =
    "指定されたファイル(%s)は、\n\nルセナ 25000 の管理ファイルではありません。";
constexpr char kNot50000[] =
    "指定されたファイル(%s)は、\n\nルセナ 50000 の管理ファイルではありません。";
constexpr char kNot200000[] =
    "指定されたファイル(%s)は、\n\nルセナ 200000 の管理ファイルではありません。";
constexpr char kNotManagement[] = "指定されたファイル(%s)は、管理ファイルではありません。";

// The name kanri.csv is shared by the kinds, so the separator count has to tell them apart: 51
// passes for kind 1, 58 for kind 2 and 47 for kind 3, while 58 is refused for kind 1. For
// kanri2k.csv a single separator more, 72 instead of 71, is enough for a refusal. The case of the
// file name does not matter.
INSTANTIATE_TEST_SUITE_P(EveryKind, ChangeFolderTest,
                         ::testing::Values(FileCase{1, "kanri2kt.csv", 9, true, ""},
                                           FileCase{1, "kanri2ktn.csv", 13, true, ""},
                                           FileCase{1, "kanri2kw_all.csv", 132, true, ""},
                                           FileCase{1, "KANRI.CSV", 51, true, ""},
                                           // a 1:50,000 kanri.csv
                                           FileCase{1, "kanri.csv", 58, false, kNot25000},
                                           FileCase{1, "missing.csv", -1, false, kNotManagement},
                                           FileCase{2, "kanri.csv", 58, true, ""},
                                           FileCase{2, "kanri2k.csv", 71, true, ""},
                                           FileCase{2, "kanri2k.csv", 72, false, kNot50000},
                                           FileCase{3, "kanri2kz.csv", 105, true, ""},
                                           FileCase{3, "kanri.csv", 47, true, ""},
                                           FileCase{3, "kanri2kt.csv", 9, false, kNot200000}),
                         [](const ::testing::TestParamInfo<FileCase>& info) {
                           // GoogleTest wants unique names made of letters, digits and
                           // underscores. The index keeps the two kanri2k.csv cases apart, and the
                           // dot is replaced: Kind2_7_kanri2k_csv.
                           std::string name = "Kind" + std::to_string(info.param.kind) + "_" +
                                              std::to_string(info.index) + "_" + info.param.file;
                           for (char& c : name) {
                             // The cast is needed because isalnum is undefined for negative char
                             // values.
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

TEST(DataSetup, ChoosingNoFileChangesNothing) {
  SetupRecords r;
  r.paths.dataFolders = {"/a/", "/b/", "/c/"};
  DataSetup setup(r.session);
  r.prompter.QueueCancel();
  EXPECT_FALSE(setup.ChangeFolder(2));
  // The checked kind moves only with an accepted file, so it does not become 2 here.
  EXPECT_EQ(setup.checkedKind(), 1);
  EXPECT_EQ(r.paths.dataFolders[1], "/b/");
  EXPECT_TRUE(r.prompter.Texts().empty());
}

TEST(DataSetup, RefusesAFolderThatPathDatCannotHold) {
  ScratchFolder scratch;
  // The header suits kind 1, so the folder name alone causes the refusal: its second part is a
  // character that CP932 lacks. The message has to name that folder.
  const fs::path file = scratch.WriteHeader(fs::path("地図\U0001F5FA") / "kanri2kt.csv", 9);
  SetupRecords r;
  r.paths.dataFolders = {"/a/", "/b/", "/c/"};
  DataSetup setup(r.session);
  r.prompter.QueuePath(file);
  EXPECT_FALSE(setup.ChangeFolder(1));
  EXPECT_EQ(r.paths.dataFolders[0], "/a/");
  ASSERT_EQ(r.prompter.Texts().size(), 1u);
  EXPECT_NE(r.prompter.Texts()[0].find("Shift-JIS で表せない文字"), std::string::npos);
  EXPECT_NE(r.prompter.Texts()[0].find(file.parent_path().string()), std::string::npos);
}

TEST(DataSetup, OkRefusesNoKindAndAMissingFolder) {
  ScratchFolder scratch;
  SetupRecords r;
  r.paths.mapKind = kMapKindNone;
  const std::string missing = (scratch.path() / "gone").string() + "/";
  r.paths.dataFolders = {missing, "", ""};
  DataSetup setup(r.session);
  EXPECT_EQ(setup.Accept(), SetupOutcome::kStayOpen);
  setup.CheckKind(1);
  EXPECT_EQ(setup.Accept(), SetupOutcome::kStayOpen);
  // The empty name is put between the same blanks as any other folder, which leaves two spaces in
  // the last expected message.
  setup.CheckKind(2);  // an empty folder is missing too
  EXPECT_EQ(setup.Accept(), SetupOutcome::kStayOpen);
  EXPECT_EQ(r.prompter.Texts(),
            (std::vector<std::string>{"利用する地図画像を指定してください。",
                                      "指定のフォルダリ\n " + missing + " \nは存在しません。",
                                      "指定のフォルダリ\n  \nは存在しません。"}));
  // A refused OK must not store the kind that was checked meanwhile.
  EXPECT_EQ(r.paths.mapKind, kMapKindNone);
}

TEST(DataSetup, OkWithKindAndFolderUnchangedReloadsNothing) {
  ScratchFolder scratch;
  SetupRecords r;
  r.paths.mapKind = kMapKind50000;
  // The folder has to exist, since OK refuses a missing one before it compares anything.
  r.paths.dataFolders[1] = scratch.Folder("d50");
  // This value, the region index 7 and the legend mark 2 serve as markers: a reload would
  // overwrite them.
  r.paths.currentDataFolder = "/elsewhere/";
  r.memory.regionIndex[1] = 7;
  r.catalogues.legendStyles().lastLoaded = 2;
  DataSetup setup(r.session);
  EXPECT_EQ(setup.Accept(), SetupOutcome::kCloseWithOk);
  EXPECT_EQ(r.memory.regionIndex[1], 7);
  EXPECT_EQ(r.catalogues.legendStyles().lastLoaded, 2);
  EXPECT_EQ(r.paths.currentDataFolder, "/elsewhere/");
}

TEST(DataSetup, CancelRestoresKindFoldersAndReplacementModes) {
  ScratchFolder scratch;
  SetupRecords r;
  // An import must be available, otherwise the nationwide folder is accepted without a question
  // and the dialog closes.
  r.session.runImport = [](const fs::path&) { return true; };
  r.paths.mapKind = kMapKind50000;
  r.paths.dataFolders = {"/a/", "/b/", "/c/"};
  r.paths.currentDataFolder = "/b/";
  DataSetup setup(r.session);
  r.prompter.QueuePath(scratch.WriteHeader("x200/kanri2kz.csv", 105));
  r.prompter.QueuePath(scratch.WriteHeader("all/kanri2kw_all.csv", 132));
  ASSERT_TRUE(setup.ChangeFolder(3));
  // The last accepted file decides the checked kind, so the OK below works on kind 1 and its
  // nationwide folder.
  ASSERT_TRUE(setup.ChangeFolder(1));
  // Changed after the dialog was built, so Cancel has to set it back to false.
  r.paths.replacementMode[0] = true;
  // OK on the nationwide folder answered No leaves the dialog open with the
  // kind and the current folder already changed.
  EXPECT_EQ(setup.Accept(), SetupOutcome::kStayOpen);
  EXPECT_EQ(r.paths.mapKind, kMapKind25000);
  setup.Cancel();
  EXPECT_EQ(r.paths.mapKind, kMapKind50000);
  EXPECT_EQ(r.paths.dataFolders, (std::array<std::string, 3>{"/a/", "/b/", "/c/"}));
  EXPECT_EQ(r.paths.currentDataFolder, "/b/");
  EXPECT_FALSE(r.paths.replacementMode[0]);
}

// Writes the files the catalogue refresh reads beside a management file:
// index.csv of the program folder.
void CopyIndex(const fs::path& sample, const std::string& programFolder) {
  // Without an overwrite option copy_file throws when the target exists, so the program folder
  // must not hold an index.csv yet.
  fs::copy_file(sample / "program" / "index.csv", fs::path(programFolder) / "index.csv");
}

TEST(DataSetup, OkOnANewFolderRefreshesTheCatalogue) {
  const auto sample = SampleRoot();
  if (!sample) GTEST_SKIP() << "no sample installation in this build";
  ScratchFolder scratch;
  SetupRecords r;
  // The program folder is a scratch folder with its own index.csv, while the tables are read from
  // the sample.
  r.paths.programFolder = scratch.Folder("program");
  r.paths.tableFolder = (*sample / "program" / "tbl").string() + "/";
  CopyIndex(*sample, r.paths.programFolder);
  r.paths.mapKind = kMapKind50000;
  r.paths.dataFolders = {"", (*sample / "data50000").string() + "/", ""};
  r.paths.currentDataFolder = r.paths.dataFolders[1];
  // Values other than the defaults, so that the resets expected below can be seen.
  r.memory.regionIndex = {3, 4, 5};
  r.sheet.worldRecord = 1;
  r.catalogues.legendStyles() = {2, 2};
  DataSetup setup(r.session);

  r.prompter.QueuePath(*sample / "data25000_new" / "kanri2kt.csv");
  ASSERT_TRUE(setup.ChangeFolder(1));
  EXPECT_EQ(setup.Accept(), SetupOutcome::kCloseWithOk);

  const std::string folder = (*sample / "data25000_new").string() + "/";
  EXPECT_EQ(r.paths.mapKind, kMapKind25000);
  EXPECT_EQ(r.paths.currentDataFolder, folder);
  EXPECT_EQ(r.paths.dataFolders[0], folder);
  EXPECT_EQ(r.catalogues.arrangement25000(), kArrangementSheetNames);
  EXPECT_GT(r.catalogues.dataFolder().Records().Count(), 0u);
  const Index& index = r.catalogues.regionIndex();
  EXPECT_FALSE(index.changed);
  ASSERT_FALSE(index.regionCodes.empty());
  // The default region is a position in regionCodes, not a code. It must lead to a region that has
  // sheets; at() throws if the code has no count.
  EXPECT_GT(index.sheetCounts.at(index.regionCodes[index.defaultRegion[0]]), 0);
  // Only the remembered region of the accepted kind goes back to 0; those of the other two kinds
  // stay.
  EXPECT_EQ(r.memory.regionIndex, (std::array<int, 3>{0, 4, 5}));
  EXPECT_EQ(r.sheet.worldRecord, 0);
  EXPECT_EQ(r.catalogues.legendStyles().currentSheet, 0);
  EXPECT_EQ(r.catalogues.legendStyles().lastLoaded, -1);
  EXPECT_TRUE(r.prompter.Texts().empty());
}

TEST(DataSetup, OkOnAnotherKindDoesNotLoadThe25000Catalogue) {
  const auto sample = SampleRoot();
  if (!sample) GTEST_SKIP() << "no sample installation in this build";
  SetupRecords r;
  r.paths.programFolder = (*sample / "program").string() + "/";
  r.paths.mapKind = kMapKind25000;
  r.paths.dataFolders = {"", (*sample / "data200000").string() + "/", ""};
  DataSetup setup(r.session);
  r.prompter.QueuePath(*sample / "data200000" / "kanri2kz.csv");
  ASSERT_TRUE(setup.ChangeFolder(3));
  EXPECT_EQ(setup.Accept(), SetupOutcome::kCloseWithOk);
  EXPECT_EQ(r.paths.mapKind, kMapKind200000);
  EXPECT_EQ(r.paths.currentDataFolder, r.paths.dataFolders[2]);
  // OK stores kind and folder but reads no records, and the region index keeps its changed mark,
  // which the refresh for kind 1 clears.
  EXPECT_EQ(r.catalogues.dataFolder().Records().Count(), 0u);
  EXPECT_TRUE(r.catalogues.regionIndex().changed);
}

// Common ground for OK on a folder with the nationwide management file. The tests write
// nationwide_ into slot 0 after building the DataSetup, so that it counts as a change from the
// settings the dialog opened with. A runImport that is set makes OK ask whether to import; without
// one the folder is used directly.
class NationwideFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sample_ = SampleRoot();
    // A skip in SetUp also keeps the test body from running, so the tests may use sample_ without
    // asking again.
    if (!sample_) GTEST_SKIP() << "no sample installation in this build";
    r_.paths.programFolder = scratch_.Folder("program");
    r_.paths.tableFolder = (*sample_ / "program" / "tbl").string() + "/";
    CopyIndex(*sample_, r_.paths.programFolder);
    r_.paths.mapKind = kMapKind25000;
    nationwide_ = (*sample_ / "data25000_all").string() + "/";
  }

  std::optional<fs::path> sample_;
  ScratchFolder scratch_;
  SetupRecords r_;
  std::string nationwide_;
  // Folders handed to runImport in call order; it shows both whether and with what the import was
  // called.
  std::vector<std::string> imported_;
};

TEST_F(NationwideFolderTest, AnsweringNoKeepsTheDialogOpenAndImportsNothing) {
  r_.session.runImport = [&](const fs::path& folder) {
    imported_.push_back(folder.string());
    return true;
  };
  DataSetup setup(r_.session);
  r_.paths.dataFolders[0] = nationwide_;
  // No answer is queued, and the prompter then counts the question as answered No.
  EXPECT_EQ(setup.Accept(), SetupOutcome::kStayOpen);
  EXPECT_EQ(r_.prompter.Texts(),
            std::vector<std::string>{
                "全国版管理ファイルです。\nVELMOR4の管理ファイルと置き換えますか？"});
  EXPECT_TRUE(imported_.empty());
  EXPECT_EQ(r_.paths.dataFolders[0], nationwide_);
}

TEST_F(NationwideFolderTest, AnsweringYesImportsIntoTheProgramFolder) {
  r_.session.runImport = [&](const fs::path& folder) {
    imported_.push_back(folder.string());
    return true;
  };
  DataSetup setup(r_.session);
  r_.paths.dataFolders[0] = nationwide_;
  r_.prompter.QueueAnswer(true);
  EXPECT_EQ(setup.Accept(), SetupOutcome::kCloseWithOk);
  // The import receives the nationwide folder itself, and exactly once.
  EXPECT_EQ(imported_, std::vector<std::string>{nationwide_});
  EXPECT_EQ(
      r_.prompter.Texts(),
      (std::vector<std::string>{"全国版管理ファイルです。\nVELMOR4の管理ファイルと置き換えますか？",
                                "インポート処理が完了しました。"}));
  // After the import both the slot and the current folder name the program folder, no longer the
  // folder that was chosen.
  EXPECT_EQ(r_.paths.dataFolders[0], r_.paths.programFolder);
  EXPECT_EQ(r_.paths.currentDataFolder, r_.paths.programFolder);
  // The import used here only notes its argument, so this file is written by the OK handling
  // itself.
  EXPECT_TRUE(fs::exists(fs::path(r_.paths.programFolder) / "kanri2ktn.csv"));
}

// A shutdown while the import runs writes path.dat from these settings: they
// name the nationwide folder nowhere until the import has completed.
TEST_F(NationwideFolderTest, WhileTheImportRunsTheSettingsAreThoseOfBefore) {
  const std::string previous = scratch_.Folder("previous");
  r_.paths.mapKind = kMapKind50000;
  r_.paths.dataFolders = {previous, "/b/", "/c/"};
  r_.paths.currentDataFolder = "/b/";
  AppPaths during;
  r_.session.runImport = [&](const fs::path&) {
    // Copies the settings at the moment of the import; looking at them after Accept would show
    // only the final state.
    during = r_.paths;
    return true;
  };
  DataSetup setup(r_.session);
  // Set after the DataSetup was built: during the import slot 0 must show previous again, not this
  // folder.
  r_.paths.dataFolders[0] = nationwide_;
  setup.CheckKind(kMapKind25000);
  r_.prompter.QueueAnswer(true);
  ASSERT_EQ(setup.Accept(), SetupOutcome::kCloseWithOk);
  EXPECT_EQ(during.mapKind, kMapKind50000);
  EXPECT_EQ(during.dataFolders, (std::array<std::string, 3>{previous, "/b/", "/c/"}));
  EXPECT_EQ(during.currentDataFolder, "/b/");
  EXPECT_EQ(r_.paths.mapKind, kMapKind25000);
  EXPECT_EQ(r_.paths.dataFolders[0], r_.paths.programFolder);
}

// After the import the program folder is the data folder: the region list
// and its sheet counts come from the imported sheets, not from the folder
// that was in use before.
TEST_F(NationwideFolderTest, AfterTheImportTheRegionsAreThoseOfTheImportedSheets) {
  const std::string previous = (*sample_ / "data25000_new").string() + "/";
  r_.paths.dataFolders[0] = r_.paths.currentDataFolder = previous;
  r_.catalogues.Discover(r_.paths);
  r_.catalogues.LoadDataFolderCatalogue(r_.paths);
  // Region 5339 must be there before the import, or its absence afterwards would prove nothing.
  ASSERT_TRUE(r_.catalogues.dataFolder().Regions().count(5339));

  // Stands in for the import by filling the program catalogues in memory. The regions come from
  // the first four digits of the file names of displayed records only, whereas every record is
  // inserted.
  r_.session.runImport = [&](const fs::path& folder) {
    std::ifstream in(folder / "kanri2kw_all.csv", std::ios::binary);
    std::string line;
    std::getline(in, line);  // header
    ProgramCatalogues& program = r_.catalogues.program();
    while (std::getline(in, line)) {
      // The stream is binary, so getline leaves the carriage return of a CRLF line, which would
      // end up in the last field.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      KANRI2K record = ParseNewFrameLine(line);
      // Has to come before the insert, which moves the record away.
      if (record.displayFlag == 1) program.regions.insert(std::stoi(record.fileName.substr(0, 4)));
      program.newFrame.Records().Insert(std::move(record));
    }
    return true;
  };
  DataSetup setup(r_.session);
  r_.paths.dataFolders[0] = nationwide_;
  r_.prompter.QueueAnswer(true);
  ASSERT_EQ(setup.Accept(), SetupOutcome::kCloseWithOk);

  // The catalogue of the earlier folder must be replaced, not merged with the imported sheets.
  EXPECT_FALSE(r_.catalogues.dataFolder().Regions().count(5339));
  const Index& index = r_.catalogues.regionIndex();
  EXPECT_EQ(std::count(index.regionCodes.begin(), index.regionCodes.end(), 5339), 0);
  ASSERT_FALSE(index.regionCodes.empty());
  EXPECT_EQ(index.regionCodes[index.defaultRegion[0]], 5235);  // two imported new-frame sheets
}

TEST_F(NationwideFolderTest, AFailedImportKeepsTheDialogOpen) {
  r_.session.runImport = [](const fs::path&) { return false; };
  DataSetup setup(r_.session);
  r_.paths.dataFolders[0] = nationwide_;
  r_.prompter.QueueAnswer(true);
  EXPECT_EQ(setup.Accept(), SetupOutcome::kStayOpen);
  // In contrast to the state while the import runs, a failed import leaves the chosen kind and
  // folder in the settings, as the dialog is still open.
  EXPECT_EQ(r_.paths.dataFolders[0], nationwide_);
  EXPECT_EQ(r_.paths.currentDataFolder, nationwide_);
  EXPECT_EQ(r_.paths.mapKind, kMapKind25000);
}

TEST_F(NationwideFolderTest, WithoutTheImportTheFolderIsReadAsItIs) {
  // runImport is not set, so no question is asked and the nationwide arrangement is read from the
  // folder itself.
  DataSetup setup(r_.session);
  r_.paths.dataFolders[0] = nationwide_;
  EXPECT_EQ(setup.Accept(), SetupOutcome::kCloseWithOk);
  EXPECT_TRUE(r_.prompter.Texts().empty());
  EXPECT_EQ(r_.paths.currentDataFolder, nationwide_);
  EXPECT_EQ(r_.catalogues.arrangement25000(), kArrangementNationwide);
  EXPECT_GT(r_.catalogues.dataFolder().Records().Count(), 0u);
}

TEST(FolderChangeTexts, NameTheFilesOfEachKind) {
  // Only the file names are searched for, so the wording around them can change without breaking
  // the test.
  EXPECT_NE(FolderChangeExplanation(1).find("KANRI2KN.CSV, KANRI2KW.CSV, KANRI2KT.CSV"),
            std::string_view::npos);
  EXPECT_NE(FolderChangeExplanation(2).find("「KANRI2K.CSV」 または 「KANRI .CSV」"),
            std::string_view::npos);
  EXPECT_NE(FolderChangeExplanation(3).find("KANRI2KZ.CSV"), std::string_view::npos);
  // Kind 0 means that nothing is chosen and has no explanation.
  EXPECT_TRUE(FolderChangeExplanation(0).empty());
}

}  // namespace
}  // namespace velmor
