/*
 * Paints the installed overlay painters onto a small image and tells the overlays apart by pixel
 * colour. The painters read the fixture's records, map kind and mesh settings when they run, so a
 * test changes a flag and paints again without installing anew.
 */
#include "viewer/overlays/install_overlays.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "overlay_fixture.h"

namespace velmor {
namespace {

// Counts the pixels of one colour.
int CountOf(const QImage& image, QRgb colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == colour;
  }
  return count;
}

// The painters as the main window installs them on its view.
struct PainterFixture {
  AppPaths paths;
  DisplayRecords records;
  // Built from paths and records, so it must stay declared below them.
  CVelmor3View view{paths, records};
  MeshSettings mesh;
  std::vector<OverlayPainter> painters;
  int activeMapKind = 1;

  // The callback for the map kind captures this, so the fixture must stay at one address while its
  // painters are in use.
  PainterFixture() {
    records.sheet = testing::Sheet25000();
    records.view.sheetLoaded = true;
    records.view.displayMode = DisplayMode::kMagnified;
    records.view.clientWidth = 400;
    records.view.clientHeight = 300;
    records.image.width = 4800;
    records.image.height = 3300;
    OverlaySources sources;
    sources.mapKind = [this] { return activeMapKind; };
    sources.lookupSheet = [] {
      SheetShiftResult result;
      result.source = ShiftSource::kDefaultFile;
      result.shifts = testing::UniformShifts(-11.7, 11.6);
      return result;
    };
    sources.mesh = &mesh;
    // Corners run north-west, south-west, south-east, north-east. The west side, 503100" or
    // 139°45', is the frame's west edge at x 100.
    sources.basicSection = [] {
      return std::array<GeoSeconds, 4>{{{.longitude = 503100.0, .latitude = 128400.0},
                                        {.longitude = 503100.0, .latitude = 128100.0},
                                        {.longitude = 503550.0, .latitude = 128100.0},
                                        {.longitude = 503550.0, .latitude = 128400.0}}};
    };
    painters = InstallOverlays(view, records, sources);
  }

  QImage Paint() {
    QImage image(400, 300, QImage::Format_RGB32);
    // Black is none of the colours the tests look for, so every match was drawn by a painter.
    image.fill(Qt::black);
    QPainter painter(&image);
    ViewMapping mapping;
    mapping.scale = 1.0;
    for (const OverlayPainter& overlay : painters) overlay(painter, mapping);
    painter.end();
    return image;
  }
};

TEST(InstallOverlays, EachPainterDrawsOnlyWhileItsFlagIsSet) {
  PainterFixture f;
  ASSERT_EQ(f.painters.size(), 4u);
  EXPECT_EQ(CountOf(f.Paint(), qRgb(0, 0, 255)), 0);

  f.records.view.overlays.mesh = true;
  const QImage mesh = f.Paint();
  EXPECT_GT(CountOf(mesh, qRgb(0, 0, 255)), 0);
  // Row 10 lies above the frame's north edge at y 100, so the line must also run on past the
  // frame.
  EXPECT_EQ(mesh.pixel(100, 10), qRgb(0, 0, 255));  // the frame's west edge is a mesh line

  f.records.view.overlays.mesh = false;
  f.records.view.overlays.basicDivision = true;
  f.records.sheet.frameType = 1;
  const QImage division = f.Paint();
  // Row 150 is 5" south of the section's north edge at y 100, hence on its west side.
  EXPECT_EQ(division.pixel(100, 150), qRgb(255, 0, 0));
  EXPECT_EQ(CountOf(division, qRgb(0, 0, 255)), 0);

  // The division flag stays set, so the display mode alone must suppress the red lines.
  f.records.view.displayMode = DisplayMode::kLegend;
  EXPECT_EQ(CountOf(f.Paint(), qRgb(255, 0, 0)), 0);
}

TEST(InstallOverlays, AfterAFailedDataCheckTheLinesAreThoseOfTheDisplayedSheet) {
  PainterFixture f;
  f.records.view.overlays.grid = true;
  f.records.view.sheetMapKind = 1;
  const QImage asOpened = f.Paint();
  // With -1 as the active kind the drawing follows sheetMapKind, still 1, and the image stays the
  // same.
  f.activeMapKind = -1;
  EXPECT_EQ(f.Paint(), asOpened);
  // Drawn for no valid kind, the lines would differ.
  f.records.view.sheetMapKind = 0;
  EXPECT_NE(f.Paint(), asOpened);
}

TEST(InstallOverlays, GraticuleDrawsLinesAndLabels) {
  PainterFixture f;
  f.records.view.overlays.grid = true;
  const QImage image = f.Paint();
  // World 139°45' lies 11.7" east of the frame edge: 100 + 117 = 217 at 10 px per second.
  EXPECT_EQ(image.pixel(217, 150), qRgb(0, 0, 255));
  EXPECT_EQ(image.pixel(217, 0), qRgb(255, 255, 255));  // white strip above the label
  EXPECT_GT(CountOf(image, qRgb(64, 0, 0)), 0);
}

}  // namespace
}  // namespace velmor
