#include "viewer/view/map_view.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QThread>
#include <QTimer>
#include <cstdlib>

#include "platform/scripted_prompter.h"
#include "tests/support/sample_copy.h"
#include "viewer/display/tiff_header.h"
#include "viewer/display/view_geometry.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

class MapViewTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    sample_ = testing::SampleCopyRoot();
    ASSERT_FALSE(sample_.empty());
  }

  void SetUp() override {
    paths_.programFolder = (sample_ / "program").string() + "/";
    paths_.tableFolder = paths_.programFolder + "tbl/";
    paths_.mapKind = kMapKind200000;
    LoadDefaultColours(paths_.tableFolder, records_.colours);
    view_.SetPrompter(&prompter_);
    QObject::connect(&view_, &CVelmor3View::documentTitleChanged,
                     [this](const QString& title) { title_ = title; });
    QObject::connect(&view_, &CVelmor3View::statusTextChanged,
                     [this](const QString& text) { status_ = text; });
    view_.resize(640, 480);
    view_.show();
    Settle();
  }

  // Paints until the view rests (no load running, nothing left to apply).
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
        QCoreApplication::processEvents();
        return;
      }
      QThread::msleep(5);
    }
    FAIL() << "the view did not settle";
  }

  void OpenSheet(const std::string& file) {
    records_.sheet.imageFileName = file;
    records_.sheet.imagePath = (sample_ / "data200000" / file).string();
    records_.sheet.name = "sheet";
    records_.image.image_loaded = 0;
    records_.view.drawPhase = kPhaseLoadPending;
    view_.Invalidate();
    Settle();
  }

  void Click(Qt::MouseButton button, QPoint at) {
    const QPointF local(at);
    const QPointF global(view_.viewport()->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(view_.viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(view_.viewport(), &release);
  }

  static inline fs::path sample_;
  AppPaths paths_;
  DisplayRecords records_;
  ScriptedPrompter prompter_;
  CVelmor3View view_{paths_, records_};
  QString title_;
  QString status_;
};

TEST_F(MapViewTest, StartScreenUntilASheetIsChosen) {
  EXPECT_EQ(view_.drawPhase(), kPhaseStartScreen);
  EXPECT_EQ(view_.displayMode(), DisplayMode::kWaiting);
  EXPECT_EQ(title_, " 表示地図の指定待ち");
  const QImage shot = view_.viewport()->grab().toImage();
  const QPoint centre(shot.width() / 2, shot.height() / 2);
  EXPECT_EQ(shot.pixel(centre.x() - 258, centre.y() - 50), qRgb(192, 192, 192));
  view_.ZoomIn();
  view_.ZoomOut();
  EXPECT_EQ(prompter_.Texts(),
            (std::vector<std::string>{"地図が選択されていません。", "地図が選択されていません。"}));
}

TEST_F(MapViewTest, LoadFitsTheSheetAndDrawsWhatTheRendererDraws) {
  OpenSheet("5339.tif");
  const ViewState& v = records_.view;
  ASSERT_TRUE(v.sheetLoaded);
  EXPECT_EQ(v.displayMode, DisplayMode::kWholeSheet);
  EXPECT_EQ(records_.image.image_loaded, 1);
  ImageInfo header;
  ASSERT_EQ(ReadMapHeader(records_.sheet.imagePath, header), 0);
  EXPECT_EQ(records_.image.width, header.width);
  const QSize client = view_.viewport()->size();
  const WindowFit fit = FitToWindow(header.stride, header.height, client.width(), client.height());
  EXPECT_DOUBLE_EQ(v.scale, fit.scale);
  EXPECT_EQ(v.imageOffsetX, fit.offset_x);
  EXPECT_EQ(v.imageOffsetY, fit.offset_y);
  EXPECT_EQ(title_, "5339.tif [sheet]");

  MapViewParams params;
  params.mode = DisplayMode::kWholeSheet;
  params.scale = v.scale;
  params.image_offset_x = v.imageOffsetX;
  params.image_offset_y = v.imageOffsetY;
  params.client_width = client.width();
  params.client_height = client.height();
  FrameBuffer expected;
  expected.Resize(client.width(), client.height());
  RenderMapView(view_.imageBuffer().Rows(records_.image),
                ToArgb32(BuildMapPalette(records_.colours, kMapKind200000, 0)), params, expected);
  const QImage shot = view_.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shot.size(), client);
  int differing = 0;
  for (int y = 0; y < shot.height(); ++y) {
    for (int x = 0; x < shot.width(); ++x) {
      differing += (shot.pixel(x, y) | 0xFF000000u) != (expected.Pixel(x, y) | 0xFF000000u);
    }
  }
  EXPECT_EQ(differing, 0);
}

// The frame the renderer draws for the current whole-sheet view.
FrameBuffer ExpectedWholeSheet(CVelmor3View& view, const DisplayRecords& records,
                               const Argb32Palette& palette) {
  const ViewState& v = records.view;
  MapViewParams params;
  params.mode = DisplayMode::kWholeSheet;
  params.scale = v.scale;
  params.image_offset_x = v.imageOffsetX;
  params.image_offset_y = v.imageOffsetY;
  params.client_width = v.clientWidth;
  params.client_height = v.clientHeight;
  FrameBuffer expected;
  RenderMapView(view.imageBuffer().Rows(records.image), palette, params, expected);
  return expected;
}

