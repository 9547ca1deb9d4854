// The PNG of the view (表示範囲のPNGファイル作成) of a sample sheet, whole and
// magnified, read back by gdalinfo: the file holds the view's device pixels
// and its world file places them where the position tool puts the frame
// corners. The file is built into two suites, one on an ordinary screen and
// one with QT_SCALE_FACTOR=2.
#include <gtest/gtest.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QThread>
#include <QWheelEvent>
#include <cstdlib>

#include "platform/scripted_prompter.h"
#include "tests/support/temp_folder.h"
#include "tests/viewer/georef/georef_sample.h"
#include "viewer/georef/georef_output.h"
#include "viewer/view/map_view.h"
#include "viewer/view/view_logic.h"

namespace velmor {
namespace {

// Repaints and handles events in turn until loading is over, the first draw is done and no load or
// apply phase is pending. After 10 seconds it fails, but FAIL returns only from this function and
// the caller goes on.
void Settle(CVelmor3View& view, const ViewState& state) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < 10000) {
    view.viewport()->repaint();
    QCoreApplication::processEvents();
    if (!view.loading() && state.firstDrawDone && state.drawPhase != kPhaseApply &&
        state.drawPhase != kPhaseLoadPending) {
      // One more repaint, so the viewport shows the state just reached.
      view.viewport()->repaint();
      return;
    }
    QThread::msleep(5);
  }
  FAIL() << "the view did not settle";
}

// Sends one wheel notch, an angle of 120, straight to the viewport with Ctrl held.
void CtrlWheel(CVelmor3View& view, QPoint at) {
  QWheelEvent wheel(QPointF(at), QPointF(view.viewport()->mapToGlobal(at)), QPoint(),
                    QPoint(0, 120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(view.viewport(), &wheel);
}

// Returns -1 when the status has no residual, which the caller's check for at least 0 catches.
// stod stops at the first character after the number, so text may follow it.
double ParseResidual(const std::string& status) {
  const std::string mark = "四隅の最大残差 ";
  const std::size_t at = status.find(mark);
  return at == std::string::npos ? -1 : std::stod(status.substr(at + mark.size()));
}

TEST(ViewPng, PixelsAndWorldFileAgreeWithTheViewAndTheFrame) {
  testing::SampleSheets sample;
  ASSERT_TRUE(sample.Open(kMapKind200000, "5339"));
  DisplayRecords& records = sample.records();
  // Set before the view is built, because the view is given these paths.
  sample.paths().mapKind = kMapKind200000;
  CVelmor3View view(sample.paths(), records);
  view.resize(320, 240);
  view.show();
  Settle(view, records.view);  // the start screen
  // Asks for the sheet to be loaded; the next Settle waits until this phase has been left.
  records.view.drawPhase = kPhaseLoadPending;
  view.Invalidate();
  Settle(view, records.view);
  ASSERT_TRUE(records.view.sheetLoaded);
  const double ratio = view.viewport()->devicePixelRatioF();
  if (const char* factor = std::getenv("QT_SCALE_FACTOR")) ASSERT_EQ(ratio, std::atof(factor));
  const std::array<GeoSeconds, 4> tool = sample.PositionToolCorners();
  const SheetFrame& frame = records.sheet.frame;

  // The whole sheet has to come first: the second pass magnifies the same view and does not set it
  // back.
  for (const bool magnified : {false, true}) {
    SCOPED_TRACE(magnified ? "magnified" : "whole sheet");
    if (magnified) {
      CtrlWheel(view, {160, 120});
      Settle(view, records.view);
      // Makes sure the wheel took effect, or the second pass would only repeat the first.
      ASSERT_EQ(records.view.displayMode, DisplayMode::kMagnified)
          << static_cast<int>(records.view.displayMode) << " " << records.view.scale;
    }
    // A new folder for each pass, so the second PNG does not meet the first one.
    const testing::TempFolder out;
    const std::filesystem::path png = out / "view.png";
    ScriptedPrompter prompter;
    // The path is queued beforehand, as the command asks for it while it runs.
    prompter.QueuePath(png);
    std::vector<std::string> statuses;
    ViewPngContext context{view,
                           records,
                           sample.paths(),
                           prompter,
                           [&] { return sample.Lookup(); },
                           [&](const std::string& text) { statuses.push_back(text); },
                           {}};
    ASSERT_EQ(RunViewPngOutput(context), 1);
    ASSERT_EQ(statuses.size(), 1u);
    const double residual = ParseResidual(statuses[0]);
    ASSERT_GE(residual, 0.0) << statuses[0];

    // The file holds the view's device pixels.
    const QImage written(QString::fromStdString(png.string()));
    const QSize devicePixels = view.viewport()->size() * ratio;
    EXPECT_EQ(written.size(), devicePixels);
    const QJsonObject info = testing::GdalInfo(png);
    ASSERT_FALSE(info.isEmpty());
    const QJsonArray size = info["size"].toArray();
    ASSERT_EQ(size.size(), 2);
    EXPECT_EQ(size[0].toInt(), devicePixels.width());
    EXPECT_EQ(size[1].toInt(), devicePixels.height());
    EXPECT_TRUE(
        info["coordinateSystem"].toObject()["wkt"].toString().contains("ID[\"EPSG\",4612]"));
    const QJsonArray gt = info["geoTransform"].toArray();
    ASSERT_EQ(gt.size(), 6);

    // One file pixel is scale / ratio image pixels.
    const ViewMapping mapping = MappingOf(records.view, view.scrollPosition());
    // At scale 4 on a screen of ratio 2, one file pixel covers 2 image pixels.
    const double imagePerFilePixel = mapping.scale / ratio;
    // An average along the frame's top edge only, hence the 2 per cent allowed in the comparison.
    const double secondsPerImagePixel =
        frame.lonSpan / (frame.cornerPx[kCornerNe].x - frame.cornerPx[kCornerNw].x);
    EXPECT_NEAR(gt[1].toDouble() * 3600 / (secondsPerImagePixel * imagePerFilePixel), 1.0, 0.02);

    // Each frame corner: its file pixel through the view's own mapping, where
    // gdal's geotransform names the position tool's coordinates.
    const double offsetX = mapping.wholeSheet ? mapping.offsetX : 0;
    const double offsetY = mapping.wholeSheet ? mapping.offsetY : 0;
    const double filePixelSeconds = std::abs(gt[1].toDouble()) * 3600;
    for (std::size_t k = 0; k < 4; ++k) {
      const PixelPoint& corner = frame.cornerPx[k];
      // For example, image column 400 at scale 4, scrolled by 3, on a screen of ratio 2 falls on
      // file column (100 - 3) * 2 = 194.
      const double x = (corner.x / mapping.scale + offsetX - mapping.scrollX) * ratio;
      const double y = (corner.y / mapping.scale + offsetY - mapping.scrollY) * ratio;
      const double lon = gt[0].toDouble() + x * gt[1].toDouble() + y * gt[2].toDouble();
      const double lat = gt[3].toDouble() + x * gt[4].toDouble() + y * gt[5].toDouble();
      // The world file is a best affine fit, so a corner may miss by its residual. A residual of 2
      // pixels allows 4 file pixels, turned into seconds here.
      const double allowed = (residual * 1.5 + 1.0) * filePixelSeconds;
      EXPECT_NEAR(lon * 3600, tool[k].longitude, allowed) << "corner " << k;
      EXPECT_NEAR(lat * 3600, tool[k].latitude, allowed) << "corner " << k;
    }
  }
}

}  // namespace
}  // namespace velmor
