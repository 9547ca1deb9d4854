/*
 * Runs the range tools with real Qt classes: the clipboard copy of a widget, the inverted marks
 * drawn by a painter, and mouse drags in a shown view. The mark tests read single pixels from
 * images in memory. The drag tests install the tools on the view, send clicks to its viewport and
 * then check the shared records, the mouse grab, the collected outputs or the clipboard. The
 * clipboard is shared by the whole process, so the tests that read it clear it first.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include "range_test_fixture.h"
#include "viewer/range/clipboard_copy.h"
#include "viewer/range/range_marks.h"
#include "viewer/range/range_tools.h"
#include "viewer/view/command_guard.h"

namespace velmor::testing {
namespace {

constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kBlue = qRgb(0, 0, 255);

// Colour without the alpha byte, which inverting drawing leaves undefined.
QRgb ColourAt(const QImage& image, int x, int y) { return image.pixel(x, y) | 0xff000000u; }

// A 100 x 80 window in one known colour, so that a copied pixel tells the window from the white
// around it.
class SolidWidget : public QWidget {
 public:
  SolidWidget() {
    setAutoFillBackground(true);
    QPalette red = palette();
    red.setColor(QPalette::Window, QColor(200, 0, 0));
    setPalette(red);
    resize(100, 80);
  }
};

TEST(CopyScreenRectToClipboardTest, PutsTheRectangleOnTheClipboardWhiteOutsideTheWindow) {
  SolidWidget widget;
  widget.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
  ScriptedPrompter prompter;
  QGuiApplication::clipboard()->clear();
  // x from -10 (taken as 0) to 30, y from 20 to 100, 20 rows below the window.
  EXPECT_EQ(CopyScreenRectToClipboard(&widget, {-10, 20}, {30, 100}, prompter), 1);
  const QImage copied = QGuiApplication::clipboard()->image();
  ASSERT_FALSE(copied.isNull());
  // The negative x is cut before the size is taken: 30 - 0 = 30 columns and 100 - 20 = 80 rows.
  EXPECT_EQ(copied.size(), QSize(30, 80));
  EXPECT_EQ(ColourAt(copied, 5, 5), qRgb(200, 0, 0));
  // Copied row 59 is widget row 20 + 59 = 79, the last one of the window. Row 60 in the next check
  // is the first beyond it.
  EXPECT_EQ(ColourAt(copied, 29, 59), qRgb(200, 0, 0));
  EXPECT_EQ(ColourAt(copied, 5, 60), kWhite);
  EXPECT_TRUE(prompter.Texts().empty());

  // An empty rectangle copies nothing.
  EXPECT_EQ(CopyScreenRectToClipboard(&widget, {10, 10}, {10, 50}, prompter), 0);
  // The image of the first copy is still there: an empty rectangle must not clear or replace the
  // clipboard.
  EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(30, 80));
  EXPECT_TRUE(prompter.Texts().empty());
}

TEST(RangeMarksTest, BitmapBarsInvertEachPixelOnceAndTheCornerIsBlue) {
  QImage image(200, 200, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    DrawBitmapBand(painter, {20, 20}, {120, 100});
    // The mark has to be drawn after the band. In the other order the band would invert the blue
    // to yellow.
    DrawRangeCornerMark(painter, {20, 20});
  }
  EXPECT_EQ(ColourAt(image, 20, 20), kBlue);
  EXPECT_EQ(ColourAt(image, 24, 23), kBlue);    // within the mark's radius of 6
  EXPECT_EQ(ColourAt(image, 60, 22), kBlack);   // top bar
  EXPECT_EQ(ColourAt(image, 60, 25), kBlack);   // its sixth row
  EXPECT_EQ(ColourAt(image, 60, 26), kWhite);   // inside
  // A pixel inverted twice would be white again, so black here shows that the two bars do not
  // overlap where they meet.
  EXPECT_EQ(ColourAt(image, 118, 98), kBlack);  // where the right and bottom bars meet
  EXPECT_EQ(ColourAt(image, 60, 101), kWhite);  // outside
  EXPECT_EQ(ColourAt(image, 22, 60), kBlack);   // left bar

  // Drawing it again gives back the picture: the band is a pure inversion.
  QImage twice(200, 200, QImage::Format_RGB32);
  twice.fill(Qt::white);
  {
    QPainter painter(&twice);
    // The corners are swapped between the two calls, so this also shows that the band covers the
    // same pixels in either order.
    DrawBitmapBand(painter, {120, 100}, {20, 20});
    DrawBitmapBand(painter, {20, 20}, {120, 100});
  }
  EXPECT_EQ(ColourAt(twice, 60, 22), kWhite);
  EXPECT_EQ(ColourAt(twice, 118, 98), kWhite);
}

TEST(RangeMarksTest, ClipboardBandIsAnInvertedOutline) {
  QImage image(100, 100, QImage::Format_RGB32);
  image.fill(Qt::white);
  MouseTools tools;
  tools.clipboardRange = true;
  tools.clipboardRangeState = 1;
  tools.rubberBandVisible = true;
  tools.rangeCorner = {30, 40};  // stored with scroll (0, 20)
  ViewMapping mapping;
  mapping.scrollY = 20;
  {
    QPainter painter(&image);
    DrawRangeTools(painter, tools, SheetFrame{}, mapping, {70, 60});
  }
  // The stored corner (30, 40) less the scroll (0, 20) is client (30, 20), and the cursor is at
  // (70, 60). The three black pixels lie on the top edge, the left edge and the far corner of that
  // outline; (50, 40) is its middle.
  EXPECT_EQ(ColourAt(image, 50, 20), kBlack);
  EXPECT_EQ(ColourAt(image, 30, 40), kBlack);
  EXPECT_EQ(ColourAt(image, 70, 60), kBlack);
  EXPECT_EQ(ColourAt(image, 50, 40), kWhite);

  // Hidden by scrolling until the next mouse move.
  tools.rubberBandVisible = false;
  // Starts from white again, since the outline drawn before would otherwise still be in the image.
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    DrawRangeTools(painter, tools, SheetFrame{}, mapping, {70, 60});
  }
  EXPECT_EQ(ColourAt(image, 50, 20), kWhite);
}

// Puts a real view on the records and prompter of RangeTest. Clicks reach the tools through the
// viewport here, so the session and the recording UI of the base class stay idle.
class RangeViewTest : public RangeTest {
 protected:
  RangeViewTest() {
    // Nothing is painted: the clicks are what is tested.
    records.view.firstDrawDone = true;
    records.view.drawPhase = kPhaseSuppressed;
    view.resize(800, 600);
    view.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    // The client size is read back from the viewport instead of being taken as 800 x 600, so the
    // bounds in the records match the widget that gets the clicks.
    records.view.clientWidth = view.viewport()->width();
    records.view.clientHeight = view.viewport()->height();
  }

  void ClickView(Qt::MouseButton button, QPoint at) {
    QTest::mouseClick(view.viewport(), button, {}, at);
  }

  AppPaths paths;
  CVelmor3View view{paths, records};
  std::vector<BitmapRange> outputs;
  QStringList statuses;
  // Comes after outputs and statuses because the callbacks handed over here write into them.
  RangeTools& tools = InstallRangeTools(
      view, records, prompter, [this](const BitmapRange& range) { outputs.push_back(range); },
      [this](const QString& text) { statuses << text; });
};

TEST_F(RangeViewTest, BitmapRangeDragSurvivesARefusedCommandAndEndsByTheRightButton) {
  // A second install on the same view returns the existing tools. Its empty output callback does
  // not replace the first one, as the output recorded at the end of this test shows.
  EXPECT_EQ(&InstallRangeTools(view, records, prompter, {}), &tools);
  records.view.overlays.scaleBar = true;
  int scaleBarHides = 0;
  tools.SetScaleBarHider([&] { ++scaleBarHides; });
  tools.StartBitmapRange();
  EXPECT_EQ(scaleBarHides, 1);
  ClickView(Qt::LeftButton, {60, 70});
  EXPECT_EQ(records.view.tools.bitmapRangeState, 1);
  // The viewport holds the mouse for as long as the drag lasts; the grab is the sign of a running
  // drag in the checks that follow.
  EXPECT_EQ(QWidget::mouseGrabber(), view.viewport());

  // A refused command leaves the drag as it is.
  EXPECT_EQ(CommandGuard(records.view, prompter), 1);
  // With the first corner set, this call must not release the mouse.
  view.DropRubberBand();
  EXPECT_EQ(QWidget::mouseGrabber(), view.viewport());

  // The cursor may go 20 pixels past the right and bottom edges, no further.
  // (Sent directly: the offscreen platform delivers no moves outside the window.)
  const QPoint far(900, 700);
  QMouseEvent move(QEvent::MouseMove, far, view.viewport()->mapToGlobal(far), Qt::NoButton,
                   Qt::NoButton, {});
  // sendEvent delivers the move before it returns, so the cursor can be checked on the next line.
  QCoreApplication::sendEvent(view.viewport(), &move);
  // The last pixel plus the margin: in a viewport of 800 x 600 the cursor is brought back from
  // (900, 700) to (819, 619).
  EXPECT_EQ(QCursor::pos(),
            view.viewport()->mapToGlobal(
                QPoint(records.view.clientWidth - 1 + 20, records.view.clientHeight - 1 + 20)));

  ClickView(Qt::RightButton, {100, 100});
  EXPECT_FALSE(records.view.tools.bitmapRange);
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  EXPECT_TRUE(records.view.overlays.scaleBarReshow);
  EXPECT_FALSE(tools.scaleBarHiddenForOutput());
  EXPECT_TRUE(outputs.empty());

  tools.StartBitmapRange();
  ClickView(Qt::LeftButton, {60, 70});
  ClickView(Qt::LeftButton, {360, 320});
  // The cancelled round left nothing behind: the second one needs both of its corners again and
  // gives exactly one output.
  ASSERT_EQ(outputs.size(), 1u);
  EXPECT_EQ(outputs[0].firstColumn, 100);
  EXPECT_NEAR(outputs[0].height, 500, 1);
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  ASSERT_FALSE(statuses.isEmpty());
  EXPECT_EQ(statuses.last(), QString::fromUtf8("　"));
}

TEST_F(RangeViewTest, TheViewPaintsTheFirstCornerWhereTheMapIs) {
  records.image.width = records.image.height = 0;  // an empty image: white
  // Undoes the suppressed drawing set by the fixture, since this test looks at painted pixels.
  records.view.drawPhase = kPhaseSteady;
  records.view.paintReady = true;
  tools.StartBitmapRange();
  ClickView(Qt::LeftButton, {60, 70});
  const QImage shot = view.viewport()->grab().toImage();
  // One pixel off the centre of the mark at (60, 70), well within its radius.
  EXPECT_EQ(ColourAt(shot, 61, 71), kBlue);
  EXPECT_EQ(ColourAt(shot, 200, 200), kWhite);
}

TEST_F(RangeViewTest, ClipboardRangeOfTheViewGoesToTheClipboardWithoutItsBand) {
  records.image.width = records.image.height = 0;  // an empty image: white
  records.view.drawPhase = kPhaseSteady;
  records.view.paintReady = true;
  QGuiApplication::clipboard()->clear();
  tools.StartClipboardRange();
  ClickView(Qt::LeftButton, {100, 100});
  EXPECT_EQ(QWidget::mouseGrabber(), view.viewport());
  // Moves the cursor to where the second click falls, so the band spans the very rectangle that is
  // about to be copied.
  QTest::mouseMove(view.viewport(), {250, 180});
  ClickView(Qt::LeftButton, {250, 180});
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  const QImage copied = QGuiApplication::clipboard()->image();
  // 250 - 100 = 150 and 180 - 100 = 80: the far corner itself is not part of the copy.
  EXPECT_EQ(copied.size(), QSize(150, 80));
  EXPECT_EQ(ColourAt(copied, 0, 0), kWhite);
  // This is view pixel (175, 100), on the top edge of the band. It would be black if the band were
  // still on the view when the copy is taken.
  EXPECT_EQ(ColourAt(copied, 75, 0), kWhite);
  EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"取り込みました。"});

  tools.CopyWholeView();
  EXPECT_EQ(QGuiApplication::clipboard()->image().size(), view.viewport()->size());
}

}  // namespace
}  // namespace velmor::testing
