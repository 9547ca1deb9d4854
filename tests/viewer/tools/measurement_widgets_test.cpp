/*
 * Checks the Qt side of the measuring tools by drawing off screen and by sending mouse events to a
 * real view. The marks and the inset note are judged by the colour of single pixels, the dialogs
 * by looking up child widgets under their object names. The tool flags in the shared display
 * records decide whether marks are drawn, and the right button clears the distance flag at the end
 * of a measurement.
 */
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

#include "measurement_test_fixture.h"
#include "viewer/tools/measurement_dialogs.h"
#include "viewer/tools/measurement_marks.h"
#include "viewer/tools/measurement_tools.h"

namespace velmor::testing {
namespace {

constexpr QRgb kBlue = qRgb(0, 0, 255);

// Both clicks lie on row 300, so the line between them is horizontal and (400, 300) is its middle.
// The pixel 20 rows lower shows that nothing is painted away from the line.
TEST_F(MeasurementTest, MarksAreBluePointsAndLines) {
  session.Start(MeasureKind::kDistance);
  ASSERT_TRUE(Click(200, 300));
  ASSERT_TRUE(Click(600, 300));
  QImage image(800, 600, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    // The inner block ends the painter before the image is read or filled again.
    QPainter painter(&image);
    DrawMeasurementMarks(painter, session.tool(), records.view.tools, records.sheet.frame, mapping);
  }
  // Fractions come back within a pixel of the clicks.
  EXPECT_EQ(image.pixel(201, 301), kBlue);
  EXPECT_EQ(image.pixel(400, 300), kBlue);  // on the line
  EXPECT_EQ(image.pixel(601, 301), kBlue);
  EXPECT_EQ(image.pixel(400, 320), qRgb(255, 255, 255));

  // Once the tool is off nothing is drawn.
  records.view.tools.distance = false;
  // Without this refill the marks of the first drawing would still be there and the white check
  // would fail.
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    DrawMeasurementMarks(painter, session.tool(), records.view.tools, records.sheet.frame, mapping);
  }
  EXPECT_EQ(image.pixel(201, 301), qRgb(255, 255, 255));
}

TEST(PositionDialogTest, ShowsTheFieldsOfTheSheet) {
  PositionReport report;
  report.worldLongitude = "139度 32分 18.6秒";
  // The spaces at both ends are part of the comparison below: the field has to show the text
  // untrimmed.
  report.tokyoLatitude = " 35度 42分 30.3秒 ";
  PositionDialog both(report);
  EXPECT_EQ(both.windowTitle(), QString::fromUtf8("指定位置の概略経緯度"));
  // Stops the test here if the field is missing, because the next line dereferences it.
  ASSERT_NE(both.findChild<QLineEdit*>("field341"), nullptr);
  EXPECT_EQ(both.findChild<QLineEdit*>("field341")->text(), QString::fromUtf8("139度 32分 18.6秒"));
  EXPECT_EQ(both.findChild<QLineEdit*>("field344")->text(),
            QString::fromUtf8(" 35度 42分 30.3秒 "));
  report.worldOnly = true;
  PositionDialog worldOnly(report);
  // With worldOnly set, field343 is not created at all, rather than left empty.
  EXPECT_EQ(worldOnly.findChild<QLineEdit*>("field343"), nullptr);
  EXPECT_NE(worldOnly.findChild<QObject*>("field1018"), nullptr);
}

// Red pixels of the inset note, drawn from (130, 16) over two lines.
int RedNotePixels(const PositionReport& report) {
  PositionDialog dialog(report);
  dialog.resize(420, 360);
  // grab renders the dialog into a pixmap without showing it on screen.
  const QImage image = dialog.grab().toImage();
  int red = 0;
  for (int y = 16; y < 46 && y < image.height(); ++y) {
    for (int x = 130; x < 300 && x < image.width(); ++x) {
      // White (255, 255, 255) fails on green, and a grey fails one of the two limits because its
      // channels are equal. Pure red (255, 0, 0) passes.
      if (qRed(image.pixel(x, y)) > 200 && qGreen(image.pixel(x, y)) < 80) ++red;
    }
  }
  return red;
}

TEST(PositionDialogTest, TheInsetNoteIsRedAndOnlyForInsets) {
  PositionReport report;
  EXPECT_EQ(RedNotePixels(report), 0);
  report.inSubSheet = true;
  // The exact count depends on the font, so only a lower bound is tested.
  EXPECT_GT(RedNotePixels(report), 20);
}

TEST(MeasurementHintDialogTest, TheAreaHintAndItsCheckBox) {
  MeasurementHintDialog dialog(MeasureKind::kArea);
  QStringList lines;
  // The texts are compared as one list, so an extra label or a changed order fails too.
  for (const QLabel* label : dialog.findChildren<QLabel*>()) lines << label->text();
  EXPECT_EQ(
      lines,
      (QStringList{QString::fromUtf8("面積計測する範囲を指定して下さい。"),
                   QString::fromUtf8("マウス右ボタンで面積計算を行います。"),
                   QString::fromUtf8("（指定中にスクロールバーで、移動することができます。）")}));
  auto* box = dialog.findChild<QCheckBox*>("check321");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text(), QString::fromUtf8("次回からこのメッセージを表示しない。"));
  EXPECT_FALSE(dialog.suppressNextTime());
  // suppressNextTime follows the box at once; the dialog need not be closed first.
  box->setChecked(true);
  EXPECT_TRUE(dialog.suppressNextTime());
}

TEST_F(MeasurementTest, TheViewPassesClicksAndTheRightButtonEndsTheTool) {
  CVelmor3View view(paths, records);
  view.resize(800, 600);
  MeasurementTools& tools = InstallMeasurementMarks(view, records, paths, prompter);
  // Installing again on the same view returns the existing tools object, so callers may repeat the
  // call.
  EXPECT_EQ(&InstallMeasurementMarks(view, records, paths, prompter), &tools);
  QStringList statuses;
  QObject::connect(&view, &CVelmor3View::statusTextChanged,
                   [&](const QString& text) { statuses << text; });
  records.view.tools.distance = true;  // as after the command
  // Mouse events are sent to the viewport, the child widget that receives them in a scroll area.
  QWidget* viewport = view.viewport();
  QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(200, 300));
  QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(600, 300));
  EXPECT_EQ(tools.session().tool().pointCount, 2);
  // The right button works in two steps: the first click finishes the measurement and leaves its
  // two points, the second switches the tool off and reports the end.
  QTest::mouseClick(viewport, Qt::RightButton, {}, QPoint(600, 300));
  EXPECT_EQ(tools.session().tool().finished, 1);
  QTest::mouseClick(viewport, Qt::RightButton, {}, QPoint(600, 300));
  EXPECT_FALSE(records.view.tools.distance);
  ASSERT_FALSE(statuses.isEmpty());
  EXPECT_EQ(statuses.last(), QString::fromUtf8("「距離計測を終了します。」"));
}

}  // namespace
}  // namespace velmor::testing
