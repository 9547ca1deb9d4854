/*
 * Fills a SheetState from single management lines and checks its names, corners in both datums,
 * frame geometry, pixel scale and extension flags. Lines come from the sample through LineOf, or
 * are built in the test where a position or a rounding has to be exact. FixedShift puts constants
 * in place of the datum shift lookup, so converted corners can be worked out by hand. Several
 * tests preset or reuse a state to tell a value that was cleared from one that was never set.
 */
#include "viewer/opening/sheet_fill.h"

#include <gtest/gtest.h>

#include <cmath>

#include "catalogue/kanri_text.h"
#include "tests/viewer/opening/opening_sample.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

// Degree sign and prime in CP932.
const std::string kDeg = "\x81\x8B";
const std::string kMin = "\x81\x8C";

// The lambda outlives this call, hence the capture by value. `calls` is copied as a pointer, so
// the counter has to live as long as the lookup. All corners get the same shift.
SheetShiftLookup FixedShift(double lat, double lon, ShiftSource source = ShiftSource::kDefaultFile,
                            int* calls = nullptr) {
  return [=](std::string_view, std::string_view, GeoSeconds) {
    if (calls != nullptr) ++*calls;
    SheetShiftResult r;
    r.source = source;
    r.shifts.latShift.fill(lat);
    r.shifts.lonShift.fill(lon);
    return r;
  };
}

std::string LineOf(const char* folder, const char* file, const char* fileName) {
  for (const std::string& line :
       opening_test::DataLines(opening_test::SampleRoot() / folder / file)) {
    // The comma keeps a short code such as "5339" from matching the start of a longer one. If
    // nothing matches, the test is marked failed and goes on with an empty line.
    if (line.rfind(std::string(fileName) + ",", 0) == 0) return line;
  }
  ADD_FAILURE() << fileName;
  return {};
}

// One number per angle, so differences stay right where a shift has carried into the minutes.
double Total(const DmsAngle& a) { return a.degrees * 3600.0 + a.minutes * 60.0 + a.seconds; }

// Rounding has to come before the split into degrees, minutes and seconds, or 59.96 would stay
// below the carry and print as 60.0. Plain case: 502215.3 less 139 * 3600 leaves 1815.3, which is
// 30 minutes and 15.3 seconds.
TEST(SheetFill, ShiftedSecondsCarryIntoMinutesAndDegrees) {
  struct Case {
    double seconds;
    bool whole;
    int d, m;
    double s;
  } cases[] = {
      {129599.96, false, 36, 0, 0.0},  // 59.96 prints as 60.0
      {129599.94, false, 35, 59, 59.9}, {502215.3, false, 139, 30, 15.3},
      {129599.5, true, 36, 0, 0.0},  // whole seconds round half up
      {129599.4, true, 35, 59, 59.0},
  };
  for (const Case& c : cases) {
    const CarriedDms v = CarryShiftedSeconds(c.seconds, c.whole);
    EXPECT_EQ(v.degrees, c.d) << c.seconds;
    EXPECT_EQ(v.minutes, c.m) << c.seconds;
    EXPECT_NEAR(v.seconds, c.s, 1e-9) << c.seconds;
  }
}

// Corners of a damaged record: a value beyond any angle must still split
// into defined integers (the fuzzer's -4.5e12 once gave INT_MIN degrees and
// an overflow in the carry).
TEST(SheetFill, ShiftedSecondsOfAbsurdCornersStayWithinATurn) {
  // Converting a double to int is undefined in C++ when the value does not fit, and NaN never
  // fits, so the input has to be tamed before the split.
  for (const double seconds : {-4.52545e12, 2.71398e14, -1e300, std::nan("")}) {
    for (const bool whole : {false, true}) {
      const CarriedDms v = CarryShiftedSeconds(seconds, whole);
      // Degrees may take either sign within this bound, but the minutes stay in 0 to 59 even for
      // negative input.
      EXPECT_LE(std::abs(v.degrees), 361) << seconds;
      EXPECT_TRUE(v.minutes >= 0 && v.minutes < 60) << seconds;
      EXPECT_TRUE(std::isfinite(v.Total())) << seconds;
    }
  }
}

