// The page layout of a print: fitted and paper-scale sizes, the tiles of a
// print over several pages, the view extent, the scale bar and the texts.
#include <gtest/gtest.h>

#include <cmath>

#include "common/cp932.h"
#include "viewer/print/print_layout.h"
#include "viewer/print/print_texts.h"

namespace velmor {
namespace {

// Ground size of one image pixel; at 1:25,000 it prints as 10 m / 25,000 = 0.4 mm.
constexpr double kMetresPerPixel = 10.0;

// A4 portrait: 190 x 277 mm printable, 190 x 269 mm for the map.
const SizeMm kA4Portrait = PrintableAreaMm(PaperSize::kA4, PaperOrientation::kPortrait);

TEST(PrintLayoutTest, PaperScaleCutsTheExtentIntoTilesThatCoverItOnce) {
  // 1000 x 800 pixels of 10 m at 1:25,000: 400 x 320 mm, 3 x 2 pages of A4.
  const ImageRect extent{50, 20, 1000, 800};
  const std::optional<PrintLayout> layout =
      LayoutPrint(extent, kA4Portrait, PrintScale::kTrueScale, kMetresPerPixel, 25000);
  ASSERT_TRUE(layout);
  EXPECT_DOUBLE_EQ(layout->mmPerImagePixel, 0.4);
  EXPECT_EQ(layout->columns, 3);
  EXPECT_EQ(layout->rows, 2);
  ASSERT_EQ(layout->pages.size(), 6u);
  // Row by row; each tile starts where the one before ends, full pages first.
  double y = extent.y;
  for (int row = 0; row < 2; ++row) {
    double x = extent.x;
    for (int column = 0; column < 3; ++column) {
      // A full page holds 190 / 0.4 = 475 pixels across and 269 / 0.4 = 672.5 down, so the columns
      // are 475, 475 and 50 wide and the rows 672.5 and 127.5 high.
      const PrintTile& tile = layout->pages[static_cast<std::size_t>(row * 3 + column)];
      EXPECT_DOUBLE_EQ(tile.source.x, x);
      EXPECT_DOUBLE_EQ(tile.source.y, y);
      EXPECT_LE(tile.source.width * 0.4, layout->mapArea.width + 1e-9);
      EXPECT_LE(tile.source.height * 0.4, layout->mapArea.height + 1e-9);
      // Tiles of a print over several pages sit at the corner of the map area and are not centred,
      // even the narrow last ones.
      EXPECT_EQ(tile.leftMm, 0);
      EXPECT_EQ(tile.topMm, 0);
      x += tile.source.width;
    }
    EXPECT_DOUBLE_EQ(x, extent.x + extent.width);
    // The height of the row's first tile moves y on; the start of every tile in the next row is
    // checked against it.
    y += layout->pages[static_cast<std::size_t>(row * 3)].source.height;
  }
  EXPECT_DOUBLE_EQ(y, extent.y + extent.height);
  EXPECT_EQ(PrintScaleText(*layout), "縮尺 1:25,000");
}

// Guards the page count against rounding: a quotient a hair over 1 would add a second, practically
// empty page.
TEST(PrintLayoutTest, AnExtentThatFillsThePageExactlyTakesOnePage) {
  // 190 mm at 0.4 mm per pixel is 475 pixels, 269 mm is 672.5.
  const std::optional<PrintLayout> layout =
      LayoutPrint({0, 0, 475, 672.5}, kA4Portrait, PrintScale::kTrueScale, kMetresPerPixel, 25000);
  ASSERT_TRUE(layout);
  EXPECT_EQ(layout->pages.size(), 1u);
  EXPECT_NEAR(layout->pages[0].leftMm, 0, 1e-9);
}

// The width is the limit here: 277 / 1000 = 0.277 mm per pixel makes the map 138.5 mm high, while
// filling the height would make it wider than the page. The height left above the footer band is
// split evenly over and under the map.
TEST(PrintLayoutTest, FittedPrintFillsOneSideAndIsCentredOnTheOther) {
  const SizeMm landscape = PrintableAreaMm(PaperSize::kA4, PaperOrientation::kLandscape);
  ASSERT_DOUBLE_EQ(landscape.width, 277);
  const std::optional<PrintLayout> layout =
      LayoutPrint({0, 0, 1000, 500}, landscape, PrintScale::kFitToPage, kMetresPerPixel, 25000);
  ASSERT_TRUE(layout);
  ASSERT_EQ(layout->pages.size(), 1u);
  EXPECT_DOUBLE_EQ(layout->mmPerImagePixel, 0.277);
  EXPECT_DOUBLE_EQ(layout->pages[0].leftMm, 0);
  EXPECT_DOUBLE_EQ(layout->pages[0].topMm, (landscape.height - kFooterBandMm - 138.5) / 2);
  // 10 m on 0.277 mm is 1:36,101.
  EXPECT_NEAR(layout->denominator, 36101, 1);
  // A fitted scale is seldom a round number, so the text rounds 36,101 to 36,000 and marks it as
  // approximate with 約.
  EXPECT_EQ(PrintScaleText(*layout), "縮尺 約1:36,000");
}

TEST(PrintLayoutTest, NothingToLayOutGivesNoLayout) {
  struct Case {
    const char* why;
    ImageRect extent;
    double metres;
    int denominator;
  } const cases[] = {
      {"empty extent", {0, 0, 0, 100}, kMetresPerPixel, 25000},
      {"no ground size", {0, 0, 100, 100}, std::nan(""), 25000},
      {"negative ground size", {0, 0, 100, 100}, -1, 25000},
      {"no paper scale", {0, 0, 100, 100}, kMetresPerPixel, 0},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(
        LayoutPrint(c.extent, kA4Portrait, PrintScale::kTrueScale, c.metres, c.denominator))
        << c.why;
  }
  // The page is exactly as high as the footer band, so the height left for the map is zero and not
  // negative.
  EXPECT_FALSE(LayoutPrint({0, 0, 100, 100}, {100, kFooterBandMm}, PrintScale::kFitToPage,
                           kMetresPerPixel, 25000))
      << "no room above the footer";
}

TEST(PrintLayoutTest, ViewExtentIsTheShownPartCutToTheImage) {
  ImageInfo image;
  image.width = 900;
  image.height = 650;
  ViewState view;
  view.clientWidth = 400;
  view.clientHeight = 300;
  view.displayMode = DisplayMode::kMagnified;
  // The scale counts image pixels per screen pixel. The scroll position (100, 50) becomes the
  // image point (200, 100), and the 400 x 300 window covers 800 x 600 image pixels, of which 700 x
  // 550 lie inside the image.
  view.scale = 2;
  const ImageRect magnified = VisibleImageRect(view, {100, 50}, image);
  EXPECT_DOUBLE_EQ(magnified.x, 200);
  EXPECT_DOUBLE_EQ(magnified.y, 100);
  EXPECT_DOUBLE_EQ(magnified.width, 700);  // 800 wide, cut at the image's right edge
  EXPECT_DOUBLE_EQ(magnified.height, 550);
  // The whole-sheet view shows the image centred with blank margins.
  view.displayMode = DisplayMode::kWholeSheet;
  // At 3 the 900 pixels of the image take 300 of the 400 screen columns, which leaves the margin
  // of 50 on each side. The margins must not enter the extent: it starts at 0 and ends at the
  // image's edge.
  view.scale = 3;
  view.imageOffsetX = 50;
  view.imageOffsetY = 0;
  const ImageRect whole = VisibleImageRect(view, {0, 0}, image);
  EXPECT_DOUBLE_EQ(whole.x, 0);
  EXPECT_DOUBLE_EQ(whole.width, 900);
  EXPECT_DOUBLE_EQ(whole.height, 650);
}

TEST(PrintLayoutTest, ScaleBarIsItsRoundLengthOnPaper) {
  struct Case {
    int denominator;
    std::int16_t hundredMetres;
  } const cases[] = {{25000, 10}, {50000, 20}, {200000, 100}};
  for (const Case& c : cases) {
    const std::optional<PrintLayout> layout = LayoutPrint(
        {0, 0, 1000, 800}, kA4Portrait, PrintScale::kTrueScale, kMetresPerPixel, c.denominator);
    ASSERT_TRUE(layout);
    const std::optional<PrintScaleBar> bar = ScaleBarForPrint(*layout, kMetresPerPixel);
    ASSERT_TRUE(bar) << c.denominator;
    EXPECT_EQ(bar->hundredMetres, c.hundredMetres) << c.denominator;
    // The bar's metres at the print's scale, to half a print unit.
    const double mm = c.hundredMetres * 100.0 * 1000.0 / c.denominator;
    // The length is a whole number of print units, so it can be off by up to half a unit from the
    // exact millimetres.
    EXPECT_NEAR(bar->lengthUnits * kPrintUnitMm, mm, kPrintUnitMm / 2) << c.denominator;
  }
}

TEST(PrintTextsTest, FooterNamesTheSheetItsDatumAndTheScale) {
  const std::optional<PrintLayout> several =
      LayoutPrint({0, 0, 1000, 800}, kA4Portrait, PrintScale::kTrueScale, kMetresPerPixel, 25000);
  const std::optional<PrintLayout> one =
      LayoutPrint({0, 0, 100, 80}, kA4Portrait, PrintScale::kTrueScale, kMetresPerPixel, 25000);
  ASSERT_TRUE(several && one);
  SheetState sheet;
  // The footer drops the folder in front of the file name, and the sheet name, held as CP932 in
  // the record, comes out as UTF-8.
  sheet.imageFileName = "5339/533945.tif";
  sheet.name = Utf8ToCp932Lossy("東京西部");
  struct Case {
    std::int16_t frameType, recordFileKind;
    const char* datum;
  } const cases[] = {
      {1, 0, "世界測地系"}, {2, 1, "世界測地系"}, {0, 3, "世界測地系"}, {0, 1, "日本測地系"}};
  for (const Case& c : cases) {
    sheet.frameType = c.frameType;
    sheet.recordFileKind = c.recordFileKind;
    // The page argument counts from 0, so 1 prints as 2/6. A print on one page leaves the page
    // number out.
    EXPECT_EQ(PrintFooterText(sheet, *several, 1),
              std::string("533945.tif [東京西部]　") + c.datum + "　縮尺 1:25,000　2/6");
    EXPECT_EQ(PrintFooterText(sheet, *one, 0),
              std::string("533945.tif [東京西部]　") + c.datum + "　縮尺 1:25,000");
  }
  EXPECT_EQ(PrintPagesText(1), "");
  EXPECT_EQ(PrintPagesText(6), "用紙 6 枚に分けて印刷します。");
}

}  // namespace
}  // namespace velmor
