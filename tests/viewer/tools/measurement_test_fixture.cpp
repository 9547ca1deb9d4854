/*
 * Builds the state the measuring-tool tests share: a temporary table folder, a displayed sheet
 * with known corners, and a view mapping that agrees with it. The constructor makes the folder
 * first, because the parameter file is written into it, and the destructor deletes it with its
 * contents. ProjTmerc gets reference coordinates from the external proj program, and
 * FillNewFrameSheet fills a second kind of sheet from a catalogue line, with shifts looked up
 * through the same paths.
 */
#include "measurement_test_fixture.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>

#include "common/cp932.h"
#include "viewer/model/viewer_catalogues.h"
#include "viewer/opening/sheet_fill.h"

namespace velmor::testing {

MeasurementTest::MeasurementTest() {
  // mkdtemp overwrites the X characters in place, so this must be a writable array and not a
  // pointer to a literal.
  char pattern[] = "/tmp/viewer_tools_testXXXXXX";
  tableFolder = ::mkdtemp(pattern);
  paths.tableFolder = tableFolder.string() + "/";
  paths.mapKind = kMapKind25000;
  // One parameter line for the sheet: the same shift at every corner.
  WriteTableFile("25_2000.prm",
                 "header\nheader\n533945,11.6,-11.8,11.6,-11.8,11.6,-11.8,11.6,-11.8\n");
  records.view.sheetLoaded = true;
  records.view.displayMode = DisplayMode::kWholeSheet;
  SheetState& sheet = records.sheet;
  sheet.fileName = "533945";
  sheet.sheetCode = "533945";
  sheet.recordFileKind = 1;
  // Corners run north-west, south-west, south-east, north-east. Image y grows downwards, so y =
  // 1100 is the south edge.
  SetSheetFrame(sheet.frame, {{{100, 100}, {100, 1100}, {1300, 1100}, {1300, 100}}});
  // West, south, east and north in arc seconds: 139.5 * 3600 = 502200 and 35.75 * 3600 = 128700.
  SetSheetBounds(sheet.frame, 502200.0, 128400.0, 502650.0, 128700.0);
  sheet.swGridX = sheet.frame.gridWest;
  sheet.swGridY = sheet.frame.gridSouth;
  // Must agree with displayMode above, since the records and the mapping each hold the mode.
  mapping.wholeSheet = true;
}

MeasurementTest::~MeasurementTest() { std::filesystem::remove_all(tableFolder); }

void MeasurementTest::WriteTableFile(const std::string& name, const std::string& utf8) const {
  // The temporary stream is closed at the end of this statement, so the file is complete when the
  // method returns.
  std::ofstream(tableFolder / name, std::ios::binary) << Utf8ToCp932Lossy(utf8);
}

// Converts arc seconds to degrees and pipes them through proj in a shell. If proj cannot be run or
// prints fewer than two numbers, the test is marked failed but goes on, and coordinates that were
// not read stay 0.
ProjPoint ProjTmerc(double longitudeSeconds, double latitudeSeconds, double centralMeridian) {
  char command[256];
  std::snprintf(command, sizeof command,
                "echo '%.9f %.9f' | proj +proj=tmerc +ellps=bessel +lon_0=%.9f +lat_0=0 "
                "+k=0.9996 +x_0=500000 -f %%.6f",
                longitudeSeconds / 3600.0, latitudeSeconds / 3600.0, centralMeridian);
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command, "r"), ::pclose);
  ProjPoint p;
  if (!pipe || std::fscanf(pipe.get(), "%lf %lf", &p.easting, &p.northing) != 2) {
    ADD_FAILURE() << "proj did not answer";
  }
  return p;
}

namespace {

constexpr char kNewFrameLine[] =
    "533945,1,,,東京西部,とうきょうせいぶ,NI54-533945,東京２号-2,H15,H17,H19.7.1,35,40,0.0,139,"
    "37,30.0,35,45,0.0,139,37,30.0,35,40,0.0,139,37,30.0,35,40,0.0,139,45,0.0,35,45,0.0,139,45,"
    "0.0,-49728,1582837,-49779,1579139,-45254,1579079,-45207,1582776,21,17,17,325,394,330,398,22,"
    "0,0,0,0,0,0,0,0,35,45,0.0,139,37,30.0,35,40,0.0,139,37,30.0,35,40,0.0,139,45,0.0,35,45,0.0,"
    "139,45,0.0,533945,平成14年図式,10,UTM,54,JGD2000,GRS80,本図,,H20.4.15,7,1,,,,,,,,,,,,,,,,,,,,,"
    ",,,,,,,,,,,,,,\n";

}  // namespace

void FillNewFrameSheet(SheetState& sheet, const AppPaths& paths) {
  ParameterFileCache cache;
  const ShiftLookupSettings settings = ViewerCatalogues::ShiftSettings(paths, kMapKind25000);
  // The lookup callback holds settings and cache by reference, so both have to live until the fill
  // returns.
  FillFromRecordLine(sheet, RecordLayout::kNewFrame, Utf8ToCp932Lossy(kNewFrameLine), true,
                     std::nullopt,
                     [&](std::string_view full, std::string_view shortCode, GeoSeconds corner1) {
                       return LookupSheetShifts(settings, full, shortCode, corner1, cache);
                     });
  // Assigned after the fill, so these values stand whatever the record line set.
  sheet.frameType = 1;
  sheet.recordFileKind = 2;
  sheet.worldRecord = 1;
}

}  // namespace velmor::testing
