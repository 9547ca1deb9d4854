/*
 * Checks how the datum shifts of a map sheet are found in parameter files and applied to a point.
 * A lookup goes through the replacement file, if switched on, then the default file of the map
 * kind, and on a miss falls back to the nearest sheet (viewer) or the nationwide values
 * (converter). The parameterized tests write small files into a temporary folder and run the
 * lookup both with a cache and without, expecting equal results. The later tests cover blending
 * the four corner shifts and reading the nationwide values from a profile.
 */
#include "geodesy/sheet_shifts.h"

#include <gtest/gtest.h>

#include <string>

#include "common/cp932.h"
#include "tests/support/temp_folder.h"

namespace velmor {
namespace {

constexpr std::string_view kHeader = "code,lat,lon\nheader two\n";

// The three nationwide pairs differ from one another and from the built-in 12 and -12, so a result
// shows which of them was used. Map kind k reads entry k - 1, and kind 4 shares entry 2 with kind
// 3.
ShiftLookupSettings Settings(const std::filesystem::path& folder, int mapKind,
                             ShiftProgram program = ShiftProgram::kViewer) {
  ShiftLookupSettings settings;
  settings.tableFolder = folder;
  settings.mapKind = mapKind;
  settings.program = program;
  settings.nationwide.byKind[0] = {12.25, -12.5};
  settings.nationwide.byKind[1] = {13.0, -13.0};
  settings.nationwide.byKind[2] = {14.0, -14.0};
  return settings;
}

std::string WithHeader(std::string_view lines) { return std::string(kHeader) + std::string(lines); }

// Every behaviour holds for the indexed lookup and for the plain rescan.
class LookupTest : public ::testing::TestWithParam<bool> {
 protected:
  // The parameter true takes the indexed path, which keeps cache_ between calls of one test; false
  // reads the file anew. The position matters only when no line matches and the viewer looks for
  // the nearest sheet.
  SheetShiftResult Lookup(const ShiftLookupSettings& settings, std::string_view full,
                          std::string_view shortCode, double latitude = 0.0,
                          double longitude = 0.0) {
    if (GetParam()) {
      return LookupSheetShifts(settings, full, shortCode,
                               {.longitude = longitude, .latitude = latitude}, cache_);
    }
    return LookupSheetShiftsUncached(settings, full, shortCode,
                                     {.longitude = longitude, .latitude = latitude});
  }

