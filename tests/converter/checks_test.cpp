// The checks on source and parameter files, the converter's reading of
// path.dat and velmor.ini, and the target radio buttons.
#include <gtest/gtest.h>

#include "converter/converter_state.h"
#include "converter/source_checks.h"
#include "converter_fixtures.h"
#include "platform/scripted_prompter.h"

namespace velmor {
namespace {

using namespace converter_testing;

// The kind is guessed from the sheet name in field 4, counted from 0: text with kanji is split by
// its hyphens, other text means 3. A missing file (-2) is told apart from a file that gives no
// decision (-1).
TEST(SourceChecksTest, InferSourceKindReadsPosition4OfTheFirstDataLine) {
  TempFolder folder;
  struct Case {
    std::string position4;
    int expected;
  };
  const Case cases[] = {
      {"東京-1", 1},    // kanji with one hyphen: 1:25,000
      {"東京", 2},      // kanji without one: 1:50,000
      {"東-京-1", -1},  // two hyphens: undecided
      {"H1", 3},        // single-byte text: 1:200,000
      {"", 3},          // short text
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position4);
    // The data goes on the second line because the first is taken as the header and skipped.
    const auto file =
        WriteText(folder, "k.csv", "header\n" + LineBuilder(52).Set(4, c.position4).Build() + "\n");
    EXPECT_EQ(InferSourceKind(file), c.expected);
  }
  EXPECT_EQ(InferSourceKind(folder / "missing.csv"), -2);
  EXPECT_EQ(InferSourceKind(WriteText(folder, "h.csv", "header only\n")), -1);
}

TEST(SourceChecksTest, CheckSourceFieldsCountsTheFirstDataLine) {
  TempFolder folder;
  struct Case {
    int target;
    int fields;
    int expected;
  };
  // 1 stands for the field counts of a source file and 2 for those the converter itself writes:
  // 73, 72 and 59 for the three map kinds. The same count means different things by target: 59 is
  // a source for target 2 but a converted file for targets 3 and 4.
  const Case cases[] = {
      {1, 52, 1},  {1, 60, 1}, {1, 73, 2}, {1, 59, -2}, {2, 59, 1}, {2, 72, 2},
      {2, 52, -2}, {3, 48, 1}, {3, 59, 2}, {4, 48, 1},  {4, 59, 2}, {4, 107, -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.target) + ": " + std::to_string(c.fields));
    // The header's own count does not matter.
    const auto file = WriteText(folder, "k.csv", "a,b\n" + LineBuilder(c.fields).Build() + "\r\n");
    EXPECT_EQ(CheckSourceFields(file, c.target), c.expected);
  }
  EXPECT_EQ(CheckSourceFields(folder / "missing.csv", 1), -1);
  // The second byte of a character is never counted; a comma after a lone
  // lead byte is no second byte (no character ends in 0x2C) and separates.
  std::string line = Utf8ToCp932Lossy(LineBuilder(51).Build());
  // Turns field 3 into a lone lead byte followed by a separating comma. The 51-field line thereby
  // counts 52 fields, which target 1 accepts as a source.
  line.replace(line.find("f3"), 2, "\x83\x2c");
  EXPECT_EQ(CheckSourceFields(folder.Write("sj.csv", "h\n" + line + "\n"), 1), 1);
}

