// The live readout against the position tool's dialog: for each map kind and
// frame type the same point gives the same tenth-of-a-second texts; the mesh
// code against the grid-square rule in degrees, the UTM position against PROJ.
#include "viewer/tools/cursor_readout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "measurement_test_fixture.h"

namespace velmor::testing {
namespace {

// " 35度 42分 30.3秒 " (dialog) -> "35°42′30.3\"" (readout).
std::string MarkOfDialogText(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  // The positions count bytes, and each of these characters takes three in UTF-8. For " 35度 42分
  // 30.3秒 " degree is 3, so the minutes start at 3 + 4 = 7; minute is 9, so the seconds start at
  // 13.
  const std::size_t degree = text.find("度 ");
  const std::size_t minute = text.find("分 ");
  const std::size_t second = text.find("秒");
  // Must come before the sums below, which would go wrong with npos. The empty result lets the
  // calling test go on after the recorded failure.
  if (degree == std::string::npos || minute == std::string::npos || second == std::string::npos) {
    ADD_FAILURE() << "not a position text: " << text;
    return {};
  }
  std::string degrees = text.substr(0, degree);
  // Only the degrees lose their leading blank; minutes and seconds are taken over as they are,
  // padding included.
  degrees.erase(0, degrees.find_first_not_of(' '));
  const std::size_t minuteStart = degree + std::string("度 ").size();
  const std::size_t secondStart = minute + std::string("分 ").size();
  return degrees + "°" + text.substr(minuteStart, minute - minuteStart) + "′" +
         text.substr(secondStart, second - secondStart) + "\"";
}

// The third-order mesh code by the grid-square rule, from degrees.
long MeshOfDegrees(double lat, double lon) {
  // For 35.711639, 139.538493 y is 53.567, so p is 53 and u is 39. The rests in eighths are 4.540
  // and 4.308, giving q 4 and v 4; their rests in tenths give r 5 and w 3. The code is 53394453.
  // The digits stay in place only while p and u have two digits.
  const double y = lat * 1.5;  // first-order rows are 40 minutes
  const long p = static_cast<long>(std::floor(y));
  const long u = static_cast<long>(std::floor(lon)) - 100;
  const double yq = (y - static_cast<double>(p)) * 8, xv = (lon - std::floor(lon)) * 8;
  const long q = static_cast<long>(std::floor(yq)), v = static_cast<long>(std::floor(xv));
  const long r = static_cast<long>(std::floor((yq - static_cast<double>(q)) * 10));
  const long w = static_cast<long>(std::floor((xv - static_cast<double>(v)) * 10));
  return p * 1000000 + u * 10000 + q * 1000 + v * 100 + r * 10 + w;
}

// Runs the proj program through the shell, so it must be on the search path. It takes the
// longitude before the latitude, and the doubled percent sign leaves a plain one for its own
// output format.
ProjPoint ProjUtm(GeoDegrees point, int zone) {
  char command[256];
  std::snprintf(command, sizeof command,
                "echo '%.10f %.10f' | proj +proj=utm +zone=%d +ellps=GRS80 -f %%.6f",
                point.longitude, point.latitude, zone);
  // The deleter closes the pipe on each way out and is not called for a null pointer.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command, "r"), ::pclose);
  ProjPoint p;
  if (!pipe || std::fscanf(pipe.get(), "%lf %lf", &p.easting, &p.northing) != 2) {
    // An ASSERT macro cannot be used in a function that returns a value, so the failure is
    // recorded and the test continues.
    ADD_FAILURE() << "proj did not answer";
  }
  return p;
}

class CursorReadoutTest : public MeasurementTest {
 protected:
  CursorReadout ReadoutAt(int x, int y) { return readout.Update(mapping, Pixel(x, y)); }
  // Built on the fixture's own records and paths, so what a test changes there reaches the next
  // Update.
  CursorReadoutLogic readout{records, paths};
};

// The dialog's report for a click is the reference, and the readout for the same pixel has to show
// the same texts. The tokyoShown column is checked as well, so the two cannot pass by both leaving
// out the Tokyo datum.
TEST_F(CursorReadoutTest, AgreesWithThePositionToolForEveryKindOfSheet) {
  const struct Case {
    const char* name;
    std::function<void()> setUp;
    std::vector<ViewPoint> points;
    bool tokyoShown;
  } cases[] = {
      {"1:25,000 Tokyo-only sheet (kanri.csv)",
       [] {},
       {{501, 599}, {100, 100}, {1300, 1100}, {777, 321}},
       true},
      {"1:25,000 Tokyo sheet without a line: the nearest line",
       [this] { records.sheet.fileName = records.sheet.sheetCode = "999999"; },
       {{501, 599}, {1299, 101}},
       true},
      {"1:25,000 old frame",
       [this] {
         records.sheet.frameType = 2;
         records.sheet.worldRecord = 1;
         records.sheet.recordFileKind = 2;
       },
       {{501, 599}, {100, 1100}, {1234, 567}},
       true},
      {"1:25,000 old frame without a parameter line: world datum only",
       [this] {
         records.sheet.frameType = 2;
         records.sheet.worldRecord = 1;
         // The same unknown name as on the Tokyo sheet above, but for a world record of this frame
         // type no nearest line is taken, and the Tokyo position is left out.
         records.sheet.fileName = records.sheet.sheetCode = "999999";
       },
       {{501, 599}},
       false},
      {"1:25,000 new frame",
       [this] { FillNewFrameSheet(records.sheet, paths); },
       {{21, 17}, {200, 170}, {390, 320}},
       false},
      {"1:25,000 new frame with an inset",
       [this] {
         records.sheet.frameType = 1;
         records.sheet.worldRecord = 1;
         // The first point, 501,599, falls inside these bounds and is moved to the inset's true
         // place; the second, 1200,200, lies outside and is not.
         records.sheet.subSheets.entries.push_back(
             {502300, 128500, 502400, 128600, 500000, 120000});
       },
       {{501, 599}, {1200, 200}},
       false},
      {"1:50,000 (four corner shifts)",
       [this] {
         paths.mapKind = kMapKind50000;
         // Four pairs of latitude and longitude shift, one for each corner. They all differ, so a
         // readout that mixed up the corners would part from the dialog.
         WriteTableFile("50_2000.prm",
                        "h\nh\n533945,11.1,-11.2,11.3,-11.4,11.5,-11.6,11.7,-11.8\n");
       },
       {{501, 599}, {1300, 100}},
       true},
      {"1:200,000 of kanri2KZ (world datum)",
       [this] {
         paths.mapKind = kMapKind200000;
         WriteTableFile("200_2000.prm", "h\nh\n5339,11.2,-11.9,11.4,-11.7,11.6,-11.5,11.8,-11.3\n");
         records.sheet.fileName = records.sheet.sheetCode = "5339";
         records.sheet.frameType = 1;
         records.sheet.recordFileKind = 3;
         records.sheet.worldRecord = 1;
       },
       {{501, 599}, {1111, 222}},
       true},
      {"1:200,000 Tokyo datum",
       [this] {
         paths.mapKind = kMapKind200000;
         records.sheet.fileName = records.sheet.sheetCode = "5339";
       },
       {{501, 599}},
       true},
  };
  // Each case starts from the fixture's Tokyo-datum 1:25,000 sheet.
  const SheetState tokyoSheet = records.sheet;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the sheet and the map kind are put back. Table files written by a setup stay, so the
    // last case finds the 200_2000.prm of the case before it.
    records.sheet = tokyoSheet;
    paths.mapKind = kMapKind25000;
    c.setUp();
    for (const ViewPoint& p : c.points) {
      SCOPED_TRACE(::testing::Message() << "point " << p.x << "," << p.y);
      // Cleared for each point so that the single report read below belongs to this click.
      ui.reports.clear();
      session.Start(MeasureKind::kPosition);
      ASSERT_TRUE(Click(p.x, p.y));
      ASSERT_EQ(ui.reports.size(), 1u);
      const PositionReport& r = ui.reports[0];
      const CursorReadout got = ReadoutAt(p.x, p.y);
      ASSERT_TRUE(got.shown);
      EXPECT_NE(got.text.find("世界測地系 北緯" + MarkOfDialogText(r.worldLatitude) + " 東経" +
                              MarkOfDialogText(r.worldLongitude)),
                std::string::npos)
          << got.text << " / " << r.worldLatitude << r.worldLongitude;
      const bool dialogShowsTokyo = !r.worldOnly && !r.tokyoLatitude.empty();
      EXPECT_EQ(dialogShowsTokyo, c.tokyoShown);
      if (dialogShowsTokyo) {
        EXPECT_NE(got.text.find("日本測地系 北緯" + MarkOfDialogText(r.tokyoLatitude) + " 東経" +
                                MarkOfDialogText(r.tokyoLongitude)),
                  std::string::npos)
            << got.text << " / " << r.tokyoLatitude << r.tokyoLongitude;
      } else {
        EXPECT_EQ(got.text.find("日本測地系"), std::string::npos) << got.text;
      }
      // The mesh code and UTM values are checked against the readout's own world position, whose
      // agreement with the dialog was tested above to a tenth of a second.
      const GeoDegrees world = InDegrees(got.position.world);
      EXPECT_EQ(got.meshCode, MeshOfDegrees(world.latitude, world.longitude));
      char mesh[32];
      std::snprintf(mesh, sizeof mesh, "メッシュ %08ld", got.meshCode);
      EXPECT_NE(got.text.find(mesh), std::string::npos) << got.text;
      // Zone 54 reaches from 138 to 144 degrees east, which holds for the points used here: 139.5
      // / 6 is 23 in whole numbers, plus 31 gives 54.
      EXPECT_EQ(got.utm.zone, 54);
      const ProjPoint utm = ProjUtm(world, 54);
      EXPECT_NEAR(got.utm.easting, utm.easting, 0.001);
      EXPECT_NEAR(got.utm.northing, utm.northing, 0.001);
      char utmText[96];
      std::snprintf(utmText, sizeof utmText, "UTM 54帯 E %.0fm N %.0fm", utm.easting, utm.northing);
      EXPECT_NE(got.text.find(utmText), std::string::npos) << got.text;
    }
  }
}

TEST_F(CursorReadoutTest, EmptyWithoutASheetOutsideTheFrameAndOnTheLegend) {
  ASSERT_TRUE(ReadoutAt(501, 599).shown);
  // Kept from a readout that was shown; the rows below must not disturb it.
  const std::string shown = readout.current().text;
  const struct {
    const char* name;
    std::function<void()> setUp;
    ViewPoint point;
  } cases[] = {
      {"left of the frame", [] {}, {99, 599}},
      {"below the frame", [] {}, {501, 1101}},
      {"legend", [this] { records.view.displayMode = DisplayMode::kLegend; }, {501, 599}},
      {"1:50,000 Hachijo sheet, which is not measured",
       [this] {
         // Nothing is restored between rows, so this one has to leave the legend itself; otherwise
         // the legend and not the sheet would be the reason for the empty readout.
         records.view.displayMode = DisplayMode::kWholeSheet;
         paths.mapKind = kMapKind50000;
         // Eighty grid steps make one first-order mesh: 3125 falls in column 39 and 3765 in row
         // 47.
         records.sheet.swGridX = 39 * 80 + 5;
         records.sheet.swGridY = 47 * 80 + 5;
       },
       {501, 599}},
      {"no sheet", [this] { records.view.sheetLoaded = false; }, {501, 599}},
  };
  for (const auto& c : cases) {
    c.setUp();
    const CursorReadout got = ReadoutAt(c.point.x, c.point.y);
    EXPECT_FALSE(got.shown) << c.name;
    EXPECT_EQ(got.text, "") << c.name;
    EXPECT_EQ(ReadoutClipboardText(got), "") << c.name;
    // What was last shown stays for the copy command.
    EXPECT_EQ(readout.last().text, shown) << c.name;
  }
  // Clearing takes away the current readout and leaves the last one that was shown.
  readout.Clear();
  EXPECT_FALSE(readout.current().shown);
  EXPECT_TRUE(readout.last().shown);
}

TEST_F(CursorReadoutTest, MovesReadNoFileUntilTheSheetChanges) {
  const std::string before = ReadoutAt(501, 599).text;
  // With the parameter file gone, an unchanged text proves that the shift is remembered from the
  // first call.
  std::filesystem::remove(tableFolder / "25_2000.prm");
  EXPECT_EQ(ReadoutAt(501, 599).text, before);
  // Another sheet: the files are looked at again, and the nationwide values
  // (12.0", -12.0") take the place of the missing line.
  records.sheet.fileName = records.sheet.sheetCode = "533946";
  const CursorReadout moved = ReadoutAt(501, 599);
  EXPECT_NEAR(moved.position.world.latitude - moved.position.tokyo->latitude, 12.0, 1e-5);
  EXPECT_NEAR(moved.position.world.longitude - moved.position.tokyo->longitude, -12.0, 1e-5);
}

TEST_F(CursorReadoutTest, ClipboardTextNamesTheDatumsInDegreesAndDms) {
  // The decimals come from the plain pixel position: 128400 + 501 * 0.3 = 128550.3 seconds,
  // divided by 3600, is 35.708417. The degree, minute and second texts keep the additions: 30.349
  // seconds print as 30.3.
  const CursorReadout got = ReadoutAt(501, 599);
  // Tokyo 139°32'30.4" 35°42'30.3" (the click's rounding additions taken
  // off for the decimal degrees); the world datum with the north-west shift.
  EXPECT_EQ(ReadoutClipboardText(got),
            "世界測地系 北緯 35.711639 東経 139.538493 (北緯 35°42′41.9\" 東経 139°32′18.6\")\n"
            "日本測地系 北緯 35.708417 東経 139.541771 (北緯 35°42′30.3\" 東経 139°32′30.4\")\n"
            "3次メッシュ " +
                std::to_string(got.meshCode) + "\n" + "UTM 54帯 E " +
                std::to_string(std::lround(got.utm.easting)) + "m N " +
                std::to_string(std::lround(got.utm.northing)) + "m\n");
}

}  // namespace
}  // namespace velmor::testing
