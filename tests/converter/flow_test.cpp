// The dialog flows of the converter played through ScriptedPrompter: the
// checks of the conversion command in their order, the source and output
// file choices, and the replacement parameter dialog.
#include <gtest/gtest.h>
#include <unistd.h>

#include "converter/converter_flow.h"
#include "converter/replacement_session.h"
#include "converter_fixtures.h"
#include "platform/scripted_prompter.h"

namespace velmor {
namespace {

using namespace converter_testing;

// Plays the conversion and file-choice functions without widgets, with ScriptedPrompter supplying
// queued answers and recording each message. A test sets the state, queues what the prompts will
// ask for, makes the call and compares the outcome with the recorded texts. Records pile up until
// Clear(), so some steps check a whole sequence and others only the last text. State also carries
// over between calls within a test, which several steps rely on.
constexpr const char* kNoSource = "変換元ファイルの指定がありません。";
constexpr const char* kNoOutput = "変換後ファイルの指定がありません。";
constexpr const char* kAskCsv =
    "変換後ファイルの拡張子が CSV ではありません。\n\n拡張子を CSV としますか？";
constexpr const char* kIsSource =
    "指定されたファイルは、変換元ファイルです。\n\n別のファイルを指定してください。";
constexpr const char* kAskOverwrite =
    "変換後ファイルと同じ名前のファイルが既に存在しています。\n\n上書きしてよろしいですか？";
constexpr const char* kIs50000 =
    "指定された「変換元ファイル」は、「ルセナ50000(地図画像)」の管理ファイルです。\n\n"
    "「対象指定」と異なっています。";

// Leaves the source file, output file and target at their defaults. The empty paths are what the
// first checks refuse, and the default target accepts the 25000 source written here.
class FlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state_.programFolder = folder_.path();
    state_.tableFolder = folder_ / "tbl";
    state_.outputFolder = folder_.path();
    // Two heading lines precede the data; the record's code 533945 matches the sheet in the source
    // file.
    WriteText(folder_, "tbl/25_2000.prm", "h\nh\n533945,11.6,-11.7\n");
    source25000_ =
        WriteText(folder_, "d25/kanri.csv", KanriFile(1, {RecordLine(1, "533945", kTokyoSheet)}));
  }

  // Drops the report and keeps the kind; a test that needs the report calls ExecuteConversion
  // itself.
  ConversionOutcome::Kind Execute() { return ExecuteConversion(state_, prompter_, cache_).kind; }

  TempFolder folder_;
  ConverterState state_;
  ScriptedPrompter prompter_;
  ParameterFileCache cache_;
  std::filesystem::path source25000_;
};

// Each run mends only the fault reported by the run before, so one new message per run shows that
// the first failing check ends the command.
TEST_F(FlowTest, ChecksRunInTheirOrder) {
  using Kind = ConversionOutcome::Kind;
  EXPECT_EQ(Execute(), Kind::kRefused);
  state_.sourceFile = source25000_;
  EXPECT_EQ(Execute(), Kind::kRefused);
  state_.outputFile = folder_ / "out.txt";
  prompter_.QueueAnswer(false);
  EXPECT_EQ(Execute(), Kind::kRefused);
  // Declining the CSV question leaves the chosen name as it was.
  EXPECT_EQ(state_.outputFile, folder_ / "out.txt");
  EXPECT_EQ(prompter_.Texts(), (std::vector<std::string>{kNoSource, kNoOutput, kAskCsv}));
  for (const auto& record : prompter_.records())
    EXPECT_EQ(record.caption, "管理ファイル変換ソフト");

  prompter_.Clear();
  // The extension is appended, not exchanged: out.txt becomes out.txt.csv. Creating that file
  // beforehand makes the overwrite question follow.
  WriteText(folder_, "out.txt.csv", "old");
  prompter_.QueueAnswer(true);   // .csv appended
  prompter_.QueueAnswer(false);  // no overwrite
  EXPECT_EQ(Execute(), Kind::kRefused);
  // The new name stays in the state although the overwrite was declined, so the next run no longer
  // asks about the extension.
  EXPECT_EQ(state_.outputFile, folder_ / "out.txt.csv");
  EXPECT_EQ(prompter_.Texts(), (std::vector<std::string>{kAskCsv, kAskOverwrite}));
  EXPECT_EQ(ReadBytes(folder_ / "out.txt.csv"), "old");

  prompter_.Clear();
  prompter_.QueueAnswer(true);
  EXPECT_EQ(Execute(), Kind::kConverted);
  EXPECT_EQ(prompter_.Texts(), (std::vector<std::string>{kAskOverwrite}));
  // The heading and one record replace the old content.
  EXPECT_EQ(ReadUtf8Lines(folder_ / "out.txt.csv").size(), 2u);
  // Only the last extension changes for the result file: out.txt.csv gives out.txt.TXT.
  EXPECT_TRUE(std::filesystem::exists(folder_ / "out.txt.TXT"));
}

