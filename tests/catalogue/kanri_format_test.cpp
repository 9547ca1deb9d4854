/*
 * Pins the text format of the management CSV files, from raw bytes up to parsed records. The first
 * tests fix how lines and fields are cut in CP932 text and how numbers, keys and era dates are
 * read. The next ones tell files and lines apart by field count, and the last ones tie field
 * positions to record members and write records back. Input often comes from Line(n), whose fields
 * hold p and their position unless a map replaces them, so a wrong position shows in the failure
 * text. Field readers advance a cursor that the caller keeps between calls.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "catalogue/kanri_classify.h"
#include "catalogue/kanri_layouts.h"
#include "catalogue/kanri_records.h"
#include "catalogue/kanri_text.h"
#include "common/sjis_text.h"
#include "tests/catalogue/test_files.h"

namespace velmor {
namespace {

using testing::Line;
using testing::TempFolder;

// CP932 second bytes start at 0x40, so a comma (0x2C) after a lead byte can't belong to a
// character and still separates: the line a, 0x82, b, c counts three separators. A reader that
// took two bytes at every lead byte would lose a field and shift the rest of the record.
TEST(KanriText, LeadByteTakesItsSecondByteButNeverTheSeparator) {
  struct Case {
    std::string line;
    std::vector<std::string> fields;
    const char* why;
  };
  const Case cases[] = {
      {"\x83\x5c,b", {"\x83\x5c", "b"}, "an ASCII second byte (ソ ends in 0x5C) is taken"},
      {"\x82\xa0,b", {"\x82\xa0", "b"}, "a whole character before the separator"},
      {"a,\x82,b,c", {"a", "\x82", "b", "c"}, "a field that ends in a lone lead byte"},
      {"\x82,\x82,", {"\x82", "\x82", ""}, "lone lead bytes one after another"},
      {"a,b\x82", {"a", "b\x82"}, "a lead byte at the very end neither counts nor overruns"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CountKanriSeparators(c.line), static_cast<int>(c.fields.size()) - 1) << c.why;
    std::size_t cursor = 0;
    for (const std::string& field : c.fields)
      EXPECT_EQ(NextKanriField(c.line, cursor), field) << c.why;
    EXPECT_EQ(SplitKanriFields(c.line).size(), c.fields.size()) << c.why;
    cursor = 0;
    for (const std::string& field : c.fields)
      EXPECT_EQ(NextQuotedField(c.line, cursor), field) << c.why;
  }
}

// On the last field the cursor stays where it is, so further calls give the same text again; a
// cursor already at the end gives an empty field. What the new-frame parser gives for short lines
// follows from this.
TEST(KanriText, NextKanriFieldRepeatsTheLastField) {
  const std::string line = "first,,third";
  std::size_t cursor = 0;
  const char* expected[] = {"first", "", "third", "third", "third"};
  for (const char* field : expected) EXPECT_EQ(NextKanriField(line, cursor), field);
  std::size_t atEnd = line.size();
  EXPECT_EQ(NextKanriField(line, atEnd), "");
  std::size_t empty = 0;
  EXPECT_EQ(NextKanriField("", empty), "");
  EXPECT_EQ(empty, 0u);
}

TEST(KanriText, QuotedFields) {
  struct Case {
    std::string line;
    std::vector<std::string> fields;
  };
  // Quotes are dropped and commas between them are text; a quote that never closes runs to the end
  // of the line. Past the end this reader gives empty fields, where NextKanriField would repeat
  // the last one.
  const Case cases[] = {
      {"1,\"a,b\",c", {"1", "a,b", "c", ""}},
      {"\"\",x", {"", "x", ""}},
      {"\"open,never,closed", {"open,never,closed", ""}},
      {"\x93\x8c\x8b\x9e,\"\x82\xa0\"", {"\x93\x8c\x8b\x9e", "\x82\xa0", ""}},  // 東京, "あ"
      {"tail\x82", {"tail\x82", ""}},
  };
  for (const Case& c : cases) {
    std::size_t cursor = 0;
    for (const std::string& field : c.fields)
      EXPECT_EQ(NextQuotedField(c.line, cursor), field) << c.line;
  }
}

TEST(KanriText, NumbersAndKeys) {
  // 35 degrees, 40 minutes and 12.5 seconds make 126000 + 2400 + 12.5 = 128412.5 seconds; a part
  // that is empty or no number counts as zero.
  EXPECT_DOUBLE_EQ(DmsToSeconds("35", "40", "12.5"), 35 * 3600 + 40 * 60 + 12.5);
  EXPECT_DOUBLE_EQ(DmsToSeconds("", "x", " 7"), 7.0);
  struct KeyCase {
    const char* text;
    int key;
  };
  // Empty text and a single 0 both mean no key, which is -1; the key zero has to be spelled 00.
  // Out-of-range numbers stop at the 16-bit limits, even one too long for 64 bits, and text
  // without digits gives 0.
  for (const KeyCase c : {KeyCase{"0", -1},
                          {"", -1},
                          {"00", 0},
                          {"12", 12},
                          {"-1", -1},
                          {"70000", 32767},
                          {"-99999999999999999999", -32768},
                          {"abc", 0}}) {
    EXPECT_EQ(ReadNameKey(c.text), c.key) << c.text;
  }
  EXPECT_EQ(FormatNameKey(-1), "");
  // Every key is written so that it reads back the same: "0" would be none.
  for (const std::int16_t key : {-1, 0, 12, -5, 32767}) {
    EXPECT_EQ(ReadNameKey(FormatNameKey(key)), key) << key;
  }
  EXPECT_EQ(FormatNameKey(0), "00");
  // Mere truncation to 16 bits would turn 65537 into 1.
  EXPECT_EQ(ReadInt16("65537"), 32767);
}

TEST(KanriText, EraDates) {
  // Showa ends on 7 January 1989 and Heisei starts the day after, so one year is written in two
  // ways.
  EXPECT_EQ(FormatEraDate(1989, 1, 7), "S64.1.7");
  EXPECT_EQ(FormatEraDate(1989, 1, 8), "H1.1.8");
  EXPECT_EQ(FormatEraDate(2004, 3, 1), "H16.3.1");
  EXPECT_EQ(FormatEraDate(1950, 12, 31), "S25.12.31");
  EXPECT_EQ(EraDateNumber(""), 0);
  // Year, month and day are packed into one decimal number: H16 is 1988 + 16 = 2004, so 2004 *
  // 10000 + 3 * 100 + 1. An empty date gives 0 and therefore sorts before real ones.
  EXPECT_EQ(EraDateNumber("H16.3.1"), 20040301);
  EXPECT_EQ(EraDateNumber("S64.1.7"), 19890107);
  EXPECT_LT(EraDateNumber("S64.1.7"), EraDateNumber("H1.1.8"));  // across the era change
  EXPECT_EQ(EraDateNumber("16.3.1"), 160301);  // no era letter: the year as written
}

TEST(KanriText, FileLines) {
  const std::string longLine(2500, 'x');
  const std::string contents = "head\r\n" + longLine + "\nshort\n\nlast";
  std::vector<std::size_t> ends;
  const std::vector<std::string_view> lines = SplitFileLines(contents, &ends);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "head");
  EXPECT_EQ(lines[1].size(), kMaxKanriLineBytes);  // cut, and the rest is no line of its own
  EXPECT_EQ(lines[2], "short");
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], "last");
  // The ends are offsets into the original bytes, so the last equals the file size even though a
  // line was shortened before it.
  EXPECT_EQ(ends.back(), contents.size());
  // A cut never ends inside a two-byte character.
  std::string kanji;
  for (int i = 0; i < 1200; ++i) kanji += "\x92\x6e";
  // With a limit of 1999 bytes, one single byte and 999 pairs fill it exactly; without the leading
  // byte 999 pairs make 1998, and the byte left over would be half a character.
  EXPECT_EQ(SplitFileLines("a" + kanji)[0].size(), 1999u);
  EXPECT_EQ(SplitFileLines(kanji)[0].size(), 1998u);
  EXPECT_TRUE(SplitFileLines("").empty());
  // A line that fills the buffer is whole; one byte more is cut.
  const std::string edge = std::string(kMaxKanriLineBytes, 'x') + "\r\n" +
                           std::string(kMaxKanriLineBytes + 1, 'y') + "\n";
  FileLines reader(edge);
  std::string_view line;
  ASSERT_TRUE(reader.Next(line));
  EXPECT_FALSE(reader.cut());
  EXPECT_EQ(reader.offset(), kMaxKanriLineBytes + 2);
  ASSERT_TRUE(reader.Next(line));
  EXPECT_TRUE(reader.cut());
  EXPECT_EQ(line, std::string(kMaxKanriLineBytes, 'y'));
  // A final newline closes the last line and opens no empty one.
  EXPECT_FALSE(reader.Next(line));
}

TEST(KanriText, PlainFileNames) {
  for (const char* bad : {"", "../x", "a/b", "a\\b", "..", "x..y"})
    EXPECT_FALSE(IsPlainFileName(bad)) << bad;
  // The explicit length keeps the embedded NUL; built from the bare literal, the string would be
  // just a.
  EXPECT_FALSE(IsPlainFileName(std::string("a\0b", 3)));
  // 0x5C as the second byte of ソ is part of a character, not a backslash.
  for (const char* good : {"533945", "533945A", "\x83\x5c"})
    EXPECT_TRUE(IsPlainFileName(good)) << good;
}

TEST(KanriClassify, VariantBySeparatorCountForEveryKind) {
  struct Case {
    int separators;
    int v25000, v50000, v200000;
  };
  // Separators are one fewer than fields, and the same count can mean different things per map
  // kind: 58 is variant 1 for kind 2 and variant 2 for kind 3. The value -2 says that the count
  // fits no layout of that kind.
  const Case cases[] = {
      {51, 1, -2, -2},  {59, 1, -2, -2},   {72, 2, -2, -2}, {9, 3, -2, -2},   {132, 4, -2, -2},
      {64, 5, -2, -2},  {13, 6, -2, -2},   {58, -2, 1, 2},  {71, -2, 2, -2},  {47, -2, -2, 1},
      {105, -2, -2, 7}, {106, -2, -2, -2}, {0, -2, -2, -2}, {52, -2, -2, -2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VariantForSeparatorCount(c.separators, 1), c.v25000) << c.separators;
    EXPECT_EQ(VariantForSeparatorCount(c.separators, 2), c.v50000) << c.separators;
    EXPECT_EQ(VariantForSeparatorCount(c.separators, 3), c.v200000) << c.separators;
  }
  // An unknown kind is refused even for a count that kind 1 knows.
  EXPECT_EQ(VariantForSeparatorCount(13, -1), -2);
}

// Content decides: for kind 1, 73 fields make a world-datum file and 10 fields a sheet-name list.
// Some names asked for differ in case from those written, so the lookup has to ignore case, on
// case-sensitive file systems as well.
TEST(KanriClassify, FilesAreClassifiedByTheirHeaderWhateverTheirName) {
  TempFolder folder;
  folder.Write("KANRI.CSV",
               Line(73) + "\n" + Line(73) + "\n");  // a world-datum file named kanri.csv
  folder.Write("kanri2kt.csv", Line(10) + "\r\n");
  folder.Write("empty.csv", "");
  folder.Write("binary.csv", std::string("\0\xff\x81", 3));
  EXPECT_EQ(ClassifyKanriFile(folder.path() / "kanri.csv", 1), kKanriWorld);
  EXPECT_EQ(ClassifyKanriFile(folder.path() / "KANRI2KT.CSV", 1), kKanriSheetNames);
  EXPECT_EQ(ClassifyKanriFile(folder.path() / "kanri2kt.csv", 2), kKanriWrongFieldCount);
  EXPECT_EQ(ClassifyKanriFile(folder.path() / "empty.csv", 1), kKanriWrongFieldCount);
  EXPECT_EQ(ClassifyKanriFile(folder.path() / "binary.csv", 3), kKanriWrongFieldCount);
  EXPECT_EQ(ClassifyKanriFile(folder.path() / "missing.csv", 1), kKanriCannotOpen);
  EXPECT_EQ(ClassifyKanriFile(folder.path(), 1), kKanriCannotOpen);  // a folder
  EXPECT_EQ(ClassifyMessage(kKanriCannotOpen, 1, "/d/k.csv"),
            "指定されたファイル(/d/k.csv)は、管理ファイルではありません。");
  EXPECT_EQ(ClassifyMessage(kKanriWrongFieldCount, 3, "/d/k.csv"),
            "指定されたファイル(/d/k.csv)は、\n\nルセナ 200000 の管理ファイルではありません。");
  EXPECT_EQ(ClassifyMessage(kKanriTokyo, 1, "x"), "");
}

TEST(KanriClassify, RecordFieldCountCheck) {
  struct Case {
    int fields, kind;
    bool accepted;
  };
  // Here the numbers are fields, not separators, and kind 3 accepts two lengths, 59 and 107.
  for (const Case c : {Case{73, 1, true},
                       {72, 1, false},
                       {72, 2, true},
                       {73, 2, false},
                       {59, 3, true},
                       {107, 3, true},
                       {106, 3, false},
                       {73, 3, false}}) {
    EXPECT_EQ(PassesRecordFieldCount(Line(c.fields), c.kind), c.accepted)
        << c.fields << "/" << c.kind;
  }
  EXPECT_TRUE(PassesRecordFieldCount(Line(3), 1, /*skipCheck=*/true));
}

