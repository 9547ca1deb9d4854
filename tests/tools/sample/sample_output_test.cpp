// Checks the sample installation written by velmor-sample --small against
// tools nobody here wrote (libtiff, iconv, PROJ) and against the layouts the
// viewer and the converter read.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <tiffio.h>
#include <QByteArray>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "common/cp932.h"
#include "common/profile_file.h"
#include "common/sjis_text.h"
#include "tests/support/libtiff_reader.h"
#include "tests/support/sample_copy.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

using velmor::testing::ReadBytes;

// Holds the combined stdout and stderr text of a finished command and the raw value from pclose,
// or -1 when no process could be started.
struct CommandResult {
  int status;
  std::string output;
};

// Runs the command through the shell and collects its output until the pipe closes. The added
// redirection sends stderr where stdout goes, which is how the libtiff messages become searchable
// text for the tests.
CommandResult RunCommand(const std::string& command) {
  CommandResult r{-1, {}};
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return r;
  char buf[4096];
  std::size_t n = 0;
  while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) r.output.append(buf, n);
  // This is a wait status, not an exit code, so callers compare it with 0 only; pclose also waits
  // for the command, so any files it writes are complete on return.
  r.status = pclose(pipe);
  return r;
}

// The single quotes keep spaces in a path from splitting it into several shell words; the path
// itself must not contain a single quote.
std::string Quote(const fs::path& p) { return "'" + p.string() + "'"; }

// Splits at line feeds and drops one carriage return before each, so CRLF and LF files give the
// same result. "a\r\n\r\nb\r\n" gives three entries, "a", "" and "b": blank lines are kept, and
// the final line end adds nothing.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Separators of a management file line; a Shift-JIS lead byte takes the next byte.
int CountSeparators(const std::string& line) {
  int n = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto b = static_cast<unsigned char>(line[i]);
    // The byte after a lead byte is passed over unseen, so a character cut in half just before a
    // comma hides that comma and shows up as a field too few.
    if (velmor::IsSjisLeadByte(b)) {
      ++i;
    } else if (b == ',') {
      ++n;
    }
  }
  return n;
}

// Cuts a line at its commas by the same byte rule as CountSeparators. Starting with one empty
// field makes n separators give n + 1 fields: "a,,b" gives "a", "" and "b", and an empty line
// gives a single empty field.
std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> fields(1);
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto b = static_cast<unsigned char>(line[i]);
    // A lead byte that ends the line has no partner to take, so it falls through and is kept as an
    // ordinary byte.
    if (velmor::IsSjisLeadByte(b) && i + 1 < line.size()) {
      fields.back() += line.substr(i, 2);
      ++i;
    } else if (b == ',') {
      fields.emplace_back();
    } else {
      fields.back() += line[i];
    }
  }
  return fields;
}

// Reads a whole tree into memory, keyed by the path relative to root so that two runs can be
// compared by name. Directories are not recorded, so an empty folder leaves no trace.
std::map<std::string, std::string> Snapshot(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    if (e.is_regular_file()) files[fs::relative(e.path(), root).string()] = ReadBytes(e.path());
  }
  return files;
}

// Gives the tests the paths of the sample copy. Out() is the copy itself and root_ its parent
// folder, where tests put what must stay out of the sample: the renamed copy of the two-run test
// and the input file for cs2cs.
class SampleOutput : public ::testing::Test {
 protected:
  // The build wrote the sample with `velmor-sample OUT --small`; each test
  // process reads its own copy.
  static void SetUpTestSuite() {
    root_ = new fs::path(velmor::testing::SampleCopyRoot().parent_path());
    ASSERT_FALSE(velmor::testing::SampleCopyRoot().empty());
  }
  static void TearDownTestSuite() {
    // Frees the path object only; the folder on disk is left alone here.
    delete root_;
    root_ = nullptr;
  }
  static fs::path Out() { return velmor::testing::SampleCopyRoot(); }
  static fs::path Program() { return Out() / "program"; }

  // Finds files anywhere below Out(). Extensions are compared in lower case, so ".csv" also finds
  // KANRI2KT.CSV; the caller must therefore pass them in lower case and with the dot. The order of
  // the result is that of the directory iteration and is not sorted.
  static std::vector<fs::path> FilesWithExtensions(std::initializer_list<std::string> exts) {
    std::vector<fs::path> found;
    for (const auto& e : fs::recursive_directory_iterator(Out())) {
      if (!e.is_regular_file()) continue;
      std::string ext = e.path().extension().string();
      // The cast to unsigned char is needed because std::tolower is undefined for negative values,
      // which a plain char can hold for bytes above 0x7F.
      for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      for (const std::string& x : exts) {
        if (ext == x) found.push_back(e.path());
      }
    }
    return found;
  }

