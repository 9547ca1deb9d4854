/*
 * Drives the real map view with painted frames and sent mouse, wheel and key events, then checks
 * its records, scroll bars, messages and pixels. A test changes the records or sends input and
 * calls Settle, which paints and runs events until loading and applying are done; only then are
 * scale and scroll position final. Expected pictures come from calling the renderer directly with
 * the view's own values. Most tests shrink the window first, so that the small sample sheet is
 * larger than it and zooming and scrolling have room.
 */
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
#include <QWheelEvent>
#include <cstdlib>
#include <fstream>

#include "platform/scripted_prompter.h"
#include "tests/support/sample_copy.h"
#include "viewer/display/tiff_header.h"
#include "viewer/display/view_geometry.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

// Shows a view on the start screen for each test, with a scripted prompter in place of message
// boxes and the last title and status text kept for checking. The sample folder is fetched once
// for the whole suite.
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
    // The prompter and the signal handlers are set before the first show, so messages and titles
    // from the very first paint are caught.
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
    // After ten seconds the wait gives up, so a view that never comes to rest fails the test
    // instead of hanging it.
    while (timer.elapsed() < 10000) {
      // repaint() paints at once, and it is painting that moves the draw phase on. Events are run
      // as well, so that a finished load can be taken over.
      view_.viewport()->repaint();
      QCoreApplication::processEvents();
      const ViewState& v = records_.view;
      if (!view_.loading() && v.firstDrawDone && v.drawPhase != kPhaseApply &&
          v.drawPhase != kPhaseLoadPending) {
        // Paints once more after the view has come to rest, so the screen shows the final state
        // and late signals are delivered.
        view_.viewport()->repaint();
        QCoreApplication::processEvents();
        return;
      }
      QThread::msleep(5);
    }
    FAIL() << "the view did not settle";
  }

  void OpenSheet(const std::string& file) { OpenPath(sample_ / "data200000" / file); }

  // Asks for a load the way the records express it: name the image, mark the old one as not
  // loaded, set the pending phase and invalidate. The load itself happens while Settle paints, so
  // on return it has either succeeded or been refused.
  void OpenPath(const fs::path& path) {
    records_.sheet.imageFileName = path.filename().string();
    records_.sheet.imagePath = path.string();
    records_.sheet.name = "sheet";
    records_.image.image_loaded = 0;
    records_.view.drawPhase = kPhaseLoadPending;
    view_.Invalidate();
    Settle();
  }

  // Sends press and release straight to the viewport, so their effect is visible on return. The
  // release reports no button as held, because Qt gives the state after the event.
  void Click(Qt::MouseButton button, QPoint at) {
    const QPointF local(at);
    const QPointF global(view_.viewport()->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(view_.viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(view_.viewport(), &release);
  }

  // The delta is in eighths of a degree, 120 for one notch of a common wheel. The caller has to
  // settle afterwards, since a zoom is applied only at the next paint.
  void Wheel(QPoint at, int delta, Qt::KeyboardModifiers modifiers) {
    QWheelEvent wheel(QPointF(at), QPointF(view_.viewport()->mapToGlobal(at)), QPoint(),
                      QPoint(0, delta), Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view_.viewport(), &wheel);
  }

  // Moves in two steps, by way of the midpoint, so panning must add up to the full distance over
  // several move events. A move names no button of its own; the held one is in the button set.
  void Drag(Qt::MouseButton button, QPoint from, QPoint to) {
    auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
      QMouseEvent event(type, QPointF(at), QPointF(view_.viewport()->mapToGlobal(at)),
                        type == QEvent::MouseMove ? Qt::NoButton : button, buttons, Qt::NoModifier);
      QCoreApplication::sendEvent(view_.viewport(), &event);
    };
    send(QEvent::MouseButtonPress, from, button);
    send(QEvent::MouseMove, (from + to) / 2, button);
    send(QEvent::MouseMove, to, button);
    send(QEvent::MouseButtonRelease, to, Qt::NoButton);
  }

  // Keys go to the view itself, while mouse and wheel events go to its viewport.
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(&view_, &press);
  }

  // The image pixel under a client point of the view as painted now.
  QPointF ImageAt(QPoint client) const {
    // Uses the scroll position at the time of the call, so comparing a point before and after a
    // zoom needs a Settle in between.
    const ImagePoint p =
        ViewToImage(MappingOf(records_.view, view_.scrollPosition()), {client.x(), client.y()});
    return {p.x, p.y};
  }

  static inline fs::path sample_;
  AppPaths paths_;
  DisplayRecords records_;
  ScriptedPrompter prompter_;
  // Declared after the records and the prompter it works with, so it is destroyed before them.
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
  // A point 258 left of the centre and 50 above it is grey on the start screen; the same pixel is
  // checked again after a refused load.
  EXPECT_EQ(shot.pixel(centre.x() - 258, centre.y() - 50), qRgb(192, 192, 192));
  view_.ZoomIn();
  view_.ZoomOut();
  // Each of the two calls gives one message, and neither changes anything else.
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
  // The header is read again from the file, so the size in the records is checked against an
  // independent source.
  EXPECT_EQ(records_.image.width, header.width);
  const QSize client = view_.viewport()->size();
  // The fit uses the stride, the stored row length, and not the visible width, as the scroll range
  // does elsewhere.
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
      // Setting the alpha byte on both sides leaves only red, green and blue to compare.
      differing += (shot.pixel(x, y) | 0xFF000000u) != (expected.Pixel(x, y) | 0xFF000000u);
    }
  }
  EXPECT_EQ(differing, 0);
}

