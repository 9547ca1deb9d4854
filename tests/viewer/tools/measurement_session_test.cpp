/*
 * Plays mouse clicks on a test sheet through the measuring session and compares status texts,
 * reports and tool state with values worked out separately. A test prepares the sheet and map
 * kind, calls Start with a kind of measurement, sets points with Click, and uses RightClick first
 * to close a measurement and then to end the tool. The fake user interface collects reports, hints
 * and status texts, and the prompter collects message boxes. For distances and areas the same
 * pixels are turned into seconds and projected by PROJ.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "common/cp932.h"
#include "geodesy/sheet_shifts.h"
#include "measurement_test_fixture.h"
#include "viewer/model/viewer_catalogues.h"
#include "viewer/opening/sheet_fill.h"

namespace velmor::testing {
namespace {

// The format must hold exactly one floating-point conversion. A result of 256 bytes or more would
// be cut, and the Japanese characters take three bytes each.
std::string Format(const char* format, double value) {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

// Straight distance on the projection plane, in metres. The distance tests add these up, one for
// each segment.
double Hypot(ProjPoint a, ProjPoint b) {
  return std::hypot(a.easting - b.easting, a.northing - b.northing);
}

// Seconds of a position text "%s度 %s分 %s秒" (with or without the trailing
// blank); -1 when it is not one.
double SecondsOf(const std::string& text) {
  // The number conversions skip leading blanks, so padded texts such as " 35度" are read as well. A
  // text that fails gives a value far from any expected position.
  int degrees = 0, minutes = 0;
  double seconds = 0;
  if (std::sscanf(text.c_str(), "%d度 %d分 %lf秒", &degrees, &minutes, &seconds) != 3) return -1;
  return degrees * 3600.0 + minutes * 60.0 + seconds;
}

// Seconds of a pixel of the test frame, with the additions of a click.
double LonOf(int x) { return 502200.0 + (x - 100) * 0.375 + 0.05; }
// Rows count downwards and row 1100 is the south edge. Row 599 gives 128400 + 150.3 + 0.049 =
// 128550.349 seconds, which is 35°42'30.349".
double LatOf(int y) { return 128400.0 + (1100 - y) * 0.3 + 0.049; }

// Each refusal must come before the hint and before a tool is switched on, so afterwards there are
// no hints and a click is not taken. The Hachijo notice goes through the user interface, which
// leaves two texts with the prompter.
TEST_F(MeasurementTest, StartIsRefusedWithoutASheetOrOnTheLegendOrOnHachijo) {
  records.view.sheetLoaded = false;
  session.Start(MeasureKind::kDistance);
  records.view.sheetLoaded = true;
  records.view.displayMode = DisplayMode::kLegend;
  session.Start(MeasureKind::kArea);
  records.view.displayMode = DisplayMode::kWholeSheet;
  paths.mapKind = kMapKind50000;
  records.sheet.swGridX = 39 * 80 + 5;  // first-order mesh 4739
  records.sheet.swGridY = 47 * 80 + 5;
  session.Start(MeasureKind::kPosition);
  EXPECT_EQ(prompter.Texts(),
            (std::vector<std::string>{"地図が選択されていません。",
                                      "この機能は、凡例表示の画面では利用できません。"}));
  EXPECT_EQ(ui.hachijoNotices, 1);
  EXPECT_TRUE(ui.hints.empty());
  const MouseTools& tools = records.view.tools;
  EXPECT_FALSE(tools.position || tools.distance || tools.area);
  EXPECT_FALSE(Click(500, 500));
}

TEST_F(MeasurementTest, HintsAreShownUntilSuppressed) {
  // Suppression is kept for each kind of measurement: the second distance start is silent, yet the
  // first area start still shows its hint.
  ui.suppressHints = true;
  session.Start(MeasureKind::kDistance);
  session.Start(MeasureKind::kDistance);
  session.Start(MeasureKind::kArea);
  EXPECT_EQ(ui.hints, (std::vector<MeasureKind>{MeasureKind::kDistance, MeasureKind::kArea}));
  EXPECT_EQ(ui.LastStatus(), "マウスで面積計測する範囲を指定して下さい。[右ボタンで計算]");
  EXPECT_TRUE(records.view.tools.area);
  // Only one tool is on at a time; starting the area tool switches the distance tool off.
  EXPECT_FALSE(records.view.tools.distance);
}

TEST_F(MeasurementTest, PositionOnATokyoSheetShowsBothDatums) {
  WriteTableFile(
      "velmor.ini",
      "[分図説明]\n概略経緯度=（分図は対象外）\n[世界測地説明]\n管理ファイル=日本測地系の"
      "管理ファイルです\n概略経緯度=概略値です\n");
  session.Start(MeasureKind::kPosition);
  EXPECT_EQ(ui.LastStatus(), "マウスで経緯度を計測する位置を指定して下さい。（分図は対象外）");
  ASSERT_TRUE(Click(501, 599));
  ASSERT_EQ(ui.reports.size(), 1u);
  const PositionReport& r = ui.reports[0];
  EXPECT_FALSE(r.worldOnly);
  EXPECT_FALSE(r.inSubSheet);
  // Pixel 501,599 is 502350.425 and 128550.349 seconds. Taking 11.8 from the longitude and adding
  // 11.6 to the latitude gives the world texts, 18.6 and 41.9 seconds. The measured position ends
  // in a blank and the converted one does not.
  EXPECT_EQ(r.tokyoLongitude, "139度 32分 30.4秒 ");
  EXPECT_EQ(r.tokyoLatitude, " 35度 42分 30.3秒 ");
  // The north-west shift (lat +11.6", lon -11.8") less a millionth.
  EXPECT_EQ(r.worldLongitude, "139度 32分 18.6秒");
  EXPECT_EQ(r.worldLatitude, " 35度 42分 41.9秒");
  EXPECT_EQ(r.datumNote, "日本測地系の管理ファイルです");
  EXPECT_EQ(r.positionNote, "概略値です");
  EXPECT_EQ(ui.LastStatus(), "経緯度を計測する位置を指定して下さい。（分図は対象外）");
  // A position needs one click, so no point is kept, and the tool stays on for the next click.
  EXPECT_FALSE(session.tool().HasFirstPoint());
  EXPECT_TRUE(records.view.tools.position);

  // The first right click ends the tool. The second finds none active and is reported as not
  // handled.
  EXPECT_TRUE(session.RightClick());
  EXPECT_EQ(ui.LastStatus(), " ");
  EXPECT_FALSE(records.view.tools.position);
  EXPECT_FALSE(session.RightClick());
}

TEST_F(MeasurementTest, AfterAFailedDataCheckTheToolsWorkWithTheSheetsOwnKind) {
  // With no map kind set in the paths, the kind stored with the open sheet must choose the
  // parameter file and decide about the Hachijo notice.
  paths.mapKind = kMapKindNone;
  records.view.sheetMapKind = kMapKind25000;
  session.Start(MeasureKind::kPosition);
  ASSERT_TRUE(Click(501, 599));
  ASSERT_EQ(ui.reports.size(), 1u);
  // The shift of the 1:25,000 parameter file.
  EXPECT_EQ(ui.reports[0].worldLongitude, "139度 32分 18.6秒");
  EXPECT_EQ(ui.reports[0].worldLatitude, " 35度 42分 41.9秒");

  // A 1:50,000 sheet of the Hachijo islands gets the notice.
  records.view.sheetMapKind = kMapKind50000;
  records.sheet.swGridX = 39 * 80 + 5;  // first-order mesh 4739
  records.sheet.swGridY = 47 * 80 + 5;
  session.Start(MeasureKind::kDistance);
  EXPECT_EQ(ui.hachijoNotices, 1);
  EXPECT_FALSE(records.view.tools.distance);
}

TEST_F(MeasurementTest, PositionOnAWorldSheetConvertsToTokyo) {
  records.sheet.frameType = 2;
  records.sheet.worldRecord = 1;
  WriteTableFile("VELMOR.INI", "[日本測地説明]\n新刊行CD=世界測地系の図葉です\n");  // any case
  session.Start(MeasureKind::kPosition);
  ASSERT_TRUE(Click(501, 599));
  ASSERT_EQ(ui.reports.size(), 1u);
  EXPECT_EQ(ui.reports[0].worldLongitude, "139度 32分 30.4秒 ");
  EXPECT_EQ(ui.reports[0].worldLatitude, " 35度 42分 30.3秒 ");
  // Here the click itself is the world position and the shift is taken off again: 30.425 + 11.8
  // gives 42.2 seconds of longitude, and 30.349 - 11.6 gives 18.7 of latitude.
  EXPECT_EQ(ui.reports[0].tokyoLongitude, "139度 32分 42.2秒");
  EXPECT_EQ(ui.reports[0].tokyoLatitude, " 35度 42分 18.7秒");
  EXPECT_EQ(ui.reports[0].datumNote, "世界測地系の図葉です");

  // Without a parameter line there is no Tokyo position to show.
  records.sheet.fileName = records.sheet.sheetCode = "999999";
  // The tool is still on from the first click, so no new Start is needed. The changed sheet name
  // alone must lead to a new search for the shift.
  ASSERT_TRUE(Click(501, 599));
  EXPECT_EQ(ui.reports[1].tokyoLongitude, "");
  EXPECT_EQ(ui.reports[1].tokyoLatitude, "");
}

TEST_F(MeasurementTest, PositionTextsCarryRoundedSeconds) {
  // The north-west corner is clicked: longitude west + 0.05", latitude
  // north + 0.049".
  const struct {
    // In the first row 503999.91 + 0.05 is 139°59'59.96". The seconds round to 60.0, which must
    // carry through the minutes into the degrees and give 140°0'0.0" rather than a text with 60
    // seconds.
    double west, north;
    const char* longitude;
    const char* latitude;
  } cases[] = {
      {503999.91, 128699.911, "140度  0分  0.0秒 ", " 35度 45分  0.0秒 "},
      {502259.94, 128699.85, "139度 31分  0.0秒 ", " 35度 44分 59.9秒 "},
      // Without a carry the seconds are printed "%2.1f", three characters.
      {502259.89, 128640.0, "139度 30分 59.9秒 ", " 35度 44分 0.0秒 "},
  };
  for (const auto& c : cases) {
    // The bounds keep the test sheet's span of 450 by 300 seconds, so pixel 100,100 stays on the
    // north-west corner while the corner moves.
    SetSheetBounds(records.sheet.frame, c.west, c.north - 300, c.west + 450, c.north);
    ui.reports.clear();
    session.Start(MeasureKind::kPosition);
    ASSERT_TRUE(Click(100, 100));
    ASSERT_EQ(ui.reports.size(), 1u);
    EXPECT_EQ(ui.reports[0].tokyoLongitude, c.longitude);
    EXPECT_EQ(ui.reports[0].tokyoLatitude, c.latitude);
  }
}

TEST_F(MeasurementTest, PositionOnAWorldRecordSheetShowsTheRecordsWorldCorner) {
  FillNewFrameSheet(records.sheet, paths);
  const double worldNorth = 35 * 3600 + 45 * 60, worldWest = 139 * 3600 + 37 * 60 + 30;
  // From the world datum back to Tokyo the shift changes its sign: 11.6 seconds less in latitude
  // and 11.8 more in longitude.
  const double tokyoNorth = worldNorth - 11.6, tokyoWest = worldWest + 11.8;
  const struct {
    std::int16_t frameType;
    bool worldOnly;
  } cases[] = {{1, true}, {2, false}};
  for (const auto& c : cases) {
    records.sheet.frameType = c.frameType;
    ui.reports.clear();
    session.Start(MeasureKind::kPosition);
    ASSERT_TRUE(Click(21, 17));  // the north-west frame corner
    ASSERT_EQ(ui.reports.size(), 1u);
    const PositionReport& r = ui.reports[0];
    // The Tokyo texts are filled in for both frame types. The flag, not an empty text, marks the
    // report that shows the world datum alone.
    EXPECT_EQ(r.worldOnly, c.worldOnly) << c.frameType;
    // A tenth of a second leaves room for the click's additions and for the rounding of the text.
    EXPECT_NEAR(SecondsOf(r.worldLatitude), worldNorth, 0.1) << r.worldLatitude;
    EXPECT_NEAR(SecondsOf(r.worldLongitude), worldWest, 0.1) << r.worldLongitude;
    EXPECT_NEAR(SecondsOf(r.tokyoLatitude), tokyoNorth, 0.1) << r.tokyoLatitude;
    EXPECT_NEAR(SecondsOf(r.tokyoLongitude), tokyoWest, 0.1) << r.tokyoLongitude;
  }
}

TEST_F(MeasurementTest, PositionOnARegionalInsetSheetShowsBothDatums) {
  // kanri2KZ sheets carry frame type 1 but get the two-datum dialog; their
  // frame is taken as it stands in the record.
  paths.mapKind = kMapKind200000;
  // The four corners carry the same shift, so the result does not depend on where in the sheet the
  // click falls.
  WriteTableFile("200_2000.prm", "h\nh\n5339,11.6,-11.8,11.6,-11.8,11.6,-11.8,11.6,-11.8\n");
  records.sheet.fileName = records.sheet.sheetCode = "5339";
  records.sheet.frameType = 1;
  records.sheet.recordFileKind = 3;
  records.sheet.worldRecord = 1;
  session.Start(MeasureKind::kPosition);
  ASSERT_TRUE(Click(501, 599));
  ASSERT_EQ(ui.reports.size(), 1u);
  const PositionReport& r = ui.reports[0];
  EXPECT_FALSE(r.worldOnly);
  EXPECT_EQ(r.worldLongitude, "139度 32分 30.4秒 ");
  EXPECT_EQ(r.worldLatitude, " 35度 42分 30.3秒 ");
  EXPECT_EQ(r.tokyoLongitude, "139度 32分 42.2秒");
  EXPECT_EQ(r.tokyoLatitude, " 35度 42分 18.7秒");
}

TEST_F(MeasurementTest, PositionInsideAnInsetShowsItsTruePlace) {
  records.sheet.frameType = 1;
  records.sheet.worldRecord = 1;
  // West, south, east and north of the inset as drawn, then the true west and south. The click at
  // 502350.425, 128550.349 lies 50.425 and 50.349 seconds from the drawn corner, so its true place
  // is 500050.425, 120050.349, or 138°54'10.4" and 33°20'50.3".
  records.sheet.subSheets.entries.push_back({502300, 128500, 502400, 128600, 500000, 120000});
  session.Start(MeasureKind::kPosition);
  EXPECT_EQ(ui.LastStatus(), "マウスで経緯度を計測する位置を指定して下さい。");
  ASSERT_TRUE(Click(501, 599));
  ASSERT_EQ(ui.reports.size(), 1u);
  EXPECT_TRUE(ui.reports[0].worldOnly);
  EXPECT_TRUE(ui.reports[0].inSubSheet);
  EXPECT_EQ(ui.reports[0].worldLongitude, "138度 54分 10.4秒 ");
  EXPECT_EQ(ui.reports[0].worldLatitude, " 33度 20分 50.3秒 ");
  ASSERT_TRUE(Click(1200, 200));  // outside the inset
  // The tool stays on between the clicks, and the inset flag is worked out anew for each one.
  EXPECT_FALSE(ui.reports[1].inSubSheet);
  EXPECT_EQ(ui.LastStatus(), "経緯度を計測する位置を指定して下さい。");
}

TEST_F(MeasurementTest, DistanceMatchesProj) {
  session.Start(MeasureKind::kDistance);
  ASSERT_TRUE(Click(100, 600));
  EXPECT_EQ(ui.LastStatus(),
            "マウス左ボタンで計測区間を指定して下さい。[マウス右ボタンで確定します。]");
  ASSERT_TRUE(Click(1300, 600));
  ASSERT_TRUE(Click(1300, 1100));
  const ProjPoint a = ProjTmerc(LonOf(100), LatOf(600));
  const ProjPoint b = ProjTmerc(LonOf(1300), LatOf(600));
  const ProjPoint c = ProjTmerc(LonOf(1300), LatOf(1100));
  // The tool's last distance is the running total of both segments, not the length of the latest
  // one.
  const double metres = Hypot(a, b) + Hypot(b, c);
  EXPECT_NEAR(session.tool().lastDistance, metres, 0.01);
  // The status adds 0.005 km before printing two decimals, so 1.231 km would show as 1.24. The
  // expected text has to add the same amount.
  EXPECT_EQ(ui.LastStatus(), Format("距離 %6.2fkm  マウス左ボタンで計測区間を指定して下さい。"
                                    "[マウス右ボタンで確定します。]",
                                    metres / 1000 + 0.005));
  // The first right click closes the line and keeps its total on display; the tool stays on.
  ASSERT_TRUE(session.RightClick());
  EXPECT_EQ(ui.LastStatus(),
            Format("距離 %6.2fkm　連続して計測できます。マウス左ボタンで計測区間を指定して下さい。"
                   "［再度マウス右ボタンで計測を終了します。］",
                   metres / 1000 + 0.005));
  EXPECT_EQ(session.tool().finished, 1);
}

// Places from the far north-east to the far south-west show that the projection holds across the
// country and not just on the test sheet.
TEST_F(MeasurementTest, DistancesAcrossJapanMatchProj) {
  // Sheets of 7'30" by 5' (west and south edges in seconds); the diagonal
  // from the south-west to the north-east corner, projected with the
  // central meridian 3 degrees east of the west edge.
  const struct {
    const char* where;
    double west, south;
  } cases[] = {
      {"Sapporo", 141 * 3600 + 15 * 60, 43 * 3600},
      {"Fukuoka", 130 * 3600 + 22 * 60 + 30, 33 * 3600 + 35 * 60},
      {"Naha", 127 * 3600 + 37 * 60 + 30, 26 * 3600 + 10 * 60},
      {"Nemuro", 145 * 3600 + 30 * 60, 43 * 3600 + 15 * 60},
  };
  for (const auto& c : cases) {
    SetSheetBounds(records.sheet.frame, c.west, c.south, c.west + 450, c.south + 300);
    // Starting again while the former line is still open must drop its points, or the total would
    // include the previous sheet.
    session.Start(MeasureKind::kDistance);
    ASSERT_TRUE(Click(100, 1100));
    ASSERT_TRUE(Click(1300, 100));
    const double meridian = c.west / 3600 + 3;
    const ProjPoint sw = ProjTmerc(c.west + 0.05, c.south + 0.049, meridian);
    const ProjPoint ne = ProjTmerc(c.west + 450 + 0.05, c.south + 300 + 0.049, meridian);
    EXPECT_NEAR(session.tool().lastDistance, Hypot(sw, ne), 0.01) << c.where;
  }
}

TEST_F(MeasurementTest, DistanceCycleAndEnd) {
  records.view.displayMode = DisplayMode::kMagnified;
  session.Start(MeasureKind::kDistance);
  // Without a point set, the first right click does not end the tool; it only leaves the
  // measurement closed, and the status offers a second right click to end it.
  EXPECT_TRUE(session.RightClick());
  EXPECT_EQ(ui.LastStatus(),
            "マウス左ボタンで計測区間を指定して下さい。［再度マウス右ボタンで計測を終了します。］");
  // After closing, the next click starts a new measurement.
  ASSERT_TRUE(Click(400, 400));
  EXPECT_EQ(session.tool().finished, 0);
  EXPECT_EQ(session.tool().pointCount, 1);
  EXPECT_EQ(ui.LastStatus(),
            "マウス左ボタンで計測区間を指定して下さい。[マウス右ボタンで確定します。]"
            "（指定中スクロールバーで、移動することができます。）");
  // The same pixel twice is accepted as a segment of length zero. In this display mode the status
  // also carries the remark about the scroll bars.
  ASSERT_TRUE(Click(400, 400));  // a zero distance prints without the 5 m
  EXPECT_EQ(
      ui.LastStatus(),
      "距離   0.00km  マウス左ボタンで計測区間を指定して下さい。[マウス右ボタンで確定します。]"
      "（計測区間を指定中にスクロールバーで、移動することができます。）");
  // Two right clicks are needed: one closes the line, the next ends the tool and empties its
  // points.
  EXPECT_TRUE(session.RightClick());
  EXPECT_TRUE(session.RightClick());
  EXPECT_EQ(ui.LastStatus(), "「距離計測を終了します。」");
  EXPECT_FALSE(records.view.tools.distance);
  EXPECT_EQ(session.tool().pointCount, 0);
}

TEST_F(MeasurementTest, DistanceStopsAtNinetyEightPoints) {
  session.Start(MeasureKind::kDistance);
  // All 100 clicks are taken, also the two beyond the limit: these bring the message but add no
  // point.
  for (int i = 0; i < 100; ++i) ASSERT_TRUE(Click(110 + i * 10, 600 + (i % 2) * 10));
  EXPECT_EQ(session.tool().pointCount, 98);
  EXPECT_EQ(session.tool().segmentCount, 98);
  // Clicks 97 to 100 each bring the message box.
  EXPECT_EQ(prompter.Texts(),
            std::vector<std::string>(
                4, "指定ポイント数がいっぱいになりました。\n\nマウス右ボタンを押してください。"));
  // The notice is the last status but one, as another status text follows it.
  EXPECT_EQ(ui.statuses[ui.statuses.size() - 2],
            "指定ポイント数がいっぱいになりました。マウス右ボタンを押してください。");
}

TEST_F(MeasurementTest, DistanceRefusesLinesAcrossAnInsetBorder) {
  records.sheet.frameType = 1;
  records.sheet.subSheets.entries.push_back({502300, 128500, 502400, 128600, 500000, 120000});
  session.Start(MeasureKind::kDistance);
  // The first point lies outside the inset and the second inside. The second is refused, so the
  // line keeps its one point and can be continued elsewhere.
  ASSERT_TRUE(Click(1200, 200));
  ASSERT_TRUE(Click(501, 599));
  EXPECT_EQ(ui.LastStatus(), "分図内外または異なる分図間にかかる線は指定できません。");
  EXPECT_EQ(session.tool().pointCount, 1);
}

TEST_F(MeasurementTest, AreaOfTheFrameMatchesProj) {
  session.Start(MeasureKind::kArea);
  const int corners[4][2] = {{100, 100}, {1300, 100}, {1300, 1100}, {100, 1100}};
  std::vector<ProjPoint> ring;
  for (const auto& c : corners) {
    ASSERT_TRUE(Click(c[0], c[1]));
    ring.push_back(ProjTmerc(LonOf(c[0]), LatOf(c[1])));
  }
  EXPECT_EQ(ui.LastStatus(),
            "マウス左ボタンで面積を計測する範囲を指定して下さい。[マウス右ボタンで計算します。]");
  double twiceArea = 0;
  // Adds up the trapezoids under the edges, with the remainder leading from the last corner back
  // to the first. For a unit square the sum is 2 or -2 depending on the direction, hence the
  // absolute value and the halving.
  for (std::size_t k = 0; k < ring.size(); ++k) {
    const ProjPoint& p = ring[k];
    const ProjPoint& q = ring[(k + 1) % ring.size()];
    twiceArea += (p.easting - q.easting) * (p.northing + q.northing);
  }
  const double squareKilometres = std::fabs(twiceArea) / 2 / 1e6;
  ASSERT_TRUE(session.RightClick());
  const std::string status = ui.LastStatus();
  double shown = 0;
  ASSERT_EQ(std::sscanf(status.c_str(), "面積 %lfkm2", &shown), 1) << status;
  // The shown number has four decimals and may differ from PROJ in the last one. It is therefore
  // compared with a tolerance, and the exact text is then built from the number as shown.
  EXPECT_NEAR(shown, squareKilometres, 1e-4);
  EXPECT_EQ(status, Format("面積 %.4fkm2  連続して計測できます。マウス左ボタンで面積を計測する範囲"
                           "を指定して下さい。[再度マウス右ボタンで計測を終了します。]",
                           shown));
  EXPECT_EQ(session.tool().finished, 1);
  // Closing appends the first corner again, so four corners give 5, while the point count returns
  // to 0 for the next polygon.
  EXPECT_EQ(session.tool().segmentCount, 5);
  EXPECT_EQ(session.tool().pointCount, 0);
  ASSERT_TRUE(session.RightClick());
  EXPECT_EQ(ui.LastStatus(), "「面積測定を終了します。」");
  EXPECT_FALSE(records.view.tools.area);
}

TEST_F(MeasurementTest, AreaStopsAtNinetyEightPointsAndStillCloses) {
  session.Start(MeasureKind::kArea);
  // A convex chain: no edge crosses another.
  for (int i = 0; i < 100; ++i) {
    // The points lie on a parabola, with y rising from 244 at x = 110 to 1000 at x = 660 and
    // falling again. Closing the chain therefore crosses no edge either.
    const int x = 110 + i * 11;
    ASSERT_TRUE(Click(x, 1000 - (x - 660) * (x - 660) / 400));
  }
  EXPECT_EQ(session.tool().pointCount, 98);
  EXPECT_EQ(session.tool().segmentCount, 98);
  EXPECT_EQ(prompter.Texts(),
            std::vector<std::string>(
                4, "指定ポイント数がいっぱいになりました。\n\nマウス右ボタンを押してください。"));
  ASSERT_TRUE(session.RightClick());
  EXPECT_EQ(ui.LastStatus().rfind("面積 ", 0), 0u) << ui.LastStatus();
  // The closing point must still fit when the 98 allowed points are used up. It takes index 98 and
  // repeats the first one.
  EXPECT_EQ(session.tool().segmentCount, 99);
  EXPECT_EQ(session.tool().points[98].s, session.tool().points[0].s);
}

TEST_F(MeasurementTest, AreaRefusesCrossingEdges) {
  session.Start(MeasureKind::kArea);
  for (const auto& [x, y] : {std::pair{200, 200}, {1000, 200}, {200, 900}}) {
    ASSERT_TRUE(Click(x, y));
  }
  ASSERT_TRUE(Click(1000, 900));  // fine: a Z shape
  // On its way from 1000,900 to 600,100 the new edge reaches y = 200 at x = 650, within the first
  // edge. The click is taken but the point is not kept.
  ASSERT_TRUE(Click(600, 100));   // crosses 200,200 -> 1000,200
  EXPECT_EQ(ui.LastStatus(), "線が交差しないように指定してください。");
  EXPECT_EQ(session.tool().pointCount, 4);
  // A second click on the last point is dropped without being counted as a point.
  ASSERT_TRUE(Click(1000, 900));  // a double click
  EXPECT_EQ(session.tool().pointCount, 4);

  // Closing the Z would cross its middle edge: the polygon stays open.
  ASSERT_TRUE(session.RightClick());
  EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"線が交差しないように指定してください。"});
  EXPECT_EQ(ui.LastStatus(), "「右ボタンで面積測定を終了します。」");
  EXPECT_EQ(session.tool().finished, 0);
  EXPECT_EQ(session.tool().pointCount, 4);
  EXPECT_TRUE(records.view.tools.area);
  // A further point below the Z lets it close.
  ASSERT_TRUE(Click(150, 950));
  EXPECT_EQ(session.tool().pointCount, 5);
  ASSERT_TRUE(session.RightClick());
  EXPECT_EQ(ui.LastStatus().rfind("面積 ", 0), 0u) << ui.LastStatus();
  EXPECT_EQ(session.tool().finished, 1);
  ASSERT_TRUE(session.RightClick());
  EXPECT_EQ(ui.LastStatus(), "「面積測定を終了します。」");
  EXPECT_FALSE(records.view.tools.area);
}

}  // namespace
}  // namespace velmor::testing
