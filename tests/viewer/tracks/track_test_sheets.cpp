/*
 * Builds the sheets and GPX data the track tests run on. The sheet builders start from one shared
 * frame and then set record kind, frame type, corner shifts or an inset on top, so the frame rules
 * can be compared over the same ground and pixels. GPX data takes a longer path: points become a
 * CSV file, gpsbabel converts it, and the project's own reader loads the result.
 */
#include "tests/viewer/tracks/track_test_sheets.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "gpx/gpx_reader.h"
#include "tests/gpx/tool_output.h"
#include "tests/support/temp_folder.h"

namespace velmor::testing {
namespace {

SheetState FrameOnly() {
  SheetState sheet;
  sheet.fileName = "test";
  sheet.sheetCode = "533945";
  // Bounds are arc-seconds in the order west, south, east, north: 139.5 * 3600 = 502200 and 35°40'
  // = 128400.
  SetSheetBounds(sheet.frame, 139.5 * 3600, (35.0 + 40.0 / 60) * 3600, 139.625 * 3600,
                 (35.0 + 45.0 / 60) * 3600);
  // No two corners share an x or a y, so code that treats the frame as an upright rectangle gives
  // different positions.
  SetSheetFrame(sheet.frame, {PixelPoint{120, 90}, PixelPoint{100, 1110}, PixelPoint{1310, 1100},
                              PixelPoint{1290, 80}});
  return sheet;
}

}  // namespace

SheetState TokyoDatumSheet() {
  SheetState sheet = FrameOnly();
  sheet.recordFileKind = 1;
  return sheet;
}

SheetState NewFrameSheet() {
  SheetState sheet = FrameOnly();
  sheet.frameType = 1;
  sheet.recordFileKind = 2;
  sheet.worldRecord = 1;
  // The values differ from corner to corner, so a result depends on which corner's shift was used
  // and how they were blended.
  sheet.shifts.latShift = {11.6, 11.5, 11.4, 11.7};
  sheet.shifts.lonShift = {-11.7, -11.8, -11.6, -11.5};
  return sheet;
}

SheetState RegionalWorldSheet() {
  SheetState sheet = FrameOnly();
  sheet.recordFileKind = 3;
  return sheet;
}

SheetState NewFrameSheetWithInset() {
  SheetState sheet = NewFrameSheet();
  SubSheet inset;
  // The inset's printed box runs from 502560 to 502650 arc-seconds east, while its true corner
  // lies 840 further east and 600 further south.
  inset.x0 = (139.0 + 36.0 / 60) * 3600;
  inset.x1 = 139.625 * 3600;
  inset.y0 = (35.0 + 40.0 / 60) * 3600;
  inset.y1 = (35.0 + 41.0 / 60) * 3600;
  inset.trueLongitude = (139.0 + 50.0 / 60) * 3600;
  inset.trueLatitude = 35.5 * 3600;
  sheet.subSheets.entries.push_back(inset);
  return sheet;
}

SheetShiftResult TokyoSheetShift() {
  SheetShiftResult result;
  result.source = ShiftSource::kDefaultFile;
  result.shifts.latShift.fill(11.6);
  result.shifts.lonShift.fill(-11.7);
  return result;
}

GpxData GpsbabelGpx(const std::vector<WaypointAt>& points, const std::filesystem::path& folder) {
  std::string csv = "lat,lon,alt,utc_d,utc_t,name\n";
  for (std::size_t i = 0; i < points.size(); ++i) {
    char line[200];
    // Minutes wrap at 60, so the point at index 60 is stamped 09:00 again; the altitude, 100 + i,
    // keeps rising.
    std::snprintf(line, sizeof line, "%.10f,%.10f,%d,2024/05/01,09:%02d:00,%s\n",
                  points[i].latitude, points[i].longitude, 100 + static_cast<int>(i),
                  static_cast<int>(i % 60), points[i].name.c_str());
    csv += line;
  }
  const std::filesystem::path in = folder / "points.csv";
  const std::filesystem::path out = folder / "points.gpx";
  std::FILE* file = std::fopen(in.c_str(), "wb");
  std::fwrite(csv.data(), 1, csv.size(), file);
  // Closing flushes the buffered text; gpsbabel must find the whole CSV when it starts.
  std::fclose(file);
  const ToolOutput run =
      RunTool(std::string(VELMOR_GPSBABEL) + " -i unicsv -f " + Quoted(in.string()) +
              " -x transform,trk=wpt -o gpx,gpxver=1.1 -F " + Quoted(out.string()) + " 2>&1");
  // ASSERT_EQ can't be used in a function that returns a value, so a failure is recorded, with the
  // tool's output as its text, and the code runs on.
  EXPECT_EQ(run.status, 0) << run.text;
  GpxReadResult read = ReadGpxFile(out);
  EXPECT_EQ(read.status, GpxReadStatus::kRead);
  // A member of a local isn't moved implicitly on return, so without std::move the data would be
  // copied.
  return std::move(read.data);
}

}  // namespace velmor::testing