// The code is the first codeLength characters, or empty when the field is shorter. The alternative
// name is whatever follows the code, or the whole field when nothing does.
TEST(SheetFill, FirstFieldGivesFileNameCodeAndAlternativeName) {
  struct Case {
    const char* field;
    std::size_t codeLength;
    const char* code;
    const char* alt;
  } cases[] = {
      {"533945", 6, "533945", "533945"}, {"53394", 6, "", "53394"}, {"533945ab", 6, "533945", "ab"},
      {"5339", 4, "5339", "5339"},       {"5339x", 4, "5339", "x"},
  };
  for (const Case& c : cases) {
    SheetState s;
    SetFileNames(s, c.field, c.codeLength);
    EXPECT_EQ(s.fileName, c.field);
    EXPECT_EQ(s.sheetCode, c.code) << c.field;
    EXPECT_EQ(s.altFileName, c.alt) << c.field;
  }
  SheetState s;
  // An overlong name is cut to 180 characters, not refused.
  SetFileNames(s, std::string(300, 'a'), 6);
  EXPECT_EQ(s.fileName.size(), 180u);
}

TEST(SheetFill, TokyoRecordWithWorldCompanion50000) {
  ASSERT_FALSE(opening_test::SampleRoot().empty());
  SheetState s;
  // Slot 4 has no field in the 1:50,000 layout, so only an explicit reset can remove this value.
  s.history[4] = "stale";
  int calls = 0;
  const std::string world = LineOf("data50000", "kanri2k.csv", "533946");
  // The `false` marks the record as Tokyo datum. Its partner line supplies the world corners, and
  // the lookup only counts calls, to show that it is not needed.
  FillFromRecordLine(s, RecordLayout::kKanri50000, LineOf("data50000", "kanri.csv", "533946"),
                     false, world, FixedShift(0, 0, ShiftSource::kDefaultFile, &calls));
  EXPECT_EQ(calls, 0);  // the companion gives the world corners
  EXPECT_EQ(s.datumStatus, 0);
  EXPECT_EQ(s.sheetCode, "533946");
  EXPECT_EQ(s.history[0], "S3");
  EXPECT_EQ(s.history[2], "H5");
  EXPECT_EQ(s.history[4], "");
  EXPECT_EQ(s.history[6], "H6.5.1");
  EXPECT_EQ(s.fileCreationDate, "H20.7.22");
  EXPECT_EQ(s.tokyoLatText[0], " 35" + kDeg + "50" + kMin + "0.0\"");
  // Degrees are padded with spaces to three characters and minutes to two, which is where the
  // blank before the 0 comes from.
  EXPECT_EQ(s.tokyoLonText[2], "140" + kDeg + " 0" + kMin + "0.0\"");
  EXPECT_EQ(s.worldLatText[0], " 35" + kDeg + "50" + kMin + "11.6\"");
  EXPECT_EQ(s.worldLonText[0], "139" + kDeg + "44" + kMin + "48.3\"");
  EXPECT_EQ(s.worldNwLat.minutes, 50);
  EXPECT_EQ(s.worldNwLon.degrees, 139);
  EXPECT_DOUBLE_EQ(s.swLatSec, 35 * 3600 + 40 * 60);
  EXPECT_DOUBLE_EQ(s.swLonSec, 139 * 3600 + 45 * 60);
  EXPECT_DOUBLE_EQ(s.neLonSec, 140 * 3600);
  EXPECT_DOUBLE_EQ(s.lonSpan, 900);
  EXPECT_DOUBLE_EQ(s.latSpan, 600);
  // Grid units are 45 seconds of longitude counted from 100 degrees (360000 seconds) and 30
  // seconds of latitude counted from the equator. Here that gives (503100 - 360000) / 45 = 3180
  // and 129000 / 30 = 4300.
  EXPECT_DOUBLE_EQ(s.swGridX, (s.swLonSec - 360000) / 45);
  EXPECT_DOUBLE_EQ(s.neGridY, s.neLatSec / 30);
  // Pixels NW (21,17), SW (17,325), SE (394,329), NE (397,21).
  EXPECT_EQ(s.cornerPx[kCornerSe].x, 394);
  // One scale per edge, in the order top, bottom, left, right. The top runs from x 21 to 397, so
  // 376 pixels cover 900 seconds; the bottom runs from 17 to 394, so 377 do.
  EXPECT_DOUBLE_EQ(s.secondsPerPixel[0], 900.0 / 376);
  EXPECT_DOUBLE_EQ(s.secondsPerPixel[1], 900.0 / 377);
  EXPECT_DOUBLE_EQ(s.secondsPerPixel[2], 600.0 / 308);
  EXPECT_DOUBLE_EQ(s.secondsPerPixel[3], 600.0 / 308);
  // The frame width runs from the north-west x to the south-east x, 373 pixels, and so differs
  // from both edge lengths above.
  EXPECT_EQ(s.frame.frameWidth, 394 - 21);
  EXPECT_DOUBLE_EQ(s.frame.west, s.swLonSec);
  EXPECT_DOUBLE_EQ(s.frame.north, s.neLatSec);
  // Direction flags 0,0,0,1,0,0,0,0: east only.
  EXPECT_TRUE(s.extendsEast);
  EXPECT_FALSE(s.extendsNorth || s.extendsSouth || s.extendsWest);
  // The lookup would have given 0, so this shift can only come from the two corner sets: 35
  // degrees 50 minutes 11.6 seconds less 35 degrees 50 minutes.
  EXPECT_NEAR(s.shifts.latShift[0], 11.6, 1e-9);
}

