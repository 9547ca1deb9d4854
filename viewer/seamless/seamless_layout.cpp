/*
 * Picks the datum of the common grid and settles which sheet wins where frames overlap. Painting
 * and hit testing share one bottom-to-top order, so the sheet found under a point is the one drawn
 * last there.
 */
#include "viewer/seamless/seamless_layout.h"

#include <algorithm>

namespace velmor {
namespace {

// 0 is drawn first.
int Layer(const PlacedSheet& sheet, OverlapOrder order) {
  const bool newFrame = sheet.frameType == 1;
  // With kOldOverNew an old-frame sheet compares false with false and gets 1, the upper layer.
  return (order == OverlapOrder::kNewOverOld) == newFrame ? 1 : 0;
}

}  // namespace

SurfaceDatum ChooseSurfaceDatum(std::span<const PlacedSheet* const> sheets) {
  const bool all =
      std::all_of(sheets.begin(), sheets.end(), [](const PlacedSheet* s) { return s->hasShift; });
  return all ? SurfaceDatum::kWorld : SurfaceDatum::kTokyo;
}

std::vector<std::size_t> DrawingOrder(std::span<const PlacedSheet* const> sheets,
                                      OverlapOrder order) {
  std::vector<std::size_t> indices(sheets.size());
  for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = i;
  std::stable_sort(indices.begin(), indices.end(), [&](std::size_t a, std::size_t b) {
    return Layer(*sheets[a], order) < Layer(*sheets[b], order);
  });
  return indices;
}

std::optional<std::size_t> SheetAt(std::span<const PlacedSheet* const> sheets, OverlapOrder order,
                                   GeoSeconds point, SurfaceDatum datum) {
  const std::vector<std::size_t> bottomUp = DrawingOrder(sheets, order);
  // Walks from the top down, so the first frame that holds the point is the visible one.
  for (auto it = bottomUp.rbegin(); it != bottomUp.rend(); ++it) {
    if (InsideFrame(GeoToFraction(*sheets[*it], point, datum))) return *it;
  }
  return std::nullopt;
}

}  // namespace velmor
