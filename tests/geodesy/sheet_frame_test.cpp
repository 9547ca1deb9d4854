/*
 * Checks the two-way map between image pixels, sheet fractions and view points on sheets whose
 * corners need not form a rectangle. Each test first fills a SheetFrame with SetSheetFrame or
 * SetSheetBounds, since the conversions read what those calls store in it. Forward repeats the
 * bilinear formula on its own, so it can feed points to the inverse and also give the expected
 * values for the forward map. Fractions count s eastward and t northward from the SW corner, while
 * image y grows southward.
 */
#include "geodesy/sheet_frame.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

// Corners NW, SW, SE, NE in image pixels.
struct FrameCase {
  const char* name;
  std::array<PixelPoint, 4> corners;
};

// Other tests pick entries by index (0 the rectangle, 1 the parallelogram, 2 the trapezoid), so
// new shapes belong at the end.
const FrameCase kFrames[] = {
    {"rectangle", {{{100, 50}, {100, 9050}, {7100, 9050}, {7100, 50}}}},
    {"parallelogram", {{{300, 40}, {100, 9000}, {7000, 9100}, {7200, 140}}}},
    {"trapezoid narrower in the north", {{{260, 80}, {120, 9080}, {7380, 9080}, {7240, 80}}}},
    {"general quadrilateral", {{{310, 95}, {90, 9020}, {7400, 9110}, {7150, 30}}}},
    // A scanned sheet turned by a fraction of a degree: no edge is level.
    {"slightly turned", {{{512, 397}, {497, 9377}, {7693, 9389}, {7708, 409}}}},
};

// The frame's bilinear map: SW (0,0), SE (1,0), NE (1,1), NW (0,1).
ImagePoint Forward(const std::array<PixelPoint, 4>& c, double s, double t) {
  // Blends one coordinate of the four corners with weights that sum to 1. At s = t = 0.5 each
  // weight is 0.25, so the rectangle gives x = (100 + 100 + 7100 + 7100) / 4 = 3600.
  const auto at = [&](auto coord) {
    const double sw = coord(c[kCornerSw]), se = coord(c[kCornerSe]);
    const double ne = coord(c[kCornerNe]), nw = coord(c[kCornerNw]);
    return (1 - s) * (1 - t) * sw + s * (1 - t) * se + s * t * ne + (1 - s) * t * nw;
  };
  return {at([](PixelPoint p) { return double(p.x); }),
          at([](PixelPoint p) { return double(p.y); })};
}

TEST(SheetFrameTest, InverseIsExactAtCornersAndForForwardPoints) {
  for (const FrameCase& f : kFrames) {
    SCOPED_TRACE(f.name);
    SheetFrame frame;
    SetSheetFrame(frame, f.corners);
    ASSERT_TRUE(frame.hasInverse);
    const struct {
      int corner;
      double s, t;
    } corners[] = {{kCornerSw, 0, 0}, {kCornerSe, 1, 0}, {kCornerNe, 1, 1}, {kCornerNw, 0, 1}};
    for (const auto& c : corners) {
      const PixelPoint p = f.corners[c.corner];
      const SheetFraction st = ImageToSheetFraction(frame, {double(p.x), double(p.y)});
      EXPECT_NEAR(st.s, c.s, 1e-12) << "corner " << c.corner;
      EXPECT_NEAR(st.t, c.t, 1e-12) << "corner " << c.corner;
    }
    // Eighths are exact in binary, so both loops really reach 1.25 and give 13 by 13 points. Those
    // below 0 or above 1 show that fractions outside the sheet are extrapolated, not clamped.
    for (double s = -0.25; s <= 1.25; s += 0.125) {
      for (double t = -0.25; t <= 1.25; t += 0.125) {
        const SheetFraction st = ImageToSheetFraction(frame, Forward(f.corners, s, t));
        EXPECT_NEAR(st.s, s, 1e-9) << s << "," << t;
        EXPECT_NEAR(st.t, t, 1e-9) << s << "," << t;
      }
    }
  }
}

