// What an overlay draws, in view coordinates that include the scroll
// position: line segments in one pen and labels anchored to points.
#pragma once

#include <string>
#include <vector>

#include "common/rgb.h"

namespace velmor {

struct Segment {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  friend bool operator==(const Segment&, const Segment&) = default;
};

enum class LabelAlign { kLeft, kCentre, kRight };
enum class LabelBase {
  kTop,           // y is the top of the text box
  kBottom,        // y is the bottom of the text box
  kBaseline,      // y is the baseline
  kBaselineHalf,  // the baseline lies half a text height below y
};
// A white strip filled before the text: 2 pixels high above the text box
// (as wide as the text), or 2 pixels wide left of the text (as high as it).
enum class LabelStrip { kNone, kAbove, kLeft };

struct OverlayLabel {
  std::string text;  // UTF-8
  int x = 0, y = 0;
  LabelAlign align = LabelAlign::kLeft;
  LabelBase base = LabelBase::kBaseline;
  LabelStrip strip = LabelStrip::kNone;
};

struct OverlayDrawing {
  Rgb pen{0, 0, 255};  // solid, 1 pixel
  Rgb text{64, 0, 0};
  std::vector<Segment> lines;
  std::vector<OverlayLabel> labels;  // drawn after the lines
};

}  // namespace velmor