TEST_F(FlowTest, SourceOfAnotherKindIsRefusedBeforeAnythingIsWritten) {
  const auto source50000 =
      WriteText(folder_, "d50/kanri.csv", KanriFile(2, {RecordLine(2, "533945", kTokyoSheet)}));
  struct Case {
    std::filesystem::path source;
    int target;
    std::string message;
  };
  // In order: a 50000 file under target 1; a path that does not exist; a field 4 with two hyphens,
  // which fits no kind; a record whose field 4 fits but which has 73 fields instead of 52; and a
  // 25000 file under target 4. A mismatch message names the kind found in the file, not the target
  // selected.
  const Case cases[] = {
      {source50000, 1, kIs50000},
      {folder_ / "gone.csv", 1,
       "指定された「変換元ファイル」が有りません。\n\n「ファイル指定」で再度指定してください。"},
      {WriteText(folder_, "two.csv", "h\n" + LineBuilder(52).Set(4, "東-京-1").Build() + "\n"), 1,
       "指定された「変換元ファイル」は、ルセナのデータではありません。"},
      // The kind fits but the fields tell a world-datum file: not shifted twice.
      {WriteText(folder_, "world.csv", KanriFile(1, {RecordLine(1, "533945", kTokyoSheet, 73)})), 1,
       "指定されたファイル(" + (folder_ / "world.csv").string() +
           ")は、世界測地の管理ファイルです。\n\n日本測地系の管理ファイルを指定してください。"},
      {source25000_, 4,
       "指定された「変換元ファイル」は、「ルセナ25000(地図画像)」の管理ファイルです。\n\n"
       "「対象指定」と異なっています。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source.string());
    prompter_.Clear();
    state_.sourceFile = c.source;
    state_.target = c.target;
    // The same output name serves every case, so a file written by any of them would be noticed.
    state_.outputFile = folder_ / "new.csv";
    EXPECT_EQ(Execute(), ConversionOutcome::Kind::kRefused);
    EXPECT_EQ(prompter_.Texts(), std::vector<std::string>{c.message});
    EXPECT_FALSE(std::filesystem::exists(folder_ / "new.csv"));
  }
}

TEST_F(FlowTest, SourceThatIsNotCp932IsRefusedWhenChosenAndWhenConverted) {
  // A catalogue saved again as UTF-8 (written without conversion); the
  // sheet name 横浜 on line 2 breaks the CP932 byte rule.
  std::string record = RecordLine(1, "533945", kTokyoSheet);
  record.replace(record.find("東京"), std::string_view("東京").size(), "横浜");
  const std::filesystem::path utf8 = folder_.Write("u/kanri.csv", KanriFile(1, {record}));
  const std::string message = "指定されたファイル(" + utf8.string() +
                              ")は、2 行目の文字コードが Shift-JIS(CP932) ではありません。\n\n"
                              "Shift-JIS(CP932) で保存された管理ファイルを指定してください。";
  state_.sourceFile = source25000_;
  state_.sourceFolder = source25000_.parent_path();
  prompter_.QueuePath(utf8);
  EXPECT_FALSE(ChooseSourceFile(state_, prompter_));
  // A refused choice keeps the previous source.
  EXPECT_EQ(state_.sourceFile, source25000_);
  EXPECT_EQ(prompter_.Texts(), std::vector<std::string>{message});

  // A source that never went through the file dialog (path.dat's folder).
  prompter_.Clear();
  // Set directly, so the conversion has to make the encoding check itself.
  state_.sourceFile = utf8;
  state_.outputFile = folder_ / "new.csv";
  EXPECT_EQ(Execute(), ConversionOutcome::Kind::kRefused);
  EXPECT_EQ(prompter_.Texts(), std::vector<std::string>{message});
  EXPECT_FALSE(std::filesystem::exists(folder_ / "new.csv"));
}

TEST_F(FlowTest, UpperCaseParameterFileOfTheTableFolderIsUsed) {
  // On a case-sensitive file system the lower-case name no longer exists, so the lookup has to
  // accept the other spelling.
  std::filesystem::rename(folder_ / "tbl" / "25_2000.prm", folder_ / "tbl" / "25_2000.PRM");
  // These texts are written into the converted record, which lets the test see where the
  // parameters came from.
  state_.texts.fromDefaultFile = "default";
  state_.texts.noParameters = "none";
  state_.sourceFile = source25000_;
  state_.outputFile = folder_ / "new.csv";
  EXPECT_EQ(Execute(), ConversionOutcome::Kind::kConverted);
  const std::vector<std::string> data = SplitCommas(ReadUtf8Lines(folder_ / "new.csv").at(1));
  // A 52-field source record grows to 73 fields. ASSERT stops here if it did not, before the
  // indexing below.
  ASSERT_EQ(data.size(), 73u);
  // The first value of the 533945 line in the renamed file.
  EXPECT_EQ(data[14], "11.6");
  EXPECT_EQ(data[63], "default");
}

TEST_F(FlowTest, OutputNamingTheSourceAnotherWayIsRefused) {
  const std::string original = ReadBytes(source25000_);
  std::filesystem::create_symlink(source25000_, folder_ / "link.csv");
  std::filesystem::create_hard_link(source25000_, folder_ / "hard.csv");
  // The dotted spellings and the symbolic link resolve to the source's path. The hard link is a
  // separate path to the same file, so comparing resolved paths would not catch it.
  const std::filesystem::path sameNames[] = {
      source25000_,
      folder_ / "d25" / "." / "kanri.csv",
      folder_ / "d25" / ".." / "d25" / "kanri.csv",
      folder_ / "link.csv",
      folder_ / "hard.csv",
  };
  state_.sourceFile = source25000_;
  for (const std::filesystem::path& output : sameNames) {
    SCOPED_TRACE(output.string());
    prompter_.Clear();
    state_.outputFile = output;
    EXPECT_EQ(Execute(), ConversionOutcome::Kind::kRefused);
    EXPECT_EQ(prompter_.Texts(), std::vector<std::string>{kIsSource});
  }
  // The result file beside the output would replace a source named *.TXT.
  prompter_.Clear();
  // Output kanri.csv puts its result file at kanri.TXT, which is now the source. The output exists
  // too, yet only the source message appears, so this check comes before the overwrite question.
  state_.sourceFile = folder_.Write("d25/kanri.TXT", ReadBytes(source25000_));
  state_.outputFile = folder_ / "d25" / "kanri.csv";
  EXPECT_EQ(Execute(), ConversionOutcome::Kind::kRefused);
  EXPECT_EQ(prompter_.Texts(), std::vector<std::string>{kIsSource});
  EXPECT_EQ(ReadBytes(source25000_), original);
}

TEST_F(FlowTest, FailedRunsReportTheirMessages) {
  state_.sourceFile = source25000_;
  // The missing folder passes the checks and shows up only when the file is created, hence kFailed
  // and not kRefused.
  state_.outputFile = folder_ / "no_folder" / "new.csv";
  EXPECT_EQ(Execute(), ConversionOutcome::Kind::kFailed);
  EXPECT_EQ(prompter_.Texts(),
            std::vector<std::string>{
                "「変換後ファイル」を作れません。\n\n「ファイル指定」で再度指定してください。"});

  prompter_.Clear();
  state_.outputFile = folder_ / "new.csv";
  // A directory holding the result file's name keeps that file from being written. The conversion
  // itself still counts as done, and the report tells of the missing result file.
  std::filesystem::create_directory(folder_ / "new.TXT");
  const ConversionOutcome outcome = ExecuteConversion(state_, prompter_, cache_);
  EXPECT_EQ(outcome.kind, ConversionOutcome::Kind::kConverted);
  EXPECT_FALSE(outcome.report.resultFileWritten);
  ASSERT_EQ(prompter_.Texts().size(), 1u);
  EXPECT_NE(prompter_.Texts()[0].find("予備１のフィールド"), std::string::npos);
}

TEST_F(FlowTest, ChooseSourceNormalisesTheExtensionAndRefusesWorldDatumFiles) {
  const auto world = WriteText(folder_, "k2/kanri2k.csv",
                               KanriFile(1, {RecordLine(1, "533945", kTokyoSheet, 73)}, 73));
  state_.sourceFile = source25000_;
  state_.sourceFolder = source25000_.parent_path();
  prompter_.QueuePath(world);
  EXPECT_FALSE(ChooseSourceFile(state_, prompter_));
  EXPECT_EQ(state_.sourceFile, source25000_);
  ASSERT_EQ(prompter_.Texts().size(), 1u);
  EXPECT_EQ(
      prompter_.Texts()[0],
      "指定されたファイル(" + world.string() +
          ")は、世界測地の管理ファイルです。\n\n日本測地系の管理ファイルを指定してください。");
  EXPECT_EQ(prompter_.records()[0].caption, "管理ファイルの設定");

  prompter_.Clear();
  // The bytes are already CP932, so they go through Write; WriteText would convert them a second
  // time.
  const auto other = folder_.Write("k3/KANRI.Csv", ReadBytes(source25000_));
  prompter_.QueuePath(folder_ / "k3" / "KANRI.txt");  // becomes KANRI.csv, found as KANRI.Csv
  EXPECT_TRUE(ChooseSourceFile(state_, prompter_));
  // The state takes the spelling found on disk, not the one typed.
  EXPECT_EQ(state_.sourceFile, other);
  EXPECT_EQ(state_.sourceFolder, folder_ / "k3");

  prompter_.Clear();
  // The file is a sound 25000 catalogue; only the selected target makes it unfit.
  state_.target = 2;
  prompter_.QueuePath(source25000_);
  EXPECT_FALSE(ChooseSourceFile(state_, prompter_));
  EXPECT_EQ(prompter_.Texts()[0], "指定されたファイル(" + source25000_.string() +
                                      ")は、\n\nルセナ 50000 の管理ファイルではありません。");

  prompter_.Clear();
  // Cancelling returns false like a refusal, but without a message.
  prompter_.QueueCancel();
  EXPECT_FALSE(ChooseSourceFile(state_, prompter_));
  EXPECT_TRUE(prompter_.Texts().empty());
}

TEST_F(FlowTest, ChooseOutputSetsFileAndFolder) {
  // The folder sub is never created: choosing an output only records the path and its parent.
  prompter_.QueuePath(folder_ / "sub" / "x.csv");
  EXPECT_TRUE(ChooseOutputFile(state_, prompter_));
  EXPECT_EQ(state_.outputFile, folder_ / "sub" / "x.csv");
  EXPECT_EQ(state_.outputFolder, folder_ / "sub");
  EXPECT_EQ(prompter_.records()[0].caption, "出力ファイルの設定");
}

TEST_F(FlowTest, ReplacementDialogChecksTheFileAndCancelRestores) {
  // The two files differ in the length of the code. Target 4 accepts four digits (5339) and target
  // 1 needs six (533945), so each file is right for one and wrong for the other.
  const auto six = WriteText(folder_, "six.prm", "h\nh\n533945,1,2,3,4,5,6,7,8\n");
  const auto four = WriteText(folder_, "four.prm", "h\nh\n5339,1,2,3,4,5,6,7,8\n");
  state_.target = 4;
  // Target 4 uses slot 2. The old path makes it visible when a choice replaces it.
  state_.replacementFiles[2] = "/old.prm";
  {
    ReplacementSession session(state_);
    EXPECT_EQ(session.GroupTitle(), "[ルセナ 200000（地図画像）］の差し替えファイルの指定");
    prompter_.QueuePath(six);
    EXPECT_FALSE(session.ChooseParameterFile(prompter_));
    EXPECT_EQ(prompter_.Texts().back(),
              "指定されたファイル(" + six.string() +
                  ")は、\n\nルセナ 200000 の変換パラメータではありません。");
    EXPECT_EQ(prompter_.records()[0].caption, "ルセナ 200000 変換パラメータファイルの設定");
    prompter_.QueuePath(four);
    EXPECT_TRUE(session.ChooseParameterFile(prompter_));
    // The chosen path reaches the state before Accept, so Cancel has to put back a remembered
    // value.
    EXPECT_EQ(state_.replacementFiles[2], four);  // at once
    session.Accept(true);
  }
  EXPECT_TRUE(state_.useReplacement[2]);
  EXPECT_EQ(state_.replacementFiles[2], four);
  {
    // This session starts from the switch on and four.prm chosen, the values Cancel must bring
    // back.
    ReplacementSession session(state_);
    prompter_.QueueAnswer(true);
    EXPECT_TRUE(session.ClearParameterFile(prompter_));
    EXPECT_EQ(prompter_.Texts().back(),
              "「変換ﾊﾟﾗﾒｰﾀﾌｧｲﾙ」の指定をクリアします。\n\nよろしいですか？");
    EXPECT_TRUE(state_.replacementFiles[2].empty());
    session.Accept(false);
    // Cancel restores the values from the start of the session even after Accept(false) and the
    // clearing.
    session.Cancel();
  }
  EXPECT_TRUE(state_.useReplacement[2]);
  EXPECT_EQ(state_.replacementFiles[2], four);

  state_.target = 1;
  ReplacementSession kind1(state_);
  prompter_.QueuePath(four);
  EXPECT_FALSE(kind1.ChooseParameterFile(prompter_));
  EXPECT_EQ(prompter_.Texts().back(), "指定されたファイル(" + four.string() +
                                          ")は、\n\nルセナ 25000 の変換パラメータではありません。");
  // A file that does not exist gets a different message from one of the wrong kind.
  prompter_.QueuePath(folder_ / "none.prm");
  EXPECT_FALSE(kind1.ChooseParameterFile(prompter_));
  EXPECT_EQ(prompter_.Texts().back(), "指定されたファイル(" + (folder_ / "none.prm").string() +
                                          ")は、変換パラメータファイルではありません。");
}

TEST_F(FlowTest, HelpPagesOpenFromTheProgramFolder) {
  OpenHelpPage(state_, "kconvinf.htm", prompter_);
  ASSERT_EQ(prompter_.records().size(), 1u);
  EXPECT_EQ(prompter_.records()[0].text, (folder_ / "kconvinf.htm").string());
  // Makes the prompter report that the document could not be opened, which must lead to a message
  // naming the full path.
  prompter_.SetOpenDocumentResult(false);
  OpenHelpPage(state_, "keiido.htm", prompter_);
  EXPECT_EQ(prompter_.Texts().back(), (folder_ / "keiido.htm").string() + " を開けませんでした。");
}

}  // namespace
}  // namespace velmor