TEST(SheetFrameTest, CentreOfAParallelogramIsHalfWay) {
  SheetFrame frame;
  SetSheetFrame(frame, kFrames[1].corners);
  // In a parallelogram NE = SE + NW - SW, here (7000 + 300 - 100, 9100 + 40 - 9000) = (7200, 140),
  // so both values come out as 1.
  EXPECT_NEAR(frame.neU, 1.0, 1e-12);
  EXPECT_NEAR(frame.neV, 1.0, 1e-12);
  const SheetFraction st = ImageToSheetFraction(frame, Forward(kFrames[1].corners, 0.5, 0.5));
  EXPECT_NEAR(st.s, 0.5, 1e-12);
  EXPECT_NEAR(st.t, 0.5, 1e-12);
}

TEST(SheetFrameTest, FrameWithoutAreaPutsEveryPointOutside) {
  const std::array<std::array<PixelPoint, 4>, 3> flat = {{
      {{{5, 5}, {5, 5}, {5, 5}, {5, 5}}},        // one point
      {{{0, 0}, {0, 100}, {0, 200}, {0, 300}}},  // one vertical line
      {{{100, 0}, {0, 0}, {200, 0}, {300, 0}}},  // NW on the SW-SE edge
  }};
  for (const auto& corners : flat) {
    SheetFrame frame;
    SetSheetFrame(frame, corners);
    EXPECT_FALSE(frame.hasInverse);
    // A fixed value comes back instead of a computed one, hence the exact comparison.
    const SheetFraction st = ViewToSheetFraction(frame, ViewMapping{}, {5, 5});
    EXPECT_EQ(st.s, kOutsideFrame.s);
    EXPECT_EQ(st.t, kOutsideFrame.t);
  }
}