  static fs::path* root_;
};

fs::path* SampleOutput::root_ = nullptr;

TEST_F(SampleOutput, LibtiffDecodesEveryImageInBothByteOrders) {
  const auto images = FilesWithExtensions({".tif"});
  // The lower bound stops an empty or half-written sample from passing the loop below without
  // checking anything.
  ASSERT_GE(images.size(), 40u);
  int bigEndian = 0, littleEndian = 0;
  for (const fs::path& image : images) {
    // With -D tiffinfo also reads and decompresses the image data, so damaged strips are noticed
    // and not just damaged tags.
    const CommandResult r = RunCommand("tiffinfo -D " + Quote(image));
    EXPECT_EQ(r.status, 0) << image << "\n" << r.output;
    // Leaving out the first letter matches both "Error" and "error"; the same goes for the warning
    // check. The text is searched as well as the status because a warning need not change the exit
    // status.
    EXPECT_EQ(r.output.find("rror"), std::string::npos) << image << "\n" << r.output;
    EXPECT_EQ(r.output.find("arning"), std::string::npos) << image << "\n" << r.output;
    EXPECT_NE(r.output.find("palette color"), std::string::npos) << image;
    // A TIFF starts with "MM" for big-endian and "II" for little-endian; both orders must occur
    // for the sample to exercise both kinds of reader code.
    const std::string head = ReadBytes(image).substr(0, 2);
    (head == "MM" ? bigEndian : littleEndian)++;
  }
  EXPECT_GE(bigEndian, 2);
  EXPECT_GE(littleEndian, 30);
}

TEST_F(SampleOutput, EveryTextFileIsCp932) {
  const auto texts = FilesWithExtensions({".csv", ".txt", ".ini", ".htm", ".prm", ".pol", ".ind"});
  ASSERT_GE(texts.size(), 30u);
  std::vector<fs::path> all = texts;
  // These text files are listed by name because the extension .dat does not tell text from other
  // data: suji.dat and scale.dat in the same tbl folder are not in the list.
  for (const char* name : {"path.dat", "tbl/selcol.dat", "tbl/hoppou.dat"}) {
    all.push_back(Program() / name);
  }
  all.push_back(Out() / "data200000" / "blkarea.dat");
  for (const fs::path& f : all) {
    // iconv exits with an error at the first byte sequence that is not valid CP932, so the
    // converted text itself can be thrown away.
    const CommandResult r = RunCommand("iconv -f CP932 -t UTF-8 " + Quote(f) + " > /dev/null");
    EXPECT_EQ(r.status, 0) << f << "\n" << r.output;
  }
}

TEST_F(SampleOutput, ManagementFilesHaveTheFieldCountOfTheirVariantOnEveryLine) {
  const struct {
    const char* file;
    int fields;
  } cases[] = {
      {"data25000_new/kanri2kt.csv", 10},     {"data25000_new/kanri2kw.csv", 133},
      {"data25000_new/kanri2kn.csv", 65},     {"data25000_upper/KANRI2KT.CSV", 10},
      {"data25000_upper/KANRI2KW.CSV", 133},  {"data25000_upper/KANRI2KN.CSV", 65},
      {"data25000_old52/kanri.csv", 52},      {"data25000_old60/kanri.csv", 60},
      {"data25000_old60/kanri2k.csv", 73},    {"data25000_all/kanri2kw_all.csv", 133},
      {"data25000_all/kanri2kn_all.csv", 65}, {"data50000/kanri.csv", 59},
      {"data50000/kanri2k.csv", 72},          {"data200000/kanri.csv", 48},
      {"data200000/kanri2k.csv", 59},         {"data200000/kanri2kz.csv", 106},
      {"data200000/kanridat.csv", 48},
  };
  for (const auto& c : cases) {
    const auto lines = Lines(ReadBytes(Out() / c.file));
    ASSERT_GE(lines.size(), 2u) << c.file;
    // Starts at 0, unlike the tests that read records, so the first line must have the full field
    // count too. A blank line would count as one field and fail.
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(CountSeparators(lines[i]) + 1, c.fields) << c.file << " line " << i + 1;
    }
  }
}

