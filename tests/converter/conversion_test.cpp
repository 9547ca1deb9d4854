// The conversion of a Tokyo-datum management file: header rules, record
// rules, trailers and the result file of every target.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>

#include "catalogue/kanri_classify.h"
#include "catalogue/kanri_layouts.h"
#include "catalogue/kanri_records.h"
#include "catalogue/kanri_text.h"
#include "converter/converter_state.h"
#include "converter/run_conversion.h"
#include "converter_fixtures.h"

namespace velmor {
namespace {

using namespace converter_testing;

// Three different texts, so that the output shows which source of parameters a record used: the
// standard file, the replacement file or none.
constexpr std::string_view kIni =
    "[管理変換出力説明]\n"
    "セットアップ時=標準パラメータ\n"
    "差し替え=差し替えパラメータ\n"
    "変換なし=パラメータなし\n";

// Sets up a program folder with its table folder and runs conversions in the same process, with
// fixed names for source and output, so that a later conversion in a test overwrites the earlier
// one.
class ConversionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteText(folder_, "tbl/velmor.ini", kIni);
    state_.programFolder = folder_.path();
    state_.tableFolder = folder_ / "tbl";
    // Has to come last: it reads velmor.ini through the table folder set just above.
    ReadConverterIni(state_);
  }

  void WriteParameters(std::string_view name, std::string_view dataLines) {
    // The two header lines are required, because parameter lines are read from the third line on.
    WriteText(folder_, std::filesystem::path("tbl") / name,
              "コード,緯度,経度\nheader2\n" + std::string(dataLines));
  }

  // Converts `sourceText` (UTF-8, written as CP932) and returns the report.
  ConversionReport Convert(int target, std::string_view sourceText) {
    const std::filesystem::path source = WriteText(folder_, "kanri.csv", sourceText);
    // The target is set in the state before LookupSettingsOf reads it, and in the request as well,
    // so both agree on the conversion.
    state_.target = target;
    ConversionRequest request;
    request.sourceFile = source;
    request.outputFile = folder_ / "newkanri.csv";
    request.target = target;
    request.lookup = LookupSettingsOf(state_);
    // The order matters: replacement file, standard file, no parameters.
    request.texts = {state_.texts.fromReplacementFile, state_.texts.fromDefaultFile,
                     state_.texts.noParameters};
    return RunConversion(request, cache_);
  }

  std::vector<std::string> OutputLines() { return ReadUtf8Lines(folder_ / "newkanri.csv"); }
  std::vector<std::string> OutputFields(std::size_t line) {
    return SplitCommas(OutputLines().at(line));
  }

  TempFolder folder_;
  ConverterState state_;
  // Shared by the conversions of one test; GoogleTest builds a new fixture for each test, so
  // nothing carries over to the next.
  ParameterFileCache cache_;
};

// A 52-field record gains 8 flags, 3 empty fields, the parameter text, 8 empty fields and the end
// mark, which makes 73. A 60-field record already has the flags and gains only the other 13.
TEST_F(ConversionTest, Kanri25000HeadersOf52And60FieldsBothBecome73Fields) {
  WriteParameters("25_2000.prm", "533945,11.6,-11.7\n");
  for (const int fields : {52, 60}) {
    SCOPED_TRACE(fields);
    const std::string record = RecordLine(1, "533945", kTokyoSheet, fields);
    ASSERT_EQ(Convert(1, KanriFile(1, {record}, fields)).code, 1);
    const std::vector<std::string> header = OutputFields(0);
    const std::vector<std::string> data = OutputFields(1);
    ASSERT_EQ(header.size(), 73u);
    ASSERT_EQ(data.size(), 73u);
    EXPECT_EQ(header[60], "図葉ﾌｧｲﾙ作成日");
    EXPECT_EQ(header[63], "予備1");
    EXPECT_EQ(header[72], "予備10");
    if (fields == 52) {
      EXPECT_EQ(header[52], "延伸フラグ左上");
      EXPECT_EQ(header[59], "左");
      // The short form has no extension flags, so they are added as 0; the long form keeps its own
      // values, as the else branch checks.
      for (int i = 52; i < 60; ++i) EXPECT_EQ(data[i], "0") << i;
    } else {
      EXPECT_EQ(header[52], "項目52");
      EXPECT_EQ(data[52], "f52");
    }
    for (int i : {60, 61, 62}) EXPECT_EQ(data[i], "") << i;
    EXPECT_EQ(data[63], "標準パラメータ");
    for (int i = 64; i < 72; ++i) EXPECT_EQ(data[i], "") << i;
    EXPECT_EQ(data[72], "＊");
    // The catalogue reads the result as a world-datum 1:25,000 record.
    const std::string line = Utf8ToCp932Lossy(OutputLines()[1]);
    EXPECT_TRUE(PassesRecordFieldCount(line, kMapKind25000));
    const KANRI2K parsed = ParseKanriLine(line, KanriLineUse::kProgramFolder);
    EXPECT_EQ(parsed.fileName, "533945");
    // The first corner was 35 degrees 45 minutes and gained 11.6 seconds, so the reader must see
    // 128711.6 seconds.
    EXPECT_DOUBLE_EQ(parsed.corners.LatitudeSeconds(0), 35 * 3600 + 45 * 60 + 11.6);
  }
}

