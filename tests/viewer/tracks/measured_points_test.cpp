// The measured points saved for other programs: the distance tool's clicks
// and the position tool's point come out as world-datum degrees with the
// measured figures, and read back from the GPX written.
#include <gtest/gtest.h>

#include "gpx/gpx_reader.h"
#include "platform/scripted_prompter.h"
#include "tests/support/temp_folder.h"
#include "tests/viewer/tracks/track_test_sheets.h"
#include "viewer/tools/measured_shape.h"

namespace velmor {
namespace {

// Drops all output, since this test reads its results from the session. ShowHint returns true, the
// answer that suppresses further hints.
class SilentUi : public MeasurementUi {
 public:
  void SetStatus(const std::string&) override {}
  void Redraw() override {}
  bool ShowHint(MeasureKind) override { return true; }
  void ShowPosition(const PositionReport&) override {}
  void ShowHachijoNotice() override {}
};

TEST(MeasuredPointsTest, DistanceAndPositionToolsGiveWorldDatumPointsWithTheirFigures) {
  testing::TempFolder folder;
  AppPaths paths;
  paths.tableFolder = folder.path().string() + "/";
  paths.mapKind = 3;
  DisplayRecords records;
  records.sheet = testing::RegionalWorldSheet();
  records.view.sheetLoaded = true;
  records.view.displayMode = DisplayMode::kMagnified;
  ScriptedPrompter prompter;
  SilentUi ui;
  MeasurementSession session(records, paths, prompter, ui);
  // Answers every place with a default result, so the expected positions below are computed from
  // the clicks alone.
  const SheetShiftFinder noShift = [](GeoSeconds) { return SheetShiftResult{}; };
  ViewMapping mapping;  // scale 1: client pixels are image pixels

  session.Start(MeasureKind::kDistance);
  // Starting a tool is not enough: until something has been clicked there is no shape to save.
  EXPECT_FALSE(MeasuredShapeOf(session, records.view.tools, records.sheet, noShift))
      << "nothing measured yet";
  const ViewPoint clicks[] = {{300, 400}, {900, 700}, {1200, 200}};
  for (const ViewPoint& click : clicks) session.LeftClick(mapping, click);
  const std::optional<MeasuredShape> line =
      MeasuredShapeOf(session, records.view.tools, records.sheet, noShift);
  ASSERT_TRUE(line.has_value());
  EXPECT_EQ(line->kind, MeasuredShape::Kind::kDistance);
  ASSERT_EQ(line->points.size(), 3u);
  // The saved length has to be the figure the tool itself holds, not a separately rounded one.
  EXPECT_DOUBLE_EQ(line->lengthMetres.value(), session.tool().lastDistance);
  for (std::size_t i = 0; i < 3; ++i) {
    // The sheet's own datum is the world datum: the click's place itself.
    const GeoSeconds expected = SheetFractionToGeo(
        records.sheet.frame, ViewToSheetFraction(records.sheet.frame, mapping, clicks[i]));
    // The sheet functions work in arc seconds and the shape in degrees, hence the division by
    // 3600. The tolerance of 1e-9 degrees is about 0.1 mm on the ground.
    EXPECT_NEAR(line->points[i].latitude, expected.latitude / 3600.0, 1e-9);
    EXPECT_NEAR(line->points[i].longitude, expected.longitude / 3600.0, 1e-9);
  }
  const auto file = folder / "line.gpx";
  // The result converts to false on success, so ASSERT_FALSE means that the file was written.
  ASSERT_FALSE(SaveMeasuredShape(file, *line, MeasuredFormat::kGpx));
  const GpxReadResult back = ReadGpxFile(file);
  ASSERT_EQ(back.status, GpxReadStatus::kRead);
  // at() throws if the track or segment is missing. Once the size is known to be 3, the plain
  // indexing below stays in range.
  ASSERT_EQ(back.data.tracks.at(0).segments.at(0).size(), 3u);
  EXPECT_NEAR(back.data.tracks[0].segments[0][2].latitude, line->points[2].latitude, 1e-9);

  // The same session goes on with another tool, whose measurement replaces the distance one.
  session.Start(MeasureKind::kPosition);
  session.LeftClick(mapping, {640, 480});
  const std::optional<MeasuredShape> point =
      MeasuredShapeOf(session, records.view.tools, records.sheet, noShift);
  ASSERT_TRUE(point.has_value()) << "kept after the dialog closed";
  EXPECT_EQ(point->kind, MeasuredShape::Kind::kPosition);
  // One point only: none of the three distance clicks is carried over into the position shape.
  ASSERT_EQ(point->points.size(), 1u);
}

}  // namespace
}  // namespace velmor