TEST_F(SampleOutput, SheetNumbersTellTheMapKindAsTheCataloguesExpect) {
  // Position 4: kanji with one "-" for 1:25,000, kanji without "-" for
  // 1:50,000, a single-byte text for 1:200,000.
  const struct {
    const char* file;
    int dashes;  // -1: single-byte text
  } cases[] = {
      {"data25000_old52/kanri.csv", 1}, {"data50000/kanri.csv", 0}, {"data200000/kanri.csv", -1}};
  for (const auto& c : cases) {
    const auto lines = Lines(ReadBytes(Out() / c.file));
    // The first line is skipped because it holds no record.
    for (std::size_t i = 1; i < lines.size(); ++i) {
      const std::string f = Split(lines[i])[4];
      ASSERT_FALSE(f.empty()) << c.file;
      // The first byte is enough to tell the two kinds apart: a kanji begins with a Shift-JIS lead
      // byte, a single-byte text does not.
      const bool lead = velmor::IsSjisLeadByte(static_cast<unsigned char>(f[0]));
      if (c.dashes < 0) {
        EXPECT_FALSE(lead) << c.file;
      } else {
        EXPECT_TRUE(lead) << c.file;
        // Counting raw bytes is correct here: "-" is 0x2D, and Shift-JIS trail bytes start at
        // 0x40, so no half of a character can be taken for a dash.
        EXPECT_EQ(std::count(f.begin(), f.end(), '-'), c.dashes) << c.file;
      }
    }
  }
}

// The last two digits of a code are row from the south and column from the west, 0 to 7. For
// 533944, halving gives row 2 and column 2 of the 4 x 4 sheets; row 2 from the south is the second
// from the north, so the number is 1 * 4 + 2 + 1 = 7. Both digits are even, which means the
// south-west quarter, -4.
TEST_F(SampleOutput, SheetNumbersFollowThePositionOfTheSheetInItsRegion) {
  // A 1:200,000 region holds 16 sheets of 1:50,000 numbered from the
  // north-west; each holds four of 1:25,000: -1 NE, -2 NW, -3 SE, -4 SW.
  const struct {
    const char* file;
    const char* code;
    int position;
    const char* number;
  } cases[] = {
      {"data25000_new/kanri2kt.csv", "533955", 8, "東京７号-1"},
      {"data25000_new/kanri2kt.csv", "533954", 8, "東京７号-2"},
      {"data25000_new/kanri2kt.csv", "533945", 8, "東京７号-3"},
      {"data25000_new/kanri2kt.csv", "533944", 8, "東京７号-4"},
      {"data50000/kanri.csv", "533944", 4, "東京７号"},
      {"data50000/kanri.csv", "523966", 4, "横須賀４号"},
      {"data50000/kanri.csv", "664566", 4, "国後島４号"},
      {"data25000_all/kanri2kw_all.csv", "644142", 7, "札幌６号-4"},
      {"data25000_all/kanri2kn_all.csv", "503033", 5, "福岡１０号-1"},
      {"data25000_old52/kanri.csv", "543915", 4, "宇都宮１５号-1"},
  };
  for (const auto& c : cases) {
    bool found = false;
    for (const std::string& line : Lines(ReadBytes(Out() / c.file))) {
      const auto f = Split(line);
      // The kanri2kt layout carries the sheet code in its second field, the other files in their
      // first.
      const std::size_t codePos = std::string(c.file).find("kanri2kt") != std::string::npos ? 1 : 0;
      if (f[codePos] != c.code) continue;
      // There is no break after a match, so a code that occurs twice must have the right number
      // both times; the flag makes a code that never occurs a failure.
      found = true;
      // The file holds CP932 bytes and the expected numbers are UTF-8 literals, so the field is
      // converted before the comparison.
      EXPECT_EQ(velmor::Cp932ToUtf8Lossy(f[c.position]), c.number) << c.file << " " << c.code;
    }
    EXPECT_TRUE(found) << c.file << " " << c.code;
  }
}