TEST(SheetFill, NorthernIslandFlagsAndTheHachijoRegion50000) {
  ASSERT_FALSE(opening_test::SampleRoot().empty());
  struct Case {
    const char* fileName;
    int flag;
  } cases[] = {{"664566", 1}, {"674744", 2}, {"533944", 0}};
  for (const Case& c : cases) {
    SheetState s;
    FillFromRecordLine(s, RecordLayout::kKanri50000, LineOf("data50000", "kanri.csv", c.fileName),
                       false, std::nullopt, FixedShift(11.6, -11.6));
    EXPECT_EQ(s.northernStyleFlag, c.flag) << c.fileName;
  }
  SheetState s;
  FillFromRecordLine(s, RecordLayout::kKanri50000, LineOf("data50000", "kanri.csv", "473966"),
                     false, std::nullopt, FixedShift(11.6, -11.6));
  // Rebuilds the four-digit region from the south-west corner, with 80 grid units to a region each
  // way. Both divisions have to truncate before the digits are joined: units 4280 and 3180, for
  // example, give 53 and 39, hence 5339.
  EXPECT_EQ(static_cast<int>(s.swGridY) / 80 * 100 + static_cast<int>(s.swGridX) / 80, 4739);
}

TEST(SheetFill, TokyoRecordWithoutCompanionComputesTheWorldCorners) {
  ASSERT_FALSE(opening_test::SampleRoot().empty());
  SheetState s;
  FillFromRecordLine(s, RecordLayout::kKanri25000, LineOf("data25000_old52", "kanri.csv", "543904"),
                     false, std::nullopt, FixedShift(11.63, -11.58, ShiftSource::kNotFound));
  // A shift that was not found is reported as -3, yet the values the lookup returned are still
  // applied to the corners.
  EXPECT_EQ(s.datumStatus, -3);
  EXPECT_NEAR(Total(s.worldNwLat) - Total(s.tokyoNwLat), 11.6, 1e-6);  // a tenth of a second
  EXPECT_NEAR(Total(s.worldNwLon) - Total(s.tokyoNwLon), -11.6, 1e-6);
  // Direction flags start at position 52 counted from 0, so a line of 52 fields ends right before
  // them and has no date either.
  EXPECT_EQ(s.fileCreationDate, "");
  EXPECT_FALSE(s.extendsNorth || s.extendsSouth || s.extendsWest || s.extendsEast);  // 52 fields
}