  testing::TempFolder folder_;
  ParameterFileCache cache_;
};

// Both arrays are in corner order NW, SW, SE, NE, the same order in which the pairs stand in a
// line.
void ExpectCorners(const CornerShifts& shifts, std::array<double, 4> lat,
                   std::array<double, 4> lon) {
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(shifts.latShift[i], lat[i]) << "latitude corner " << i;
    EXPECT_DOUBLE_EQ(shifts.lonShift[i], lon[i]) << "longitude corner " << i;
  }
}

struct LineCase {
  const char* reason;
  int mapKind;
  const char* lines;  // after the two header lines
  std::array<double, 4> lat;
  std::array<double, 4> lon;
};

class LineReadingTest : public LookupTest {};

// Values alternate latitude and longitude, so 1,2,3,4,5,6,7,8 gives latitudes 1, 3, 5, 7 and
// longitudes 2, 4, 6, 8. In the 1:25,000 file a complete first pair is also copied to the other
// three corners, and later pairs replace the copies; a lone latitude is not copied. An empty field
// still takes its place: ",,-1,2,," reads as 0, -1, 2, 0.
TEST_P(LineReadingTest, FillsCornersFromTheMatchingLine) {
  const LineCase cases[] = {
      {"25000: one pair serves all corners",
       1,
       "533945,11.6,-11.7\n",
       {11.6, 11.6, 11.6, 11.6},
       {-11.7, -11.7, -11.7, -11.7}},
      {"25000: corner pairs overwrite the copies",
       1,
       "533945,1,2,3,4,5,6,7,8\n",
       {1, 3, 5, 7},
       {2, 4, 6, 8}},
      {"25000: only a latitude leaves the others 0",
       1,
       "533945,11.6\n",
       {11.6, 0, 0, 0},
       {0, 0, 0, 0}},
      {"50000: NW, SW, SE, NE in order",
       2,
       "533945,1.5,-1.5,2.5,-2.5,3.5,-3.5,4.5,-4.5\n",
       {1.5, 2.5, 3.5, 4.5},
       {-1.5, -2.5, -3.5, -4.5}},
      {"50000: a short line leaves missing corners 0",
       2,
       "533945,11.6,-11.7\n",
       {11.6, 0, 0, 0},
       {-11.7, 0, 0, 0}},
      {"fields after the eighth value are not read",
       2,
       "533945,1,2,3,4,5,6,7,8,9\n",
       {1, 3, 5, 7},
       {2, 4, 6, 8}},
      {"CR LF ends the last field without an extra empty one",
       1,
       "533945,11.6,-11.7\r\n",
       {11.6, 11.6, 11.6, 11.6},
       {-11.7, -11.7, -11.7, -11.7}},
      {"the end of the file ends the last field",
       1,
       "533945,11.6,-11.7",
       {11.6, 11.6, 11.6, 11.6},
       {-11.7, -11.7, -11.7, -11.7}},
      {"empty fields read as 0", 2, "533945,,-1,2,,3,-3,4,-4\n", {0, 2, 3, 4}, {-1, 0, -3, -4}},
      {"empty lines are passed over",
       1,
       "\n\r\n533945,11.6,-11.7\n",
       {11.6, 11.6, 11.6, 11.6},
       {-11.7, -11.7, -11.7, -11.7}},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.reason);
    const char* name = c.mapKind == 1 ? "25_2000.prm" : "50_2000.prm";
    // The cases of one kind rewrite the same path while cache_ lives on, so the indexed run passes
    // only if the cache notices that the file has changed.
    folder_.Write(name, WithHeader(c.lines));
    const SheetShiftResult result = Lookup(Settings(folder_.path(), c.mapKind), "533945", "");
    EXPECT_EQ(result.source, ShiftSource::kDefaultFile);
    ExpectCorners(result.shifts, c.lat, c.lon);
  }
}

struct MatchCase {
  const char* reason;
  const char* fullCode;
  const char* shortCode;
  ShiftSource source;
  double latShift;  // of the line found
};

class MatchingTest : public LookupTest {};

TEST_P(MatchingTest, MatchesCodesByPrefixInFileOrder) {
  // Each line has its own latitude shift, which identifies it in the results. The order is part of
  // the test: 533946 stands before 533945 and 5339, so the key 5339 finds shift 1.
  folder_.Write("25_2000.prm", WithHeader("533946,1,0\n"
                                          "533945,2,0\n"
                                          "533945B,3,0\n"
                                          "5339,4,0\n"
                                          "644142,5,0\n"));
  const MatchCase cases[] = {
      {"full code equal to a code", "533945", "", ShiftSource::kDefaultFile, 2},
      {"full code not found, short code found", "533945A", "533945", ShiftSource::kDefaultFile, 2},
      {"a short full code matches the first line it begins", "5339", "", ShiftSource::kDefaultFile,
       1},
      {"full code matches a longer code", "533945B", "533945", ShiftSource::kDefaultFile, 2},
      {"the earlier of the two matches wins", "644142", "5339", ShiftSource::kDefaultFile, 1},
      {"short code alone", "", "644142", ShiftSource::kDefaultFile, 5},
      {"a code longer than every line", "5339451", "", ShiftSource::kNotFound, 14},
  };
  // The converter is used because the viewer would answer a miss with the nearest sheet's line.
  // The value 14 occurs in no line, so it can only come from the nationwide values.
  ShiftLookupSettings settings = Settings(folder_.path(), 1, ShiftProgram::kConverter);
  settings.nationwide.byKind[0] = {14, -14};
  for (const MatchCase& c : cases) {
    SCOPED_TRACE(c.reason);
    const SheetShiftResult result = Lookup(settings, c.fullCode, c.shortCode);
    EXPECT_EQ(result.source, c.source);
    EXPECT_DOUBLE_EQ(result.shifts.latShift[0], c.latShift);
  }
  using namespace std::string_view_literals;
  // The sv literal keeps all eight characters, including the zero byte and the x after it. Built
  // from a plain C string, the view would already stop at the zero and the case would test
  // nothing.
  EXPECT_DOUBLE_EQ(Lookup(settings, "644142\0x"sv, "").shifts.latShift[0], 5)
      << "a key ends at its zero byte";
}

