#include "viewer/overlays/overlay_painter.h"

#include <gtest/gtest.h>

#include <QImage>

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
  mapping.scrollX = 10;
  mapping.scrollY = 5;
  {
    QPainter painter(&image);
    PaintOverlay(painter, drawing, mapping, QFont());
  }
  EXPECT_EQ(image.pixel(20, 30), qRgb(0, 0, 255));
  EXPECT_EQ(image.pixel(30, 30), qRgb(0, 0, 0));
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
  for (int y = 2; y < 30 && !drawn; ++y) {
    for (int x = 0; x < 100 && !drawn; ++x) drawn = image.pixel(x, y) != qRgb(0, 0, 0);
  }
  EXPECT_TRUE(drawn);
}

}  // namespace
}  // namespace velmor