int DifferingPixels(const QImage& shot, const FrameBuffer& expected) {
  int differing = 0;
  for (int y = 0; y < shot.height(); ++y) {
    for (int x = 0; x < shot.width(); ++x) {
      differing += (shot.pixel(x, y) | 0xFF000000u) != (expected.Pixel(x, y) | 0xFF000000u);
    }
  }
  return differing;
}

TEST_F(MapViewTest, ColoursStayThoseOfTheSheetWhenTheActiveMapKindIsLost) {
  OpenSheet("5339.tif");
  ASSERT_TRUE(records_.view.sheetLoaded);
  // A failed data check leaves the map kind at -1 with the sheet on screen.
  paths_.mapKind = kMapKindNone;
  view_.ShowWholeSheet();
  Settle();
  const QImage shot = view_.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const FrameBuffer expected = ExpectedWholeSheet(
      view_, records_, ToArgb32(BuildMapPalette(records_.colours, kMapKind200000, 0)));
  ASSERT_EQ(shot.size(), QSize(expected.width(), expected.height()));
  EXPECT_EQ(DifferingPixels(shot, expected), 0);
}

TEST_F(MapViewTest, UnreadableSheetShowsAnEmptyImageWithoutMessage) {
  OpenSheet("missing.tif");
  EXPECT_TRUE(records_.view.sheetLoaded);
  EXPECT_TRUE(prompter_.Texts().empty());
  const QImage shot = view_.viewport()->grab().toImage();
  EXPECT_EQ(shot.pixel(10, 10), qRgb(255, 255, 255));
}

TEST_F(MapViewTest, ZoomRectangleByMouseThenRightButtonAndPalette) {
  view_.resize(160, 120);
  Settle();
  OpenSheet("5339.tif");
  const double fitScale = records_.view.fitScale;
  ASSERT_GT(fitScale, 2) << "the small sample sheet is larger than the window";
  view_.ZoomIn();
  EXPECT_EQ(status_, "拡大範囲は四角の対角2点をマウスで指定してください。");
  Click(Qt::LeftButton, {20, 20});
  EXPECT_EQ(records_.view.tools.rubberBandState, 1);
  const QSize client = view_.viewport()->size();
  Click(Qt::LeftButton, {20 + client.width() / 2, 20 + 10});  // half the width
  const double expected =
      ZoomRectangleScale(fitScale, client.width() / 2, 10, client.width(), client.height());
  ASSERT_LT(expected, fitScale);
  EXPECT_EQ(records_.view.displayMode, DisplayMode::kMagnified);
  EXPECT_DOUBLE_EQ(records_.view.scale, expected);
  Settle();
  EXPECT_EQ(records_.view.drawPhase, kPhaseSteady);

  // The first right click only disarms the tool; the second opens the palette.
  Click(Qt::RightButton, {50, 50});
  EXPECT_FALSE(records_.view.tools.zoomRectangle);
  QTimer::singleShot(50, [] {
    QWidget* palette = QApplication::activeModalWidget();
    ASSERT_NE(palette, nullptr);
    EXPECT_FALSE(palette->findChild<QPushButton*>("button203")->isEnabled());
    palette->findChild<QPushButton*>("button1")->click();
  });
  Click(Qt::RightButton, {50, 50});
  EXPECT_EQ(records_.view.displayMode, DisplayMode::kWholeSheet);
  EXPECT_DOUBLE_EQ(records_.view.scale, fitScale);
}

TEST_F(MapViewTest, MagnifiedViewScrollsAndKeepsItsPlaceThroughTheLegend) {
  view_.resize(160, 120);
  Settle();
  OpenSheet("5339.tif");
  ViewState& v = records_.view;
  v.displayMode = DisplayMode::kMagnified;
  v.scale = 1;
  v.imageOffsetX = v.imageOffsetY = 0;
  v.zoomCentreX = records_.image.width / 2.0;
  v.zoomCentreY = records_.image.height / 2.0;
  v.drawPhase = kPhaseApply;
  view_.Invalidate();
  Settle();
  const ScrollPoint scroll = view_.scrollPosition();
  EXPECT_GT(scroll.x, 0);
  EXPECT_EQ(view_.horizontalScrollBar()->maximum(),
            records_.image.stride - view_.viewport()->width());
  // Legend and back: the apply step restores the kept origin.
  v.scrollOrigin = v.lastScroll;
  v.savedMode = v.displayMode;
  v.displayMode = DisplayMode::kLegend;
  v.drawPhase = kPhaseApply;
  view_.Invalidate();
  Settle();
  EXPECT_EQ(view_.scrollPosition(), (ScrollPoint{0, 0}));
  v.displayMode = v.savedMode;
  v.savedMode = DisplayMode::kLegend;
  v.drawPhase = kPhaseApply;
  view_.Invalidate();
  Settle();
  EXPECT_EQ(view_.scrollPosition(), scroll);
}

}  // namespace
}  // namespace velmor
