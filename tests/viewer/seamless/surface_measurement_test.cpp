// The distance and area tools of the seamless map measure on the GRS80
// ellipsoid (reference values from GeographicLib's GeodSolve and
// Planimeter), keep the sheet view's texts, point limit and right-button
// close and end, and refuse a crossing edge.
#include "viewer/seamless/surface_measurement.h"

#include <gtest/gtest.h>

#include "platform/scripted_prompter.h"
#include "viewer/seamless/ellipsoid_area.h"

namespace velmor {
namespace {

SurfacePoint At(double latitudeDegrees, double longitudeDegrees) {
  const GeoSeconds p{.longitude = longitudeDegrees * 3600.0, .latitude = latitudeDegrees * 3600.0};
  return {.surface = p, .world = p};
}

class SurfaceMeasurementTest : public ::testing::Test, public SurfaceMeasurementUi {
 protected:
  void SetStatus(const std::string& text) override { status = text; }
  void Redraw() override { ++redraws; }
  bool StatusStarts(const std::string& prefix) const { return status.rfind(prefix, 0) == 0; }

  std::string status;
  int redraws = 0;
  ScriptedPrompter prompter;
  SurfaceMeasurement tool{*this, prompter};
};

TEST(EllipsoidPolygonAreaTest, AgreesWithTheGeodesicPolygonInEitherDirection) {
  struct Case {
    std::vector<GeoDegrees> ring;
    double squareMetres;
  };
  const Case cases[] = {
      {{{139.7, 35.6}, {139.8, 35.6}, {139.8, 35.7}, {139.72, 35.65}}, 65323593.4},
      {{{127.5, 26.0}, {127.6, 26.2}, {127.9, 26.1}}, 387708170.7},  // clockwise
      {{{145.0, 44.0}, {145.0, 44.3}}, 0.0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(EllipsoidPolygonArea(c.ring), c.squareMetres, c.squareMetres * 5e-6 + 1.0);
  }
}

TEST_F(SurfaceMeasurementTest, DistanceIsTheGeodesicAcrossTheClicksAndEndsOnTheSecondRightClick) {
  tool.Start(MeasureKind::kDistance);
  EXPECT_EQ(status, "マウスで距離を計測する位置を指定して下さい。");
  ASSERT_TRUE(tool.LeftClick(At(35.6, 139.7)));
  EXPECT_TRUE(StatusStarts("マウス左ボタンで計測区間を指定して下さい。"));
  tool.LeftClick(At(35.65, 139.8));
  EXPECT_NEAR(tool.distanceMetres(), 10622.563227, 1e-3);
  // 10.62 km, with the 5 m the shown figure adds.
  EXPECT_TRUE(StatusStarts("距離  10.63km  マウス左ボタン")) << status;
  EXPECT_EQ(tool.ResultText(), "距離 10.63km（GRS80楕円体上の測地線長）");

  tool.RightClick();
  EXPECT_TRUE(StatusStarts("距離  10.63km　連続して計測できます。")) << status;
  EXPECT_NE(status.find("（GRS80楕円体上の測地線長）"), std::string::npos);
  // A click after the close starts a new polyline.
  tool.LeftClick(At(35.0, 139.0));
  EXPECT_EQ(tool.points().size(), 1u);
  tool.RightClick();
  tool.RightClick();
  EXPECT_EQ(status, "「距離計測を終了します。」");
  EXPECT_FALSE(tool.tool().has_value());
  EXPECT_FALSE(tool.LeftClick(At(35.0, 139.0)));
  EXPECT_TRUE(prompter.records().empty());
}

TEST_F(SurfaceMeasurementTest, AreaClosesOnTheRightClickAndRefusesCrossingEdges) {
  tool.Start(MeasureKind::kArea);
  EXPECT_EQ(status, "マウスで面積計測する範囲を指定して下さい。[右ボタンで計算]");
  for (const SurfacePoint& p : {At(35.6, 139.7), At(35.6, 139.8), At(35.7, 139.8)}) {
    tool.LeftClick(p);
  }
  // Back across the first edge.
  tool.LeftClick(At(35.55, 139.75));
  EXPECT_EQ(status, "線が交差しないように指定してください。");
  EXPECT_EQ(tool.points().size(), 3u);
  tool.LeftClick(At(35.65, 139.72));
  tool.RightClick();
  EXPECT_TRUE(tool.closed());
  EXPECT_NEAR(tool.lastAreaKm2(), 65.3235934, 1e-4);
  EXPECT_TRUE(StatusStarts("面積 65.3236km2  連続して計測できます。")) << status;
  EXPECT_EQ(tool.ResultText(), "面積 65.3236km2（GRS80楕円体上の面積）");
  tool.RightClick();
  EXPECT_EQ(status, "「面積測定を終了します。」");
}

TEST_F(SurfaceMeasurementTest, AClosingEdgeThatCrossesKeepsThePolygonOpen) {
  tool.Start(MeasureKind::kArea);
  // A bow tie once closed: the edge from the last point to the first crosses.
  for (const SurfacePoint& p :
       {At(35.0, 139.0), At(35.0, 139.1), At(35.1, 139.0), At(35.1, 139.1)}) {
    tool.LeftClick(p);
  }
  tool.RightClick();
  EXPECT_EQ(status, "「右ボタンで面積測定を終了します。」");
  EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"線が交差しないように指定してください。"});
  EXPECT_FALSE(tool.closed());
  EXPECT_EQ(tool.ResultText(), "");
}

TEST_F(SurfaceMeasurementTest, ThePointLimitIsTheSheetViews) {
  tool.Start(MeasureKind::kDistance);
  for (int i = 0; i < kMaxMeasurePoints + 5; ++i) tool.LeftClick(At(35.0 + i * 0.001, 139.0));
  EXPECT_EQ(tool.points().size(), static_cast<std::size_t>(kMaxMeasurePoints));
  ASSERT_FALSE(prompter.Texts().empty());
  EXPECT_EQ(prompter.Texts().front(),
            "指定ポイント数がいっぱいになりました。\n\nマウス右ボタンを押してください。");
}

}  // namespace
}  // namespace velmor