TEST_F(ConversionTest, FieldOf5BytesAtTheNorthEastNorthingIsRenamed) {
  struct Case {
    int target;
    int position;
    std::string field;
    std::string expected;
  };
  // Lengths are counted in CP932 bytes: each kanji takes 2, so two kanji and one letter make 5.
  // The position differs by target because the corner fields start at 12 for target 1 and at 11
  // for target 2.
  const Case cases[] = {
      {1, 43, "右下N", "右上N"},    // 5 bytes: the known misprint
      {1, 43, "右下", "右下"},      // 4 bytes: kept
      {1, 43, "右下NN", "右下NN"},  // 6 bytes: kept
      {2, 42, "右下N", "右上N"},
      {2, 43, "右下N", "右下N"},  // only field 42 in the 1:50,000 header
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field + " at " + std::to_string(c.position));
    const int fields = c.target == 1 ? 52 : 59;
    LineBuilder header(fields);
    header.Set(c.position, c.field);
    // No parameter file is written in this test, and the report is ignored, because only the
    // header line is examined.
    Convert(c.target, header.Build() + "\n" + RecordLine(c.target, "533945", kTokyoSheet) + "\n");
    EXPECT_EQ(OutputFields(0).at(c.position), c.expected);
  }
}

TEST_F(ConversionTest, ShiftedCornersCarryIntoTheNextMinute) {
  // A single pair of shifts applies to all four corners, which is why corner 1 below moves by the
  // same 0.05 seconds.
  WriteParameters("25_2000.prm", "533945,0.05,-0.05\n");
  Corners corners = kTokyoSheet;
  corners[0].latitude = {35, 44, 59.96};   // + 0.05 = 60.01: the next minute
  corners[0].longitude = {139, 45, 0.02};  // - 0.05 < 0: the minute before
  corners[1].latitude = {35, 59, 59.96};   // carries into the degree
  Convert(1, KanriFile(1, {RecordLine(1, "533945", corners)}));
  const std::vector<std::string> data = OutputFields(1);
  // 59.96 + 0.05 = 60.01 seconds carries one minute and leaves 0.01, which is printed as 0.0.
  EXPECT_EQ(data[12] + "," + data[13] + "," + data[14], "35,45,0.0");
  // 0.02 - 0.05 borrows a minute and leaves 59.97. Rounding to one decimal comes after the carry,
  // so it prints 60.0 and the minute stays 44.
  EXPECT_EQ(data[15] + "," + data[16] + "," + data[17], "139,44,60.0");
  EXPECT_EQ(data[18] + "," + data[19] + "," + data[20], "36,0,0.0");
}