// The frame the renderer draws for the current whole-sheet view.
FrameBuffer ExpectedWholeSheet(CVelmor3View& view, const DisplayRecords& records,
                               const Argb32Palette& palette) {
  // Takes scale, offsets and client size from the records, so it must be called after Settle, when
  // they describe what is on screen.
  const ViewState& v = records.view;
  MapViewParams params;
  params.mode = DisplayMode::kWholeSheet;
  params.scale = v.scale;
  params.image_offset_x = v.imageOffsetX;
  params.image_offset_y = v.imageOffsetY;
  params.client_width = v.clientWidth;
  params.client_height = v.clientHeight;
  FrameBuffer expected;
  // The buffer is passed without a size, and the caller compares the size it has afterwards with
  // that of the grabbed picture.
  RenderMapView(view.imageBuffer().Rows(records.image), palette, params, expected);
  return expected;
}

// Reads the expected frame at every coordinate of the grabbed picture, so the caller must first
// make sure both have the same size.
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
  // Forces a fresh apply and paint after the map kind is gone; the picture from before would prove
  // nothing.
  view_.ShowWholeSheet();
  Settle();
  const QImage shot = view_.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  // The expected palette is that of the sheet's own map kind, although the active kind in the
  // paths is now none.
  const FrameBuffer expected = ExpectedWholeSheet(
      view_, records_, ToArgb32(BuildMapPalette(records_.colours, kMapKind200000, 0)));
  ASSERT_EQ(shot.size(), QSize(expected.width(), expected.height()));
  EXPECT_EQ(DifferingPixels(shot, expected), 0);
}

