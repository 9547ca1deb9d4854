// Conversions by the built tulk's command line: the files written, the exit
// status, the questions and refusals on standard error and the result file's
// path on standard output. Options and argument errors are checked by CTest
// command lines (CMakeLists.txt).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <sstream>

#include "converter/command_line.h"
#include "converter/converter_messages.h"
#include "converter_fixtures.h"
#include "tests/support/file_faults.h"

namespace velmor {
namespace {

using namespace converter_testing;

// What one run left behind; the status stays -1 unless the shell exited normally.
struct TulkRun {
  int status = -1;
  std::string out;
  std::string err;
};

std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  // A quote inside single quotes cannot be escaped, so it closes the string, adds an escaped quote
  // and opens the string again: it's becomes 'it'\''s'.
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

class CommandLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The shift of this one sheet is the source of the 11.6 that the tests look for in field 14.
    WriteText(folder_, "prog/tbl/25_2000.prm", "h\nh\n533945,11.6,-11.7\n");
    WriteText(folder_, "prog/tbl/velmor.ini", "[管理変換出力説明]\nセットアップ時=標準\n");
    // WriteText stores the UTF-8 literal as CP932, the encoding the converter requires of a source
    // file.
    source_ = WriteText(folder_, "kanri.csv", KanriFile(1, {RecordLine(1, "533945", kTokyoSheet)}));
  }

  // Runs tulk in the temporary folder with `arguments`, without a display.
  TulkRun Tulk(const std::vector<std::string>& arguments) {
    // Changing into the temporary folder first makes the relative paths in the arguments and the
    // two log files land there. Removing both display variables proves that a conversion needs no
    // window system.
    std::string command = "cd " + Quoted(folder_.path().string()) + " && env -u DISPLAY -u " +
                          "WAYLAND_DISPLAY QT_QPA_PLATFORM=none " + Quoted(TULK_PATH);
    for (const std::string& argument : arguments) command += " " + Quoted(argument);
    command += " >out.log 2>err.log";
    TulkRun run;
    const int raw = std::system(command.c_str());
    // Exit statuses lie between 0 and 255, so -1 cannot be mistaken for one.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = ReadBytes(folder_ / "out.log");
    run.err = ReadBytes(folder_ / "err.log");
    return run;
  }