TEST(KanriClassify, MapKindFromPositionFour) {
  // Position 4 through iconv: kanji sheet numbers of the three kinds.
  struct Case {
    const char* sheetNumberUtf8;
    int kind;
  };
  // The text at position 4 decides. Without two-byte characters it is kind 3, hyphens or not; with
  // them, a single hyphen gives kind 1, none gives kind 2, and two give -1.
  const Case cases[] = {
      {"NI-54-25-3-1", 200000},  // single-byte text
      {"x", 200000},
      {"", 200000},
      {"東京-1", 25000},
      {"東京", 50000},
      {"東-京-1", -1},
  };
  for (const Case& c : cases) {
    const std::string position4 = testing::IconvToCp932(c.sheetNumberUtf8);
    const std::string line =
        testing::IconvToCp932("図名,ずめい,コード") + ",x," + position4 + ",rest";
    const int expected = c.kind == 25000 ? 1 : c.kind == 50000 ? 2 : c.kind == 200000 ? 3 : -1;
    EXPECT_EQ(MapKindFromDataLine(line), expected) << c.sheetNumberUtf8;
  }
}

TEST(KanriClassify, PartnerNames) {
  // 2K goes in before the extension, or at the end when there is none. The way back removes it in
  // either letter case and leaves the rest as written; a name without it has no Tokyo partner.
  EXPECT_EQ(WorldPartnerName("kanri.csv"), "kanri2K.csv");
  EXPECT_EQ(WorldPartnerName("noext"), "noext2K");
  EXPECT_EQ(TokyoPartnerName("kanri2K.csv"), "kanri.csv");
  EXPECT_EQ(TokyoPartnerName("KANRI2k.CSV"), "KANRI.CSV");
  EXPECT_EQ(TokyoPartnerName("kanri.csv"), std::nullopt);
  const auto partners = FramePartnerNamesOf("kanri2kt.csv");
  ASSERT_TRUE(partners);
  // The final t becomes w or n, in the case of the original letter.
  EXPECT_EQ(partners->newFrame, "kanri2kw.csv");
  EXPECT_EQ(partners->oldFrame, "kanri2kn.csv");
  EXPECT_EQ(FramePartnerNamesOf("KANRI2KT.CSV")->newFrame, "KANRI2KW.CSV");
  EXPECT_EQ(FramePartnerNamesOf("kanri.csv"), std::nullopt);
}