TEST_F(SampleOutput, ScanResolutionMatchesThePixelSizeOfTheRecords) {
  // UTM fields count 0.1 mm of the printed sheet; the image pixel fields
  // count scan pixels, so the TIFF resolution is 254 dpi over their ratio.
  const struct {
    const char* file;
    int utm;     // position of the north-west easting
    int pixels;  // position of the north-west x
  } cases[] = {{"data25000_new/kanri2kw.csv", 41, 49},
               {"data25000_new/kanri2kn.csv", 37, 45},
               {"data200000/kanri.csv", 32, 40}};
  int checked = 0;
  for (const auto& c : cases) {
    const fs::path folder = (Out() / c.file).parent_path();
    const auto lines = Lines(ReadBytes(Out() / c.file));
    for (std::size_t i = 1; i < lines.size(); ++i) {
      const auto f = Split(lines[i]);
      fs::path image = folder / (f[0] + ".tif");
      // An image lies either beside the management file or in a subfolder named by the first four
      // digits of its code, such as 5339/533944.tif. Records without an image in either place are
      // skipped.
      if (!fs::exists(image)) image = folder / f[0].substr(0, 4) / (f[0] + ".tif");
      if (!fs::exists(image)) continue;
      // North-west to north-east corner (corners 1 and 4).
      const double printTenths = std::atof(f[c.utm + 6].c_str()) - std::atof(f[c.utm].c_str());
      // Each corner takes two fields, x and y, so corner 4 lies 6 fields after corner 1: fields 49
      // and 55 for kanri2kw.csv.
      const double scanPixels = std::atof(f[c.pixels + 6].c_str()) - std::atof(f[c.pixels].c_str());
      ASSERT_GT(scanPixels, 0.0) << image;
      // The deleter closes the file even when one of the assertions below leaves the test early.
      std::unique_ptr<TIFF, void (*)(TIFF*)> tif(TIFFOpen(image.c_str(), "r"), TIFFClose);
      ASSERT_NE(tif, nullptr) << image;
      // TIFFGetField writes through untyped variable arguments, so these must be exactly float and
      // 16-bit unsigned; another type would be filled wrongly without a compile error.
      float x = 0, y = 0;
      std::uint16_t unit = 0;
      ASSERT_EQ(TIFFGetField(tif.get(), TIFFTAG_XRESOLUTION, &x), 1) << image;
      ASSERT_EQ(TIFFGetField(tif.get(), TIFFTAG_YRESOLUTION, &y), 1) << image;
      ASSERT_EQ(TIFFGetField(tif.get(), TIFFTAG_RESOLUTIONUNIT, &unit), 1) << image;
      EXPECT_EQ(unit, RESUNIT_INCH) << image;
      // An inch is 254 tenths of a millimetre. An edge of 4000 tenths scanned over 5000 pixels
      // gives 254 * 5000 / 4000 = 317.5 dpi; the result may be off by 2 percent.
      EXPECT_NEAR(x, 254.0 * scanPixels / printTenths, 0.02 * x) << image;
      EXPECT_FLOAT_EQ(x, y) << image;
      ++checked;
    }
  }
  // Since records without an image are passed over, this count proves that enough of them were
  // really compared.
  EXPECT_GE(checked, 10);
}

TEST_F(SampleOutput, SheetsGiveTheirSizeAsShortAndOneLegendAsLong) {
  // The map reader takes width and height only as SHORT; the legend reader
  // also takes LONG.
  int longLegends = 0, shortLegends = 0;
  for (const fs::path& image : FilesWithExtensions({".tif"})) {
    const CommandResult r = RunCommand("tiffdump " + Quote(image));
    ASSERT_EQ(r.status, 0) << image;
    // Looks for the literal tag lines of tiffdump. Width and height must have the same type: a
    // file that mixes SHORT and LONG matches neither pattern and fails below.
    const bool isLong = r.output.find("ImageWidth (256) LONG (4) 1<") != std::string::npos &&
                        r.output.find("ImageLength (257) LONG (4) 1<") != std::string::npos;
    const bool isShort = r.output.find("ImageWidth (256) SHORT (3) 1<") != std::string::npos &&
                         r.output.find("ImageLength (257) SHORT (3) 1<") != std::string::npos;
    EXPECT_TRUE(isLong || isShort) << image << "\n" << r.output;
    // Images directly in the program folder are the legends, which may use either type; all others
    // are held to SHORT.
    if (image.parent_path() != Program()) {
      EXPECT_TRUE(isShort) << image;
    } else {
      (isLong ? longLegends : shortLegends)++;
    }
  }
  EXPECT_GE(longLegends, 1);
  EXPECT_GE(shortLegends, 4);
}

