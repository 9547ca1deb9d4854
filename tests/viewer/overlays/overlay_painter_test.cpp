/*
 * Paints small overlay drawings into in-memory images and reads pixels back to check colour,
 * position, line width and label strips. Each test builds a drawing by hand, runs the painter over
 * a black image and ends the painter before it looks at the result. No window or sheet is
 * involved, so the scroll position and the pixel ratio are set directly.
 */
#include "viewer/overlays/overlay_painter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace velmor {
namespace {

QImage Blank() {
  QImage image(100, 80, QImage::Format_RGB32);
  image.fill(Qt::black);
  return image;
}

TEST(OverlayPainter, DrawsLinesInThePenColourAtScrolledPositions) {
  QImage image = Blank();
  OverlayDrawing drawing;
  drawing.lines.push_back({30, 20, 30, 60});
  ViewMapping mapping;
  // Scrolling is subtracted: x = 30 lands on column 20 and y = 20 to 60 on rows 15 to 55. Pixel
  // (20, 30) is therefore blue, while (30, 30), the unscrolled place, stays black.
  mapping.scrollX = 10;
  mapping.scrollY = 5;
  {
    // The inner block ends the painter before the image is read.
    QPainter painter(&image);
    PaintOverlay(painter, drawing, mapping, QFont());
  }
  EXPECT_EQ(image.pixel(20, 30), qRgb(0, 0, 255));
  EXPECT_EQ(image.pixel(30, 30), qRgb(0, 0, 0));
}

// Lines stay one device pixel wide at every pixel ratio of the screen.
TEST(OverlayPainter, LinesAreOneDevicePixelWideAtEveryPixelRatio) {
  for (const double ratio : {1.0, 1.5, 2.0, 3.0}) {
    SCOPED_TRACE(ratio);
    QImage image(static_cast<int>(100 * ratio), static_cast<int>(80 * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    OverlayDrawing drawing;
    drawing.lines.push_back({30, 20, 30, 60});  // vertical
    drawing.lines.push_back({10, 70, 90, 70});  // horizontal
    {
      QPainter painter(&image);
      PaintOverlay(painter, drawing, ViewMapping{}, QFont());
    }
    // Image pixels are device pixels, so the logical row 40 and column 50 are multiplied by the
    // ratio: at 1.5 they are row 60 and column 75. Each crosses one line well away from the other,
    // so a count of 1 is that line's width.
    const auto blue = [&](int x, int y) { return image.pixel(x, y) == qRgb(0, 0, 255); };
    int across = 0, down = 0;
    for (int x = 0; x < image.width(); ++x) across += blue(x, static_cast<int>(40 * ratio));
    for (int y = 0; y < image.height(); ++y) down += blue(static_cast<int>(50 * ratio), y);
    EXPECT_EQ(across, 1);
    EXPECT_EQ(down, 1);
  }
}

TEST(OverlayPainter, LabelsGetTheirWhiteStrip) {
  QImage image = Blank();
  OverlayDrawing drawing;
  drawing.labels.push_back(
      {"139\uFF9F45'", 50, 2, LabelAlign::kCentre, LabelBase::kTop, LabelStrip::kAbove});
  drawing.labels.push_back(
      {"35\uFF9F40'", 2, 60, LabelAlign::kLeft, LabelBase::kBaseline, LabelStrip::kLeft});
  {
    QPainter painter(&image);
    PaintOverlay(painter, drawing, ViewMapping{}, QFont());
  }
  EXPECT_EQ(image.pixel(50, 0), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(0, 58), qRgb(255, 255, 255));
  // Some text pixels in the label colour's neighbourhood (not the background).
  bool drawn = false;
  // Starts at row 2, the top of the first label, so the white strip above it is not taken for
  // text.
  for (int y = 2; y < 30 && !drawn; ++y) {
    for (int x = 0; x < 100 && !drawn; ++x) drawn = image.pixel(x, y) != qRgb(0, 0, 0);
  }
  EXPECT_TRUE(drawn);
}

}  // namespace
}  // namespace velmor