TEST(SheetFrameTest, ViewPointsGoThroughScaleScrollAndWholeSheetOffset) {
  SheetFrame frame;
  SetSheetFrame(frame, kFrames[0].corners);
  struct Case {
    const char* name;
    ViewMapping view;
    ViewPoint point;  // view point of the image's SE corner (7100, 9050)
  };
  // With the flag off, the scroll is added before scaling and the offset 30, 40 plays no part:
  // (100 + 7000) * 1.0 = 7100, and magnified (200 + 14000) * 0.5 = 7100. With it on, the offset is
  // taken off first: (740 - 30) * 10 = 7100 and (925 - 20) * 10 = 9050.
  const Case cases[] = {
      {"full resolution, scrolled", {1.0, false, 30, 40, 7000, 9000}, {100, 50}},
      {"magnified", {0.5, false, 0, 0, 14000, 18000}, {200, 100}},
      {"whole sheet with centring offset", {10.0, true, 30, 20, 0, 0}, {740, 925}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SheetFraction st = ViewToSheetFraction(frame, c.view, c.point);
    EXPECT_NEAR(st.s, 1.0, 1e-12);
    EXPECT_NEAR(st.t, 0.0, 1e-12);
    // The forward view map lands one pixel right of and below the point.
    const ViewPoint back = SheetFractionToView(frame, c.view, 1.0, 1.0);
    // The last argument of SheetFractionToView runs from the north edge down, so (1, 1) is the SE
    // corner here, which as a SheetFraction is s = 1, t = 0.
    EXPECT_EQ(back.x, c.point.x + 1);
    EXPECT_EQ(back.y, c.point.y + 1);
  }
}

TEST(SheetFrameTest, ForwardMapIsTheBilinearMapThatTheInverseUndoes) {
  for (const FrameCase& f : kFrames) {
    SCOPED_TRACE(f.name);
    SheetFrame frame;
    SetSheetFrame(frame, f.corners);
    const struct {
      double s, t;
      int corner;
    } corners[] = {{0, 0, kCornerSw}, {1, 0, kCornerSe}, {1, 1, kCornerNe}, {0, 1, kCornerNw}};
    for (const auto& c : corners) {
      const ImagePoint p = SheetFractionToImage(frame, {.s = c.s, .t = c.t});
      EXPECT_DOUBLE_EQ(p.x, f.corners[c.corner].x) << c.corner;
      EXPECT_DOUBLE_EQ(p.y, f.corners[c.corner].y) << c.corner;
    }
    for (double s = -0.25; s <= 1.25; s += 0.125) {
      for (double t = -0.25; t <= 1.25; t += 0.125) {
        const ImagePoint p = SheetFractionToImage(frame, {.s = s, .t = t});
        const ImagePoint expected = Forward(f.corners, s, t);
        EXPECT_NEAR(p.x, expected.x, 1e-9) << s << "," << t;
        EXPECT_NEAR(p.y, expected.y, 1e-9) << s << "," << t;
        // The round trip goes through the production pair alone, so the two must undo each other
        // even where both are extrapolating.
        const SheetFraction back = ImageToSheetFraction(frame, p);
        EXPECT_NEAR(back.s, s, 1e-9) << s << "," << t;
        EXPECT_NEAR(back.t, t, 1e-9) << s << "," << t;
      }
    }
  }
}

TEST(SheetFrameTest, ForwardViewMapLandsOnePixelPastEveryCorner) {
  const ViewMapping view{1.0, false, 0, 0, 0, 0};
  for (const FrameCase& f : kFrames) {
    SCOPED_TRACE(f.name);
    SheetFrame frame;
    SetSheetFrame(frame, f.corners);
    const struct {
      double s, u;
      int corner;
    } cases[] = {{0, 0, kCornerNw}, {1, 0, kCornerNe}, {0, 1, kCornerSw}, {1, 1, kCornerSe}};
    for (const auto& c : cases) {
      const ViewPoint p = SheetFractionToView(frame, view, c.s, c.u);
      EXPECT_EQ(p.x, frame.cornerPx[c.corner].x + 1) << c.corner;
      EXPECT_EQ(p.y, frame.cornerPx[c.corner].y + 1) << c.corner;
    }
  }
  SheetFrame frame;
  SetSheetFrame(frame, kFrames[2].corners);
  // With north-down 9, t is -8: the west edge lies at x = -1000 and the east edge at 8500, so s =
  // 9 gives image x 84500. Divided by 0.001 that is 84,500,000, far past the limit.
  const ViewPoint far = SheetFractionToView(frame, ViewMapping{0.001, false, 0, 0, 0, 0}, 9, 9);
  EXPECT_EQ(far.x, 32767) << "kept within 16-bit drawing coordinates";
}

TEST(SheetFrameTest, FractionToGeoAndBounds) {
  SheetFrame frame;
  // The bounds are passed west, south, east, north in seconds of arc. The grid counts 45 seconds
  // eastward from 360000 (100° E) and 30 seconds northward from the equator, which makes this
  // corner (3160, 4270).
  SetSheetBounds(frame, 502200.0, 127800.0, 502650.0, 128100.0);
  EXPECT_DOUBLE_EQ(frame.lonSpan, 450.0);
  EXPECT_DOUBLE_EQ(frame.latSpan, 300.0);
  EXPECT_DOUBLE_EQ(frame.gridWest, (502200.0 - 360000.0) / 45);
  EXPECT_DOUBLE_EQ(frame.gridNorth, 128100.0 / 30);
  // 502200 + 0.5 * 450 = 502425 and 127800 + 0.25 * 300 = 127875: t is measured from the south
  // edge.
  const GeoSeconds geo = SheetFractionToGeo(frame, {.s = 0.5, .t = 0.25});
  EXPECT_DOUBLE_EQ(geo.longitude, 502425.0);
  EXPECT_DOUBLE_EQ(geo.latitude, 127875.0);
}

}  // namespace
}  // namespace velmor