// Targets 3 and 4 must give the same 59 fields: the 48 of the source, the creation date, the
// parameter text, 8 empty fields and the end mark.
TEST_F(ConversionTest, Kanri200000WritesWholeSecondsAndRenamesTheUtmHeader) {
  WriteParameters("200_2000.prm", "5339,11.6,-11.7,11.6,-11.7,11.6,-11.7,11.6,-11.7\n");
  Corners corners = Sheet({35, 20, 0}, {139, 0, 0}, 40, 60, 0);
  corners[0].latitude = {36, 0, 48};  // + 11.6 = 59.6: no carry, printed as 60
  for (const int target : {3, 4}) {
    SCOPED_TRACE(target);
    ASSERT_EQ(Convert(target, KanriFile(target, {RecordLine(target, "5339", corners)})).code, 1);
    const std::vector<std::string> header = OutputFields(0);
    const std::vector<std::string> data = OutputFields(1);
    ASSERT_EQ(header.size(), 59u);
    ASSERT_EQ(data.size(), 59u);
    // The corners fill fields 8 to 31, so the eight UTM fields run from 32, upper left E, to 39,
    // upper right N.
    EXPECT_EQ(header[32], "図郭四隅UTM(ﾋﾟｸｾﾙ単位)左上E");
    EXPECT_EQ(header[39], "右上N");
    EXPECT_EQ(header[48], "図葉ﾌｧｲﾙ作成日");
    EXPECT_EQ(data[8] + "," + data[9] + "," + data[10], "36,0,60");
    // 139 degrees exactly minus 11.7 seconds is 138 degrees 59 minutes 48.3 seconds, and this map
    // kind drops the decimals by rounding.
    EXPECT_EQ(data[11] + "," + data[12] + "," + data[13], "138,59,48");  // 0 - 11.7 borrows
    EXPECT_EQ(data[48], "");
    EXPECT_EQ(data[49], "標準パラメータ");
    EXPECT_EQ(data[58], "＊");
    const Sheet200000Line parsed = ParseSheet200000Line(Utf8ToCp932Lossy(OutputLines()[1]));
    EXPECT_EQ(parsed.sheetCode, "5339");
    EXPECT_TRUE(PassesRecordFieldCount(Utf8ToCp932Lossy(OutputLines()[1]), kMapKind200000));
  }
}

TEST_F(ConversionTest, SuffixedKanri200000SheetFindsItsMeshLine) {
  // The parameter file knows only the four-digit mesh code, while the record carries a suffix
  // after it.
  WriteParameters("200_2000.prm", "5339,1,2,3,4,5,6,7,8\n");
  const Corners corners = Sheet({35, 20, 0}, {139, 0, 0}, 40, 60, 0);
  Convert(3, KanriFile(3, {RecordLine(3, "5339A2", corners)}));
  const std::vector<std::string> data = OutputFields(1);
  // The suffix is ignored for the lookup alone; the written record keeps its full code.
  EXPECT_EQ(data[0], "5339A2");
  EXPECT_EQ(data[10], "1");  // NW latitude seconds + 1
  EXPECT_EQ(data[49], "標準パラメータ");
}

TEST_F(ConversionTest, Kanri50000NorthernIslandsRecordHasEmptyUtmPairs) {
  WriteParameters("50_2000.prm", "533945,1,2,3,4,5,6,7,8\n");
  const Corners corners = Sheet({35, 40, 0}, {139, 45, 0}, 10, 15, 0);
  LineBuilder islands(59);
  // Built by hand for its special fields 4 and 5. Code and corners equal those of the second
  // record, so neither the parameters nor the position can explain the empty UTM fields.
  islands.Set(0, "533945").Set(4, "択捉").Set(5, "1abc").SetCorners(11, corners);
  Convert(2, KanriFile(2, {islands.Build(), RecordLine(2, "533945", corners)}));
  const std::vector<std::string> first = OutputFields(1);
  const std::vector<std::string> second = OutputFields(2);
  ASSERT_EQ(first.size(), 72u);
  ASSERT_EQ(second.size(), 72u);
  // Of "1abc" only the leading number is kept.
  EXPECT_EQ(first[5], "1");
  // Corner fields 11 to 34 are followed by the eight UTM fields 35 to 42.
  for (int i = 35; i < 43; ++i) EXPECT_EQ(first[i], "") << i;
  for (int i = 35; i < 43; ++i) EXPECT_NE(second[i], "") << i;
  EXPECT_EQ(second[13], "1.0");  // NW latitude seconds + 1
  EXPECT_EQ(second[16], "2.0");
  EXPECT_TRUE(PassesRecordFieldCount(Utf8ToCp932Lossy(OutputLines()[2]), kMapKind50000));
}