TEST(KanriRecords, NewFrameOldFrameAndKanriLayouts) {
  // Positions 11 to 13 and 14 to 16 are degrees, minutes and seconds: 35 degrees give 126000
  // seconds, and 139 degrees 30 minutes give 502200. Position 2 holds 0, which reads as no key.
  std::map<int, std::string> v{{0, "533945"},
                               {1, "1"},
                               {2, "0"},
                               {3, "7"},
                               {4, "name"},
                               {10, "H16.3.1"},
                               {11, "35"},
                               {12, "0"},
                               {13, "0"},
                               {14, "139"},
                               {15, "30"},
                               {16, "0"},
                               {17, "123456789012"},
                               {89, "533945"},
                               {98, "H17.1.1"}};
  const KANRI2K nw = ParseNewFrameLine(Line(133, v));
  EXPECT_EQ(nw.frameType, 1);
  EXPECT_EQ(nw.fileName, "533945");
  EXPECT_EQ(nw.displayFlag, 1);
  EXPECT_EQ(nw.nameKey1, -1);
  EXPECT_EQ(nw.nameKey2, 7);
  EXPECT_EQ(nw.name, "name");
  EXPECT_EQ(nw.surveyResurvey, "p9");
  EXPECT_EQ(nw.publicationDate, "H16.3.1");
  EXPECT_DOUBLE_EQ(nw.extraLat, 35 * 3600.0);
  EXPECT_DOUBLE_EQ(nw.extraLon, 139 * 3600.0 + 1800.0);
  EXPECT_EQ(nw.corners.parts[0], "123456789");  // cut to nine bytes
  EXPECT_EQ(nw.corners.parts[23], "p40");
  EXPECT_EQ(nw.sheetCode, "533945");
  EXPECT_EQ(nw.fileCreationDate, "H17.1.1");

  const KANRI2K old = ParseOldFrameLine(Line(65, {{1, "0"}, {53, "CODE"}, {62, "H2.2.2"}}));
  EXPECT_EQ(old.frameType, 2);
  // Position 2 is already the name in this layout, so no key is read and -1 remains.
  EXPECT_EQ(old.displayFlag, 0);
  EXPECT_EQ(old.nameKey1, -1);
  EXPECT_EQ(old.name4, "p5");
  EXPECT_EQ(old.surveyPartial, "p9");
  EXPECT_EQ(old.publicationDate, "p12");
  EXPECT_EQ(old.corners.parts[0], "p13");
  EXPECT_EQ(old.sheetCode, "CODE");
  EXPECT_EQ(old.fileCreationDate, "H2.2.2");

  // One line is read for two uses. For the data folder it has frame type 2 and leaves the name
  // empty; for the program folder it has frame type 0, carries names, surveys and dates, and keeps
  // the source line. The layout has no display flag, position 1 being the name, so 1 is filled in.
  const std::string kanri = Line(73, {{0, "533945"}, {60, "H9.9.9"}});
  const KANRI2K data = ParseKanriLine(kanri, KanriLineUse::kDataFolder);
  EXPECT_EQ(data.frameType, 2);
  EXPECT_EQ(data.displayFlag, 1);
  EXPECT_EQ(data.name, "");
  EXPECT_EQ(data.corners.parts[0], "p12");
  const KANRI2K program = ParseKanriLine(kanri, KanriLineUse::kProgramFolder);
  EXPECT_EQ(program.frameType, 0);
  EXPECT_EQ(program.sheetCode, "533945");
  EXPECT_EQ(program.name, "p1");
  EXPECT_EQ(program.surveyPartial, "p8");
  EXPECT_EQ(program.publicationDate, "p11");
  EXPECT_EQ(program.fileCreationDate, "H9.9.9");
  EXPECT_EQ(program.sourceLine, kanri);
  // A short line repeats its last field up to position 98.
  EXPECT_EQ(ParseNewFrameLine("a,1,2").sheetCode, "2");
  EXPECT_EQ(ParseNewFrameLine("").fileName, "");
}

