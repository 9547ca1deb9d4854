/*
 * Converts the view's mapping into a pixel transform, then walks every shown polyline through it
 * one step at a time. An outcode per point tells whether a step can be dropped, and the steps that
 * remain go into path slots reused from earlier paints. The caller must read only the first
 * pathCount entries, because older slots stay in the vector behind them.
 */
#include "viewer/tracks/track_view.h"

#include <cmath>

namespace velmor {
namespace {

// Cohen-Sutherland outcode against the area.
int Outcode(const ImagePoint& p, const DeviceArea& area) {
  return (p.x < area.left ? 1 : 0) | (p.x > area.right ? 2 : 0) | (p.y < area.top ? 4 : 0) |
         (p.y > area.bottom ? 8 : 0);
}

}  // namespace

// A scale of zero or less counts as 1. With scale 2 and scrollX 100 outside whole-sheet mode,
// image x 600 lands at 600 / 2 - 100 = 200.
PixelTransform ViewTransformOf(const ViewMapping& mapping) {
  const double k = mapping.scale > 0.0 ? mapping.scale : 1.0;
  const int offsetX = mapping.wholeSheet ? mapping.offsetX : 0;
  const int offsetY = mapping.wholeSheet ? mapping.offsetY : 0;
  PixelTransform t;
  t.m11 = t.m22 = 1.0 / k;
  t.dx = offsetX - mapping.scrollX;
  t.dy = offsetY - mapping.scrollY;
  return t;
}

void TracksOnDevice(const SheetTracks& tracks, const std::vector<bool>& shown,
                    const PixelTransform& transform, const DeviceArea& wanted, double minStep,
                    std::vector<DevicePath>& paths, std::size_t& pathCount) {
  pathCount = 0;
  // Lines of a wide pen reach a little beyond the area's edge.
  const DeviceArea area{wanted.left - 16.0, wanted.top - 16.0, wanted.right + 16.0,
                        wanted.bottom + 16.0};
  const double step2 = minStep * minStep;
  auto open = [&](std::uint32_t file) -> DevicePath& {
    if (pathCount == paths.size()) paths.emplace_back();
    DevicePath& path = paths[pathCount++];
    path.file = file;
    path.points.clear();
    return path;
  };
  auto close = [&](DevicePath* path) {
    // A path of one point draws nothing, so its slot is handed back. This works because the open
    // path is always the last slot in use.
    if (path != nullptr && path->points.size() < 2) --pathCount;
  };
  for (const SheetPolyline& line : tracks.lines) {
    if (line.file >= shown.size() || !shown[line.file]) continue;
    DevicePath* path = nullptr;
    ImagePoint previous = transform.Map(line.pixels.front());
    int previousCode = Outcode(previous, area);
    ImagePoint kept = previous;
    for (std::size_t i = 1; i < line.pixels.size(); ++i) {
      const ImagePoint p = transform.Map(line.pixels[i]);
      const int code = Outcode(p, area);
      const bool last = i + 1 == line.pixels.size();
      if ((code & previousCode) != 0) {
        // The step lies wholly beyond one edge: nothing of it shows.
        close(path);
        path = nullptr;
      } else {
        if (path == nullptr) {
          // The pointer stays valid because only open() can make the vector grow, and it runs only
          // while no path is open.
          path = &open(line.file);
          path->points.push_back({static_cast<float>(previous.x), static_cast<float>(previous.y)});
          kept = previous;
        }
        const double dx = p.x - kept.x, dy = p.y - kept.y;
        // Thinning measures from the last kept point, not the previous one, so many tiny moves
        // still add up. The final point and points outside the area are kept regardless, which
        // preserves line ends and edge crossings.
        if (dx * dx + dy * dy >= step2 || last || code != 0) {
          path->points.push_back({static_cast<float>(p.x), static_cast<float>(p.y)});
          kept = p;
        }
      }
      previous = p;
      previousCode = code;
    }
    close(path);
  }
}

}  // namespace velmor
