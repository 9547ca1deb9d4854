/*
 * Renders the start screen with DrawStartScreen into an in-memory 800 x 600 image, centred on
 * (400, 300), and judges the result by reading pixels back. One test checks exact colours at fixed
 * offsets from that centre, the other counts text-coloured pixels in boxes, so it doesn't depend
 * on exact glyph shapes.
 */
#include "viewer/view/start_screen.h"

#include <gtest/gtest.h>
#include <QImage>

namespace velmor {
namespace {

TEST(StartScreen, PanelsHaveTheirColoursAtKnownPoints) {
  QImage image(800, 600, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    // The inner scope ends the painter before the image is read, so drawing is complete and the
    // paint device released.
    QPainter painter(&image);
    DrawStartScreen(painter, QPoint(400, 300), DefaultLabelFont());
  }
  struct Case {
    int x, y;
    QRgb colour;
    const char* where;
  };
  // Positions are offsets from the drawing centre. The green frame's right edge is exclusive: x =
  // 713 is still green, x = 714 already shows the white fill.
  const Case cases[] = {
      {400 - 312, 300, qRgb(0, 255, 0), "green frame"},
      {400 + 313, 300 + 149, qRgb(0, 255, 0), "green frame, last pixel inside"},
      {400 + 314, 300, qRgb(255, 255, 255), "right of the frame (edge excluded)"},
      {400 - 307, 300, qRgb(0, 255, 255), "cyan frame"},
      {400 - 300, 300 + 100, qRgb(255, 255, 255), "white panel"},
      {400 - 263, 300 - 50, qRgb(128, 128, 128), "grey box"},
      {400 - 258, 300 - 50, qRgb(192, 192, 192), "silver box"},
      {400 - 94, 300 + 108, qRgb(0, 0, 255), "hint box outline"},
      {400 - 92, 300 + 100, qRgb(192, 192, 192), "hint box fill"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(image.pixel(c.x, c.y), c.colour) << c.where;
  }
}

TEST(StartScreen, TextIsDrawn) {
  QImage image(800, 600, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    DrawStartScreen(painter, QPoint(400, 300), DefaultLabelFont());
  }
  // Count pixels of the text colour (pure, as in the solid strokes) in a box.
  auto count = [&](int top, int bottom, QRgb colour, int left = 100, int right = 700) {
    int n = 0;
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) n += image.pixel(x, y) == colour;
    }
    return n;
  };
  auto bluish = [&](int top, int bottom, int left, int right) {
    int n = 0;
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        const QRgb p = image.pixel(x, y);
        // The thresholds accept blue blended at smoothed glyph edges but reject the silver fill,
        // whose red and green are 192.
        n += qBlue(p) > 200 && qRed(p) < 150 && qGreen(p) < 150;
      }
    }
    return n;
  };
  EXPECT_GT(count(300 - 80, 300 - 55, qRgb(0, 0, 255)), 200) << "title";
  EXPECT_GT(count(300 - 40, 300 - 15, qRgb(0, 0, 255)), 100) << "world datum line";
  EXPECT_GT(count(300 + 55, 300 + 75, qRgb(90, 90, 90)), 50) << "first step";
  EXPECT_GT(bluish(300 + 99, 300 + 118, 400 - 93, 400 + 97), 100) << "hint inside its box";
}

}  // namespace
}  // namespace velmor
