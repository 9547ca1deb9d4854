// The loaded GPS files placed on the displayed sheet: the lines in image
// pixels cut at the frame (and at the insets), the waypoints, the GPS
// points that a click can find, and how much of each file lies on the sheet.
// Computed once per sheet and change of the list, not per paint.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "geodesy/sheet_frame.h"
#include "viewer/tracks/gps_files.h"
#include "viewer/tracks/sheet_placement.h"

namespace velmor {

// A point of a file: track/segment/point, or a waypoint (track kWaypoint).
struct GpsPointRef {
  static constexpr std::uint32_t kWaypoint = 0xFFFFFFFF;
  std::uint32_t file = 0, track = 0, segment = 0, point = 0;
  friend bool operator==(const GpsPointRef&, const GpsPointRef&) = default;
};

struct SheetPolyline {
  std::uint32_t file = 0;
  std::vector<ImagePoint> pixels;  // image pixels, at least two
};

struct PlacedGpsPoint {
  ImagePoint pixel;
  SheetFraction fraction;
  GpsPointRef ref;
};

struct PlacedWaypoint {
  PlacedGpsPoint at;
  std::string name;  // UTF-8
};

struct SheetTracks {
  std::vector<SheetPolyline> lines;
  std::vector<PlacedWaypoint> waypoints;
  std::vector<PlacedGpsPoint> points;  // every track and route point drawn
  std::vector<double> insideMetres;    // per file: the length of its lines on the sheet
};

SheetTracks PlaceTracksOnSheet(const GpsFileList& list, const SheetPlacer& placer,
                               const SheetFrame& frame);

// The GPS point a reference names; nullptr when the list no longer has it.
const GpxPoint* FindGpsPoint(const GpsFileList& list, const GpsPointRef& ref);

}  // namespace velmor
