/*
 * Checks the arithmetic that turns two mouse clicks into a rectangle, with no window or session
 * involved. A click first has to pass the bounds check of its corner rule. Two paths follow:
 * client corners are corrected for scrolling, cut to the window and ordered into a ScreenRect,
 * while sheet corners, given as fractions of the frame, become image pixels in a BitmapRange. The
 * expected values are literals that can be recomputed by hand from the inputs.
 */
#include "viewer/range/range_geometry.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

TEST(CornerAcceptedTest, TheRulesOfTheCornerClicks) {
  struct Case {
    ViewPoint click;
    bool inside, insideBorder, clientRect;
    const char* why;
  };
  // For an 800 x 600 client area the rows pin the ends of three x ranges: 1 to 799 for kInside, 1
  // to 798 for kInsideBorder and 0 to 799 for kClientRect. The y ranges follow the same pattern,
  // ending at 599, 598 and 599.
  const Case cases[] = {
      {{1, 1}, true, true, true, "just inside the top left"},
      {{0, 300}, false, false, true, "on the left edge"},
      {{400, 0}, false, false, true, "on the top edge"},
      {{799, 300}, true, false, true, "last column"},
      {{798, 598}, true, true, true, "one before the last column and row"},
      {{400, 599}, true, false, true, "last row"},
      {{800, 300}, false, false, false, "right of the client area"},
      {{400, 600}, false, false, false, "below the client area"},
      {{-1, 10}, false, false, false, "left of the client area"},
      {{810, 610}, false, false, false, "in the margin of the bitmap range's cursor"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CornerAccepted(CornerRule::kInside, c.click, 800, 600), c.inside) << c.why;
    EXPECT_EQ(CornerAccepted(CornerRule::kInsideBorder, c.click, 800, 600), c.insideBorder)
        << c.why;
    EXPECT_EQ(CornerAccepted(CornerRule::kClientRect, c.click, 800, 600), c.clientRect) << c.why;
  }
}

TEST(ClipboardCornersTest, AFirstCornerScrolledAwayIsCutToTheWindow) {
  // Stored at client (100, 80) with scroll (50, 50); the view has scrolled on.
  const ClientCorners up = ClipboardCorners({150, 130}, {200, 300}, {700, 500}, 800, 600);
  // Taking off the present scroll gives (150 - 200, 130 - 300) = (-50, -170), which is cut to 0 on
  // both axes.
  EXPECT_EQ(up.first.x, 0);
  EXPECT_EQ(up.first.y, 0);
  EXPECT_EQ(up.second.x, 700);
  EXPECT_EQ(up.second.y, 500);
  EXPECT_EQ(ScreenRectOf(up.first, up.second), (ScreenRect{0, 0, 700, 500}));

  // Scrolled back: the corner lies beyond the right and bottom edges.
  const ClientCorners down = ClipboardCorners({900, 700}, {0, 0}, {300, 200}, 800, 600);
  // The cut goes to 800 and 600, not to the last pixel at 799 and 599, so the rectangle is 800 -
  // 300 = 500 wide and 600 - 200 = 400 high.
  EXPECT_EQ(down.first.x, 800);
  EXPECT_EQ(down.first.y, 600);
  EXPECT_EQ(ScreenRectOf(down.first, down.second), (ScreenRect{300, 200, 500, 400}));

  // Inside the window nothing moves but the scroll difference.
  const ClientCorners kept = ClipboardCorners({130, 120}, {30, 20}, {50, 60}, 800, 600);
  // The first corner lands on (130 - 30, 120 - 20) = (100, 100), right of and below the second,
  // which therefore supplies the origin.
  EXPECT_EQ(ScreenRectOf(kept.first, kept.second), (ScreenRect{50, 60, 50, 40}));
}

TEST(ScreenRectTest, NegativeCornersBecomeZeroInEitherOrder) {
  EXPECT_EQ(ScreenRectOf({-5, 10}, {20, -3}), (ScreenRect{0, 0, 20, 10}));
  EXPECT_EQ(ScreenRectOf({20, 30}, {5, 10}), (ScreenRect{5, 10, 15, 20}));
  // Sizes are plain differences with no pixel added: equal x values give width 0, and y from 7 to
  // 9 gives height 2.
  EXPECT_EQ(ScreenRectOf({7, 7}, {7, 9}), (ScreenRect{7, 7, 0, 2}));
}

TEST(BitmapRangeTest, CornersBecomeImagePixelsWithRowsFromTheBottom) {
  // A 1400 x 1200 image whose frame runs from (100, 100) to (1300, 1100).
  SheetFrame frame;
  // The corners are passed in the order north-west, south-west, south-east, north-east.
  SetSheetFrame(frame, {{{100, 100}, {100, 1100}, {1300, 1100}, {1300, 100}}});
  // The same frame narrowed by 20 pixels at the top on each side.
  SheetFrame narrowTop;
  SetSheetFrame(narrowTop, {{{120, 100}, {100, 1100}, {1300, 1100}, {1280, 100}}});
  struct Case {
    const SheetFrame* frame;
    SheetCorner a, b;
    BitmapRange range;
    const char* why;
  };
  // Worked for the third row: the columns are 100 + 0.25 * 1200 = 400 and 100 + 0.5 * 1200 = 700,
  // the rows from the top 350 and 600. Counted from the bottom the range starts at 1200 - 600 =
  // 600, and it is 300 wide and 250 high.
  const Case cases[] = {
      {&frame, {0, 0}, {1, 1}, {100, 100, 1200, 1000}, "the whole frame"},
      {&frame, {1, 1}, {0, 0}, {100, 100, 1200, 1000}, "corners in the other order"},
      {&frame, {0.5, 0.25}, {0.25, 0.5}, {400, 600, 300, 250}, "north-east then south-west"},
      {&frame, {0.25, 0.25}, {0.5, 0.25}, {400, 850, 300, 0}, "one row: no height"},
      {&frame, {-0.5, -0.5}, {2, 2}, {0, 0, 1400, 1200}, "beyond the image on every side"},
      {&frame, {-0.5, 0.5}, {0.5, 0.75}, {0, 350, 700, 250}, "cut at the left edge"},
      {&narrowTop, {0, 1}, {1, 0}, {100, 100, 1180, 1000}, "south-west and north-east corner"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BitmapRangeOf(*c.frame, 1400, 1200, c.a, c.b), c.range) << c.why;
  }
}

TEST(BitmapRangeTest, AFrameWithoutAreaGivesAnEmptyRangeInsideTheImage) {
  SheetFrame flat;
  // All four corners coincide, so there is no width or height from which a fraction could be
  // formed. The checks below fix the empty size and the bounds, not an exact starting pixel.
  SetSheetFrame(flat, {{{100, 100}, {100, 100}, {100, 100}, {100, 100}}});
  const ViewMapping mapping;
  const SheetCorner a = SheetCornerOf(ViewToSheetFraction(flat, mapping, {10, 10}));
  const SheetCorner b = SheetCornerOf(ViewToSheetFraction(flat, mapping, {500, 400}));
  const BitmapRange range = BitmapRangeOf(flat, 1400, 1200, a, b);
  EXPECT_EQ(range.width, 0);
  EXPECT_EQ(range.height, 0);
  EXPECT_GE(range.firstColumn, 0);
  EXPECT_LE(range.firstRow, 1200);
}

}  // namespace
}  // namespace velmor