// Random lines of every length around the eight-byte steps of the field
// cutting: every member holds what NextKanriField gives at its position.
TEST(KanriRecords, MembersAreTheFieldsNextKanriFieldTakes) {
  // The seed is fixed and mt19937 yields the same sequence on any standard library, so a failure
  // can be repeated.
  std::mt19937 random(4711);
  // Six of the 25 bytes are commas, so lines range from far fewer than 99 fields to well over
  // that; the bytes from 0x80 up form whole characters and stray lead bytes at random.
  const std::string alphabet = ",,,,,0123456789.abc \x82\xA0\x93\x8C\x2C";
  for (int n = 0; n < 3000; ++n) {
    std::string line;
    const int length = static_cast<int>(random() % 700);
    for (int k = 0; k < length; ++k) line += alphabet[random() % alphabet.size()];
    // The highest position read below is 98. Lines with fewer fields fill the rest with their last
    // one, which the parsers must match.
    std::vector<std::string> at(99);
    std::size_t cursor = 0;
    for (std::string& field : at) field = std::string(NextKanriField(line, cursor));
    auto cut = [](const std::string& text) { return std::string(CutToByteWidth(text, 9)); };
    auto expectCorners = [&](const CornerTexts& corners, int first) {
      for (int i = 0; i < 24; ++i) {
        ASSERT_EQ(corners.parts[std::size_t(i)], cut(at[std::size_t(first + i)])) << line;
      }
    };
    const KANRI2K nw = ParseNewFrameLine(line);
    ASSERT_EQ(nw.fileName, at[0]) << line;
    // Converted fields are compared through the same conversion functions, so this isolates where
    // the fields are cut.
    ASSERT_EQ(nw.displayFlag, ReadInt16(at[1])) << line;
    ASSERT_EQ(nw.nameKey2, ReadNameKey(at[3])) << line;
    ASSERT_EQ(nw.name4, at[7]) << line;
    ASSERT_EQ(nw.publicationDate, at[10]) << line;
    ASSERT_EQ(nw.extraLon, DmsToSeconds(at[14], at[15], at[16])) << line;
    ASSERT_EQ(nw.sheetCode, at[89]) << line;
    ASSERT_EQ(nw.fileCreationDate, at[98]) << line;
    expectCorners(nw.corners, 17);
    const KANRI2K old = ParseOldFrameLine(line);
    ASSERT_EQ(old.name, at[2]) << line;
    ASSERT_EQ(old.sheetCode, at[53]) << line;
    ASSERT_EQ(old.fileCreationDate, at[62]) << line;
    expectCorners(old.corners, 13);
  }
}

