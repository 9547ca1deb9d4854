// The georeference of sample sheets of every kind against the position tool,
// the inverse map, and the refusals.
#include "viewer/georef/frame_georef.h"

#include <gtest/gtest.h>

#include "tests/viewer/georef/georef_sample.h"

namespace velmor {
namespace {

struct SheetCase {
  int kind;
  const char* fileName;
};
// A new-frame 1:25,000 sheet (world record, blended shifts), a Tokyo-datum
// 1:50,000 record with its world partner, a 1:200,000 sheet.
constexpr SheetCase kSheets[] = {{1, "533945"}, {2, "533924"}, {3, "5339"}};

TEST(FrameGeoref, CornersAreThePositionToolsAndTheInverseIsExact) {
  for (const SheetCase& c : kSheets) {
    SCOPED_TRACE(c.fileName);
    testing::SampleSheets sample;
    ASSERT_TRUE(sample.Open(c.kind, c.fileName));
    const FrameGeoreference georef = GeoreferenceOf(sample.records().sheet, sample.Lookup());
    EXPECT_EQ(georef.datum, GeoDatum::kWorld);
    const std::array<GeoSeconds, 4> mine = CornerPositions(georef);
    const std::array<GeoSeconds, 4> tool = sample.PositionToolCorners();
    for (std::size_t k = 0; k < 4; ++k) {
      EXPECT_NEAR(mine[k].longitude, tool[k].longitude, 1e-6) << "corner " << k;
      EXPECT_NEAR(mine[k].latitude, tool[k].latitude, 1e-6) << "corner " << k;
    }
    for (const ImagePoint p :
         {ImagePoint{3.5, 7.25}, ImagePoint{200.0, 150.0}, ImagePoint{410.0, 340.0}}) {
      const std::optional<ImagePoint> back = GeoToImage(georef, ImageToGeo(georef, p));
      ASSERT_TRUE(back);
      EXPECT_NEAR(back->x, p.x, 1e-6);
      EXPECT_NEAR(back->y, p.y, 1e-6);
    }
  }
}

TEST(FrameGeoref, ATokyoOnlyRecordWithoutAShiftStaysInTheTokyoDatum) {
  testing::SampleSheets sample;
  ASSERT_TRUE(sample.Open(2, "533924"));
  SheetState sheet = sample.records().sheet;
  sheet.worldRecord = 0;
  sheet.datumStatus = static_cast<std::int16_t>(ShiftSource::kNotFound);
  SheetShiftResult none;
  none.source = ShiftSource::kNotFound;
  none.shifts.latShift.fill(12.0);
  const FrameGeoreference tokyo = GeoreferenceOf(sheet, none);
  EXPECT_EQ(tokyo.datum, GeoDatum::kTokyo);
  EXPECT_EQ(EpsgCode(tokyo.datum), 4301);
  EXPECT_DOUBLE_EQ(CornerPositions(tokyo)[kCornerSw].latitude, sheet.frame.south);
  // With a partner record's world corners, the lookup's fallback is used as
  // the position tool uses it.
  sheet.datumStatus = 0;
  EXPECT_EQ(GeoreferenceOf(sheet, none).datum, GeoDatum::kWorld);
}

TEST(FrameGeoref, FramesWithoutAreaOrCornersAreRefused) {
  SheetState sheet;
  SetSheetFrame(sheet.frame, {{{10, 10}, {10, 10}, {10, 10}, {10, 10}}});
  SetSheetBounds(sheet.frame, 502200, 127800, 503100, 128400);
  EXPECT_EQ(GeoreferenceProblem(sheet), kDegenerateFrame);
  SetSheetFrame(sheet.frame, {{{10, 10}, {10, 500}, {400, 500}, {400, 10}}});
  EXPECT_EQ(GeoreferenceProblem(sheet), std::nullopt);
  SetSheetBounds(sheet.frame, 0, 0, 0, 0);
  EXPECT_EQ(GeoreferenceProblem(sheet), kMissingCorners);
}

}  // namespace
}  // namespace velmor
