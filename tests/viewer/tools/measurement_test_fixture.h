// A displayed 1:25,000 sheet for the measuring tools: the frame is the
// rectangle of image pixels (100, 100) to (1300, 1100) for 139°30' to
// 139°37'30" east and 35°40' to 35°45' north (0.375" per pixel across,
// 0.3" per pixel down), shown whole at scale 1 with no offset.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/scripted_prompter.h"
#include "viewer/tools/measurement_session.h"

namespace velmor::testing {

class RecordingUi : public MeasurementUi {
 public:
  void SetStatus(const std::string& text) override { statuses.push_back(text); }
  void Redraw() override { ++redraws; }
  bool ShowHint(MeasureKind kind) override {
    hints.push_back(kind);
    return suppressHints;
  }
  void ShowPosition(const PositionReport& report) override { reports.push_back(report); }
  void ShowHachijoNotice() override { ++hachijoNotices; }

  std::string LastStatus() const { return statuses.empty() ? std::string() : statuses.back(); }

  std::vector<std::string> statuses;
  std::vector<MeasureKind> hints;
  std::vector<PositionReport> reports;
  int redraws = 0;
  int hachijoNotices = 0;
  bool suppressHints = false;
};

class MeasurementTest : public ::testing::Test {
 protected:
  MeasurementTest();
  ~MeasurementTest() override;

  // Image pixel to the view point that the whole-sheet view shows it at.
  static ViewPoint Pixel(int x, int y) { return {x, y}; }
  bool Click(int x, int y) { return session.LeftClick(mapping, Pixel(x, y)); }
  // Writes the table folder's files (CP932 from UTF-8 for velmor.ini).
  void WriteTableFile(const std::string& name, const std::string& utf8) const;

  std::filesystem::path tableFolder;
  AppPaths paths;
  DisplayRecords records;
  ScriptedPrompter prompter;
  RecordingUi ui;
  ViewMapping mapping;
  MeasurementSession session{records, paths, prompter, ui};
};

// Plane point of PROJ's transverse Mercator on the Bessel ellipsoid with the
// given central meridian (degrees; the test sheet's is 142.5).
struct ProjPoint {
  double easting = 0.0;
  double northing = 0.0;
};
ProjPoint ProjTmerc(double longitudeSeconds, double latitudeSeconds,
                    double centralMeridian = 142.5);

// A new-frame 1:25,000 sheet of kanri2kw.csv as opening it fills SheetState:
// world-datum frame 35°40'-35°45' north, 139°37'30"-139°45' east, pixel
// corners (21,17) (17,325) (394,330) (398,22); the frame is kept in the Tokyo
// datum, converted from the record's world corners with the sheet's shift
// (the fixture's 25_2000.prm).
void FillNewFrameSheet(SheetState& sheet, const AppPaths& paths);

}  // namespace velmor::testing