TEST(KanriRecords, SeventyThreeFieldLineIsWrittenAsSixtyFive) {
  KANRI2K record =
      ParseKanriLine(Line(73, {{0, "533945A"}, {60, "H16.3.1"}}), KanriLineUse::kProgramFolder);
  const std::string line = RewriteAsOldFrameLine(record);
  ASSERT_EQ(CountKanriSeparators(line), 64);
  // Position 1 gains a display flag, which moves source fields 1 to 51 up by one; 53 repeats the
  // file name as sheet code; source 52 to 59 go to 54 to 61, the date goes from 60 to 62, and 61
  // and 62 go to 63 and 64. Source fields from 63 on are dropped.
  std::map<int, std::string> expected{{0, "533945A"},  {1, "1"},    {53, "533945A"},
                                      {62, "H16.3.1"}, {63, "p61"}, {64, "p62"}};
  for (int i = 2; i <= 52; ++i) expected[i] = "p" + std::to_string(i - 1);
  for (int i = 54; i <= 61; ++i) expected[i] = "p" + std::to_string(i - 2);
  EXPECT_EQ(line, Line(65, expected));
  // The written line reads back as the same old-frame sheet.
  const KANRI2K back = ParseOldFrameLine(line);
  EXPECT_EQ(back.fileName, "533945A");
  // Corners start at 12 in the source and at 13 in the written line, the same shift by one.
  EXPECT_EQ(back.corners.parts, record.corners.parts);
  EXPECT_EQ(back.fileCreationDate, "H16.3.1");
  // A 52-field Tokyo-datum source has no extension flags, creation date or
  // declination: they stay empty rather than repeating its last field.
  record = ParseKanriLine(Line(52), KanriLineUse::kProgramFolder);
  EXPECT_EQ(record.fileCreationDate, "");
  const std::string rewritten = RewriteAsOldFrameLine(record);
  const std::vector<std::string_view> fields = SplitKanriFields(rewritten);
  ASSERT_EQ(fields.size(), 65u);
  EXPECT_EQ(fields[52], "p51");
  for (std::size_t i = 54; i < 65; ++i) EXPECT_EQ(fields[i], "") << i;
}

TEST(KanriRecords, SheetNameRows) {
  KANRI2KTN row;
  // Frame type 0 is written as 2, so it does not come back as 0.
  row.frameType = 0;
  row.fileName = "533945";
  row.displayFlag = 1;
  row.nameKey1 = -1;
  row.nameKey2 = 3;
  row.name = "\x93\x8c\x8b\x9e";
  row.mapKindText = "25000";
  row.recordedFolder = "/media/cd/5339/";
  row.publicationDate = "H1.1.8";
  const std::string line = FormatSheetNameRow(row);
  // Empty members still take their commas, thirteen in all, so the folder stays at position 12 and
  // the date at 13.
  EXPECT_EQ(line, "2,533945,1,,3,\x93\x8c\x8b\x9e,,,,,25000,,/media/cd/5339/,H1.1.8\n");
  const KANRI2KTN back = ParseSheetNameRow(std::string_view(line).substr(0, line.size() - 1));
  EXPECT_EQ(back.frameType, 2);
  EXPECT_EQ(back.nameKey1, -1);
  EXPECT_EQ(back.nameKey2, 3);
  EXPECT_EQ(back.name, row.name);
  EXPECT_EQ(back.recordedFolder, row.recordedFolder);
  EXPECT_EQ(back.publicationDate, "H1.1.8");
  EXPECT_EQ(ParseSheetNameRow("1,a,1,0,00").nameKey2, 0);
}