TEST_F(SampleOutput, PathFileNamesTheDataFoldersAndVelmorIniHasEverySection) {
  const auto lines = Lines(ReadBytes(Program() / "path.dat"));
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[0], "1");
  for (int i = 1; i <= 3; ++i) {
    ASSERT_FALSE(lines[i].empty());
    EXPECT_EQ(lines[i].back(), '/');
    EXPECT_TRUE(fs::is_directory(lines[i])) << lines[i];
  }
  EXPECT_TRUE(fs::exists(fs::path(lines[1]) / "kanri2kt.csv"));
  EXPECT_TRUE(fs::exists(fs::path(lines[2]) / "index.csv"));
  EXPECT_TRUE(fs::exists(fs::path(lines[3]) / "blkarea.dat"));

  const auto ini = velmor::ProfileFile::Load(Program() / "tbl" / "velmor.ini");
  // The conversion values must lie between 9 and 14 for latitude and between -14 and -8 for
  // longitude. A missing key gives an empty text, which atof turns into 0, outside both ranges.
  for (const char* kind : {"25000", "50000", "200000"}) {
    const double lat =
        std::atof(ini.GetString("全国変換値", std::string(kind) + "_緯度", "", 99).c_str());
    const double lon =
        std::atof(ini.GetString("全国変換値", std::string(kind) + "_経度", "", 99).c_str());
    EXPECT_GT(lat, 9.0);
    EXPECT_LT(lat, 14.0);
    EXPECT_LT(lon, -8.0);
    EXPECT_GT(lon, -14.0);
  }
  for (const char* key : {"凡例", "200000凡例", "旧凡例", "50000凡例", "北方50000凡例", "新凡例"}) {
    const std::string file = ini.GetString("凡例", key, "", 255);
    // An empty name has to stop the test here, because joining it to Program() gives the program
    // folder itself, which exists.
    ASSERT_FALSE(file.empty()) << key;
    EXPECT_TRUE(fs::exists(Program() / file)) << file;
  }
  const struct {
    const char* key;
    int fields;
    std::size_t buffer;
  } headers[] = {
      {"kanri2ktn.csv", 14, 254}, {"kanri2kw.csv", 133, 1499}, {"kanri2kn.csv", 65, 1499}};
  for (const auto& h : headers) {
    const std::string text = ini.GetString("管理ファイル項目", h.key, "", 4000);
    // The length must be strictly below the buffer size, so at most 253 bytes for a buffer of 254.
    EXPECT_LT(text.size(), h.buffer) << h.key;
    EXPECT_EQ(CountSeparators(text) + 1, h.fields) << h.key;
  }
  for (const auto& [section, key] :
       std::vector<std::pair<const char*, const char*>>{{"外図郭説明", "地形図情報"},
                                                        {"分図説明", "地形図情報"},
                                                        {"基本区画説明", "地形図情報"},
                                                        {"世界測地説明", "管理ファイル"},
                                                        {"世界測地説明", "変換なし"},
                                                        {"日本測地説明", "新刊行CD"},
                                                        {"管理変換出力説明", "セットアップ時"}}) {
    // With an empty default, a missing section, a missing key and an empty value all fail in the
    // same way.
    EXPECT_NE(ini.GetString(section, key, "", 499), "") << section << " " << key;
  }
}

TEST_F(SampleOutput, InformationTextsBreakAtAWrittenBackslashN) {
  // The first backslash of an information text starts a new line; a 0x5C
  // trail byte (as in 表示) is part of its character and breaks nothing.
  const auto ini = velmor::ProfileFile::Load(Program() / "tbl" / "velmor.ini");
  int trailBytes = 0;
  for (const char* section : {"世界測地説明", "新図式地形図説明", "外図郭説明"}) {
    const std::string text = ini.GetString(section, "地形図情報", "", 499);
    std::vector<std::size_t> breaks;
    // Steps over two-byte characters whole, as CountSeparators does, so only a backslash that
    // stands alone is recorded as a break.
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (velmor::IsSjisLeadByte(static_cast<unsigned char>(text[i]))) {
        // Counts the characters whose second byte is 0x5C, such as 表 (0x95 0x5C). The total is
        // checked at the end, because without one such character the texts would not test the
        // distinction at all.
        if (i + 1 < text.size() && text[i + 1] == '\\') ++trailBytes;
        ++i;
      } else if (text[i] == '\\') {
        breaks.push_back(i);
      }
    }
    const bool twoLines = std::string(section) != "外図郭説明";
    ASSERT_EQ(breaks.size(), twoLines ? 1u : 0u) << section;
    if (twoLines) {
      EXPECT_EQ(text.substr(breaks[0], 2), "\\n") << section;
      // The break must have text on both sides; one at the very start or end would leave a line
      // empty.
      EXPECT_GT(breaks[0], 0u) << section;
      EXPECT_LT(breaks[0] + 2, text.size()) << section;
    }
  }
  EXPECT_GE(trailBytes, 1);
}

// Compares field 63 of each record with the modification time of its image, so the copy the tests
// read has to keep the file times of the sample.
TEST_F(SampleOutput, ImageDatesMatchTheFileCreationDateOfTheirRecords) {
  const auto lines = Lines(ReadBytes(Out() / "data25000_new" / "kanri2kn.csv"));
  int checked = 0;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const auto f = Split(lines[i]);
    const fs::path image = Out() / "data25000_new" / f[0].substr(0, 4) / (f[0] + ".tif");
    if (!fs::exists(image)) continue;
    struct stat st {};
    ASSERT_EQ(stat(image.c_str(), &st), 0);
    std::tm tm{};
    // The date is taken in the local time zone of the test process, so around midnight it depends
    // on that zone.
    localtime_r(&st.st_mtime, &tm);
    char era[32];
    // Heisei years count from 1989 as year 1, hence the 1988: 2003 becomes H15. Month and day are
    // written without leading zeros, as in H15.3.7.
    std::snprintf(era, sizeof era, "H%d.%d.%d", tm.tm_year + 1900 - 1988, tm.tm_mon + 1,
                  tm.tm_mday);
    EXPECT_EQ(f[62], era) << image;
    ++checked;
  }
  EXPECT_GE(checked, 3);
}

