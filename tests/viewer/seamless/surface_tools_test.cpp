// The tools on the seamless map view: while the distance tool is on, left
// clicks become its points (across a sheet edge) instead of a pan and the
// right button closes; the scale-bar box follows the flag and goes with the
// map.
#include <QMouseEvent>
#include <QTest>

#include "gpx/geodesic.h"
#include "tests/viewer/seamless/seamless_sample_fixture.h"
#include "viewer/seamless/seamless_map.h"
#include "viewer/seamless/surface_measure_tool.h"
#include "viewer/seamless/surface_scale.h"
#include "viewer/seamless/surface_scale_bar.h"

namespace velmor {
namespace {

class SurfaceToolsTest : public SeamlessSampleTest {
 protected:
  SurfaceToolsTest() {
    view_.resize(420, 320);
    view_.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&view_));
    const PlacedSheet* start = Place("533945");
    EXPECT_NE(start, nullptr);
    records_.sheet = start->state;
    records_.view.sheetLoaded = true;
    auto map = std::make_unique<SeamlessMap>(session_, kMapKind25000, directory_,
                                             OverlapOrder::kNewOverOld);
    // The centre on the edge to 533946.
    const ImagePoint centre = SheetFractionToImage(start->state.frame, {.s = 1.0, .t = 0.5});
    const QSize size = view_.viewport()->size();
    EXPECT_TRUE(map->Start(start->state, centre, 1.0, size.width(), size.height()));
    view_.Begin(std::move(map), kDefaultSeamlessBudgetBytes);
  }

  void Click(QPoint at, Qt::MouseButton button) {
    QTest::mouseClick(view_.viewport(), button, Qt::NoModifier, at);
  }

  DisplayRecords records_;
  SelectionSession session_ = Session();
  SeamlessView view_{records_};
};

TEST_F(SurfaceToolsTest, DistanceClicksAcrossAnEdgeAreTakenInPlaceOfAPan) {
  SurfaceMeasureTool tool(view_, prompter_);
  tool.AddMarksPainter();
  const SurfaceMeasurement& m = tool.measurement();
  tool.measurement().Start(MeasureKind::kDistance);
  const GeoSeconds centreBefore = view_.map()->view().centre;
  const int y = view_.viewport()->height() / 2;
  const QPoint west(60, y), east(view_.viewport()->width() - 60, y);
  Click(west, Qt::LeftButton);
  Click(east, Qt::LeftButton);
  ASSERT_EQ(m.points().size(), 2u);
  EXPECT_EQ(view_.map()->view().centre.longitude, centreBefore.longitude);
  // Either side of the edge, on the sheets' own points.
  const SurfaceView& surface = view_.map()->view();
  const GeoSeconds a = m.points()[0].surface, b = m.points()[1].surface;
  EXPECT_LT(a.longitude, surface.centre.longitude);
  EXPECT_GT(b.longitude, surface.centre.longitude);
  const GeoDegrees wa = InDegrees(m.points()[0].world), wb = InDegrees(m.points()[1].world);
  EXPECT_NEAR(m.distanceMetres(),
              GeodesicDistance(wa.latitude, wa.longitude, wb.latitude, wb.longitude), 1e-6);
  EXPECT_GT(m.distanceMetres(), 0.0);
  view_.repaint();  // the marks paint without a fault

  Click(east, Qt::RightButton);
  Click(east, Qt::RightButton);
  EXPECT_FALSE(m.tool().has_value());
  // With the tool off the left button pans again.
  QTest::mousePress(view_.viewport(), Qt::LeftButton, Qt::NoModifier, east);
  QTest::mouseMove(view_.viewport(), west);
  QTest::mouseRelease(view_.viewport(), Qt::LeftButton, Qt::NoModifier, west);
  EXPECT_NE(view_.map()->view().centre.longitude, centreBefore.longitude);
}

TEST_F(SurfaceToolsTest, TheScaleBarBoxFollowsTheFlagAndLeavesWithTheMap) {
  int closed = 0;
  SurfaceScaleBar bar(
      view_, records_, paths_, prompter_, [] { return false; }, [&closed] { ++closed; });
  bar.Sync();
  EXPECT_EQ(bar.window(), nullptr);
  records_.view.overlays.scaleBar = true;
  bar.Sync();
  ASSERT_NE(bar.window(), nullptr);
  // The bar of the window's centre, and again after a zoom out.
  OverlayFlags expected;
  ASSERT_TRUE(RecomputeSurfaceScaleBar(view_.map()->view(), expected));
  EXPECT_EQ(bar.bar().scaleClass, expected.scaleClass);
  EXPECT_EQ(bar.bar().scaleBarLength, expected.scaleBarLength);
  view_.map()->ZoomAt({.x = 210, .y = 160}, 8.0);
  QTest::keyClick(&view_, Qt::Key_Left);  // a move of the map recomputes
  ASSERT_TRUE(RecomputeSurfaceScaleBar(view_.map()->view(), expected));
  EXPECT_EQ(bar.bar().scaleClass, expected.scaleClass);
  EXPECT_EQ(bar.bar().scaleBarLength, expected.scaleBarLength);
  view_.End();
  bar.Sync();
  EXPECT_EQ(bar.window(), nullptr);
  EXPECT_EQ(closed, 0);
}

}  // namespace
}  // namespace velmor