// A Tokyo record has no declination of its own: 533946 gives 7 degrees 2 minutes with its world
// partner and 0 without. The 1:200,000 layout has none at all.
TEST(SheetFill, DeclinationComesFromTheWorldDatumRecord) {
  ASSERT_FALSE(opening_test::SampleRoot().empty());
  struct Case {
    RecordLayout layout;
    const char* folder;
    const char* file;
    const char* fileName;
    bool world;
    const char* companion;  // world-datum partner file, or nullptr
    int degrees, minutes;
  } cases[] = {
      {RecordLayout::kNewFrame, "data25000_new", "kanri2kw.csv", "533946", true, nullptr, 7, 2},
      {RecordLayout::kOldFrame, "data25000_new", "kanri2kn.csv", "533954", true, nullptr, 7, 3},
      {RecordLayout::kKanri25000, "data25000_old60", "kanri2k.csv", "533942", true, nullptr, 7, 0},
      {RecordLayout::kKanri50000, "data50000", "kanri.csv", "533946", false, "kanri2k.csv", 7, 2},
      {RecordLayout::kKanri50000, "data50000", "kanri.csv", "533946", false, nullptr, 0, 0},
      {RecordLayout::kKanri200000, "data200000", "kanri2k.csv", "6841", true, nullptr, 0, 0},
  };
  for (const Case& c : cases) {
    SheetState s;
    // Nonzero on purpose, so the rows that expect 0 prove a reset.
    s.declinationDegrees = 9;  // from a previous sheet
    s.declinationMinutes = 9;
    // Owns the text for the whole round, because the call below receives only a view of it.
    std::optional<std::string> companion;
    if (c.companion != nullptr) companion = LineOf(c.folder, c.companion, c.fileName);
    FillFromRecordLine(s, c.layout, LineOf(c.folder, c.file, c.fileName), c.world,
                       companion ? std::optional<std::string_view>(*companion) : std::nullopt,
                       FixedShift(11.6, -11.6));
    EXPECT_EQ(s.declinationDegrees, c.degrees) << c.folder << "/" << c.file;
    EXPECT_EQ(s.declinationMinutes, c.minutes) << c.folder << "/" << c.file;
  }
}

// The sample's basic sections equal their frames; field 66 (north-west
// latitude minutes) moves one corner a minute south.
TEST(SheetFill, BasicSectionCornersInTheDatumOfTheFrame) {
  ASSERT_FALSE(opening_test::SampleRoot().empty());
  const std::string line = LineOf("data25000_new", "kanri2kw.csv", "533946");
  SheetState s;
  s.basicSectionSeconds[0] = {.longitude = 1, .latitude = 1};
  FillFromRecordLine(s, RecordLayout::kNewFrame, line, true, std::nullopt, FixedShift(11.6, -11.6));
  // Corners in the order north-west, south-west, south-east, north-east, the same as for the
  // corner pixels.
  const std::array<GeoSeconds, 4> frame{{{.longitude = s.frame.west, .latitude = s.frame.north},
                                         {.longitude = s.frame.west, .latitude = s.frame.south},
                                         {.longitude = s.frame.east, .latitude = s.frame.south},
                                         {.longitude = s.frame.east, .latitude = s.frame.north}}};
  for (int c = 0; c < 4; ++c) {
    EXPECT_DOUBLE_EQ(s.basicSectionSeconds[c].longitude, frame[c].longitude) << c;
    EXPECT_DOUBLE_EQ(s.basicSectionSeconds[c].latitude, frame[c].latitude) << c;
  }
  // The texts stay those of the record.
  EXPECT_EQ(s.basicLatText[0], " 35" + kDeg + "45" + kMin + "0.0\"");

  // The fields are views into `line`, which therefore has to outlive them. The record holds 45
  // minutes at position 66, so writing 44 lowers that corner by 60 seconds.
  std::vector<std::string_view> fields = SplitKanriFields(line);
  fields[66] = "44";
  std::string moved;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) moved += ',';
    moved += fields[i];
  }
  FillFromRecordLine(s, RecordLayout::kNewFrame, moved, true, std::nullopt,
                     FixedShift(11.6, -11.6));
  EXPECT_NEAR(s.basicSectionSeconds[kCornerNw].latitude, s.frame.north - 60, 1e-6);
  // The neighbouring corner has its own latitude fields and stays on the frame.
  EXPECT_DOUBLE_EQ(s.basicSectionSeconds[kCornerNe].latitude, s.frame.north);

  // Other layouts have no basic section.
  FillFromRecordLine(s, RecordLayout::kOldFrame, LineOf("data25000_new", "kanri2kn.csv", "533944"),
                     true, std::nullopt, FixedShift(11.6, -11.6));
  EXPECT_DOUBLE_EQ(s.basicSectionSeconds[kCornerNw].latitude, 0.0);
  EXPECT_TRUE(s.basicLatText[0].empty());
}

