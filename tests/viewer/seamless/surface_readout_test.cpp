// The readout on the seamless map names the sheet under the cursor and
// gives the position that sheet's own readout gives, on either side of an
// edge; outside every frame it is empty. 座標をコピー copies the last one
// with the running tool's result.
#include "viewer/seamless/surface_readout.h"
#include "common/cp932.h"
#include "platform/scripted_prompter.h"
#include "tests/viewer/seamless/seamless_sample_fixture.h"

namespace velmor {
namespace {

TEST_F(SeamlessSampleTest, ReadoutNamesTheSheetUnderTheCursorOnEitherSideOfAnEdge) {
  const PlacedSheet* west = Place("533935");
  const PlacedSheet* east = Place("533936");
  ASSERT_NE(west, nullptr);
  ASSERT_NE(east, nullptr);
  const std::vector<const PlacedSheet*> sheets{west, east};
  // The window centred on the shared edge, a second per pixel.
  const GeoRect a = FrameBounds(*west, SurfaceDatum::kWorld);
  const SurfaceView view{.datum = SurfaceDatum::kWorld,
                         .centre = {.longitude = a.east, .latitude = (a.north + a.south) / 2},
                         .lonSecondsPerPixel = 1.0,
                         .latSecondsPerPixel = 1.0,
                         .width = 400,
                         .height = 200};
  const std::string left =
      SurfaceReadoutText(view, sheets, OverlapOrder::kNewOverOld, {.x = 150.5, .y = 100.5});
  const std::string right =
      SurfaceReadoutText(view, sheets, OverlapOrder::kNewOverOld, {.x = 250.5, .y = 100.5});
  EXPECT_EQ(left.rfind(Cp932ToUtf8Lossy(west->state.name) + "  ", 0), 0u) << left;
  EXPECT_EQ(right.rfind(Cp932ToUtf8Lossy(east->state.name) + "  ", 0), 0u) << right;
  EXPECT_NE(left.find("世界測地系"), std::string::npos) << left;
  // Far beyond both frames.
  SurfaceView away = view;
  away.centre.latitude += 3600.0;
  EXPECT_EQ(SurfaceReadoutText(away, sheets, OverlapOrder::kNewOverOld, {.x = 200.5, .y = 100.5}),
            "");
}

class NoMarks : public SurfaceMeasurementUi {
  void SetStatus(const std::string&) override {}
  void Redraw() override {}
};

TEST_F(SeamlessSampleTest, CopyTextIsTheLastReadoutThenTheMeasuredResult) {
  const PlacedSheet* west = Place("533935");
  ASSERT_NE(west, nullptr);
  const std::vector<const PlacedSheet*> sheets{west};
  const GeoRect a = FrameBounds(*west, SurfaceDatum::kWorld);
  const SurfaceView view{
      .datum = SurfaceDatum::kWorld,
      .centre = {.longitude = (a.east + a.west) / 2, .latitude = (a.north + a.south) / 2},
      .width = 400,
      .height = 200};
  const CursorReadout readout =
      SurfaceReadoutAt(view, sheets, OverlapOrder::kNewOverOld, {.x = 200.5, .y = 100.5});
  ASSERT_TRUE(readout.shown);
  NoMarks ui;
  ScriptedPrompter prompter;
  SurfaceMeasurement measurement(ui, prompter);
  EXPECT_EQ(SurfaceCopyText(CursorReadout{}, measurement), "");
  const std::string position = ReadoutClipboardText(readout);
  EXPECT_EQ(position.rfind("世界測地系", 0), 0u) << position;
  EXPECT_EQ(SurfaceCopyText(readout, measurement), position);

  measurement.Start(MeasureKind::kDistance);
  for (const double east : {0.0, 36.0}) {
    const GeoSeconds p{.longitude = a.west + east, .latitude = a.south};
    measurement.LeftClick({.surface = p, .world = p});
  }
  EXPECT_EQ(SurfaceCopyText(readout, measurement), position + measurement.ResultText() + "\n");
}

}  // namespace
}  // namespace velmor
