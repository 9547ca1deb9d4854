// The tracks on screen: the painter other outputs share, the click readout
// through the view, the loading worker and the file list dialog.
#include <gtest/gtest.h>

#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QTest>

#include "tests/support/temp_folder.h"
#include "tests/viewer/tracks/track_test_sheets.h"
#include "viewer/tracks/gps_file_list_dialog.h"
#include "viewer/tracks/gps_loading.h"
#include "viewer/tracks/track_layer.h"

namespace velmor {
namespace {

GpxPoint At(double latitude, double longitude) {
  GpxPoint p;
  p.latitude = latitude;
  p.longitude = longitude;
  return p;
}

// A straight track along the middle latitude of the regional test sheet
// (world datum, 35°42'30") and a waypoint at its west end.
GpxData MiddleLine() {
  GpxData data;
  data.tracks.emplace_back();
  // Both longitudes lie within the sheet's 139.5 to 139.625, so the whole line falls inside the
  // frame and its length there equals its full length.
  data.tracks[0].segments.push_back({At(35.708333, 139.52), At(35.708333, 139.60)});
  data.waypoints.push_back({At(35.708333, 139.52), "始点"});
  return data;
}

// Installs a track layer on a view with no image loaded; the tests set the view state by hand
// where they need it. Status texts the layer sends are collected in order, so a test can check
// both their wording and their number.
class TrackWidgetsTest : public ::testing::Test {
 protected:
  TrackWidgetsTest() {
    // The sheet is set before the layer is installed, so the layer has a frame to place tracks on
    // from the start.
    records.sheet = testing::RegionalWorldSheet();
    view.resize(800, 600);
    layer = &InstallTrackLayer(view, records, {}, [this](const QString& t) { statuses << t; });
  }

  AppPaths paths;
  DisplayRecords records;
  // Declared after the paths and records it is built from, so they exist before it and outlive it.
  CVelmor3View view{paths, records};
  TrackLayer* layer = nullptr;
  QStringList statuses;
};

// Counts exact matches only; pixels blended at a line's smoothed edge are left out, so the count
// is a lower bound for the painted area.
int ColouredPixels(const QImage& image, QColor colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == colour ? 1 : 0;
  }
  return count;
}

TEST_F(TrackWidgetsTest, DrawsTheShownTracksThroughAnyPixelToDeviceTransform) {
  EXPECT_EQ(TrackLayerOf(view), layer);
  layer->logic().list().Add(MakeLoadedGpsFile("line.gpx", MiddleLine(), {{255, 0, 255}, 4}));
  // Half size, moved by (10, 20): as a bitmap of another resolution draws it.
  const QTransform half = QTransform::fromScale(0.5, 0.5) * QTransform::fromTranslate(10, 20);
  QImage image(700, 600, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    // The inner block ends the painter before the image is read, since painting is finished only
    // when the painter is destroyed.
    QPainter painter(&image);
    DrawLoadedTracks(painter, *layer, half, QRectF(0, 0, 700, 600));
  }
  const ImagePoint start = layer->logic().Placed().lines.at(0).pixels.front();
  const ImagePoint end = layer->logic().Placed().lines.at(0).pixels.back();
  // The midpoint is taken in image pixels and then mapped, so the check covers the transform as
  // well as the line.
  const QPointF middle = half.map(QPointF((start.x + end.x) / 2, (start.y + end.y) / 2));
  EXPECT_EQ(image.pixelColor(middle.toPoint()), QColor(255, 0, 255));
  // The line covers 0.08 of the frame's 0.125 degrees, about 760 image pixels and 380 at half
  // size, so 300 is passed even by a line one pixel thick.
  EXPECT_GT(ColouredPixels(image, QColor(255, 0, 255)), 300);

  layer->logic().list().SetHidden(0, true);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    DrawLoadedTracks(painter, *layer, half, QRectF(0, 0, 700, 600));
  }
  EXPECT_EQ(ColouredPixels(image, Qt::white), 700 * 600) << "a hidden file draws nothing";
}

TEST_F(TrackWidgetsTest, AClickOnAPointWithNoToolArmedShowsItInTheStatus) {
  layer->logic().list().Add(MakeLoadedGpsFile("line.gpx", MiddleLine(), {}));
  records.view.sheetLoaded = true;
  records.view.displayMode = DisplayMode::kMagnified;
  records.view.scale = 2.0;
  const ImagePoint at = layer->logic().Placed().waypoints.at(0).at.pixel;
  // At scale 2 one client pixel covers two image pixels. Cutting to whole numbers moves the click
  // by less than one client pixel, so the point must be found with some tolerance.
  const QPoint client(static_cast<int>(at.x / 2.0), static_cast<int>(at.y / 2.0));
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, client);
  ASSERT_EQ(statuses.size(), 1);
  EXPECT_TRUE(statuses[0].startsWith(QString::fromUtf8("GPS 始点"))) << statuses[0].toStdString();
  EXPECT_TRUE(statuses[0].contains(QString::fromUtf8("世界測地系 北緯35°42′30.0\"")));
  // An armed tool has the click to itself.
  records.view.tools.position = true;
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, client);
  // The count still stands at 1, so the second click added no readout.
  EXPECT_EQ(statuses.size(), 1);
}

