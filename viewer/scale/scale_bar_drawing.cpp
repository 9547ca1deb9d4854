/*
 * Turns a stored class and pixel length into lines and labels for the overlay painter. It works in
 * whole pixels and keeps no state, so the same input gives the same drawing.
 */
#include "viewer/scale/scale_bar_drawing.h"

#include <optional>

#include "viewer/scale/scale_bar.h"

namespace velmor {

OverlayDrawing ScaleBarDrawing(std::int16_t hundredMetres, int barLength, int clientWidth,
                               int clientTop, int textHeight) {
  OverlayDrawing drawing;
  drawing.pen = {0, 0, 255};
  drawing.text = {0, 0, 0};
  const std::optional<ScaleClass> scaleClass = ScaleClassWithHundredMetres(hundredMetres);
  if (!scaleClass) return drawing;
  const int length = barLength;
  const int h = textHeight;
  // A 133-pixel bar in a 250-pixel client area runs from 125 - 66 = 59 to 192.
  const int x0 = clientWidth / 2 - length / 2;
  const int y0 = clientTop + 2 * h;
  const int x1 = x0 + length;
  drawing.lines.push_back({x0, y0 - h / 2, x0, y0 + 3});
  for (const int y : {y0, y0 + 2, y0 + 3}) drawing.lines.push_back({x0, y, x1, y});
  drawing.lines.push_back({x1, y0 + 3, x1, y0 - h / 2});
  const int n = scaleClass->divisions;
  for (int i = 1; i < n; ++i) {
    // Multiplying before dividing keeps rounding errors from adding up: for 134 pixels in quarters
    // the third tick is at 100, not 99.
    const int x = x0 + i * length / n;
    drawing.lines.push_back({x, y0 + 3, x, y0 - h / 3});
  }
  const int textTop = y0 - h / 3 - h;
  drawing.labels.push_back({scaleClass->label, x1, textTop, LabelAlign::kCentre, LabelBase::kTop});
  drawing.labels.push_back({"0", x0, textTop, LabelAlign::kLeft, LabelBase::kTop});
  return drawing;
}

}  // namespace velmor