  std::vector<std::string> Convert(std::vector<std::string> more = {}) {
    // Only builds the argument list. The folder "out" is not made by tulk, so a test that expects
    // success must create it before the run.
    std::vector<std::string> arguments = {"--target", "1",           "--source", "kanri.csv",
                                          "--output", "out/new.csv", "--folder", "prog"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
  }

  TempFolder folder_;
  std::filesystem::path source_;
};

TEST_F(CommandLineTest, ConvertsAndPrintsTheResultFile) {
  std::filesystem::create_directory(folder_ / "out");
  const TulkRun run = Tulk(Convert());
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // The result file lies beside the output, with the extension replaced by .TXT, and its absolute
  // path is printed although the output was given as a relative one.
  EXPECT_EQ(run.out, (folder_ / "out" / "new.TXT").string() + "\n");
  const std::vector<std::string> data = SplitCommas(ReadUtf8Lines(folder_ / "out/new.csv").at(1));
  ASSERT_EQ(data.size(), 73u);
  // Field 14 is the seconds of the first corner's latitude: 0 in the source plus 11.6. Field 63
  // names the origin of the parameters with the text from velmor.ini.
  EXPECT_EQ(data[14], "11.6");
  EXPECT_EQ(data[63], "標準");
}

TEST_F(CommandLineTest, QuestionsStopTheCommandUnlessAnsweredYes) {
  std::filesystem::create_directory(folder_ / "out");
  WriteText(folder_, "out/new.csv", "old");
  // Without --yes the question goes to standard error and counts as refused, so the old file must
  // survive byte for byte.
  const TulkRun stopped = Tulk(Convert());
  EXPECT_EQ(stopped.status, 1);
  EXPECT_EQ(
      stopped.err,
      "変換後ファイルと同じ名前のファイルが既に存在しています。\n\n上書きしてよろしいですか？\n");
  EXPECT_EQ(stopped.out, "");
  EXPECT_EQ(ReadBytes(folder_ / "out/new.csv"), "old");

  const TulkRun yes = Tulk(Convert({"--yes"}));
  EXPECT_EQ(yes.status, 0) << yes.err;
  EXPECT_EQ(ReadUtf8Lines(folder_ / "out/new.csv").size(), 2u);
}

TEST_F(CommandLineTest, RefusalsExitWithStatus1AndTheSystemsMessage) {
  struct Case {
    std::vector<std::string> arguments;
    std::string err;
  };
  // Each case breaks one condition: the map kind of the source, an output that is the source, a
  // missing source, a missing output folder and a parameter file of the wrong form. "./kanri.csv"
  // shows that the comparison with the source does not depend on how the path is spelt.
  const Case cases[] = {
      {{"--target", "2", "--source", "kanri.csv", "--output", "new.csv"},
       "指定された「変換元ファイル」は、「ルセナ25000(地図画像)」の管理ファイルです。\n\n"
       "「対象指定」と異なっています。\n"},
      {{"--target", "1", "--source", "kanri.csv", "--output", "./kanri.csv"},
       "指定されたファイルは、変換元ファイルです。\n\n別のファイルを指定してください。\n"},
      {{"--target", "1", "--source", "gone.csv", "--output", "new.csv"},
       "指定された「変換元ファイル」が有りません。\n\n「ファイル指定」で再度指定してください。\n"},
      {{"--target", "1", "--source", "kanri.csv", "--output", "none/new.csv"},
       "「変換後ファイル」を作れません。\n\n「ファイル指定」で再度指定してください。\n"},
      {{"--target", "1", "--source", "kanri.csv", "--output", "new.csv", "--parameters",
        "prog/tbl/velmor.ini"},
       "指定されたファイル(" + (folder_ / "prog/tbl/velmor.ini").string() +
           ")は、変換パラメータファイルではありません。\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments[5]);
    const TulkRun run = Tulk(c.arguments);
    EXPECT_EQ(run.status, 1);
    // The whole of standard error is compared, so a refusal may print nothing besides its message.
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.out, "");
  }
}

TEST_F(CommandLineTest, SourceSavedAgainAsUtf8IsRefusedWithStatus1) {
  // iconv plays the editor that saves the catalogue again as UTF-8.
  WriteText(folder_, "yokohama.csv", KanriFile(1, {"533946,横浜,よこはま"}));
  // A failing iconv stops the test here, since an empty utf8.csv would make the later checks
  // meaningless.
  ASSERT_EQ(std::system(("cd " + Quoted(folder_.path().string()) +
                         " && iconv -f CP932 -t UTF-8 yokohama.csv >utf8.csv")
                            .c_str()),
            0);
  const TulkRun run = Tulk({"--target", "1", "--source", "utf8.csv", "--output", "new.csv"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "指定されたファイル(" + (folder_ / "utf8.csv").string() +
                         ")は、2 行目の文字コードが Shift-JIS(CP932) ではありません。\n\n"
                         "Shift-JIS(CP932) で保存された管理ファイルを指定してください。\n");
  EXPECT_EQ(run.out, "");
  EXPECT_FALSE(std::filesystem::exists(folder_ / "new.csv"));
}

TEST_F(CommandLineTest, UpperCaseParameterFileIsRead) {
  // SetUp wrote the lower-case name, so after the rename only the upper-case file can supply the
  // values below.
  std::filesystem::rename(folder_ / "prog/tbl/25_2000.prm", folder_ / "prog/tbl/25_2000.PRM");
  std::filesystem::create_directory(folder_ / "out");
  const TulkRun run = Tulk(Convert());
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> data = SplitCommas(ReadUtf8Lines(folder_ / "out/new.csv").at(1));
  ASSERT_EQ(data.size(), 73u);
  EXPECT_EQ(data[14], "11.6");
  EXPECT_EQ(data[63], "標準");
}

TEST_F(CommandLineTest, ExtensionQuestionAppendsCsvWithYes) {
  // Uses the --name=value spelling of the options, unlike the other tests, which pass the value as
  // a separate argument.
  const TulkRun run =
      Tulk({"--target=1", "--source=kanri.csv", "--output=out.txt", "--yes", "--folder=prog"});
  EXPECT_EQ(run.status, 0);
  // The question is printed even though --yes answers it, so a log still shows why the name
  // changed.
  EXPECT_EQ(run.err,
            "変換後ファイルの拡張子が CSV ではありません。\n\n拡張子を CSV としますか？\n");
  EXPECT_TRUE(std::filesystem::exists(folder_ / "out.txt.csv"));
  // The .csv is appended to give out.txt.csv, and the result file then replaces only that last
  // extension.
  EXPECT_EQ(run.out, (folder_ / "out.txt.TXT").string() + "\n");
}

TEST_F(CommandLineTest, ReplacementParametersAreSwitchedOn) {
  // Holds the same sheet as the standard file but with other values: 1.0 in the output can only
  // come from here, 11.6 would come from the standard file.
  WriteText(folder_, "mine.prm", "h\nh\n533945,1.0,-1.0\n");
  std::filesystem::create_directory(folder_ / "out");
  const TulkRun run = Tulk(Convert({"--parameters", "mine.prm"}));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(SplitCommas(ReadUtf8Lines(folder_ / "out/new.csv").at(1))[14], "1.0");
}

TEST_F(CommandLineTest, ResultFileThatCannotBeWrittenExitsWithStatus3) {
  // A directory with the result file's name blocks the result file alone, leaving the conversion
  // itself free to succeed.
  std::filesystem::create_directories(folder_ / "out" / "new.TXT");  // cannot be replaced
  const TulkRun run = Tulk(Convert());
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("処理結果のファイル(" + (folder_ / "out" / "new.TXT").string() +
                         ")を作れませんでした。"),
            std::string::npos)
      << run.err;
  // Status 3 still means a finished conversion: the header and the record are in place.
  EXPECT_EQ(ReadUtf8Lines(folder_ / "out/new.csv").size(), 2u);
}

// The output and the result file under every injected fault: a run leaves
// both old files, the old output alone, the new output alone (with status 3
// when only the result file failed) or both new files, never a new output
// beside the last run's result file, and never a temporary file.
TEST_F(CommandLineTest, InjectedFaultsNeverPairANewOutputWithAnOldResult) {
  const std::filesystem::path output = folder_ / "out" / "new.csv";
  const std::filesystem::path result = folder_ / "out" / "new.TXT";
  const std::string oldOutput = "old output\n";
  const std::string oldResult = "old result\n";
  CommandLineOptions options;
  options.target = 1;
  options.source = source_;
  options.output = output;
  options.folder = folder_ / "prog";
  // An old output exists in each round, and without this the overwrite question would stop the run
  // before any file is written.
  options.yes = true;
  std::string newOutput;
  std::string newResult;
  {
    // A run without faults in a folder of its own supplies the bytes that a complete output and
    // result file must have.
    const TempFolder clean;
    CommandLineOptions fresh = options;
    fresh.output = clean / "new.csv";
    std::ostringstream out, err;
    ASSERT_EQ(RunCommandLine(fresh, out, err), 0) << err.str();
    newOutput = ReadBytes(clean / "new.csv");
    newResult = ReadBytes(clean / "new.TXT");
  }
  const std::string noResult = "処理結果のファイル(" + result.string() + ")を作れませんでした。";
  const std::string noOutput = std::string(converter_text::kRunCannotCreate);
  const int faulted = velmor::testing::ForEachFileFault(
      [&](FileStep step, int nth, const velmor::testing::ScopedFileFault& fault) {
        SCOPED_TRACE(std::string(velmor::testing::FileStepName(step)) + " #" + std::to_string(nth));
        // Each round starts again from both old files, since the round before may have replaced or
        // removed them.
        std::filesystem::remove_all(folder_ / "out");
        folder_.Write("out/new.csv", oldOutput);
        folder_.Write("out/new.TXT", oldResult);
        std::ostringstream out, err;
        const int status = RunCommandLine(options, out, err);
        const std::string now = ReadBytes(output);
        const bool hasResult = std::filesystem::exists(result);
        const std::string resultNow = hasResult ? ReadBytes(result) : "";
        std::size_t files = 0;
        // Counts every entry of the folder. The output must exist in each outcome, so there are 2
        // files with a result file and 1 without; one more would be a left-over temporary file.
        for ([[maybe_unused]] const auto& entry :
             std::filesystem::directory_iterator(folder_ / "out")) {
          ++files;
        }
        EXPECT_EQ(files, hasResult ? 2u : 1u) << "a temporary file is left";
        // The run made fewer such steps than the requested one, so nothing was disturbed and it
        // must look like a plain success.
        if (!fault.fired()) {
          EXPECT_EQ(status, 0);
          EXPECT_EQ(now, newOutput);
          EXPECT_EQ(resultNow, newResult);
          return;
        }
        // Here the output was already replaced, so the old result file has to be gone: it would
        // describe a conversion that no longer matches.
        if (status == kExitNoResultFile) {
          EXPECT_EQ(now, newOutput);
          EXPECT_FALSE(hasResult) << "the last run's result file stays beside the new output";
          EXPECT_NE(err.str().find(noResult), std::string::npos) << err.str();
          return;
        }
        ASSERT_EQ(status, 1) << err.str();
        EXPECT_NE(err.str().find(noOutput), std::string::npos) << err.str();
        // With status 1 the output may be old or new but must be whole; a truncated or mixed file
        // matches neither.
        EXPECT_TRUE(now == oldOutput || now == newOutput) << now;
        // A result file that is still present after status 1 has to be the old one, and then the
        // output must be old as well.
        if (hasResult) {
          EXPECT_EQ(now, oldOutput);
          EXPECT_EQ(resultNow, oldResult);
        }
        EXPECT_EQ(out.str(), "");
      });
  // Guards against the loop passing without having injected enough faults to prove anything.
  EXPECT_GE(faulted, 8);
}

}  // namespace
}  // namespace velmor