TEST_F(SampleOutput, DigitGlyphsHaveNoZeroByte) {
  const std::string suji = ReadBytes(Program() / "tbl" / "suji.dat");
  // The size is asserted first because the loop indexes up to byte 118 + 12 * 170 - 1 = 2157.
  ASSERT_GE(suji.size(), 118u + 12u * 170u);
  for (std::size_t i = 118; i < 118 + 12 * 170; ++i) EXPECT_NE(suji[i], '\0') << i;
  const std::string scale = ReadBytes(Program() / "tbl" / "scale.dat");
  EXPECT_GE(scale.size(), 12048u + 76u * 34u + 74u);
}

// Moves the copy aside and lets the program write to the same path again, so the output folder
// cannot itself be a difference between the runs. Afterwards Out() is the newly written sample.
TEST_F(SampleOutput, TwoRunsWithTheSameSeedWriteTheSameBytes) {
  const auto first = Snapshot(Out());
  const fs::path again = *root_ / "again";
  fs::rename(Out(), again);
  const CommandResult r =
      RunCommand(std::string("'") + VELMOR_SAMPLE_EXE + "' " + Quote(Out()) + " --small");
  ASSERT_EQ(r.status, 0) << r.output;
  const auto second = Snapshot(Out());
  // Equal counts together with every first name being found in the second run mean that both runs
  // wrote the same set of files.
  ASSERT_EQ(first.size(), second.size());
  for (const auto& [name, bytes] : first) {
    const auto it = second.find(name);
    ASSERT_NE(it, second.end()) << name;
    // Comparing inside EXPECT_TRUE keeps whole binary files out of the failure message, which then
    // shows only the name.
    EXPECT_TRUE(it->second == bytes) << name;
  }
  // Reached only when no assertion has ended the test, so after such a failure the earlier tree is
  // still there to compare.
  fs::remove_all(again);
}

using Picture = velmor::testing::LibtiffImage;
using velmor::testing::ReadWithLibtiff;

// A one-bit reference rendering of one character in the IPA font the sample
// letters old-frame sheets with, cut to its ink.
struct Ink {
  int width = 0, height = 0;
  // One entry per pixel, row by row: pixel (i, j) is at j * width + i. A character without ink
  // keeps width and height 0 and no entries.
  std::vector<bool> on;
};

Ink ReferenceInk(const QString& character, int pixelSize) {
  // Qt keeps references to argc and argv, so they must live as long as the application object and
  // are static for that reason.
  static int argc = 1;
  static char name[] = "tools_sample_test";
  static char* argv[] = {name, nullptr};
  // The platform is chosen when the application object is constructed, so this must come first;
  // offscreen lets the test run without a display.
  qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
  static const auto* app = new QGuiApplication(argc, argv);  // lives until the process ends
  (void)app;
  // The font is registered once, on the first call, and needs the application object above. The
  // first file that exists and loads wins; otherwise the family name is left for the installed
  // fonts to resolve.
  static const QString family = [] {
    for (const char* file : {"/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf",
                             "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"}) {
      if (!fs::exists(file)) continue;
      const int id = QFontDatabase::addApplicationFont(file);
      if (id >= 0) return QFontDatabase::applicationFontFamilies(id).front();
    }
    return QString("IPAGothic");
  }();
  QFont font(family);
  font.setPixelSize(pixelSize);
  // Without antialiasing the glyph pixels are plainly on or off, so the threshold of 128 used
  // below is not critical.
  font.setStyleStrategy(QFont::NoAntialias);
  // The canvas is twice the character size and the pen starts half a size from the left on a
  // baseline at one and a half sizes, leaving room around the glyph: for size 8, a 16 x 16 image
  // with the pen at (4, 12).
  QImage image(2 * pixelSize, 2 * pixelSize, QImage::Format_RGB32);
  image.fill(Qt::black);
  {
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(pixelSize / 2, pixelSize * 3 / 2, character);
  }
  // The box starts inside out, so the first ink pixel sets all four sides; if x1 is still -1
  // afterwards, nothing was drawn.
  int x0 = image.width(), y0 = image.height(), x1 = -1, y1 = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qRed(image.pixel(x, y)) < 128) continue;
      x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
  }
  Ink ink;
  if (x1 < 0) return ink;
  ink.width = x1 - x0 + 1;
  ink.height = y1 - y0 + 1;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) ink.on.push_back(qRed(image.pixel(x, y)) >= 128);
  }
  return ink;
}