TEST_F(TrackWidgetsTest, TheWorkerReadsFilesReportsRefusalsAndCanBeCancelled) {
  testing::TempFolder folder;
  const auto good = folder.Write(
      "good.gpx",
      "<gpx xmlns=\"http://www.topografix.com/GPX/1/1\"><wpt lat=\"35.7\" lon=\"139.55\"/></gpx>");
  // The root element is never closed, so this isn't well-formed XML and must be refused.
  const auto bad = folder.Write("bad.gpx", "<gpx xmlns=\"http://www.topografix.com/GPX/1/1\">");
  std::optional<GpsLoadOutcome> outcome;
  // Three requests give two loaded files and one message. Results keep the request order with the
  // refused file left out, so loaded[1] is the third request, the one whose last field asks for a
  // hidden file.
  GpsLoadJob::Start(&view, {{good, {}, false}, {bad, {}, false}, {good, {}, true}},
                    [&](GpsLoadOutcome o) { outcome = std::move(o); });
  // The wait runs the event loop, which the outcome needs to be delivered; it ends as soon as the
  // callback has filled the optional.
  ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 5000));
  EXPECT_FALSE(outcome->cancelled);
  ASSERT_EQ(outcome->loaded.size(), 2u);
  EXPECT_TRUE(outcome->loaded[1].hidden);
  ASSERT_EQ(outcome->messages.size(), 1u);
  EXPECT_NE(outcome->messages[0].find("bad.gpx"), std::string::npos);

  std::string big = "<gpx xmlns=\"http://www.topografix.com/GPX/1/1\"><trk><trkseg>";
  for (int i = 0; i < 200000; ++i) big += "<trkpt lat=\"35.7\" lon=\"139.55\"><ele>1</ele></trkpt>";
  big += "</trkseg></trk></gpx>";
  const auto large = folder.Write("large.gpx", big);
  // Without the reset the next wait would end at once on the first job's outcome.
  outcome.reset();
  GpsLoadJob* job = GpsLoadJob::Start(&view, {{large, {}, false}},
                                      [&](GpsLoadOutcome o) { outcome = std::move(o); });
  // Cancel is called before the event loop runs again, while 200,000 points are still to be read.
  // A cancelled job still calls back, but with nothing loaded.
  job->Cancel();
  ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 5000));
  EXPECT_TRUE(outcome->cancelled);
  EXPECT_TRUE(outcome->loaded.empty());
}

TEST_F(TrackWidgetsTest, TheListShowsLengthsAndHidesAndRemovesFiles) {
  layer->logic().list().Add(MakeLoadedGpsFile("line.gpx", MiddleLine(), {}));
  GpxData outside;
  outside.tracks.emplace_back();
  // Latitude 43 is far north of the frame's 35°45', so this file has a full length but none inside
  // the sheet.
  outside.tracks[0].segments.push_back({At(43.0, 141.3), At(43.1, 141.3)});
  layer->logic().list().Add(MakeLoadedGpsFile("sapporo.gpx", outside, {}));
  GpsFileListDialog dialog(*layer);
  ASSERT_EQ(dialog.list()->count(), 2);
  // GeodSolve -i -e 6378137 1/298.257222101 gives 7239.561 m and 11109.371 m.
  EXPECT_EQ(dialog.list()->item(0)->text(),
            QString::fromUtf8("line.gpx  7.240 km（図内 7.240 km）"));
  EXPECT_EQ(dialog.list()->item(1)->text(),
            QString::fromUtf8("sapporo.gpx  11.109 km（図内 0.000 km）"));
  dialog.list()->item(1)->setCheckState(Qt::Unchecked);
  EXPECT_TRUE(layer->logic().list().files()[1].hidden);
  // The width change and the removal act on the current row, so a row has to be selected first.
  dialog.list()->setCurrentRow(0);
  dialog.SetSelectedWidth(7);
  EXPECT_EQ(layer->logic().list().files()[0].style.width, 7);
  dialog.RemoveSelected();
  ASSERT_EQ(dialog.list()->count(), 1);
  EXPECT_TRUE(dialog.list()->item(0)->text().startsWith(QStringLiteral("sapporo.gpx")));
  // The remaining file moves up to row 0 and must still show as hidden, which ties the check mark
  // to the file and not to the row number.
  EXPECT_EQ(dialog.list()->item(0)->checkState(), Qt::Unchecked);
}

}  // namespace
}  // namespace velmor