TEST(SheetFill, WorldRecordShiftsBackWithWholeSecondsFor200000) {
  ASSERT_FALSE(opening_test::SampleRoot().empty());
  // 6841 world NW latitude is 36,0,11-ish: 11.4 back rounds to 60 and carries.
  const std::string line = LineOf("data200000", "kanri2k.csv", "6841");
  SheetState s;
  FillFromRecordLine(s, RecordLayout::kKanri200000, line, true, std::nullopt,
                     FixedShift(11.4, -11.6));
  EXPECT_EQ(s.datumStatus, 0);
  // Equal to its own integer part, so the seconds carry no fraction; the other layouts keep
  // tenths.
  EXPECT_DOUBLE_EQ(s.tokyoNwLat.seconds, static_cast<int>(s.tokyoNwLat.seconds));
  EXPECT_DOUBLE_EQ(s.tokyoNwLon.seconds, static_cast<int>(s.tokyoNwLon.seconds));
  // This layout has no direction flags in its line; the sides follow from the sheet code 6841, as
  // in the side flag table below.
  EXPECT_TRUE(s.extendsWest && s.extendsEast);
  EXPECT_FALSE(s.extendsNorth || s.extendsSouth);
  EXPECT_FALSE(s.fileCreationDate.empty());

  SheetState carried;
  // The latitude 36,0,11 is 129611 seconds. Taking 11.4 back gives 129599.6, which rounds to
  // 129600, exactly 36 degrees; cutting the fraction would leave 35 degrees 59 minutes 59 seconds.
  // Positions 40 to 47, the corner pixels, all hold 5.
  FillFromRecordLine(carried, RecordLayout::kKanri200000,
                     "5339,n,r,c,S1,S2,S3,H1.1.1,36,0,11,139,0,11,35,20,11,139,0,11,35,20,11,140,0,"
                     "11,36,0,11,140,0,11,0,0,0,0,0,0,0,0,5,5,5,5,5,5,5,5,H9.9.9",
                     true, std::nullopt, FixedShift(11.4, 11.4));
  EXPECT_EQ(carried.tokyoNwLat.degrees, 36);
  EXPECT_EQ(carried.tokyoNwLat.minutes, 0);
  EXPECT_DOUBLE_EQ(carried.tokyoNwLat.seconds, 0.0);
  EXPECT_EQ(carried.tokyoLatText[0], " 36" + kDeg + " 0" + kMin + "0.0\"");
  EXPECT_EQ(carried.history[0], "S1");
  // The layout fills slots 0, 2, 3 and 6 from four successive fields, so slot 1 stays blank
  // between S1 and S2.
  EXPECT_EQ(carried.history[1], "");
  EXPECT_EQ(carried.history[2], "S2");
  EXPECT_EQ(carried.history[3], "S3");
  EXPECT_EQ(carried.history[6], "H1.1.1");
  EXPECT_EQ(carried.fileCreationDate, "H9.9.9");
  // A frame of no pixel extent gives 0 seconds per pixel, not an infinity.
  EXPECT_DOUBLE_EQ(carried.secondsPerPixel[2], 0.0);
}