class FallbackTest : public LookupTest {};

// The viewer is used here, but without a file it has no sheets to choose the nearest from, so it
// also ends at the nationwide values. Kind 4 takes the third entry: min(4, 3) - 1 = 2.
TEST_P(FallbackTest, NoFileGivesTheNationwideValuesOfTheKind) {
  for (int kind : {1, 2, 3, 4}) {
    SCOPED_TRACE(kind);
    const SheetShiftResult result = Lookup(Settings(folder_.path(), kind), "533945", "5339");
    const NationwideShift expected =
        Settings(folder_.path(), kind).nationwide.byKind[std::min(kind, 3) - 1];
    EXPECT_EQ(result.source, ShiftSource::kNotFound);
    ExpectCorners(result.shifts,
                  {expected.latitudeSeconds, expected.latitudeSeconds, expected.latitudeSeconds,
                   expected.latitudeSeconds},
                  {expected.longitudeSeconds, expected.longitudeSeconds, expected.longitudeSeconds,
                   expected.longitudeSeconds});
  }
}

// The code does stand in the 1:25,000 file, so a lookup that read it would return 1. The result is
// the built-in 12 and -12, not the 12.25 or other values in the settings, because no entry belongs
// to kind -1.
TEST_P(FallbackTest, UnknownMapKindReadsNoFileAndUsesTheDefaults) {
  folder_.Write("25_2000.prm", WithHeader("533945,1,2\n"));
  const SheetShiftResult result = Lookup(Settings(folder_.path(), -1), "533945", "");
  EXPECT_EQ(result.source, ShiftSource::kNotFound);
  ExpectCorners(result.shifts, {12, 12, 12, 12}, {-12, -12, -12, -12});
}

TEST_P(FallbackTest, ViewerTakesTheNearestSheetConverterTheNationwideValues) {
  // 1:200,000 codes ppuu sit at the south-west corner of their mesh. The
  // point lies in mesh 5340, closest to that corner; 2999 and 7000 are out
  // of the range of 1:200,000 codes.
  folder_.Write("200_2000.prm", WithHeader("5339,1,1,1,1,1,1,1,1\n"
                                           "7000,9,9,9,9,9,9,9,9\n"
                                           "5340,2,-2,3,-3,4,-4,5,-5\n"
                                           "2999,9,9,9,9,9,9,9,9\n"));
  // The first two digits of a code are latitude times 1.5, so row 53 begins at 53 / 1.5 degrees,
  // which is 127200 seconds. In grid units the point is about (3201, 4242), next to the corner of
  // 5340 at (3200, 4240) and some 81 units from that of 5339.
  const double latitude = 53 / 1.5 * 3600 + 60;  // just north of 35°20′
  const double longitude = 140 * 3600 + 60;      // just east of 140°
  SheetShiftResult viewer = Lookup(Settings(folder_.path(), 3), "9999", "", latitude, longitude);
  // The source stays kNotFound although the shifts come from a line of the file, so a caller can
  // tell a borrowed sheet from a real match.
  EXPECT_EQ(viewer.source, ShiftSource::kNotFound);
  ExpectCorners(viewer.shifts, {2, 3, 4, 5}, {-2, -3, -4, -5});

  SheetShiftResult converter = Lookup(Settings(folder_.path(), 3, ShiftProgram::kConverter), "9999",
                                      "", latitude, longitude);
  EXPECT_EQ(converter.source, ShiftSource::kNotFound);
  ExpectCorners(converter.shifts, {14, 14, 14, 14}, {-14, -14, -14, -14});
}

