// What a GPX file holds once read: tracks with their segments, routes and
// waypoints, each point in the world datum (WGS84-compatible degrees).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmor {

struct GpxPoint {
  double latitude = 0.0;                // degrees north, world datum
  double longitude = 0.0;               // degrees east, world datum
  std::optional<double> elevation;      // metres
  std::optional<std::int64_t> timeUtc;  // seconds since 1970-01-01T00:00:00Z
  bool outsideJapan = false;            // beyond every sheet: kept, not drawn
};

struct GpxWaypoint {
  GpxPoint point;
  std::string name;  // UTF-8, may be empty
};

// A track (segments kept apart) or a route (one segment).
struct GpxTrack {
  std::string name;  // UTF-8, may be empty
  bool route = false;
  std::vector<std::vector<GpxPoint>> segments;
};

struct GpxData {
  int version = 11;  // 10 or 11
  std::vector<GpxTrack> tracks;
  std::vector<GpxWaypoint> waypoints;

  // Every point of every track, route and waypoint.
  std::size_t PointCount() const {
    std::size_t count = waypoints.size();
    for (const GpxTrack& track : tracks) {
      for (const std::vector<GpxPoint>& segment : track.segments) count += segment.size();
    }
    return count;
  }
};

}  // namespace velmor