struct InkMatch {
  double overlap = 0;  // shared pixels over the union of both inks
  int x = 0, y = 0;
};

// Best overlap of a character (at any of a few sizes) with the pixels of
// `bit` in the rectangle [x0, x1) x [y0, y1).
InkMatch FindCharacter(const Picture& p, std::uint8_t bit, const QString& character, int x0, int y0,
                       int x1, int y1) {
  InkMatch best;
  // The size of the lettering in the image is not known here, so each pixel size from 8 to 16 is
  // tried at every position where the ink fits wholly into the rectangle.
  for (int size = 8; size <= 16; ++size) {
    const Ink ink = ReferenceInk(character, size);
    for (int y = y0; y + ink.height <= y1; ++y) {
      for (int x = x0; x + ink.width <= x1; ++x) {
        int both = 0, either = 0;
        for (int j = 0; j < ink.height; ++j) {
          for (int i = 0; i < ink.width; ++i) {
            const bool a = ink.on[static_cast<std::size_t>(j * ink.width + i)];
            const bool b = (p.At(x + i, y + j) & bit) != 0;
            both += a && b;
            either += a || b;
          }
        }
        // Pixels of the layer that the character lacks lower the score as much as missing ones: 40
        // ink pixels all present with 10 extra in the box give 40 / 50 = 0.8. An empty union
        // counts as no match and avoids a division by zero.
        const double overlap = either == 0 ? 0.0 : static_cast<double>(both) / either;
        if (overlap > best.overlap) best = {overlap, x, y};
      }
    }
  }
  return best;
}

// The frame corners in pixels (NW, SW, SE, NE) of a kanri2kn.csv record.
std::array<std::array<int, 2>, 4> PixelCorners(const fs::path& kanri2kn, const std::string& code) {
  for (const std::string& line : Lines(ReadBytes(kanri2kn))) {
    const auto f = Split(line);
    // The last field read below is 46 + 2 * 3 = 52, so a shorter line cannot be a usable record.
    if (f.size() < 53 || f[0] != code) continue;
    std::array<std::array<int, 2>, 4> c{};
    for (std::size_t k = 0; k < 4; ++k) {
      c[k] = {std::atoi(f[45 + 2 * k].c_str()), std::atoi(f[46 + 2 * k].c_str())};
    }
    return c;
  }
  // Marks the test as failed but lets it go on with all corners at 0; the callers then fail their
  // own checks on the top margin or the lettering count.
  ADD_FAILURE() << "no record " << code;
  return {};
}

constexpr std::uint8_t kAnnotation = 0x80, kAnnotationMask = 0x40;

// 吉祥寺 (533944): its name, character by character and left to right, in
// the annotation layer of the top margin, each matching a reference
// rendering of the character; a character not in the name matches worse.
TEST_F(SampleOutput, SheetNameIsLetteredInJapaneseInTheTopMargin) {
  const auto picture = ReadWithLibtiff(Out() / "data25000_new" / "5339" / "533944.tif");
  ASSERT_TRUE(picture.has_value());
  const auto corners = PixelCorners(Out() / "data25000_new" / "kanri2kn.csv", "533944");
  // Image rows count downwards, so the smaller y is the higher corner. The value is the exclusive
  // lower limit of the search and keeps the frame line out of it.
  const int top = std::min(corners[0][1], corners[3][1]) - 1;  // rows above the frame line
  ASSERT_GT(top, 8);
  int previousX = -1;
  for (const QString& c : {QString("吉"), QString("祥"), QString("寺")}) {
    const InkMatch m =
        FindCharacter(*picture, kAnnotation, c, corners[0][0], 0, corners[3][0], top);
    // The best match of each character must also lie strictly to the right of the one before,
    // which proves the reading order and not just the presence of the characters.
    EXPECT_GE(m.overlap, 0.9) << c.toStdString();
    EXPECT_GT(m.x, previousX) << c.toStdString();
    previousX = m.x;
  }
  // A character foreign to the name shows that the search does not give high scores to just any
  // lettering; the gap between 0.75 and 0.9 separates the two outcomes.
  const InkMatch stranger =
      FindCharacter(*picture, kAnnotation, QString("橋"), corners[0][0], 0, corners[3][0], top);
  EXPECT_LT(stranger.overlap, 0.75);
}

