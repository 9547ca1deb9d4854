// Sheets of every frame rule for the track tests, and GPX files of given
// points written by gpsbabel.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "geodesy/sheet_shifts.h"
#include "gpx/gpx_data.h"
#include "viewer/model/sheet_state.h"

namespace velmor::testing {

// The frame of every test sheet: 139°30'-139°37'30" east, 35°40'-35°45'
// north in the sheet's own datum, on a trapezoid of image pixels
// NW (120, 90), SW (100, 1110), SE (1310, 1100), NE (1290, 80).
SheetState TokyoDatumSheet();     // a 1:50,000 sheet of kanri.csv
SheetState NewFrameSheet();       // a new-frame 1:25,000 sheet, corner shifts of its own
SheetState RegionalWorldSheet();  // a 1:200,000 sheet of kanri2KZ.csv (world datum)
// NewFrameSheet with one inset printed over the south-east corner area
// 139°36'-139°37'30" east, 35°40'-35°41' north, truly at 139°50' east,
// 35°30' north (south-west corners).
SheetState NewFrameSheetWithInset();

// The parameter line of the Tokyo-datum sheet: +11.6" latitude, -11.7"
// longitude at every corner.
SheetShiftResult TokyoSheetShift();

struct WaypointAt {
  double latitude = 0.0, longitude = 0.0;  // degrees, world datum
  std::string name;
};

// gpsbabel's GPX 1.1 of the waypoints, as a track through them as well,
// read back with the reader.
GpxData GpsbabelGpx(const std::vector<WaypointAt>& points, const std::filesystem::path& folder);

}  // namespace velmor::testing
