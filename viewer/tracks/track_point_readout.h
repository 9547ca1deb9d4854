// A click on a drawn GPS point: the point found under the cursor and the
// status text that tells its time, elevation and position in both datums.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "viewer/tools/sheet_position.h"
#include "viewer/tracks/sheet_tracks.h"
#include "viewer/tracks/track_view.h"

namespace velmor {

// Clicks farther than this from every drawn point find none (device pixels).
inline constexpr double kPickRadius = 6.0;

// The nearest drawn point (track, route or waypoint) of a shown file within
// `radius` device pixels of `at`.
std::optional<PlacedGpsPoint> GpsPointAt(const SheetTracks& tracks, const std::vector<bool>& shown,
                                         const PixelTransform& transform, ImagePoint at,
                                         double radius = kPickRadius);

// "GPS 2024/05/01 18:00:00  標高 150.5m  世界測地系 北緯35°39′31.0\" 東経139°44′43.4\"
// 日本測地系 北緯… 東経…": the time in Japan Standard Time, the world-datum
// position the file gives and the Tokyo-datum one of the sheet's rule, where
// the sheet has it. UTF-8.
std::string GpsPointText(const GpxPoint& point, const std::string& waypointName,
                         const SheetPosition& onSheet);

}  // namespace velmor
