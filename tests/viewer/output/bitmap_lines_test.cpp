#include <gtest/gtest.h>

#include <algorithm>

#include "viewer/output/bitmap_lines.h"

namespace velmor {
namespace {

bool Covers(const std::vector<Segment>& segments, int row, int column) {
  std::vector<ColumnSpan> spans;
  LineSpansAtRow(segments, row, spans);
  return std::any_of(spans.begin(), spans.end(),
                     [&](const ColumnSpan& s) { return s.first <= column && column <= s.last; });
}

std::vector<ColumnSpan> SpansAt(const Segment& segment, int row) {
  std::vector<ColumnSpan> spans;
  LineSpansAtRow({segment}, row, spans);
  return spans;
}

TEST(BitmapLines, SpansOfEachKindOfLine) {
  struct Case {
    const char* what;
    Segment segment;
    int row;
    std::vector<std::pair<int, int>> spans;
  };
  const Case cases[] = {
      {"vertical", {5, 0, 5, 20}, 7, {{5, 5}}},
      {"vertical, past its end", {5, 0, 5, 20}, 21, {}},
      {"steep: one column per row", {0, 0, 10, 20}, 10, {{5, 5}}},
      {"steep, drawn upward", {10, 20, 0, 0}, 10, {{5, 5}}},
      {"horizontal: its row", {2, 8, 30, 8}, 8, {{2, 30}}},
      {"horizontal: the row above", {2, 8, 30, 8}, 7, {{2, 30}}},
      {"horizontal: not the row below", {2, 8, 30, 8}, 9, {}},
      {"flat: its run in the row and the next row's run", {0, 0, 40, 4}, 1, {{5, 14}, {15, 24}}},
      {"flat: first row", {0, 0, 40, 4}, 0, {{0, 4}, {5, 14}}},
      {"flat: last row only", {0, 0, 40, 4}, 4, {{35, 40}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<ColumnSpan> spans = SpansAt(c.segment, c.row);
    ASSERT_EQ(spans.size(), c.spans.size());
    for (std::size_t i = 0; i < spans.size(); ++i) {
      EXPECT_EQ(spans[i].first, c.spans[i].first);
      EXPECT_EQ(spans[i].last, c.spans[i].second);
    }
  }
}

TEST(BitmapLines, GridLabelTexts) {
  const auto label = ParseGridLabel("139\uFF9F45'", false);
  ASSERT_TRUE(label);
  EXPECT_FALSE(label->latitude);
  EXPECT_EQ(label->degrees, 139);
  EXPECT_EQ(label->minutes, 45);
  EXPECT_FALSE(ParseGridLabel("139°45'", false));
  EXPECT_FALSE(ParseGridLabel("\uFF9F45'", true));
  EXPECT_FALSE(ParseGridLabel("35\uFF9F4x'", true));
}

// A 1:50,000 sheet of 15' x 10' at 36°N 140°E, 20 image pixels per minute,
// its frame filling a 300 x 200 image.
SheetState SmallSheet50000() {
  SheetState sheet;
  SetSheetFrame(sheet.frame, {{{0, 0}, {0, 200}, {300, 200}, {300, 0}}});
  SetSheetBounds(sheet.frame, 504000.0, 129000.0, 504900.0, 129600.0);
  sheet.tokyoNwLat = {36, 0, 0.0};
  sheet.tokyoNwLon = {140, 0, 0.0};
  sheet.secondsPerPixel = {3.0, 3.0, 3.0, 3.0};
  return sheet;
}

TEST(BitmapLines, GridLinesAndLabelsInImagePixels) {
  const SheetState sheet = SmallSheet50000();
  const BitmapLines lines = ComputeBitmapGridLines(sheet, {2, 300, 200, std::nullopt});
  // Minute lines every 20 pixels across the whole image.
  EXPECT_TRUE(Covers(lines.segments, 0, 40));
  EXPECT_TRUE(Covers(lines.segments, 199, 40));
  EXPECT_FALSE(Covers(lines.segments, 110, 50));
  EXPECT_TRUE(Covers(lines.segments, 60, 0));
  EXPECT_TRUE(Covers(lines.segments, 60, 299));
  EXPECT_TRUE(Covers(lines.segments, 59, 150));  // two rows thick
  const auto longitude = std::find_if(lines.labels.begin(), lines.labels.end(), [](const auto& l) {
    return !l.value.latitude && l.start == 40;
  });
  ASSERT_NE(longitude, lines.labels.end());
  EXPECT_EQ(longitude->value.degrees, 140);
  EXPECT_EQ(longitude->value.minutes, 2);
  EXPECT_EQ(longitude->end, 40);
  const auto latitude = std::find_if(lines.labels.begin(), lines.labels.end(), [](const auto& l) {
    return l.value.latitude && l.start == 60;
  });
  ASSERT_NE(latitude, lines.labels.end());
  EXPECT_EQ(latitude->value.degrees, 35);
  EXPECT_EQ(latitude->value.minutes, 57);
}

// A new-frame 1:25,000 sheet of 7.5' x 5' with 60 pixels per minute, its
// frame from (10, 10) to (460, 310), and one inset printed in the box from
// 1' to 3' east of the west edge and 1' to 2' north of the south edge
// (image columns 70 ... 190, rows 190 ... 250).
SheetState SheetWithInset() {
  SheetState sheet;
  sheet.frameType = 1;
  SetSheetFrame(sheet.frame, {{{10, 10}, {10, 310}, {460, 310}, {460, 10}}});
  SetSheetBounds(sheet.frame, 503100.0, 128100.0, 503550.0, 128400.0);
  sheet.tokyoNwLat = sheet.worldNwLat = {35, 40, 0.0};
  sheet.tokyoNwLon = sheet.worldNwLon = {139, 45, 0.0};
  sheet.secondsPerPixel = {1.0, 1.0, 1.0, 1.0};
  SubSheet inset;
  inset.x0 = 503160.0;
  inset.x1 = 503280.0;
  inset.y0 = 128160.0;
  inset.y1 = 128220.0;
  inset.trueLongitude = 500030.0;  // its own minute lines fall between the sheet's
  inset.trueLatitude = 127015.0;
  sheet.subSheets.entries.push_back(inset);
  return sheet;
}

TEST(BitmapLines, InsetBoxesKeepTheirMapPixels) {
  const SheetState sheet = SheetWithInset();
  for (const bool grid : {true, false}) {
    SCOPED_TRACE(grid ? "grid" : "mesh");
    const BitmapLines lines = grid ? ComputeBitmapGridLines(sheet, {1, 480, 330, std::nullopt})
                                   : ComputeBitmapMeshLines(sheet, {1, 480, 330, std::nullopt},
                                                            {kMeshTokyo, kMeshThird, false});
    // The sheet's line through the box stops at it and resumes below it.
    const int column = grid ? 130 : 145;
    EXPECT_TRUE(Covers(lines.segments, 150, column));
    EXPECT_FALSE(Covers(lines.segments, 220, column));
    EXPECT_TRUE(Covers(lines.segments, 280, column));
    // No line inside the box, neither the sheet's nor the inset's own.
    for (int inside = 72; inside < 189; ++inside) {
      EXPECT_FALSE(Covers(lines.segments, 220, inside)) << inside;
    }
    // A horizontal line at row 130 or 190 is not drawn across the box either.
    EXPECT_FALSE(Covers(lines.segments, 190, 120));
    EXPECT_TRUE(Covers(lines.segments, 190, 300));
  }
}

TEST(BitmapLines, DeclinationLinesStayBetweenTheFrameRows) {
  SheetState sheet = SheetWithInset();
  sheet.subSheets.entries.clear();
  const BitmapLines lines =
      ComputeBitmapDeclinationLines(sheet, {1, 480, 330, std::nullopt}, {7, 20});
  ASSERT_FALSE(lines.segments.empty());
  for (const Segment& s : lines.segments) {
    EXPECT_GE(std::min(s.y1, s.y2), 10);
    EXPECT_LE(std::max(s.y1, s.y2), 310);
  }
  std::vector<ColumnSpan> spans;
  LineSpansAtRow(lines.segments, 5, spans);
  EXPECT_TRUE(spans.empty());
  LineSpansAtRow(lines.segments, 200, spans);
  EXPECT_FALSE(spans.empty());
}

}  // namespace
}  // namespace velmor