// Easting and northing of PROJ's transverse Mercator, or nullopt without it.
std::optional<std::pair<double, double>> ProjTmerc(double latitude, double longitude,
                                                   double centralMeridian) {
  char command[256];
  // proj expects the longitude first, hence the swapped arguments. With x_0=0 there is no false
  // easting, so points west of the central meridian come out negative. The doubled percent signs
  // leave a single one for proj's own format.
  std::snprintf(command, sizeof command,
                "echo '%.12f %.12f' | proj +proj=tmerc +lat_0=0 +lon_0=%g +k=0.9996 +x_0=0 "
                "+y_0=0 +ellps=GRS80 -f %%.6f 2>/dev/null",
                longitude, latitude, centralMeridian);
  // The pointer closes the pipe on each return path, including the early ones.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command, "r"), ::pclose);
  if (!pipe) return std::nullopt;
  double easting = 0, northing = 0;
  // Where proj is not installed the shell still starts, with its error message discarded, and the
  // empty output is noticed here.
  if (std::fscanf(pipe.get(), "%lf %lf", &easting, &northing) != 2) return std::nullopt;
  return std::make_pair(easting, northing);
}

TEST_F(ConversionTest, UtmPixelsMatchProjAndGoNegativeWestOfTheCentralMeridian) {
  WriteParameters("25_2000.prm", "533945,11.6,-11.7\n");
  Convert(1, KanriFile(1, {RecordLine(1, "533945", kTokyoSheet)}));
  const std::vector<std::string> data = OutputFields(1);
  const KANRI2K parsed =
      ParseKanriLine(Utf8ToCp932Lossy(OutputLines()[1]), KanriLineUse::kProgramFolder);
  const FrameGeometry geometry =
      ReadFrameGeometry(Utf8ToCp932Lossy(OutputLines()[1]), kLayoutKanri25000);
  // 139.75 degrees east lies west of zone 54's central meridian 141.
  for (int corner = 0; corner < 4; ++corner) {
    SCOPED_TRACE(corner);
    // Checked before proj is needed, so the sign of the first corner is tested even where the
    // program is absent.
    EXPECT_LT(geometry.utm[2 * corner], 0);
    const double latitude = parsed.corners.LatitudeSeconds(corner) / 3600;
    const double longitude = parsed.corners.LongitudeSeconds(corner) / 3600;
    const auto proj = ProjTmerc(latitude, longitude, 141);
    if (!proj) GTEST_SKIP() << "proj is not installed";
    // Metres times 0.4 gives pixels of 2.5 m, and floor after adding 0.5001 rounds to the nearest,
    // also below zero: -101.25 m is -40.5 and becomes -40, where cutting off the decimals would
    // give -39.
    EXPECT_EQ(geometry.utm[2 * corner], std::floor(proj->first * 0.4 + 0.0001 + 0.5));
    EXPECT_EQ(geometry.utm[2 * corner + 1], std::floor(proj->second * 0.4 + 0.0001 + 0.5));
  }
  // Field 36 is the first UTM field, after the corner fields 12 to 35, and is printed as a whole
  // number.
  EXPECT_EQ(data[36], std::to_string(static_cast<long>(geometry.utm[0])));
}

// Easting and northing (metres) from PROJ's cs2cs, or nullopt without it.
std::optional<std::pair<double, double>> Cs2csTmerc(double latitude, double longitude,
                                                    double centralMeridian) {
  char command[320];
  std::snprintf(command, sizeof command,
                "echo '%.12f %.12f' | cs2cs -f %%.6f +proj=longlat +ellps=GRS80 +to "
                "+proj=tmerc +lat_0=0 +lon_0=%g +k=0.9996 +x_0=0 +y_0=0 +ellps=GRS80 2>/dev/null",
                longitude, latitude, centralMeridian);
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command, "r"), ::pclose);
  if (!pipe) return std::nullopt;
  double easting = 0, northing = 0;
  // cs2cs prints a height after the two coordinates; it is left unread.
  if (std::fscanf(pipe.get(), "%lf %lf", &easting, &northing) != 2) return std::nullopt;
  return std::make_pair(easting, northing);
}