// Inside the frame every lettering pixel stands on its white knock-out, and
// the map carries lettering (place names, heights, symbols).
TEST_F(SampleOutput, LetteringOnTheMapCarriesItsAnnotationMask) {
  const auto picture = ReadWithLibtiff(Out() / "data25000_new" / "5339" / "533944.tif");
  ASSERT_TRUE(picture.has_value());
  const auto c = PixelCorners(Out() / "data25000_new" / "kanri2kn.csv", "533944");
  // The frame may be slightly skewed, so the inner one of each pair of corners is taken and moved
  // in by 3 pixels, which keeps the frame line out of the count.
  const int x0 = std::max(c[0][0], c[1][0]) + 3, x1 = std::min(c[2][0], c[3][0]) - 3;
  const int y0 = std::max(c[0][1], c[3][1]) + 3, y1 = std::min(c[1][1], c[2][1]) - 3;
  int lettering = 0, bare = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const std::uint8_t v = picture->At(x, y);
      if ((v & kAnnotation) == 0) continue;
      ++lettering;
      if ((v & kAnnotationMask) == 0) ++bare;
    }
  }
  // Without a minimum of lettering, the check for bare pixels would also pass on an empty layer.
  EXPECT_GT(lettering, 200);
  EXPECT_EQ(bare, 0);
}

// The shifts of the parameter files against PROJ's geocentric translation.
TEST_F(SampleOutput, ParameterFilesAgreeWithCs2cs) {
  for (const char* file : {"25_2000.prm", "50_2000.prm", "200_2000.prm"}) {
    const auto lines = Lines(ReadBytes(Program() / "tbl" / file));
    ASSERT_GT(lines.size(), 3u) << file;
    std::ostringstream input;
    std::vector<double> expected;  // latitude and longitude shift per corner
    // Records begin on the third line; each has a code and eight shifts.
    for (std::size_t i = 2; i < lines.size(); ++i) {
      const auto f = Split(lines[i]);
      ASSERT_EQ(f.size(), 9u) << file << " line " << i + 1;
      const std::string& code = f[0];
      const int pp = std::atoi(code.substr(0, 2).c_str());
      const int uu = std::atoi(code.substr(2, 2).c_str());
      // In arc seconds, 2400 is 40 minutes of latitude and 3600 is one degree of longitude. Code
      // 5339 gives south 127200 (35°20') and west 500400 (139°).
      double south = pp * 2400.0, west = (100 + uu) * 3600.0, h = 2400.0, w = 3600.0;
      if (code.size() == 6) {
        // The fifth and sixth digits count steps of 5 minutes north and 7.5 minutes east, so
        // 533944 starts at 35°40', 139°30'. A 1:50,000 sheet starts on the same grid but covers
        // two steps each way.
        const int factor = std::string(file) == "50_2000.prm" ? 2 : 1;
        south += (code[4] - '0') * 300.0;
        west += (code[5] - '0') * 450.0;
        h = 300.0 * factor;
        w = 450.0 * factor;
      }
      // The order NW, SW, SE, NE must match that of the shifts in the record, since results are
      // paired by position only.
      const std::array<std::array<double, 2>, 4> corners = {
          {{south + h, west}, {south, west}, {south, west + w}, {south + h, west + w}}};
      for (const auto& c : corners) {
        input.precision(12);
        // cs2cs takes longitude before latitude, in degrees, the reverse of the order in the
        // corner array.
        input << c[1] / 3600.0 << " " << c[0] / 3600.0 << "\n";
      }
      for (int k = 1; k <= 8; ++k) expected.push_back(std::atof(f[k].c_str()));
    }
    const fs::path in = *root_ / "cs2cs-input.txt";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // cs2cs reads it.
    std::ofstream(in) << input.str();
    const CommandResult r = RunCommand(
        "cs2cs -f %.10f +proj=longlat +ellps=bessel +towgs84=-146.414,507.337,680.507 +to "
        "+proj=longlat +ellps=GRS80 +towgs84=0,0,0 < " +
        Quote(in));
    ASSERT_EQ(r.status, 0) << r.output;
    std::istringstream out(r.output);
    // The starting points are read back from the text that cs2cs received, so rounding in that
    // text does not enter the difference.
    std::istringstream src(input.str());
    for (std::size_t k = 0; k < expected.size() / 2; ++k) {
      double lon0 = 0, lat0 = 0, lon1 = 0, lat1 = 0, height = 0;
      src >> lon0 >> lat0;
      out >> lon1 >> lat1 >> height;
      ASSERT_TRUE(out) << file << " corner " << k;
      // Degrees times 3600 gives arc seconds, the unit of the shifts; latitude stands at even and
      // longitude at odd places of expected.
      EXPECT_NEAR((lat1 - lat0) * 3600.0, expected[2 * k], 0.01) << file << " corner " << k;
      EXPECT_NEAR((lon1 - lon0) * 3600.0, expected[2 * k + 1], 0.01) << file << " corner " << k;
    }
  }
}

}  // namespace