TEST(SheetFill, SideFlagTable200000) {
  struct Case {
    const char* code;
    bool n, s, w, e;
  } cases[] = {
      {"4042", 1, 0, 0, 0}, {"5129", 1, 0, 0, 0}, {"6339", 1, 0, 0, 0}, {"6440", 1, 0, 0, 0},
      {"5034", 0, 1, 0, 0}, {"6343", 0, 1, 0, 0}, {"4128", 0, 1, 0, 1}, {"4630", 0, 0, 0, 1},
      {"5540", 0, 0, 0, 1}, {"5640", 0, 0, 0, 1}, {"5941", 0, 0, 0, 1}, {"5433", 0, 0, 1, 0},
      {"6140", 0, 0, 1, 0}, {"6841", 0, 0, 1, 1}, {"5339", 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SheetState s;
    // All sides start as true, so each expected false shows that the function writes all four
    // flags and does not only add to them.
    s.extendsNorth = s.extendsSouth = s.extendsWest = s.extendsEast = true;
    s.sheetCode = c.code;
    Set200000SideFlags(s);
    EXPECT_EQ(s.extendsNorth, c.n) << c.code;
    EXPECT_EQ(s.extendsSouth, c.s) << c.code;
    EXPECT_EQ(s.extendsWest, c.w) << c.code;
    EXPECT_EQ(s.extendsEast, c.e) << c.code;
  }
}

// A diagonal field sets two sides: north-east, field 2, gives north and east.
TEST(SheetFill, DirectionFlagsSetTheSidesTheyName) {
  // Field order NW, N, NE, E, SE, S, SW, W at position 52 of a 1:25,000 line.
  struct Case {
    int field;
    bool n, s, w, e;
  } cases[] = {{0, 1, 0, 1, 0}, {1, 1, 0, 0, 0}, {2, 1, 0, 0, 1}, {3, 0, 0, 0, 1},
               {4, 0, 1, 0, 1}, {5, 0, 1, 0, 0}, {6, 0, 1, 1, 0}, {7, 0, 0, 1, 0}};
  for (const Case& c : cases) {
    std::string line = "533945";
    // Fills positions 1 to 51 so that the first flag lands on 52. The value 1 makes a read that
    // starts too early raise a wrong side.
    for (int i = 1; i < 52; ++i) line += ",1";
    for (int i = 0; i < 8; ++i) line += i == c.field ? ",1" : ",0";
    SheetState s;
    FillFromRecordLine(s, RecordLayout::kKanri25000, line, false, std::nullopt, FixedShift(0, 0));
    EXPECT_EQ(s.extendsNorth, c.n) << c.field;
    EXPECT_EQ(s.extendsSouth, c.s) << c.field;
    EXPECT_EQ(s.extendsWest, c.w) << c.field;
    EXPECT_EQ(s.extendsEast, c.e) << c.field;
  }
}

// Each layout's fields at their positions: a world-datum line whose fields
// hold their own position numbers, with the north-west extension flag set.
TEST(SheetFill, EveryLayoutFillsFromItsOwnPositions) {
  struct Case {
    RecordLayout layout;
    int fields;
    std::array<const char*, 4> names;
    std::array<const char*, 7> history;
    // Positions counted from 0; -1 means the layout has no such field. `pixels` is the place of
    // the north-west x.
    int pixels, northWestFlag, fileCreationDate, declination;
  } cases[] = {
      {RecordLayout::kKanri25000,
       73,
       {"1", "2", "3", "4"},
       {"5", "6", "7", "8", "9", "10", "11"},
       44,
       52,
       60,
       61},
      {RecordLayout::kKanri50000,
       72,
       {"1", "2", "3", "4"},
       {"6", "7", "8", "9", "", "", "10"},
       43,
       51,
       59,
       60},
      {RecordLayout::kKanri200000,
       59,
       {"1", "2", "3", ""},
       {"4", "", "5", "6", "", "", "7"},
       40,
       -1,
       48,
       -1},
      {RecordLayout::kNewFrame,
       133,
       {"4", "5", "6", "7"},
       {"8", "9", "", "", "", "", "10"},
       49,
       57,
       98,
       99},
      {RecordLayout::kOldFrame,
       65,
       {"2", "3", "4", "5"},
       {"6", "7", "8", "9", "10", "11", "12"},
       45,
       54,
       62,
       63},
  };
  for (const Case& c : cases) {
    std::string line = "0";
    // The flag field holds 1 instead of its position, since its meaning depends on the value.
    for (int i = 1; i < c.fields; ++i) line += "," + std::to_string(i == c.northWestFlag ? 1 : i);
    SheetState s;
    FillFromRecordLine(s, c.layout, line, true, std::nullopt, FixedShift(0, 0));
    const std::array<const std::string*, 4> names = {&s.name, &s.name2, &s.name3, &s.name4};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(*names[i], c.names[i]) << c.fields;
    for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(s.history[i], c.history[i]) << c.fields;
    EXPECT_EQ(s.cornerPx[kCornerNw].x, c.pixels) << c.fields;
    // Corner pixels take eight successive fields, from the north-west x to the north-east y, hence
    // the 7: positions 43 to 50 in the 1:50,000 layout.
    EXPECT_EQ(s.cornerPx[kCornerNe].y, c.pixels + 7) << c.fields;
    EXPECT_EQ(s.extendsNorth && s.extendsWest, c.northWestFlag >= 0) << c.fields;
    EXPECT_EQ(s.fileCreationDate, std::to_string(c.fileCreationDate)) << c.fields;
    // Degrees sit at the declination position and minutes right after it, so position 60 reads as
    // 60 degrees 61 minutes. A layout without the field gives 0 for both.
    EXPECT_EQ(s.declinationDegrees, std::max(c.declination, 0)) << c.fields;
    EXPECT_EQ(s.declinationMinutes, c.declination < 0 ? 0 : c.declination + 1) << c.fields;
  }
}

TEST(SheetFill, Kanri2kzLineGivesBothCornerSetsAndKeepsWhatAShortLineLacks) {
  ASSERT_FALSE(opening_test::SampleRoot().empty());
  SheetState s;
  // The line carries Tokyo and world corners side by side, so the call takes neither a shift
  // lookup nor a partner line.
  FillFromKanri2kzLine(s, LineOf("data200000", "kanri2kz.csv", "4042"));
  EXPECT_EQ(s.sheetCode, "4042");
  EXPECT_EQ(s.fileName, "4042");
  EXPECT_EQ(s.frameType, 1);
  EXPECT_EQ(s.recordFileKind, 3);
  EXPECT_EQ(s.datumStatus, 0);
  EXPECT_EQ(s.history[6], "H15.3.1");
  EXPECT_EQ(s.tokyoLatText[0], " 27" + kDeg + "20" + kMin + "0.0\"");
  EXPECT_EQ(s.worldLatText[0], " 27" + kDeg + "20" + kMin + "15.0\"");
  EXPECT_EQ(s.cornerPx[kCornerNw].x, 17);
  EXPECT_EQ(s.cornerPx[kCornerNw].y, 45);
  EXPECT_TRUE(s.extendsNorth);
  EXPECT_DOUBLE_EQ(s.swLatSec, 26 * 3600 + 40 * 60);

  // Works on a copy of the filled state so that kept values can be compared with the first sheet.
  // The new line ends at position 4, the name; later fields such as name2 and the corners keep the
  // values of 4042.
  SheetState kept = s;
  FillFromKanri2kzLine(kept, "4128,4128x,x,1,新しい名前");
  EXPECT_EQ(kept.sheetCode, "4128");
  EXPECT_EQ(kept.name, "新しい名前");
  EXPECT_EQ(kept.name2, s.name2);
  EXPECT_EQ(kept.tokyoLatText[0], s.tokyoLatText[0]);
  EXPECT_DOUBLE_EQ(kept.swLatSec, s.swLatSec);
  // The sides do not stay behind with the corners: they change from north for 4042 to south and
  // east for 4128.
  EXPECT_TRUE(kept.extendsSouth && kept.extendsEast);
}

}  // namespace
}  // namespace velmor