TEST_P(FallbackTest, NearestSheetPlacesCodesAtTheirMeshCorner) {
  // A four-digit code ppuu sits at the south-west corner of its first-order
  // mesh: 5339 at grid (3120, 4240). A six-digit code ppuuqv sits at the
  // south-west corner of its second-order mesh: 533946 at (39*80 + 6*10,
  // 53*80 + 4*10) = (3180, 4280), so a sheet near Tokyo is nearer to it than
  // to a sheet near Naha (392725 at (2210, 3140)).
  struct Case {
    const char* reason;
    int mapKind;
    const char* lines;
    double gridX, gridY;
    double latShift;
  };
  // In the tie case 533944 is at (3160, 4280) and 533946 at (3180, 4280), both 10 across and 5 up
  // from (3170, 4285), so a later line must be strictly nearer to replace the earlier one. For
  // 1:50,000 the point (3175, 4282) is 5 across from 533946 and 15 from 533944.
  const Case cases[] = {
      {"four digits at the first-order mesh corner", 3, "5340,1,0\n5339,2,0\n", 3120, 4240, 2},
      {"four digits: the nearest corner wins", 3, "5339,1,0\n5340,2,0\n", 3195, 4245, 2},
      {"1:25,000 six digits at the second-order mesh corner", 1,
       "392725,9,0\n533946,2,0\n533945,1,0\n", 3182, 4283, 2},
      {"1:50,000 six digits at the second-order mesh corner", 2,
       "392724,9,0\n533944,3,0\n533946,2,0\n", 3175, 4282, 2},
      {"a sheet of another region is not nearer", 1, "533946,2,0\n392725,9,0\n", 2212, 3141, 9},
      {"ties keep the earlier line", 1, "533944,1,0\n533946,2,0\n", 3170, 4285, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    const char* name = c.mapKind == 1   ? "25_2000.prm"
                       : c.mapKind == 2 ? "50_2000.prm"
                                        : "200_2000.prm";
    folder_.Write(name, WithHeader(c.lines));
    // Turns grid units back into seconds of arc: (3182, 4283) becomes longitude 3182 * 45 + 360000
    // = 503190 and latitude 4283 * 30 = 128490.
    const double latitude = c.gridY * 30;
    const double longitude = c.gridX * 45 + 360000;
    const SheetShiftResult result =
        Lookup(Settings(folder_.path(), c.mapKind), "", "", latitude, longitude);
    EXPECT_EQ(result.source, ShiftSource::kNotFound);
    EXPECT_DOUBLE_EQ(result.shifts.latShift[0], c.latShift);
    // A line borrowed from the nearest sheet is read by the same rules as a matching one, so at
    // 1:25,000 its single pair reaches the NE corner too.
    if (c.mapKind == 1) {
      EXPECT_DOUBLE_EQ(result.shifts.latShift[3], c.latShift) << "25000 copy rule";
    }
  }
}

// The converter makes the miss visible as 12.25 and -12.5. The viewer would take 533945 as the
// nearest sheet, being the only one, and return 11.6.
TEST_P(FallbackTest, BothKeysEmptyMatchNothing) {
  folder_.Write("25_2000.prm", WithHeader("533945,11.6,-11.7\n"));
  const SheetShiftResult result =
      Lookup(Settings(folder_.path(), 1, ShiftProgram::kConverter), "", "");
  EXPECT_EQ(result.source, ShiftSource::kNotFound);
  ExpectCorners(result.shifts, {12.25, 12.25, 12.25, 12.25}, {-12.5, -12.5, -12.5, -12.5});
}

class ReplacementTest : public LookupTest {};

// The replacement file adds to the default file and does not shut it out: 523945 is missing from
// it and is then found in the default file. A path that leads to no file is passed over in the
// same way, without an error.
TEST_P(ReplacementTest, ReplacementFileIsReadFirstWhenSwitchedOn) {
  folder_.Write("50_2000.prm", WithHeader("533945,2,0\n523945,2,0\n"));
  const std::filesystem::path replacement = folder_.Write("mine.prm", WithHeader("533945,1,0\n"));
  struct Case {
    const char* reason;
    bool use;
    std::filesystem::path path;
    const char* code;
    ShiftSource source;
  };
  const Case cases[] = {
      {"line in the replacement file", true, replacement, "533945", ShiftSource::kReplacementFile},
      {"line only in the default file", true, replacement, "523945", ShiftSource::kDefaultFile},
      {"switch off", false, replacement, "533945", ShiftSource::kDefaultFile},
      {"no path", true, "", "533945", ShiftSource::kDefaultFile},
      {"replacement file missing", true, folder_.path() / "gone.prm", "533945",
       ShiftSource::kDefaultFile},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    ShiftLookupSettings settings = Settings(folder_.path(), 2, ShiftProgram::kConverter);
    settings.useReplacement = c.use;
    settings.replacementFile = c.path;
    EXPECT_EQ(Lookup(settings, c.code, "").source, c.source);
  }
}

TEST_P(ReplacementTest, NationwideTargetUsesThe200000FileAndValues) {
  folder_.Write("200_2000.prm", WithHeader("5339,1,-1,2,-2,3,-3,4,-4\n"));
  const ShiftLookupSettings settings = Settings(folder_.path(), 4, ShiftProgram::kConverter);
  EXPECT_EQ(Lookup(settings, "5339", "5339").source, ShiftSource::kDefaultFile);
  const SheetShiftResult missing = Lookup(settings, "6441", "6441");
  EXPECT_EQ(missing.source, ShiftSource::kNotFound);
  EXPECT_DOUBLE_EQ(missing.shifts.latShift[0], 14.0);
}

TEST_P(LookupTest, DefaultFilesAreFoundWithoutRegardToCase) {
  // Data discs carry upper-case names; both programs must read them.
  struct Case {
    int mapKind;
    const char* name;
    const char* line;
  };
  const Case cases[] = {{1, "25_2000.PRM", "533945,11.6,-11.7\n"},
                        {2, "50_2000.Prm", "533945,1,2,3,4,5,6,7,8\n"},
                        {3, "200_2000.PRM", "5339,1,2,3,4,5,6,7,8\n"},
                        {4, "200_2000.PRM", "5339,1,2,3,4,5,6,7,8\n"}};
  for (const Case& c : cases) {
    for (ShiftProgram program : {ShiftProgram::kViewer, ShiftProgram::kConverter}) {
      SCOPED_TRACE(std::string(c.name) +
                   (program == ShiftProgram::kViewer ? " viewer" : " converter"));
      // A new folder for each round keeps the files of earlier rounds from being found under
      // another spelling of the name.
      testing::TempFolder folder;
      folder.Write(c.name, WithHeader(c.line));
      // One pair of keys serves all kinds: 533945 matches the lines of kinds 1 and 2, and the
      // short 5339 those of kinds 3 and 4, whose codes have four digits.
      const SheetShiftResult result =
          Lookup(Settings(folder.path(), c.mapKind, program), "533945", "5339");
      EXPECT_EQ(result.source, ShiftSource::kDefaultFile);
      EXPECT_DOUBLE_EQ(result.shifts.latShift[0], c.mapKind == 1 ? 11.6 : 1.0);
    }
  }
  // An exact name is preferred to one that differs in case.
  folder_.Write("25_2000.PRM", WithHeader("533945,1,0\n"));
  // On a file system that ignores case both names are one file, and this second write leaves 2 in
  // it as well.
  folder_.Write("25_2000.prm", WithHeader("533945,2,0\n"));
  EXPECT_DOUBLE_EQ(Lookup(Settings(folder_.path(), 1), "533945", "").shifts.latShift[0], 2.0);
}

// At the centre each corner weighs a quarter, so the latitude shift is (10 + 12 + 14 + 16) / 4 =
// 13 and the longitude shift -13. Subtracting the negative one moves the point east, to 502013.
TEST_P(LookupTest, WorldToTokyoSubtractsTheBlendedShift) {
  folder_.Write("50_2000.prm", WithHeader("533945,10,-10,12,-12,14,-14,16,-16\n"));
  const ShiftLookupSettings settings = Settings(folder_.path(), 2);
  ParameterFileCache cache;
  const std::optional<GeoSeconds> tokyo =
      WorldToTokyoInSheet(settings, "533945", "", {.longitude = 502000.0, .latitude = 128000.0},
                          {.s = 0.5, .t = 0.5}, cache);
  ASSERT_TRUE(tokyo.has_value());
  EXPECT_DOUBLE_EQ(tokyo->latitude, 128000.0 - 13.0);
  EXPECT_DOUBLE_EQ(tokyo->longitude, 502000.0 + 13.0);
  // A miss gives no value at all here, even with viewer settings, where LookupSheetShifts would
  // fall back to the nearest sheet.
  EXPECT_FALSE(WorldToTokyoInSheet(settings, "999999", "",
                                   {.longitude = 502000.0, .latitude = 128000.0},
                                   {.s = 0.5, .t = 0.5}, cache));
}

// Each derived fixture is a suite of its own and needs its own line: instantiating LookupTest does
// not run the tests of the classes derived from it. Bool() supplies false and true, the rescan and
// the indexed lookup.
INSTANTIATE_TEST_SUITE_P(IndexedAndRescan, LookupTest, ::testing::Bool());
INSTANTIATE_TEST_SUITE_P(IndexedAndRescan, LineReadingTest, ::testing::Bool());
INSTANTIATE_TEST_SUITE_P(IndexedAndRescan, MatchingTest, ::testing::Bool());
INSTANTIATE_TEST_SUITE_P(IndexedAndRescan, FallbackTest, ::testing::Bool());
INSTANTIATE_TEST_SUITE_P(IndexedAndRescan, ReplacementTest, ::testing::Bool());

// The shifts are stored from NW round to NE, but the fractions start at SW: (0, 0) picks index 1,
// which is 2, and (0, 1) picks index 0, which is 1. At (0.5, 0) only SW and SE count: (2 + 3) / 2
// = 2.5.
TEST(InterpolateShiftTest, CornersAndCentre) {
  CornerShifts shifts;
  shifts.latShift = {1, 2, 3, 4};      // NW SW SE NE
  shifts.lonShift = {-1, -2, -3, -4};  // NW SW SE NE
  struct Case {
    double s, t, lat, lon;
  };
  const Case cases[] = {{0, 0, 2, -2}, {1, 0, 3, -3},         {0, 1, 1, -1},
                        {1, 1, 4, -4}, {0.5, 0.5, 2.5, -2.5}, {0.5, 0, 2.5, -2.5}};
  for (const Case& c : cases) {
    const PointShift shift = InterpolateShift(shifts, {.s = c.s, .t = c.t});
    EXPECT_DOUBLE_EQ(shift.latShift, c.lat) << c.s << "," << c.t;
    EXPECT_DOUBLE_EQ(shift.lonShift, c.lon) << c.s << "," << c.t;
  }
}

TEST(NationwideShiftsTest, MissingKeysTakeTheDefaults) {
  // The profile is parsed as CP932 bytes, so the UTF-8 literal is converted first; otherwise the
  // Japanese section and key names would not match. The latitude for 25000 stands only in another
  // section and must be ignored, which leaves the default 12. A key that is present but has no
  // digits gives 0 and not the default.
  const std::string ini = *Utf8ToCp932(
      "[全国変換値]\n25000_経度=-11.5\n50000_緯度=11.25\n200000_緯度=abc\n[他]\n25000_緯度=1\n");
  const NationwideShifts shifts = ReadNationwideShifts(ProfileFile::Parse(ini));
  EXPECT_DOUBLE_EQ(shifts.byKind[0].latitudeSeconds, 12.0);
  EXPECT_DOUBLE_EQ(shifts.byKind[0].longitudeSeconds, -11.5);
  EXPECT_DOUBLE_EQ(shifts.byKind[1].latitudeSeconds, 11.25);
  EXPECT_DOUBLE_EQ(shifts.byKind[1].longitudeSeconds, -12.0);
  EXPECT_DOUBLE_EQ(shifts.byKind[2].latitudeSeconds, 0.0) << "a value without digits reads as 0";

  const NationwideShifts none = ReadNationwideShifts(ProfileFile::Parse(""));
  for (const NationwideShift& kind : none.byKind) {
    EXPECT_DOUBLE_EQ(kind.latitudeSeconds, 12.0);
    EXPECT_DOUBLE_EQ(kind.longitudeSeconds, -12.0);
  }
}

}  // namespace
}  // namespace velmor