// The result is the 1-based number of the first bad line, 0 when no line is bad and -1 when the
// file is missing.
TEST(SourceChecksTest, CheckSourceEncodingNamesTheFirstLineThatIsNotCp932) {
  TempFolder folder;
  // The fixture text is UTF-8, so it is converted here to give the well-formed case; the UTF-8
  // string below is written as it stands.
  const std::string cp932 = Utf8ToCp932Lossy(KanriFile(1, {RecordLine(1, "533945", kTokyoSheet)}));
  // The fixture's header and record read as UTF-8 happen to be well-formed
  // CP932; "横浜" is not (E6 A8 | AA | E6 B5 | 9C ",": 0x9C before a comma).
  const std::string utf8 =
      KanriFile(1, {RecordLine(1, "533945", kTokyoSheet), "533946,横浜,よこはま"});
  struct Case {
    const char* reason;
    std::string bytes;
    long expected;
  };
  const Case cases[] = {
      {"CP932 with kanji and kana", cp932, 0},
      {"CR LF line ends", "h\r\n\x92\x6e,\x90\x7d\r\n", 0},
      {"saved again as UTF-8", utf8, 3},
      {"lead byte at a line end", "h\n\x92\x6e\n\x92\n", 3},
      {"lead byte at the end of the file", "h\n\x92", 2},
      {"undefined byte 0xFF in the header", "\xff\n", 1},
      {"a UTF-8 byte-order mark before well-formed bytes", "\xef\xbb\xbf項目0,東京\n", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    EXPECT_EQ(CheckSourceEncoding(folder.Write("k.csv", c.bytes)), c.expected);
  }
  EXPECT_EQ(CheckSourceEncoding(folder / "missing.csv"), -1);
}

TEST(SourceChecksTest, CheckParameterFileTellsSixAndFourDigitCodes) {
  TempFolder folder;
  struct Case {
    std::string line;
    int mapKind;
    int expected;
  };
  // A line needs a code and eight values, that is 8 separators; only kind 1 also takes a code with
  // a single pair. The code has six or four digits and its first four are range-checked: 293945
  // fails through 2939, while 7000 is still accepted.
  const Case cases[] = {
      {"533945,1,2,3,4,5,6,7,8", 1, 1},
      {"533945,1,2,3,4,5,6,7,8", 2, 1},
      {"533945,1,2,3,4,5,6,7,8", 3, 1},  // the caller refuses it for 1:200,000
      {"5339,1,2,3,4,5,6,7,8", 3, 3},
      {"533945,11.6,-11.7", 1, 1},  // the one-pair layout of 1:25,000 files
      {"533945,11.6,-11.7", 2, -2},
      {"533945,1,2,3,4,5,6,7", 2, -2},  // 7 separators
      {"533945,1,2,3,4,5,6,7,8,9", 2, -2},
      {"53394,1,2,3,4,5,6,7,8", 2, -2},   // 5 characters
      {"293945,1,2,3,4,5,6,7,8", 2, -2},  // below 3000
      {"7001,1,2,3,4,5,6,7,8", 3, -2},    // above 7000
      {"7000,1,2,3,4,5,6,7,8", 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line + " kind " + std::to_string(c.mapKind));
    const auto file = WriteText(folder, "p.prm", "h1\nh2\n" + c.line + "\r\n");
    EXPECT_EQ(CheckParameterFile(file, c.mapKind), c.expected);
  }
  EXPECT_EQ(CheckParameterFile(folder / "missing.prm", 1), -1);
  // The first two lines are headers, so a file that ends after them has no line to check and is
  // refused rather than reported missing.
  EXPECT_EQ(CheckParameterFile(WriteText(folder, "short.prm", "h1\nh2\n"), 1), -2);
}

TEST(ConverterStartTest, PathFileGivesTargetFoldersAndReplacementFiles) {
  TempFolder folder;
  WriteText(folder, "path.dat",
            "2\n/data/25/\n/data/50/\n/data/200/\n/copy/25/\n/copy/50/\n/copy/200/\n0\n"
            "a\nb\nc\n/prm/50.prm\nx\ny\nz\nlast.prm");  // no final line feed
  ConverterState state;
  ScriptedPrompter prompter;
  StartConverter(state, prompter, folder.path());
  EXPECT_TRUE(prompter.records().empty());
  EXPECT_EQ(state.target, 2);
  EXPECT_EQ(state.sourceFolders[2], "/data/200/");
  EXPECT_EQ(state.sourceFolder, "/data/50/");
  EXPECT_EQ(state.sourceFile, "/data/50/kanri.csv");
  EXPECT_EQ(state.outputFile, folder / "newkanri.csv");
  EXPECT_EQ(state.tableFolder, folder / "tbl");
  EXPECT_EQ(state.replacementFiles[0], folder / "0");  // line 8 of the viewer's file
  // An absolute name is kept, while the relative ones before and after it are placed under the
  // start folder.
  EXPECT_EQ(state.replacementFiles[1], "/prm/50.prm");
  EXPECT_EQ(state.replacementFiles[2], folder / "last.prm");
  // Naming replacement files does not switch them on; the flags stay false until something else
  // sets them.
  EXPECT_EQ(state.useReplacement, (std::array<bool, 3>{false, false, false}));
}

TEST(ConverterStartTest, WithoutPathFileTheFilesStayEmpty) {
  TempFolder folder;
  ConverterState state;
  // Starts from a target other than 1 so that the check below proves the reset and not just the
  // initial value.
  state.target = 3;
  ScriptedPrompter prompter;
  StartConverter(state, prompter, folder.path());
  EXPECT_EQ(prompter.Texts(), std::vector<std::string>{
                                  "パスの設定ファイルがありません。\n\n"
                                  "実行前に、変換元ファイルと変換先ファイルを指定してください。"});
  EXPECT_EQ(prompter.records()[0].caption, "管理ファイル変換ソフト");
  EXPECT_EQ(state.target, 1);
  EXPECT_TRUE(state.sourceFile.empty());
  EXPECT_TRUE(state.outputFile.empty());
  EXPECT_EQ(state.texts.fromDefaultFile, "");  // the profile reader trims the default " "
  // No velmor.ini exists in this folder either, so the nationwide shift falls back to its built-in
  // 12 seconds.
  EXPECT_EQ(state.nationwide.byKind[0].latitudeSeconds, 12.0);
}

TEST(ConverterStartTest, UnreadableCurrentDirectoryIsReported) {
  ConverterState state;
  ScriptedPrompter prompter;
  StartConverter(state, prompter, std::nullopt);
  ASSERT_FALSE(prompter.Texts().empty());
  // Only the first prompt is compared, so others may follow it; the assertion above protects the
  // index.
  EXPECT_EQ(prompter.Texts()[0], "_getcwd 関数でエラーが起こりました");
}

TEST(ConverterStartTest, TargetLineOutsideOneToFourGivesTarget1) {
  TempFolder folder;
  // Leading digits are enough: "3x" gives 3. Text without digits and numbers past 4 fall back to
  // 1.
  for (const auto& [line, expected] : std::vector<std::pair<std::string, int>>{
           {"4\n", 4}, {"7\n", 1}, {"abc\n", 1}, {"3x\n", 3}}) {
    WriteText(folder, "path.dat", line);
    ConverterState state;
    ASSERT_EQ(ReadConverterPathFile(folder / "path.dat", state), 0);
    EXPECT_EQ(state.target, expected) << line;
  }
}

TEST(ConverterStartTest, IniTextsAndNationwideValuesWhateverTheCaseOfTheName) {
  for (const char* name : {"velmor.ini", "VELMOR.INI"}) {
    SCOPED_TRACE(name);
    // A new folder for each spelling keeps the file of the previous round from being found
    // instead.
    TempFolder folder;
    WriteText(folder, std::string("tbl/") + name,
              "[世界測地説明]\n管理変換=説明文\n[全国変換値]\n200000_緯度=11.5\n"
              "[管理変換出力説明]\n差替ファイル画面2=二行目\n");
    ConverterState state;
    state.tableFolder = folder / "tbl";
    ReadConverterIni(state);
    EXPECT_EQ(Cp932ToUtf8Lossy(state.texts.datumExplanation), "説明文");
    EXPECT_EQ(Cp932ToUtf8Lossy(state.texts.replacementScreen[1]), "二行目");
    EXPECT_EQ(state.texts.replacementScreen[0], "");
    EXPECT_EQ(state.nationwide.byKind[2].latitudeSeconds, 11.5);
    // The longitude key is left out of the file, so this value is the default, while the latitude
    // of the same kind comes from the file.
    EXPECT_EQ(state.nationwide.byKind[2].longitudeSeconds, -12.0);
  }
}

TEST(SelectTargetTest, RadioButtonsSwitchSourceAndDefaultOutputName) {
  ConverterState state;
  state.sourceFolders = {"/d25", "/d50", "/d200"};
  state.outputFolder = "/out";
  state.outputFile = "/out/newkanri.csv";
  // Targets 3 and 4 share the third source folder and differ in the file name. The output name
  // follows the target as long as it is still the default one.
  SelectTarget(state, 4);
  EXPECT_EQ(state.sourceFile, "/d200/kanridat.csv");
  EXPECT_EQ(state.sourceFolder, "/d200");
  EXPECT_EQ(state.outputFile, "/out/newkanridat.csv");
  SelectTarget(state, 3);
  EXPECT_EQ(state.sourceFile, "/d200/kanri.csv");
  EXPECT_EQ(state.outputFile, "/out/newkanri.csv");
  SelectTarget(state, 2);
  EXPECT_EQ(state.sourceFile, "/d50/kanri.csv");
  EXPECT_EQ(state.outputFile, "/out/newkanri.csv");
  state.outputFile = "/out/mine.csv";  // any other name is kept
  SelectTarget(state, 4);
  EXPECT_EQ(state.outputFile, "/out/mine.csv");
  // The default name counts as the user's own choice when it lies outside outputFolder, so it is
  // not renamed either.
  state.outputFile = "/elsewhere/newkanri.csv";
  SelectTarget(state, 4);
  EXPECT_EQ(state.outputFile, "/elsewhere/newkanri.csv");
}

// The source path takes the spelling found on disk. This matters on case-sensitive file systems,
// where d25/kanri.csv would not open KANRI.CSV.
TEST(SelectTargetTest, SourceNameIsMatchedWithoutRegardToCase) {
  TempFolder folder;
  WriteText(folder, "d25/KANRI.CSV", "x");
  ConverterState state;
  state.sourceFolders = {folder / "d25", {}, {}};
  SelectTarget(state, 1);
  EXPECT_EQ(state.sourceFile, folder / "d25" / "KANRI.CSV");
}

}  // namespace
}  // namespace velmor