// Every target's output, read back by the catalogue as a world-datum file:
// corners shifted per corner, UTM pixels as PROJ projects the shifted
// corners (2.5 m, 5 m, 20 m per pixel) in the zone of the north edge's
// middle, and the result line.
TEST_F(ConversionTest, EveryTargetReadsBackAsWorldDatumWithProjUtmPixels) {
  struct Case {
    int target;
    std::string code;
    Corners corners;
    std::string parameters;  // one line
    double centralMeridian;
    const char* why;
  };
  // Every corner has its own pair, growing by 0.02 seconds from corner to corner, so that a
  // swapped corner or axis shows up in the comparisons below.
  const std::string eight = ",11.61,-11.62,11.63,-11.64,11.65,-11.66,11.67,-11.68\n";
  const Case cases[] = {
      {1, "533945", kTokyoSheet, "533945" + eight, 141, "1:25,000, corner pairs of the 50000 form"},
      {2, "533945", Sheet({35, 40, 0}, {139, 45, 0}, 10, 15, 0), "533945" + eight, 141, "1:50,000"},
      {3, "5337", Sheet({35, 20, 0}, {137, 30, 0}, 40, 60, 0), "5337" + eight, 135,
       "north edge middle 137.997: the NE corner beyond 138 stays in zone 53"},
      {4, "5337", Sheet({35, 20, 0}, {137, 31, 0}, 40, 60, 0), "5337" + eight, 141,
       "north edge middle 138.013: the NW corner before 138 goes to zone 54"},
  };
  const char* parameterFiles[] = {"25_2000.prm", "50_2000.prm", "200_2000.prm"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Target 4 is a second source file of the 1:200,000 kind, so it shares the layout and the
    // parameter file of target 3.
    const int kind = c.target == 4 ? 3 : c.target;
    WriteParameters(parameterFiles[kind - 1], c.parameters);
    ASSERT_EQ(
        Convert(c.target, KanriFile(c.target, {RecordLine(c.target, c.code, c.corners)})).code, 1);
    // The converter's output has to be recognised as already converted, or the catalogue would
    // treat its corners as Tokyo datum.
    EXPECT_EQ(ClassifyKanriFile(folder_ / "newkanri.csv", kind), kKanriWorld);
    const std::string line = Utf8ToCp932Lossy(OutputLines().at(1));
    EXPECT_TRUE(PassesRecordFieldCount(line, kind));

    const CornerTexts written = kind == 1
                                    ? ParseKanriLine(line, KanriLineUse::kProgramFolder).corners
                                : kind == 2 ? ParseSheet50000Line(line).corners
                                            : ParseSheet200000Line(line).corners;
    const KanriLayout& layout = kind == 1   ? kLayoutKanri25000
                                : kind == 2 ? kLayoutKanri50000
                                            : kLayoutKanri200000;
    const FrameGeometry geometry = ReadFrameGeometry(line, layout);
    const double pixelsPerMetre = kind == 1 ? 0.4 : kind == 2 ? 0.2 : 0.05;
    // The printed value is off by up to half of its last digit: 0.5 for whole seconds and 0.05 for
    // tenths. The tiny addition covers floating-point error.
    const double secondsTolerance = (kind == 3 ? 0.5 : 0.05) + 1e-6;  // printed rounded
    for (int corner = 0; corner < 4; ++corner) {
      SCOPED_TRACE(corner);
      const Corner& tokyo = c.corners[corner];
      const double latitude = tokyo.latitude.degrees * 3600 + tokyo.latitude.minutes * 60 +
                              tokyo.latitude.seconds + (11.61 + 0.02 * corner);
      const double longitude = tokyo.longitude.degrees * 3600 + tokyo.longitude.minutes * 60 +
                               tokyo.longitude.seconds - (11.62 + 0.02 * corner);
      EXPECT_NEAR(written.LatitudeSeconds(corner), latitude, secondsTolerance);
      EXPECT_NEAR(written.LongitudeSeconds(corner), longitude, secondsTolerance);
      // Takes the exact shifted corner, not the printed one. At 1:200,000 a latitude of 11.61
      // seconds is printed as 12, and the 0.39 seconds between them are about 12 m, more than half
      // of a 20 m pixel.
      const auto proj = Cs2csTmerc(latitude / 3600, longitude / 3600, c.centralMeridian);
      if (!proj) GTEST_SKIP() << "cs2cs is not installed";
      EXPECT_EQ(geometry.utm[2 * corner], std::floor(proj->first * pixelsPerMetre + 0.0001 + 0.5));
      EXPECT_EQ(geometry.utm[2 * corner + 1],
                std::floor(proj->second * pixelsPerMetre + 0.0001 + 0.5));
    }
    // The result file aligns codes to the right in six columns, so "5337" gets two spaces in
    // front. Codes longer than 6 would make this count wrap around.
    const std::string paddedCode = std::string(6 - c.code.size(), ' ') + c.code;
    EXPECT_EQ(ReadUtf8Lines(folder_ / "newkanri.TXT").at(1),
              paddedCode + ":東京       標準パラメータ");
  }
}

