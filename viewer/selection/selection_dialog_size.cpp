/*
 * Works out how large a selection dialog's client area should be, with arithmetic alone and no
 * window. The control bands and map fractions come from the geometry functions, and
 * ClientSizeForMapArea runs MapAreaOf backwards, from a wanted map area to the client size that
 * yields it. LegibleMapArea measures frames already laid out in one map rectangle and scales that
 * rectangle to what their names need. Such minimum sizes can then be weighed by FitClientSize
 * against the design size and the room on the screen.
 */
#include "viewer/selection/selection_dialog_size.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "viewer/selection/selection_geometry.h"

namespace velmor {
namespace {

constexpr int kSmallestMap = 80;  // pixels each way

// The smallest width w with trunc(fraction * w) >= span.
int WidthForFraction(double fraction, int span) {
  // Starts at least one below the quotient and steps up, because the product is truncated: for 80
  // at 0.96 it tries 82 (78) and 83 (79) and stops at 84 (80).
  int w = std::max(0, static_cast<int>(span / fraction) - 1);
  while (static_cast<int>(fraction * w) < span) ++w;
  return w;
}

}  // namespace

ClientSize DesignClientSize(SelectionScale scale) {
  return scale == SelectionScale::k25000 ? ClientSize{760, 700} : ClientSize{700, 700};
}

ClientSize ControlsMinimumSize(SelectionScale scale) {
  // 1:25,000: the region and name rows (to x 320) beside the caption group
  // (280); 1:50,000 and 1:200,000: the rows (to x 370) beside the narrowest
  // caption group (290).
  const int width = scale == SelectionScale::k25000 ? 610 : 660;
  const ClientSize map = ClientSizeForMapArea(scale, kSmallestMap, kSmallestMap);
  // At 1:25,000 the 80 x 80 map needs 84 x 227, so the controls set the width and the result is
  // 610 x 227; the other scales give 660 x 248.
  return ClientSize{std::max(width, map.width), map.height};
}

PixelRect MapAreaOf(SelectionScale scale, int clientWidth, int clientHeight) {
  return scale == SelectionScale::k25000 ? MapArea25000(clientWidth, clientHeight)
                                         : MapArea50000And200000(clientWidth, clientHeight);
}

ClientSize ClientSizeForMapArea(SelectionScale scale, int mapWidth, int mapHeight) {
  if (scale == SelectionScale::k25000) {
    return ClientSize{WidthForFraction(0.96, mapWidth), kMapTop25000 + kMapBelow25000 + mapHeight};
  }
  return ClientSize{WidthForFraction(0.9, mapWidth), kMapTopArea + kMapBelowArea + mapHeight};
}

ClientSize LegibleMapArea(const CandidateList& list, const FrameLayout& layout,
                          const LabelTextWidth& textWidth, int lineHeight) {
  double wider = 0.0;  // factors the map area must grow (or may shrink) by
  double taller = 0.0;
  const int offset = FirstNameLineOffset(layout.scale);
  for (const SheetCandidate& e : list.entries) {
    if (!FrameDrawn(e, layout)) continue;
    const FramePixels f = PlacedFrame(e, layout);
    const int frameWidth = f.x2 - f.x1;
    const int frameHeight = std::abs(f.y1 - f.y2);
    // Both sizes are divisors below.
    if (frameWidth <= 0 || frameHeight <= 0) continue;
    const auto [first, second] = SplitFrameName(e.name, layout.scale);
    const int widest = std::max(textWidth(first), second.empty() ? 0 : textWidth(second));
    // Frame pixels grow in proportion to the map area, so one ratio serves for both: a 58 pixel
    // name in a 40 pixel frame needs (58 + 2) / 40 = 1.5 times the width. The neediest frame
    // decides.
    wider = std::max(wider, (widest + 2.0) / frameWidth);
    taller = std::max(taller, static_cast<double>(offset + lineHeight) / frameHeight);
  }
  const int mapWidth = layout.mapRect.right - layout.mapRect.left;
  const int mapHeight = layout.mapRect.bottom - layout.mapRect.top;
  return ClientSize{static_cast<int>(std::ceil(mapWidth * wider)),
                    static_cast<int>(std::ceil(mapHeight * taller))};
}

ClientSize FitClientSize(ClientSize design, ClientSize minimum, ClientSize available) {
  const auto fit = [](int designed, int least, int room) {
    // The minimum outranks the room but is itself capped at the design size: with design 700 and
    // room 600, a minimum of 660 gives 660 and one of 900 gives 700.
    return std::max(std::min(designed, room), std::min(least, designed));
  };
  return ClientSize{fit(design.width, minimum.width, available.width),
                    fit(design.height, minimum.height, available.height)};
}

}  // namespace velmor