// The viewer writes its sheet-name list back as it read it, so a start and a
// shutdown leave kanri2ktn.csv as it was, whatever bytes its fields end in.
TEST(KanriRecords, SheetNameRowsAreWrittenBackAsTheyWereRead) {
  // 0x82, 0x9F, 0xE0 and 0xFC are lead bytes; in the first two lines they stand alone before a
  // comma or at the line's end, where a reader pairing them blindly would swallow the separator.
  const std::string lines[] = {
      "2,533945,1,,,\x82,\x82,\x82,\x82,533945,25000,\x82,/x/\x82,H1.1.8\x82",
      "1,533945\x9f,1,3,4,a\xe0,y,,,533945,25000,DISC\xfc,/media/cd/5339/,",
      "2,\x93\x8c\x8b\x9e,0,,,\x93\x8c,,,,,25000,,,S64.1.7",
  };
  for (const std::string& line : lines) {
    std::string text = line;
    EXPECT_EQ(CountKanriSeparators(line), 13) << line;
    // Repeated so that a change which builds up from one save to the next also shows.
    for (int cycle = 0; cycle < 3; ++cycle) {
      text = FormatSheetNameRow(ParseSheetNameRow(text));
      ASSERT_EQ(text.back(), '\n');
      text.pop_back();
      EXPECT_EQ(text, line) << "cycle " << cycle;
    }
  }
  // A short line gains its missing fields, empty, and keeps that form.
  const std::string longName(300, 'A');
  // The two fields given become 14: the absent display flag reads as 0, and the rest stay empty
  // instead of repeating the name. The 300 letters also show that long names pass uncut.
  const std::string full = "1,5339" + longName + ",0,,,,,,,,,,,\n";
  EXPECT_EQ(FormatSheetNameRow(ParseSheetNameRow("1,5339" + longName)), full);
  EXPECT_EQ(FormatSheetNameRow(ParseSheetNameRow(full.substr(0, full.size() - 1))), full);
}

TEST(KanriRecords, SheetNameListRowCutsOnCharacterBoundaries) {
  std::string longName;
  // Twenty characters of two bytes make 40, beyond the 29 the member can hold; 14 whole characters
  // fit.
  for (int i = 0; i < 20; ++i) longName += "地";
  const std::string name = testing::IconvToCp932(longName);
  // The quoted comma belongs to the file name. The keys, 0 and empty, both read as none.
  const MAPNAME row = ParseSheetNameListRow("2,\"5339,45\",1,0,,\"" + name + "\",b,c,d,e");
  EXPECT_EQ(row.frameType, 2);
  EXPECT_EQ(row.fileName, "5339,45");
  EXPECT_EQ(row.nameKey1, -1);
  EXPECT_EQ(row.nameKey2, -1);
  EXPECT_EQ(row.name.size(), 28u);  // 29 would split a character
  EXPECT_TRUE(testing::IconvAcceptsCp932(row.name));
  EXPECT_EQ(row.sheetCode, "e");
}

TEST(KanriLayouts, OtherKindsAndIndexLines) {
  // The sheet code is the first six bytes of the file name here, and the first four in the
  // 1:200,000 layout below.
  const Sheet50000Line s5 =
      ParseSheet50000Line(Line(72, {{0, "523901X"}, {5, "1"}, {59, "H3.3.3"}}));
  EXPECT_EQ(s5.sheetCode, "523901");
  EXPECT_EQ(s5.northernIslands, 1);
  EXPECT_EQ(s5.corners.parts[0], "p11");
  EXPECT_EQ(s5.fileCreationDate, "H3.3.3");
  // 59 fields end at position 58, so the date at 59 does not exist; it reads as empty rather than
  // as p58.
  EXPECT_EQ(ParseSheet50000Line(Line(59)).fileCreationDate, "");  // absent in kanri.csv

  const Sheet200000Line s2 = ParseSheet200000Line(Line(59, {{0, "5339AB"}, {48, "H4.4.4"}}));
  EXPECT_EQ(s2.sheetCode, "5339");
  EXPECT_EQ(s2.corners.parts[0], "p8");
  EXPECT_EQ(s2.fileCreationDate, "H4.4.4");

  const Kanri2kzLine kz = ParseKanri2kzLine(Line(106));
  EXPECT_EQ(kz.fileName, "p1");
  EXPECT_EQ(kz.altFileName, "p2");
  EXPECT_EQ(kz.name, "p4");
  EXPECT_EQ(kz.tokyoCorners.parts[0], "p17");
  // The world corners begin at 66, so the last is 66 + 23 = 89.
  EXPECT_EQ(kz.worldCorners.parts[23], "p89");

  const FrameGeometry g =
      ReadFrameGeometry(Line(65, {{37, "12.5"}, {52, "99999999999"}}), kLayoutOldFrame);
  EXPECT_DOUBLE_EQ(g.utm[0], 12.5);
  // Pixels start at 45 and the eighth is position 52; its value exceeds 32 bits and stops at the
  // maximum.
  EXPECT_EQ(g.pixels[7], INT32_MAX);

  const std::string region = testing::IconvToCp932("5339 東京");
  const IndexLine index = ParseIndexLine(region);
  // The leading digits give the region code, and the text keeps them too.
  EXPECT_EQ(index.regionCode, 5339);
  EXPECT_EQ(index.text, region);
}