TEST_F(ConversionTest, SheetWithoutParameterLineGetsZerosAndGoesOn) {
  WriteParameters("25_2000.prm", "533945,11.6,-11.7\n");
  // The sheet without parameters comes first, so the second record shows that the run continues
  // and still finds its own line.
  Convert(1, KanriFile(
                 1, {RecordLine(1, "523945", kTokyoSheet), RecordLine(1, "533945", kTokyoSheet)}));
  const std::vector<std::string> missing = OutputFields(1);
  for (int c = 0; c < 4; ++c) {
    for (int axis = 0; axis < 2; ++axis) {
      // Each corner takes six fields, latitude then longitude with three each, so the index runs
      // from 12 to 33 in steps of 3 and the check covers all 24 fields.
      const int at = 12 + 6 * c + 3 * axis;
      EXPECT_EQ(missing[at] + "," + missing[at + 1] + "," + missing[at + 2], "0,0,0.0") << at;
    }
  }
  for (int i = 36; i < 44; ++i) EXPECT_EQ(missing[i], "0") << i;
  // The zeros are marked by this text, which tells them apart from a real position.
  EXPECT_EQ(missing[63], "パラメータなし");
  EXPECT_EQ(OutputFields(2)[63], "標準パラメータ");
  // One heading and then one line per record in source order, including the record that found no
  // parameters.
  EXPECT_EQ(
      ReadUtf8Lines(folder_ / "newkanri.TXT"),
      (std::vector<std::string>{"変換パラメータの読み込み先", "523945:東京       パラメータなし",
                                "533945:東京       標準パラメータ"}));
}

TEST_F(ConversionTest, ReplacementFileIsReadFirstAndNamedInTheResult) {
  WriteParameters("25_2000.prm", "533945,11.6,-11.7\n");
  const std::filesystem::path replacement =
      WriteText(folder_, "mine.prm", "h1\nh2\n533945,1.0,-1.0\n");
  // Both the flag and the file name are needed; index 0 belongs to the 1:25,000 kind.
  state_.useReplacement[0] = true;
  state_.replacementFiles[0] = replacement;
  Convert(1, KanriFile(1, {RecordLine(1, "533945", kTokyoSheet)}));
  const std::vector<std::string> data = OutputFields(1);
  // Both files contain the sheet, so 1.0 instead of 11.6 shows that the replacement is asked
  // first.
  EXPECT_EQ(data[14], "1.0");
  EXPECT_EQ(data[63], "差し替えパラメータ");
}

TEST_F(ConversionTest, FinalLineWithoutLineEndKeepsItsLastField) {
  WriteParameters("25_2000.prm", "533945,11.6,-11.7\n");
  LineBuilder last(52);
  last.Set(0, "533945").Set(4, "東京-1").Set(51, "最後").SetCorners(12, kTokyoSheet);
  // The empty line must neither count as a record nor reach the output, which is why one record
  // and two output lines are expected.
  const std::string text = HeaderLine(52) + "\r\n\r\n" + last.Build();  // CR LF, an empty line
  const ConversionReport report = Convert(1, text);
  EXPECT_EQ(report.records, 1u);
  const std::vector<std::string> lines = OutputLines();
  ASSERT_EQ(lines.size(), 2u);
  const std::vector<std::string> data = SplitCommas(lines[1]);
  ASSERT_EQ(data.size(), 73u);
  // A reader that removed a last byte without checking for a line feed would damage this field.
  EXPECT_EQ(data[51], "最後");
  EXPECT_EQ(data[72], "＊");
}

