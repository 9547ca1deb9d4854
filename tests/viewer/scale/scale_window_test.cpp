/*
 * Drives the scale bar with real Qt widgets: first the Cscale box alone, painted into an image and
 * clicked, then a ScaleBarController that makes and destroys the box over a map view. The flag
 * records.view.overlays.scaleBar is the state they share; Toggle and closing the box change it,
 * while Sync and a repaint of the viewport bring the box in line with it. Changes of the menu
 * check mark arrive through a callback and pile up in checks, so its contents also show that none
 * was reported twice. A QApplication must exist before these tests run.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QTest>
#include <filesystem>

#include "common/label_font.h"
#include "platform/qt/label_font_qt.h"
#include "platform/scripted_prompter.h"
#include "viewer/scale/scale_bar_controller.h"
#include "viewer/scale/scale_window.h"

namespace velmor::testing {
namespace {

constexpr QRgb kBlue = qRgb(0, 0, 255);
constexpr QRgb kWhite = qRgb(255, 255, 255);

QFont DefaultLabelQFont() { return ToQFont(DefaultLabelFont()); }

// Dark, not blue: text pixels (also where they are smoothed).
bool IsText(QRgb pixel) { return qBlue(pixel) < 128 && qGray(pixel) < 128; }

bool HasTextIn(const QImage& image, QRect area) {
  // Clipping keeps pixel() inside the image; an area wholly outside becomes empty, the loops do
  // not run and the answer is false.
  area = area.intersected(image.rect());
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (IsText(image.pixel(x, y))) return true;
    }
  }
  return false;
}

TEST(CscaleTest, PaintsTheBlueBarAndItsBlackLabels) {
  OverlayFlags overlays;
  overlays.scaleClass = 20;
  overlays.scaleBarLength = 120;
  ScriptedPrompter prompter;
  const QFont font = DefaultLabelQFont();
  Cscale window(overlays, font, prompter, nullptr);
  EXPECT_EQ(window.windowTitle(), QString::fromUtf8("縮尺目盛り"));
  // The size is in dialog units, which scale with a font, so the conversion has to use the
  // window's own font and not the label font passed in.
  EXPECT_EQ(window.size(), DialogUnitsToPixels(window.font(), QSize(136, 23)));
  // A width of at least 141 puts x0 at 70 - 60 = 10 or more, so the columns sampled along the
  // 120-pixel bar stay inside the image.
  ASSERT_GT(window.width(), 140);
  // grab() paints the box without showing it, and RGB32 gives opaque pixels that compare equal to
  // qRgb values.
  const QImage image = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const int h = QFontMetrics(font).height();
  const int x0 = window.width() / 2 - 60;
  const int y0 = 2 * h;
  ASSERT_LT(y0 + 3, image.height());
  // Column x0 + 15 is halfway to the first tick, so these four rows cut through the bar alone:
  // blue lines with white between and below them.
  EXPECT_EQ(image.pixel(x0 + 15, y0), kBlue);
  EXPECT_EQ(image.pixel(x0 + 15, y0 + 1), kWhite);
  EXPECT_EQ(image.pixel(x0 + 15, y0 + 3), kBlue);
  EXPECT_EQ(image.pixel(x0 + 15, y0 + 5), kWhite);
  // Class 20 is 2 km in four parts, so ticks stand every 120 / 4 = 30 pixels and rise to y0 - h /
  // 3; the ends rise further, to y0 - h / 2. Column x0 + 50 falls between the ticks at 30 and 60
  // and must stay white.
  EXPECT_EQ(image.pixel(x0 + 30, y0 - h / 3), kBlue);   // first of four parts
  EXPECT_EQ(image.pixel(x0 + 120, y0 - h / 2), kBlue);  // right end
  EXPECT_EQ(image.pixel(x0 + 60, y0 - h / 3), kBlue);   // middle of four parts
  EXPECT_EQ(image.pixel(x0 + 50, y0 - h / 3), kWhite);
  EXPECT_EQ(image.pixel(2, 2), kWhite);
  // "2km" over the right end, "0" over the left end.
  const int textTop = y0 - h / 3 - h;
  EXPECT_TRUE(HasTextIn(image, QRect(x0 + 120 - h, textTop, 2 * h, h)));
  EXPECT_TRUE(HasTextIn(image, QRect(x0, textTop, h, h)));
  EXPECT_FALSE(HasTextIn(image, QRect(x0 + 40, textTop, 40, h)));
}

TEST(CscaleTest, ALeftClickSaysHowToHideTheBar) {
  OverlayFlags overlays;
  ScriptedPrompter prompter;
  Cscale window(overlays, DefaultLabelQFont(), prompter, nullptr);
  window.show();
  // The right click comes first, while the record is still empty, to prove that only the left
  // button brings the message.
  QTest::mouseClick(&window, Qt::RightButton, {}, QPoint(10, 10));
  EXPECT_TRUE(prompter.records().empty());
  QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(prompter.Texts(),
            (std::vector<std::string>{"このスケールを非表示にするには\n\nメニューの「表示」->"
                                      "「縮尺目盛り」を指定してください。"}));
}

// A loaded sheet in the whole-sheet view with a computed class.
class ScaleBarControllerTest : public ::testing::Test {
 protected:
  ScaleBarControllerTest() {
    // mkdtemp writes the unique name over the X characters, so the pattern has to be a writable
    // array and not a string literal.
    char pattern[] = "/tmp/viewer_scale_testXXXXXX";
    tableFolder = ::mkdtemp(pattern);
    paths.tableFolder = tableFolder.string() + "/";
    records.view.sheetLoaded = true;
    records.view.displayMode = DisplayMode::kWholeSheet;
    records.view.overlays.scaleClass = 100;
    records.view.overlays.scaleBarLength = 150;
  }
  ~ScaleBarControllerTest() override { std::filesystem::remove_all(tableFolder); }

  std::filesystem::path tableFolder;
  AppPaths paths;
  DisplayRecords records;
  ScriptedPrompter prompter;
  CVelmor3View view{paths, records};
  std::vector<bool> checks;
  int notices = 0;
  // Declared last so that it is destroyed first, while the view, the records and the prompter it
  // was given, and the members its callbacks write to, still exist.
  ScaleBarController controller{view,
                                records,
                                paths,
                                prompter,
                                [this] { ++notices; },
                                [this](bool checked) { checks.push_back(checked); }};
};

TEST_F(ScaleBarControllerTest, TheCommandMakesAndDestroysTheWindow) {
  controller.Toggle();
  ASSERT_NE(controller.window(), nullptr);
  EXPECT_TRUE(controller.window()->isVisibleTo(&view));  // shown with the view
  EXPECT_TRUE(records.view.overlays.scaleBar);
  controller.Toggle();
  EXPECT_EQ(controller.window(), nullptr);
  EXPECT_FALSE(records.view.overlays.scaleBar);
  EXPECT_EQ(checks, (std::vector<bool>{true, false}));
  EXPECT_TRUE(prompter.records().empty());
}

TEST_F(ScaleBarControllerTest, ClosingTheWindowClearsTheFlagAndTheCheckMark) {
  controller.Toggle();
  ASSERT_NE(controller.window(), nullptr);
  controller.window()->close();
  QApplication::processEvents();
  EXPECT_EQ(controller.window(), nullptr);
  EXPECT_FALSE(records.view.overlays.scaleBar);
  EXPECT_EQ(checks, (std::vector<bool>{true, false}));
}

TEST_F(ScaleBarControllerTest, AFlagClearedElsewhereEndsTheWindow) {
  controller.Toggle();
  records.view.overlays.scaleBar = false;  // as opening another sheet does
  // Clearing the flag by hand leaves the box standing; Sync notices the difference, removes the
  // box and reports the unchecked mark once.
  controller.Sync();
  EXPECT_EQ(controller.window(), nullptr);
  EXPECT_EQ(checks, (std::vector<bool>{true, false}));
  controller.Sync();  // nothing more to do
  EXPECT_EQ(checks.size(), 2u);
  // The next paint of the map view does the same.
  view.resize(400, 300);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  controller.Toggle();
  ASSERT_NE(controller.window(), nullptr);
  records.view.overlays.scaleBar = false;  // as switching to the legend does
  // repaint() paints at once, where update() would wait for the event loop, so the box is already
  // gone on the next line.
  view.viewport()->repaint();
  EXPECT_EQ(controller.window(), nullptr);
  EXPECT_EQ(checks, (std::vector<bool>{true, false, true, false}));
}

TEST_F(ScaleBarControllerTest, AZoomRecomputesAndTheBarReturnsWithTheNewLength) {
  // A sheet 1,200 pixels wide for 450 seconds of longitude, at scale 2.
  SetSheetFrame(records.sheet.frame, {{{100, 100}, {100, 1100}, {1300, 1100}, {1300, 100}}});
  // 450 seconds over 1,200 image pixels is 0.375 seconds each. At scale 2, 200 view pixels cover
  // 400 image pixels or 150 seconds, about 3.8 km here, which selects the 2 km class and a bar of
  // about 106 pixels.
  SetSheetBounds(records.sheet.frame, 502200.0, 128400.0, 502650.0, 128700.0);
  records.view.clientWidth = 800;
  records.view.clientHeight = 600;
  controller.Toggle();
  // Zoom: the view hides the bar for the re-show, then applies the new view.
  records.view.overlays.scaleBar = false;
  records.view.overlays.scaleBarReshow = true;
  records.view.displayMode = DisplayMode::kMagnified;
  records.view.scale = 2;
  controller.Sync();
  EXPECT_EQ(controller.window(), nullptr);
  // The new class and length must be in place before the re-show request, or the bar would come
  // back with the values from before the zoom.
  emit view.viewApplied();
  EXPECT_EQ(records.view.overlays.scaleClass, 20);
  const std::int16_t length = records.view.overlays.scaleBarLength;
  EXPECT_GT(length, 100);
  EXPECT_LT(length, 110);
  emit view.scaleBarReshowRequested();
  QApplication::processEvents();
  ASSERT_NE(controller.window(), nullptr);
  EXPECT_TRUE(records.view.overlays.scaleBar);
  EXPECT_EQ(checks, (std::vector<bool>{true, false, true}));
}

TEST_F(ScaleBarControllerTest, TheBoxLiesOnTheMapAndPassesTheMapsClickThrough) {
  view.resize(900, 700);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  std::vector<std::pair<ToolClickButton, ViewPoint>> clicks;
  view.SetToolClickHandler([&](ToolClickButton button, ViewPoint client, const ViewMapping&) {
    clicks.emplace_back(button, client);
    return true;
  });
  controller.Toggle();
  Cscale* box = controller.window();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->parentWidget(), view.viewport());
  EXPECT_FALSE(box->isWindow());
  EXPECT_TRUE(view.viewport()->rect().contains(box->geometry()));
  const QPoint inBox(10, 10);
  // The same point in viewport coordinates, which is what the map's handler must receive although
  // the click is made in the box's own coordinates.
  const QPoint inView = box->mapTo(view.viewport(), inBox);
  // No tool armed: the left click is the box's own.
  QTest::mouseClick(box, Qt::LeftButton, {}, inBox);
  EXPECT_EQ(prompter.Texts().size(), 1u);
  EXPECT_TRUE(clicks.empty());
  // The right button, and the left one while a tool is armed, go to the map.
  QTest::mouseClick(box, Qt::RightButton, {}, inBox);
  records.view.tools.position = true;
  QTest::mouseClick(box, Qt::LeftButton, {}, inBox);
  ASSERT_EQ(clicks.size(), 2u);
  EXPECT_EQ(clicks[0].first, ToolClickButton::kRight);
  EXPECT_EQ(clicks[1].first, ToolClickButton::kLeft);
  EXPECT_EQ(clicks[1].second.x, inView.x());
  EXPECT_EQ(clicks[1].second.y, inView.y());
  // Still the one message from the first click: with a tool armed, the left click reaches the map
  // and the box stays silent.
  EXPECT_EQ(prompter.Texts().size(), 1u);
  // A smaller view keeps the box inside.
  view.resize(300, 200);
  QApplication::processEvents();
  EXPECT_TRUE(view.viewport()->rect().contains(box->geometry()));
}

}  // namespace
}  // namespace velmor::testing
