// The loaded tracks as a paint draws them: the lines of the shown files
// mapped from image pixels to the device, cut to the visible area and
// thinned to about one point per device pixel, so that a paint costs the
// same for a long track as for a short one.
#pragma once

#include <cstdint>
#include <vector>

#include "geodesy/sheet_frame.h"
#include "viewer/tracks/sheet_tracks.h"

namespace velmor {

// device = (m11 x + m12 y + dx, m21 x + m22 y + dy) of an image pixel (x, y).
struct PixelTransform {
  double m11 = 1.0, m12 = 0.0, m21 = 0.0, m22 = 1.0, dx = 0.0, dy = 0.0;
  ImagePoint Map(ImagePoint p) const {
    return {m11 * p.x + m12 * p.y + dx, m21 * p.x + m22 * p.y + dy};
  }
};

// The map view's: client = image / scale + image offset (whole sheet) - scroll.
PixelTransform ViewTransformOf(const ViewMapping& mapping);

struct DevicePoint {
  float x = 0.0f, y = 0.0f;
};

struct DevicePath {
  std::uint32_t file = 0;
  std::vector<DevicePoint> points;  // at least two
};

// The visible area of the device, in device pixels.
struct DeviceArea {
  double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
};

// Appends the paths of the files whose `shown` entry is true; `paths` keeps
// its capacity from paint to paint. Consecutive points closer than
// `minStep` device pixels are joined.
void TracksOnDevice(const SheetTracks& tracks, const std::vector<bool>& shown,
                    const PixelTransform& transform, const DeviceArea& area, double minStep,
                    std::vector<DevicePath>& paths, std::size_t& pathCount);

}  // namespace velmor
