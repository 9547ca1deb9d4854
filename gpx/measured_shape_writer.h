// Points measured on a sheet, written for other programs: GPX 1.1 and
// GeoJSON, both in the world datum (WGS84-compatible degrees), with the
// measured length or area in the metadata. Files are replaced atomically.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace velmor {

struct MeasuredVertex {
  double latitude = 0.0;   // degrees north, world datum
  double longitude = 0.0;  // degrees east, world datum
};

struct MeasuredShape {
  enum class Kind { kPosition, kDistance, kArea };
  Kind kind = Kind::kPosition;
  // The clicked points in order; an area's ring is not closed here.
  std::vector<MeasuredVertex> points;
  std::optional<double> lengthMetres;      // the distance tool's result
  std::optional<double> areaSquareMetres;  // the area tool's result
  std::string description;                 // UTF-8, the result as the status bar words it
};

enum class MeasuredFormat { kGpx, kGeoJson };

// The format a file name asks for: .geojson or .json give GeoJSON, anything
// else GPX.
MeasuredFormat FormatOfFileName(const std::filesystem::path& file);

// A waypoint for a position, a track of one segment for a distance, a closed
// track (the first point repeated) for an area.
std::string MeasuredShapeGpx(const MeasuredShape& shape);
// A FeatureCollection of one Point, LineString or Polygon (closed ring)
// feature whose properties carry the measured figures.
std::string MeasuredShapeGeoJson(const MeasuredShape& shape);

std::error_code SaveMeasuredShape(const std::filesystem::path& file, const MeasuredShape& shape,
                                  MeasuredFormat format);

}  // namespace velmor
