#include "measurement_test_fixture.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>

#include "common/cp932.h"

namespace velmor::testing {

MeasurementTest::MeasurementTest() {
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
  SetSheetFrame(sheet.frame, {{{100, 100}, {100, 1100}, {1300, 1100}, {1300, 100}}});
  SetSheetBounds(sheet.frame, 502200.0, 128400.0, 502650.0, 128700.0);
  sheet.swGridX = sheet.frame.gridWest;
  sheet.swGridY = sheet.frame.gridSouth;
  mapping.wholeSheet = true;
}

MeasurementTest::~MeasurementTest() { std::filesystem::remove_all(tableFolder); }

void MeasurementTest::WriteTableFile(const std::string& name, const std::string& utf8) const {
  std::ofstream(tableFolder / name, std::ios::binary) << Utf8ToCp932Lossy(utf8);
}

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

}  // namespace velmor::testing
