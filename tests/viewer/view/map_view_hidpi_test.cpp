// The map view on a screen of two device pixels per window pixel (the
// suite runs with QT_SCALE_FACTOR=2): the image is drawn in device pixels,
// one image pixel to one device pixel at scale 2, and zooming about the
// cursor keeps the image point under it.
#include <gtest/gtest.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QWheelEvent>

#include "tests/support/sample_copy.h"
#include "viewer/view/map_view.h"

namespace velmor {
namespace {

class MapViewHiDpiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sample_ = testing::SampleCopyRoot();
    ASSERT_FALSE(sample_.empty());
    paths_.programFolder = (sample_ / "program").string() + "/";
    paths_.tableFolder = paths_.programFolder + "tbl/";
    paths_.mapKind = kMapKind200000;
    LoadDefaultColours(paths_.tableFolder, records_.colours);
    view_.resize(160, 120);
    view_.show();
    Settle();
    ASSERT_EQ(view_.viewport()->devicePixelRatioF(), 2.0) << "run with QT_SCALE_FACTOR=2";
    const std::filesystem::path sheet = sample_ / "data200000" / "5339.tif";
    records_.sheet.imageFileName = sheet.filename().string();
    records_.sheet.imagePath = sheet.string();
    records_.view.drawPhase = kPhaseLoadPending;
    view_.Invalidate();
    Settle();
    ASSERT_TRUE(records_.view.sheetLoaded);
    palette_ = ToArgb32(BuildMapPalette(records_.colours, kMapKind200000, 0));
  }

  void Settle() {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 10000) {
      view_.viewport()->repaint();
      QCoreApplication::processEvents();
      const ViewState& v = records_.view;
      if (!view_.loading() && v.firstDrawDone && v.drawPhase != kPhaseApply &&
          v.drawPhase != kPhaseLoadPending) {
        view_.viewport()->repaint();
        return;
      }
      QThread::msleep(5);
    }
    FAIL() << "the view did not settle";
  }

  void CtrlWheel(QPoint at, int notches) {
    QWheelEvent wheel(QPointF(at), QPointF(view_.viewport()->mapToGlobal(at)), QPoint(),
                      QPoint(0, 120 * notches), Qt::NoButton, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view_.viewport(), &wheel);
    Settle();
  }

  ImagePoint ImageAt(QPointF client) const {
    return ViewToImage(MappingOf(records_.view, view_.scrollPosition()),
                       {static_cast<int>(client.x()), static_cast<int>(client.y())});
  }

  // The colour of the image pixel (column, row) through the map palette.
  QRgb ImageColour(double column, double row) {
    const PixelRows rows = view_.imageBuffer().Rows(records_.image);
    return palette_[rows.Row(static_cast<std::int32_t>(row))[static_cast<std::int32_t>(column)]] |
           0xFF000000u;
  }

  // The view as painted, in device pixels.
  QImage Shot() {
    const QImage shot = view_.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shot.size(), view_.viewport()->size() * 2);
    return shot;
  }

  std::filesystem::path sample_;
  AppPaths paths_;
  DisplayRecords records_;
  CVelmor3View view_{paths_, records_};
  Argb32Palette palette_{};
};

TEST_F(MapViewHiDpiTest, ImagePixelsLandOnDevicePixels) {
  const QPoint cursor(70, 50);
  const ViewState& v = records_.view;
  ASSERT_GT(v.fitScale, 2);
  struct Step {
    int notches;
    double scale;
    int devicePixelsPerImagePixel;
  } const steps[] = {{1, 2, 1}, {1, 1, 2}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.scale);
    const ImagePoint before = ImageAt(cursor);
    CtrlWheel(cursor, step.notches);
    ASSERT_EQ(v.displayMode, DisplayMode::kMagnified);
    ASSERT_DOUBLE_EQ(v.scale, step.scale);
    // The point under the cursor stays within one window pixel.
    const ImagePoint after = ImageAt(cursor);
    EXPECT_LE(std::abs(after.x - before.x), v.scale);
    EXPECT_LE(std::abs(after.y - before.y), v.scale);

    const QImage shot = Shot();
    const ScrollPoint scroll = view_.scrollPosition();
    const int n = step.devicePixelsPerImagePixel;
    const PixelRows rows = view_.imageBuffer().Rows(records_.image);
    int differing = 0;
    int compared = 0;
    for (int y = 0; y < shot.height(); ++y) {
      for (int x = 0; x < shot.width(); ++x) {
        const double column = scroll.x * v.scale + x / n;
        const double row = scroll.y * v.scale + y / n;
        if (column >= rows.width || row >= rows.height) continue;
        ++compared;
        differing += shot.pixel(x, y) != ImageColour(column, row);
      }
    }
    EXPECT_GT(compared, shot.width() * shot.height() / 2);
    EXPECT_EQ(differing, 0);
    // The device pixel under the cursor shows the image point the mapping names.
    EXPECT_EQ(shot.pixel(cursor.x() * 2, cursor.y() * 2), ImageColour(after.x, after.y));
  }
}

}  // namespace
}  // namespace velmor