TEST_F(ConversionTest, ACommaAfterALoneLeadByteSeparatesInTheNameFieldsToo) {
  // 0x83 0x2C is no character: the name ends in a lone lead byte and the
  // comma separates, as the viewer splits the line it reads.
  std::string record = Utf8ToCp932Lossy(RecordLine(1, "533945", kTokyoSheet));
  // The four bytes of 東京 become a lone lead byte, a comma and a letter, so the record has 53
  // fields instead of 52 and the output 74 instead of 73.
  record.replace(record.find(Utf8ToCp932Lossy("東京")), 4, "\x83,X");
  // Written as raw bytes: Convert takes UTF-8 text, which cannot express a lone 0x83.
  const std::filesystem::path source =
      folder_.Write("kanri.csv", Utf8ToCp932Lossy(HeaderLine(52)) + "\n" + record + "\n");
  ConversionRequest request;
  request.sourceFile = source;
  request.outputFile = folder_ / "newkanri.csv";
  request.target = 1;
  request.lookup = LookupSettingsOf(state_);
  ASSERT_EQ(RunConversion(request, cache_).code, 1);
  const std::string output = ReadBytes(folder_ / "newkanri.csv");
  const std::string line = output.substr(output.find('\n') + 1);
  EXPECT_EQ(line.substr(0, 11), "533945,\x83,X,");
  EXPECT_EQ(SplitCommas(line.substr(0, line.size() - 1)).size(), 74u);
  // The catalogue's own splitter must count the same fields as the plain byte-wise split above.
  EXPECT_EQ(SplitKanriFields(line.substr(0, line.size() - 1)).size(), 74u);
}

TEST_F(ConversionTest, FailuresLeaveTheOutputAsItWas) {
  const std::filesystem::path output = WriteText(folder_, "newkanri.csv", "old");
  ConversionRequest request;
  request.sourceFile = folder_ / "missing.csv";
  request.outputFile = output;
  request.target = 1;
  request.lookup = LookupSettingsOf(state_);
  // -1 reports a source that cannot be read, and -3 below an output that cannot be made or that is
  // the source itself.
  EXPECT_EQ(RunConversion(request, cache_).code, -1);
  EXPECT_EQ(ReadBytes(output), "old");

  request.sourceFile = WriteText(folder_, "kanri.csv", KanriFile(1, {}));
  request.outputFile = folder_ / "no_such_folder" / "newkanri.csv";
  EXPECT_EQ(RunConversion(request, cache_).code, -3);
  // The extra "." makes the two paths differ as text, so the source must be recognised as the same
  // file, not by its spelling.
  request.outputFile = folder_ / "." / "kanri.csv";  // the source itself
  EXPECT_EQ(RunConversion(request, cache_).code, -3);
  // Comparing the bytes shows that the refusal came before the source was opened for writing.
  EXPECT_EQ(ReadBytes(request.sourceFile), Utf8ToCp932Lossy(KanriFile(1, {})));
}

TEST_F(ConversionTest, ResultFileBesideTheOutputMayFailWithoutLosingTheOutput) {
  std::filesystem::create_directory(folder_ / "newkanri.TXT");  // cannot be replaced
  const ConversionReport report = Convert(1, KanriFile(1, {RecordLine(1, "533945", kTokyoSheet)}));
  // The code covers the conversion alone; a failed result file is reported only through the
  // separate flag.
  EXPECT_EQ(report.code, 1);
  EXPECT_FALSE(report.resultFileWritten);
  EXPECT_EQ(OutputLines().size(), 2u);
}

TEST(ResultFilePathTest, ReplacesTheExtensionOfTheFileName) {
  EXPECT_EQ(ResultFilePath("/d/newkanri.csv"), "/d/newkanri.TXT");
  // Only the last extension is replaced, and a dot in a folder name does not count as one:
  // "/d.x/out" gains .TXT at its end.
  EXPECT_EQ(ResultFilePath("/d.x/out.txt.csv"), "/d.x/out.txt.TXT");
  EXPECT_EQ(ResultFilePath("/d.x/out"), "/d.x/out.TXT");
}

}  // namespace
}  // namespace velmor
