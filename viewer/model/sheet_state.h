// The displayed sheet: filled when the user confirms a sheet in a selection
// dialog, read by loading, drawing, the overlays, the measuring tools and the
// information dialogs. Texts are CP932 bytes, cut to the widths noted.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "geodesy/sheet_frame.h"
#include "geodesy/sheet_shifts.h"
#include "geodesy/sub_sheets.h"

namespace velmor {

// Degrees and minutes with seconds, as kept for the north-west corner.
struct DmsAngle {
  std::int16_t degrees = 0;
  std::int16_t minutes = 0;
  double seconds = 0.0;
};

struct SheetState {
  std::int16_t frameType = 0;       // 1:25,000: 1 new frame, 2 old frame, 0 none; else 0
  std::string imagePath;            // 400: full path of the image file
  std::string imageFileName;        // 300: "%s.tif" or "NNNN/%s.tif", as searched
  std::int16_t imageStatus = 0;     // 1 data or recorded folder, 2 copy or replacement folder
  std::int16_t imageNameUsed = 0;   // 1 fileName, 2 altFileName
  std::int16_t recordFileKind = 0;  // 1 kanri.csv, 2 kanri2K.csv, 3 kanri2KZ.csv
  std::int16_t worldRecord = 0;     // 1 when read from a world-datum file
  // 0 when the world corners came from a world-datum file, else the
  // ShiftSource of the corner-shift lookup (1, 2 or -3).
  std::int16_t datumStatus = 0;
  std::string sheetCode;               // 40
  std::string fileName;                // 200
  std::string altFileName;             // 200
  std::string name;                    // 30
  std::string name2, name3, name4;     // 50 each
  std::int16_t northernStyleFlag = 0;  // 1:50,000 field 5: 0, 1 (1917 style), 2 (1989 style)
  std::array<std::string, 7> history;  // 20 each; slot 7 (index 6) = publication date
  std::string fileCreationDate;        // 20, from the world-datum record
  std::string surveyYear, updateYear;  // 20 each, new-frame 1:25,000 sheets
  std::array<std::string, 4> basicLatText, basicLonText;  // 20 each, basic division corners
  // The basic division corners NW, SW, SE, NE in seconds, in the datum of
  // `frame` (Tokyo), so that a section equal to the frame outlines it.
  std::array<GeoSeconds, 4> basicSectionSeconds{};
  // Magnetic declination west from the world-datum record; 0 when there is none.
  std::int16_t declinationDegrees = 0;
  std::int16_t declinationMinutes = 0;
  std::array<std::string, 4> tokyoLatText, tokyoLonText;  // 20 each, FormatDmsMark
  std::array<std::string, 4> worldLatText, worldLonText;  // 20 each
  DmsAngle tokyoNwLat, tokyoNwLon;                        // corner 1 in the Tokyo datum
  DmsAngle worldNwLat, worldNwLon;        // corner 1 in the world datum (degrees, minutes)
  double swLatSec = 0.0, swLonSec = 0.0;  // Tokyo datum, corner 2, seconds
  double neLatSec = 0.0, neLonSec = 0.0;  // Tokyo datum, corner 4, seconds
  double swGridX = 0.0, swGridY = 0.0;    // grid units
  double neGridX = 0.0, neGridY = 0.0;
  std::array<PixelPoint, 4> cornerPx{};  // NW, SW, SE, NE, from the record
  double lonSpan = 0.0, latSpan = 0.0;   // seconds
  // North, south, west and east edges: seconds per pixel.
  std::array<double, 4> secondsPerPixel{};
  bool extendsNorth = false, extendsSouth = false, extendsWest = false, extendsEast = false;
  SheetFrame frame;
  SubSheetTable subSheets;
  CornerShifts shifts;  // of the displayed sheet, world minus Tokyo
};

}  // namespace velmor