// Every member of every layout against the position it is read from: each
// field of a labelled line holds "p<position>".
TEST(KanriLayouts, EveryMemberComesFromItsPosition) {
  struct Member {
    std::string value;
    int position;
  };
  auto expectFrom = [](const char* layout, const std::vector<Member>& members) {
    for (const Member& m : members) {
      EXPECT_EQ(m.value, "p" + std::to_string(m.position)) << layout << " position " << m.position;
    }
  };
  // Appends the 24 corner fields, numbered from first; calls can be nested for layouts with two
  // corner blocks.
  auto withCorners = [](std::vector<Member> members, const CornerTexts& corners, int first) {
    for (int i = 0; i < 24; ++i) {
      members.push_back({std::string(corners.parts[std::size_t(i)]), first + i});
    }
    return members;
  };

  const KANRI2K nw = ParseNewFrameLine(Line(133));
  expectFrom("kanri2kw.csv", withCorners({{nw.fileName, 0},
                                          {nw.name, 4},
                                          {nw.name2, 5},
                                          {nw.name3, 6},
                                          {nw.name4, 7},
                                          {nw.surveyBasic, 8},
                                          {nw.surveyResurvey, 9},
                                          {nw.publicationDate, 10},
                                          {nw.sheetCode, 89},
                                          {nw.fileCreationDate, 98}},
                                         nw.corners, 17));
  // Labels such as p1 are no numbers, so the numeric members need a second line with digits: 1, 2
  // and 3 give 3723 seconds, and 4, 5 and 6 give 14706.
  const KANRI2K nwNumbers = ParseNewFrameLine(Line(133, {{1, "5"},
                                                         {2, "6"},
                                                         {3, "7"},
                                                         {11, "1"},
                                                         {12, "2"},
                                                         {13, "3"},
                                                         {14, "4"},
                                                         {15, "5"},
                                                         {16, "6"}}));
  EXPECT_EQ(nwNumbers.displayFlag, 5);
  EXPECT_EQ(nwNumbers.nameKey1, 6);
  EXPECT_EQ(nwNumbers.nameKey2, 7);
  EXPECT_DOUBLE_EQ(nwNumbers.extraLat, 3600 + 120 + 3);
  EXPECT_DOUBLE_EQ(nwNumbers.extraLon, 4 * 3600 + 300 + 6);

  const KANRI2K kn = ParseOldFrameLine(Line(65));
  expectFrom("kanri2kn.csv", withCorners({{kn.fileName, 0},
                                          {kn.name, 2},
                                          {kn.name2, 3},
                                          {kn.name3, 4},
                                          {kn.name4, 5},
                                          {kn.surveyBasic, 6},
                                          {kn.surveyResurvey, 7},
                                          {kn.surveyRevision, 8},
                                          {kn.surveyPartial, 9},
                                          {kn.publicationDate, 12},
                                          {kn.sheetCode, 53},
                                          {kn.fileCreationDate, 62}},
                                         kn.corners, 13));
  EXPECT_EQ(ParseOldFrameLine(Line(65, {{1, "3"}})).displayFlag, 3);

  const KANRI2K k = ParseKanriLine(Line(73), KanriLineUse::kProgramFolder);
  // File name and sheet code both come from position 0, and the display flag has no field, so
  // names start one position earlier than in kanri2kn.csv.
  expectFrom("kanri2k.csv", withCorners({{k.fileName, 0},
                                         {k.sheetCode, 0},
                                         {k.name, 1},
                                         {k.name2, 2},
                                         {k.name3, 3},
                                         {k.name4, 4},
                                         {k.surveyBasic, 5},
                                         {k.surveyResurvey, 6},
                                         {k.surveyRevision, 7},
                                         {k.surveyPartial, 8},
                                         {k.publicationDate, 11},
                                         {k.fileCreationDate, 60}},
                                        k.corners, 12));

  const KANRI2KTN ktn = ParseSheetNameRow(Line(14, {{0, "1"}, {2, "4"}, {3, "5"}, {4, "6"}}));
  expectFrom("kanri2ktn.csv", {{ktn.fileName, 1},
                               {ktn.name, 5},
                               {ktn.name2, 6},
                               {ktn.name3, 7},
                               {ktn.name4, 8},
                               {ktn.sheetCode, 9},
                               {ktn.mapKindText, 10},
                               {ktn.recordedNote, 11},
                               {ktn.recordedFolder, 12},
                               {ktn.publicationDate, 13}});
  EXPECT_EQ(ktn.frameType, 1);
  EXPECT_EQ(ktn.displayFlag, 4);
  EXPECT_EQ(ktn.nameKey1, 5);
  EXPECT_EQ(ktn.nameKey2, 6);

  const MAPNAME kt = ParseSheetNameListRow(Line(10, {{0, "2"}, {2, "3"}, {3, "4"}, {4, "5"}}));
  expectFrom("kanri2kt.csv", {{kt.fileName, 1},
                              {kt.name, 5},
                              {kt.name2, 6},
                              {kt.name3, 7},
                              {kt.name4, 8},
                              {kt.sheetCode, 9}});
  EXPECT_EQ(kt.frameType, 2);
  EXPECT_EQ(kt.displayFlag, 3);
  EXPECT_EQ(kt.nameKey1, 4);
  EXPECT_EQ(kt.nameKey2, 5);

  const Sheet50000Line s5 = ParseSheet50000Line(Line(72));
  // Position 5 is missing from the list because it is a number; it is checked separately below.
  expectFrom("1:50,000 kanri2k.csv", withCorners({{s5.fileName, 0},
                                                  {s5.name, 1},
                                                  {s5.name2, 2},
                                                  {s5.name3, 3},
                                                  {s5.name4, 4},
                                                  {s5.survey[0], 6},
                                                  {s5.survey[1], 7},
                                                  {s5.survey[2], 8},
                                                  {s5.survey[3], 9},
                                                  {s5.publicationDate, 10},
                                                  {s5.fileCreationDate, 59},
                                                  {s5.declinationDegrees, 60},
                                                  {s5.declinationMinutes, 61}},
                                                 s5.corners, 11));
  EXPECT_EQ(ParseSheet50000Line(Line(59, {{5, "2"}})).northernIslands, 2);

  const Sheet200000Line s2 = ParseSheet200000Line(Line(59));
  expectFrom("1:200,000 kanri2k.csv", withCorners({{s2.fileName, 0},
                                                   {s2.name, 1},
                                                   {s2.name2, 2},
                                                   {s2.name3, 3},
                                                   {s2.history[0], 4},
                                                   {s2.history[1], 5},
                                                   {s2.history[2], 6},
                                                   {s2.history[3], 7},
                                                   {s2.fileCreationDate, 48}},
                                                  s2.corners, 8));

  const Kanri2kzLine kz = ParseKanri2kzLine(Line(106));
  // Two corner blocks: 17 to 40 in the Tokyo datum and 66 to 89 in the world datum.
  expectFrom("kanri2kz.csv", withCorners(withCorners({{kz.sheetCode, 0},
                                                      {kz.fileName, 1},
                                                      {kz.altFileName, 2},
                                                      {kz.name, 4},
                                                      {kz.name2, 5},
                                                      {kz.name3, 6},
                                                      {kz.history[0], 7},
                                                      {kz.history[1], 8},
                                                      {kz.history[2], 9},
                                                      {kz.history[3], 10}},
                                                     kz.tokyoCorners, 17),
                                         kz.worldCorners, 66));

  // UTM and pixel blocks: a line whose every field holds its own position.
  std::map<int, std::string> numbers;
  // 133 fields cover the positions read below, and each value equals its index, so a block shows
  // its start directly.
  for (int i = 0; i < 133; ++i) numbers[i] = std::to_string(i);
  const std::string numbered = Line(133, numbers);
  struct Blocks {
    const char* layout;
    const KanriLayout& fields;
    int utm, pixels;
  };
  // Where both are given, UTM takes the eight fields after the 24 corners and pixels the eight
  // after that: for kanri.csv 12 + 24 = 36, then 44. A -1 marks a block that is not checked for
  // that layout.
  for (const Blocks& b : {Blocks{"kanri.csv", kLayoutKanri25000, 36, 44},
                          Blocks{"kanri2kw.csv", kLayoutNewFrame, 41, 49},
                          Blocks{"kanri2kn.csv", kLayoutOldFrame, 37, 45},
                          Blocks{"1:50,000", kLayoutKanri50000, 35, -1},
                          Blocks{"1:200,000", kLayoutKanri200000, 32, 40},
                          Blocks{"kanri2kz.csv", kLayoutKanri2kz, -1, 49}}) {
    const FrameGeometry g = ReadFrameGeometry(numbered, b.fields);
    for (int i = 0; i < 8; ++i) {
      if (b.utm >= 0) {
        EXPECT_DOUBLE_EQ(g.utm[std::size_t(i)], b.utm + i) << b.layout;
      }
      if (b.pixels >= 0) {
        EXPECT_EQ(g.pixels[std::size_t(i)], b.pixels + i) << b.layout;
      }
    }
  }
  EXPECT_EQ(kLayoutKanri50000.blocks.corners, 11);
  EXPECT_EQ(kLayoutKanri200000.blocks.corners, 8);
  EXPECT_EQ(kLayoutKanri2kz.blocks.corners, 17);
  // The 24 fields from 65 end at 88, just before the sheet code at 89.
  EXPECT_EQ(kLayoutNewFrame.secondCorners, 65);
  EXPECT_EQ(kLayoutKanri2kz.secondCorners, 66);
}

}  // namespace
}  // namespace velmor