// Broken sheet files: empty, not an image, and a header that claims far more
// rows than the file holds.
std::vector<fs::path> BrokenSheets() {
  const fs::path folder =
      fs::temp_directory_path() / ("velmor_broken_sheets_" + std::to_string(getpid()));
  fs::create_directories(folder);
  // A little-endian TIFF header: the byte order mark, the number 42, the directory at offset 8
  // and, there, a count of three entries.
  std::vector<std::uint8_t> liar = {'I', 'I', 42, 0, 8, 0, 0, 0, 3, 0};
  // Appends one 12-byte directory entry: tag, type, a count of 1 and the value, all with the low
  // byte first.
  auto entry = [&liar](std::uint16_t tag, std::uint16_t type, std::uint32_t value) {
    const std::uint8_t bytes[] = {std::uint8_t(tag),
                                  std::uint8_t(tag >> 8),
                                  std::uint8_t(type),
                                  0,
                                  1,
                                  0,
                                  0,
                                  0,
                                  std::uint8_t(value),
                                  std::uint8_t(value >> 8),
                                  std::uint8_t(value >> 16),
                                  std::uint8_t(value >> 24)};
    liar.insert(liar.end(), std::begin(bytes), std::end(bytes));
  };
  entry(256, 3, 4000);  // 4,000 x 4,000 pixels
  entry(257, 3, 4000);
  entry(273, 4, 50);  // one strip of a few bytes
  // The directory entries end at byte 46. Filling up to 60 leaves ten bytes from offset 50 on,
  // against the 4,000 rows the header claims.
  liar.resize(60, 0x81);
  const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> files = {
      {"empty.tif", {}},
      {"garbage.tif", std::vector<std::uint8_t>(300, 0x5A)},
      {"liar.tif", liar},
  };
  std::vector<fs::path> paths;
  for (const auto& [name, bytes] : files) {
    paths.push_back(folder / name);
    // The stream is a temporary and closes at the end of the statement, so each file is complete
    // before a test opens it. The empty one is created although no bytes are written.
    std::ofstream(paths.back(), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  return paths;
}

std::string UnreadableMessage(const fs::path& path) {
  return "地図画像ファイル\n " + path.string() +
         " \nが読み込めません。\n画像ファイルが壊れているか、形式が違います。";
}

TEST_F(MapViewTest, UnreadableSheetWithoutAPreviousOneReturnsToTheStartScreen) {
  for (const fs::path& broken : BrokenSheets()) {
    SCOPED_TRACE(broken.filename().string());
    prompter_.Clear();
    status_ = "loading";
    OpenPath(broken);
    EXPECT_FALSE(records_.view.sheetLoaded);
    EXPECT_EQ(records_.view.drawPhase, kPhaseStartScreen);
    EXPECT_EQ(records_.view.displayMode, DisplayMode::kWaiting);
    // The path is cleared as well, so a later paint has no broken file to try again.
    EXPECT_TRUE(records_.sheet.imagePath.empty());
    EXPECT_EQ(title_, " 表示地図の指定待ち");
    EXPECT_EQ(status_, "　");
    EXPECT_EQ(prompter_.Texts(), std::vector<std::string>{UnreadableMessage(broken)});
    const QImage shot = view_.viewport()->grab().toImage();
    const QPoint centre(shot.width() / 2, shot.height() / 2);
    EXPECT_EQ(shot.pixel(centre.x() - 258, centre.y() - 50), qRgb(192, 192, 192));
  }
}

TEST_F(MapViewTest, UnreadableSheetKeepsTheSheetShownBefore) {
  const std::vector<fs::path> broken = BrokenSheets();
  view_.resize(160, 120);
  Settle();
  OpenSheet("5339.tif");
  ASSERT_TRUE(records_.view.sheetLoaded);
  ViewState& v = records_.view;
  // Enters the magnified view by writing the state and asking for the apply phase, without going
  // through the zoom tool.
  v.displayMode = DisplayMode::kMagnified;
  v.scale = 1;
  v.imageOffsetX = v.imageOffsetY = 0;
  // The centre is in image pixels. A third of the way in keeps the view off the middle and, as
  // asserted below, away from scroll position 0.
  v.zoomCentreX = records_.image.width / 3.0;
  v.zoomCentreY = records_.image.height / 3.0;
  v.drawPhase = kPhaseApply;
  view_.Invalidate();
  Settle();
  // A copy, not a reference: v follows the live records, which the loads below change.
  const ViewState before = records_.view;
  ASSERT_GT(view_.scrollPosition().x, 0);
  const ScrollPoint scroll = view_.scrollPosition();
  const QImage shown = view_.viewport()->grab().toImage();
  for (const fs::path& file : broken) {
    SCOPED_TRACE(file.filename().string());
    prompter_.Clear();
    status_ = "loading";
    // Cleared so that the title found afterwards must have been sent again by the refused load,
    // not left over from before.
    title_.clear();
    OpenPath(file);
    EXPECT_EQ(prompter_.Texts(), std::vector<std::string>{UnreadableMessage(file)});
    EXPECT_TRUE(records_.view.sheetLoaded);
    EXPECT_EQ(records_.view.displayMode, DisplayMode::kMagnified);
    EXPECT_DOUBLE_EQ(records_.view.scale, before.scale);
    EXPECT_EQ(view_.scrollPosition(), scroll);
    EXPECT_EQ(records_.image.image_loaded, 1);
    // OpenPath overwrote the file name, so finding the old one here shows that the records were
    // put back, not merely left alone.
    EXPECT_EQ(records_.sheet.imageFileName, "5339.tif");
    EXPECT_EQ(title_, "5339.tif [sheet]");
    EXPECT_EQ(status_, "　");
    // Pixel for pixel the same picture, which takes in image, colours, scale and scroll position
    // together.
    EXPECT_EQ(view_.viewport()->grab().toImage(), shown);
  }
  // The next readable sheet loads as usual.
  prompter_.Clear();
  OpenSheet("5339.tif");
  EXPECT_TRUE(prompter_.Texts().empty());
  EXPECT_EQ(records_.view.displayMode, DisplayMode::kWholeSheet);
}

TEST_F(MapViewTest, ZoomRectangleByMouseThenRightButtonAndPalette) {
  // The small window makes the fit scale larger than 2, which leaves room to zoom in before full
  // resolution is reached.
  view_.resize(160, 120);
  Settle();
  OpenSheet("5339.tif");
  const double fitScale = records_.view.fitScale;
  ASSERT_GT(fitScale, 2) << "the small sample sheet is larger than the window";
  view_.ZoomIn();
  EXPECT_EQ(status_, "拡大範囲は四角の対角2点をマウスで指定してください。");
  Click(Qt::LeftButton, {20, 20});
  // State 1 means that the first corner is set and the next click closes the rectangle.
  EXPECT_EQ(records_.view.tools.rubberBandState, 1);
  const QSize client = view_.viewport()->size();
  Click(Qt::LeftButton, {20 + client.width() * 3 / 4, 20 + 10});  // three quarters of the width
  const double expected =
      ZoomRectangleScale(fitScale, client.width() * 3 / 4, 10, client.width(), client.height());
  // The result must lie strictly between full resolution and the fit scale; at either end the test
  // couldn't tell a computed scale from a limited one.
  ASSERT_LT(expected, fitScale);
  ASSERT_GT(expected, 1);
  EXPECT_EQ(records_.view.displayMode, DisplayMode::kMagnified);
  EXPECT_DOUBLE_EQ(records_.view.scale, expected);
  Settle();
  EXPECT_EQ(records_.view.drawPhase, kPhaseSteady);

  // The first right click only disarms the tool; the second opens the palette.
  Click(Qt::RightButton, {50, 50});
  EXPECT_FALSE(records_.view.tools.zoomRectangle);
  // The palette opens as a modal dialog inside the second right click, which returns only when it
  // closes. The step that presses its button must therefore be queued first.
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
  // At scale 1 the range is the stored row length less the window width, so the last column can
  // just be reached.
  EXPECT_EQ(view_.horizontalScrollBar()->maximum(),
            records_.image.stride - view_.viewport()->width());
  // Legend and back: the apply step restores the kept origin.
  v.scrollOrigin = v.lastScroll;
  // Leaving for the legend takes both the scroll origin and the mode; coming back swaps the modes
  // and applies again.
  v.savedMode = v.displayMode;
  v.displayMode = DisplayMode::kLegend;
  v.drawPhase = kPhaseApply;
  view_.Invalidate();
  Settle();
  // The legend is shown from its own top left corner, so the map's position survives only in the
  // kept origin.
  EXPECT_EQ(view_.scrollPosition(), (ScrollPoint{0, 0}));
  v.displayMode = v.savedMode;
  v.savedMode = DisplayMode::kLegend;
  v.drawPhase = kPhaseApply;
  view_.Invalidate();
  Settle();
  EXPECT_EQ(view_.scrollPosition(), scroll);
}

TEST_F(MapViewTest, CtrlWheelZoomsAboutTheCursorBetweenFullResolutionAndTheWholeSheet) {
  view_.resize(160, 120);
  Settle();
  OpenSheet("5339.tif");
  const ViewState& v = records_.view;
  const double fitScale = v.fitScale;
  // A fit scale between 2 and 4 leaves just three stops: the whole sheet, 2 and 1.
  ASSERT_GT(fitScale, 2);
  ASSERT_LT(fitScale, 4);
  struct Step {
    QPoint cursor;
    int delta;     // 1/8 degree; a touchpad's small angles add up
    double scale;  // 0: the whole sheet
  };
  // The first 60 is half a notch and leaves the scale at 2; the second completes 120 and moves it
  // to 1. Further steps at either end, 120 at scale 1 or -120 on the whole sheet, change nothing.
  const Step steps[] = {
      {{100, 60}, 120, 2},  {{40, 30}, 60, 2},   {{40, 30}, 60, 1},   {{40, 30}, 120, 1},
      {{120, 90}, -120, 2}, {{70, 50}, -120, 0}, {{70, 50}, -120, 0},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.scale);
    const QPointF before = ImageAt(step.cursor);
    const double scaleBefore = v.scale;
    Wheel(step.cursor, step.delta, Qt::ControlModifier);
    Settle();
    if (step.scale == 0) {
      EXPECT_EQ(v.displayMode, DisplayMode::kWholeSheet);
      EXPECT_DOUBLE_EQ(v.scale, fitScale);
      continue;
    }
    EXPECT_EQ(v.displayMode, DisplayMode::kMagnified);
    EXPECT_DOUBLE_EQ(v.scale, step.scale);
    // Without a change of scale there is no zoom about the cursor to measure.
    if (v.scale == scaleBefore) continue;
    // Within one screen pixel, unless the scroll range ended first.
    const QPointF after = ImageAt(step.cursor);
    const QScrollBar* h = view_.horizontalScrollBar();
    const QScrollBar* vbar = view_.verticalScrollBar();
    // When a scroll bar stops at an end, the point under the cursor can't be held, so the check
    // applies only between the ends.
    if (h->value() > 0 && h->value() < h->maximum()) {
      // One screen pixel covers `scale` image pixels, so this allows one screen pixel of rounding.
      EXPECT_LE(std::abs(after.x() - before.x()), v.scale);
    }
    if (vbar->value() > 0 && vbar->value() < vbar->maximum()) {
      EXPECT_LE(std::abs(after.y() - before.y()), v.scale);
    }
  }
  EXPECT_TRUE(prompter_.Texts().empty());
  // Without Ctrl the wheel scrolls.
  Wheel({70, 50}, 120, Qt::ControlModifier);
  Settle();
  ASSERT_EQ(v.displayMode, DisplayMode::kMagnified);
  // Starts at the bottom, so a wheel turn upwards has room to move the bar.
  view_.verticalScrollBar()->setValue(view_.verticalScrollBar()->maximum());
  const double scale = v.scale;
  Wheel({70, 50}, 120, Qt::NoModifier);
  EXPECT_DOUBLE_EQ(v.scale, scale);
  EXPECT_LT(view_.verticalScrollBar()->value(), view_.verticalScrollBar()->maximum());
}

TEST_F(MapViewTest, KeysZoomAboutTheCentreScrollAndShowTheWholeSheet) {
  view_.resize(160, 120);
  Settle();
  OpenSheet("5339.tif");
  const ViewState& v = records_.view;
  Key(Qt::Key_Plus);
  Settle();
  // From the whole sheet the first step in goes to scale 2, the next to 1, and Ctrl makes no
  // difference to the keys.
  EXPECT_DOUBLE_EQ(v.scale, 2);
  Key(Qt::Key_Plus, Qt::ControlModifier);
  Settle();
  EXPECT_DOUBLE_EQ(v.scale, 1);
  Key(Qt::Key_Minus, Qt::ControlModifier);
  Settle();
  EXPECT_DOUBLE_EQ(v.scale, 2);
  // Arrows by a tenth of the window.
  QScrollBar* h = view_.horizontalScrollBar();
  // The middle of the range leaves room for a step both ways; at an end the bar would stop short.
  h->setValue(h->maximum() / 2);
  const int x = h->value();
  Key(Qt::Key_Right);
  // The step is a whole-number division, so a client 160 wide would move by 16.
  EXPECT_EQ(h->value(), x + v.clientWidth / 10);
  Key(Qt::Key_Left);
  EXPECT_EQ(h->value(), x);
  Key(Qt::Key_Home);
  Settle();
  EXPECT_EQ(v.displayMode, DisplayMode::kWholeSheet);
  EXPECT_DOUBLE_EQ(v.scale, v.fitScale);
}

TEST_F(MapViewTest, DragPansByTheDragDistanceAndNeverPastTheScrollRange) {
  view_.resize(160, 120);
  Settle();
  OpenSheet("5339.tif");
  Key(Qt::Key_Plus);
  Settle();
  Key(Qt::Key_Plus);
  Settle();
  ASSERT_DOUBLE_EQ(records_.view.scale, 1);
  QScrollBar* h = view_.horizontalScrollBar();
  QScrollBar* v = view_.verticalScrollBar();
  // These ranges hold the first case's target of (50, 40), so nothing there is cut off at an end.
  ASSERT_GT(h->maximum(), 60);
  ASSERT_GT(v->maximum(), 40);
  struct Case {
    Qt::MouseButton button;
    QPoint from, to;
    QPoint start;     // scroll position before
    QPoint expected;  // after
  };
  // The scroll position moves against the drag: from (100, 80) to (70, 60) is -30 and -20, so (20,
  // 20) becomes (50, 40). In the third case 20 - 140 would be negative and stops at 0, and the
  // last stops at the maximum.
  const Case cases[] = {
      {Qt::LeftButton, {100, 80}, {70, 60}, {20, 20}, {50, 40}},
      {Qt::MiddleButton, {40, 40}, {60, 50}, {30, 30}, {10, 20}},
      {Qt::LeftButton, {10, 10}, {150, 110}, {20, 20}, {0, 0}},
      {Qt::MiddleButton,
       {150, 110},
       {10, 10},
       {h->maximum() - 5, v->maximum() - 5},
       {h->maximum(), v->maximum()}},
  };
  for (const Case& c : cases) {
    h->setValue(c.start.x());
    v->setValue(c.start.y());
    Drag(c.button, c.from, c.to);
    EXPECT_EQ(QPoint(h->value(), v->value()), c.expected);
    EXPECT_EQ(view_.viewport()->cursor().shape(), Qt::OpenHandCursor);
  }
  // A left drag with a tool armed is the tool's; a click without movement
  // still goes to the tools.
  int leftClicks = 0;
  // Returning false says the click wasn't used, so the view goes on to handle it itself.
  view_.SetToolClickHandler([&](ToolClickButton button, ViewPoint, const ViewMapping&) {
    leftClicks += button == ToolClickButton::kLeft;
    return false;
  });
  records_.view.tools.position = true;
  h->setValue(20);
  Drag(Qt::LeftButton, {100, 80}, {70, 60});
  EXPECT_EQ(h->value(), 20);
  records_.view.tools.position = false;
  Click(Qt::LeftButton, {50, 50});
  // One click comes from the drag with the tool armed and one from the click without movement; the
  // four pans came before the handler was set.
  EXPECT_EQ(leftClicks, 2);
  EXPECT_EQ(h->value(), 20);
  EXPECT_TRUE(prompter_.Texts().empty());
}

TEST_F(MapViewTest, EscapeCancelsEachToolAsTheRightButtonDoes) {
  view_.resize(160, 120);
  Settle();
  OpenSheet("5339.tif");
  struct Case {
    const char* name;
    // A plain function pointer is enough, as the lambdas in the table capture nothing.
    void (*arm)(MouseTools&);
  };
  const Case cases[] = {
      {"zoom rectangle", [](MouseTools& t) { t.zoomRectangle = true; }},
      {"zoom rectangle dragged",
       [](MouseTools& t) {
         t.zoomRectangle = true;
         t.rubberBandState = 1;
       }},
      {"clipboard range dragged",
       [](MouseTools& t) {
         t.clipboardRange = true;
         t.clipboardRangeState = 1;
       }},
      {"bitmap range", [](MouseTools& t) { t.bitmapRange = true; }},
      {"position", [](MouseTools& t) { t.position = true; }},
      {"distance", [](MouseTools& t) { t.distance = true; }},
      {"area", [](MouseTools& t) { t.area = true; }},
  };
  int cancelled = 0;
  QObject::connect(&view_, &CVelmor3View::mouseToolsCancelled, [&] { ++cancelled; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cancelled = 0;
    // A non-empty text, so the empty one expected below must have been set by the cancelling.
    status_ = "x";
    c.arm(records_.view.tools);
    Key(Qt::Key_Escape);
    EXPECT_FALSE(AnyToolArmed(records_.view.tools));
    // One signal per key press, also for a tool that was already halfway through its range.
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(status_, "");
  }
  // The tools see it as their right click first; nothing opens when none runs.
  std::vector<ToolClickButton> seen;
  view_.SetToolClickHandler([&](ToolClickButton button, ViewPoint, const ViewMapping&) {
    seen.push_back(button);
    return false;
  });
  Key(Qt::Key_Escape);
  EXPECT_EQ(seen, (std::vector<ToolClickButton>{ToolClickButton::kRight}));
  // With no tool armed a right click would open the palette; Escape passes the same handler but
  // must stop there.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(prompter_.Texts().empty());
}

TEST_F(MapViewTest, AResizeFitsTheWholeSheetToTheNewWindow) {
  view_.resize(160, 120);
  Settle();
  OpenSheet("5339.tif");
  // A wide, a tall and a square window, so the fit is tried with different proportions between the
  // sides.
  for (const QSize size : {QSize(320, 200), QSize(120, 150), QSize(400, 400)}) {
    view_.resize(size);
    Settle();
    const QSize client = view_.viewport()->size();
    const WindowFit fit =
        FitToWindow(records_.image.stride, records_.image.height, client.width(), client.height());
    EXPECT_EQ(records_.view.displayMode, DisplayMode::kWholeSheet);
    EXPECT_DOUBLE_EQ(records_.view.scale, fit.scale);
    EXPECT_EQ(records_.view.imageOffsetX, fit.offset_x);
    EXPECT_EQ(records_.view.imageOffsetY, fit.offset_y);
    // A sheet that fits leaves nothing to scroll.
    EXPECT_EQ(view_.horizontalScrollBar()->maximum(), 0);
  }
}

TEST_F(MapViewTest, FullResolutionNoticeOfTheRectangleGoesToTheStatusBar) {
  view_.resize(160, 120);
  Settle();
  OpenSheet("5339.tif");
  view_.ZoomIn();
  Click(Qt::LeftButton, {20, 20});
  // The rectangle is only 20 by 10 in a window of 160 by 120, which asks for more than full
  // resolution. The scale stops at 1, and the notice goes to the status text, not to a message
  // box.
  Click(Qt::LeftButton, {40, 30});
  Settle();
  QCoreApplication::processEvents();
  EXPECT_DOUBLE_EQ(records_.view.scale, 1);
  EXPECT_FALSE(records_.view.tools.zoomRectangle);
  EXPECT_EQ(status_, "これ以上の拡大はできません。");
  EXPECT_TRUE(prompter_.Texts().empty());
}

TEST_F(MapViewTest, TrueScaleShowsThePaperScaleAndEveryViewNamesItsScale) {
  view_.resize(160, 120);
  Settle();
  QString shownScale;
  // Connected before the sheet is opened, so the scale text of the first whole-sheet view is
  // caught too.
  QObject::connect(&view_, &CVelmor3View::onScreenScaleChanged,
                   [&](const QString& text) { shownScale = text; });
  OpenSheet("5339.tif");
  EXPECT_FALSE(view_.ShowTrueScale()) << "no ground size without a frame";
  // A frame over the whole image with about 20 m of ground per pixel.
  const int w = records_.image.width;
  const int h = records_.image.height;
  // Corners run north-west, south-west, south-east, north-east, the same order as the track test
  // sheets use.
  SetSheetFrame(records_.sheet.frame, {{{0, 0}, {0, h}, {w, h}, {w, 0}}});
  // Bounds are arc-seconds, starting at 139.5° east and 35.6° north. An arc-second there is about
  // 25.1 m east-west and 30.8 m north-south, so w pixels span about 20 * w metres.
  SetSheetBounds(records_.sheet.frame, 502200.0, 128160.0, 502200.0 + 20.0 * w / 25.1,
                 128160.0 + 20.0 * h / 30.8);
  // The result is dereferenced unchecked, so the frame and its bounds must be set first.
  const double metres = *GroundMetresPerImagePixel(records_.sheet.frame);
  // One inch on paper is 0.0254 m, or 5080 m of ground at 1:200,000. At 96 dots per inch and 20 m
  // per pixel that gives 5080 / 1920, about 2.6, and a result below 1 couldn't be shown.
  ASSERT_GT(200000 * 0.0254 / (view_.ScreenDpi() * metres), 1) << "reachable above scale 1";
  ASSERT_TRUE(view_.ShowTrueScale());
  Settle();
  EXPECT_EQ(shownScale, "表示縮尺 約1:200,000");
  EXPECT_EQ(view_.OnScreenScale(), shownScale);
  Key(Qt::Key_Home);
  Settle();
  // The whole-sheet text is worked out from the fit scale, so it must have changed from the
  // 1:200,000 shown before.
  EXPECT_EQ(shownScale, QString::fromStdString(OnScreenScaleText(OnScreenScaleDenominator(
                            metres, records_.view.fitScale, view_.ScreenDpi()))));
  EXPECT_TRUE(prompter_.Texts().empty());
}

}  // namespace
}  // namespace velmor
