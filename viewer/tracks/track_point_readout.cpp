/*
 * Finds the drawn GPS point under a click and writes its status text. GpsPointAt searches the
 * placed points in device pixels, and GpsPointText joins what is known of the point into one line,
 * leaving out what is missing. The caller looks up the point's data between the two.
 */
#include "viewer/tracks/track_point_readout.h"

#include <cstdio>

#include "geodesy/dms_text.h"
#include "gpx/gpx_time.h"

namespace velmor {
namespace {

// " 35°42′30.3\"" without the degrees' padding, UTF-8 (as the live readout).
std::string MarkText(double seconds) {
  const DmsTexts t = FormatDms(seconds);
  const std::size_t first = t.degrees.find_first_not_of(' ');
  // A text of spaces only is kept as it is, since there is no first character to cut at.
  std::string text = first == std::string::npos ? t.degrees : t.degrees.substr(first);
  return text + "°" + t.minutes + "′" + t.seconds + "\"";
}

std::string LatLonText(const char* datum, const GeoSeconds& p) {
  return std::string(datum) + " 北緯" + MarkText(p.latitude) + " 東経" + MarkText(p.longitude);
}

}  // namespace

std::optional<PlacedGpsPoint> GpsPointAt(const SheetTracks& tracks, const std::vector<bool>& shown,
                                         const PixelTransform& transform, ImagePoint at,
                                         double radius) {
  std::optional<PlacedGpsPoint> best;
  // Squared distances save the root: a radius of 6 gives 36, so an offset of (4, 4) with 32 is
  // found and (5, 4) with 41 is not.
  double bestDistance = radius * radius;
  auto consider = [&](const PlacedGpsPoint& point) {
    if (point.ref.file >= shown.size() || !shown[point.ref.file]) return;
    const ImagePoint p = transform.Map(point.pixel);
    const double d = (p.x - at.x) * (p.x - at.x) + (p.y - at.y) * (p.y - at.y);
    // On equal distance the later point wins. Waypoints are tried last, so one lying exactly on a
    // track point is chosen and its name is shown.
    if (d <= bestDistance) {
      bestDistance = d;
      best = point;
    }
  };
  for (const PlacedGpsPoint& point : tracks.points) consider(point);
  for (const PlacedWaypoint& waypoint : tracks.waypoints) consider(waypoint.at);
  return best;
}

std::string GpsPointText(const GpxPoint& point, const std::string& waypointName,
                         const SheetPosition& onSheet) {
  std::string text = "GPS";
  if (!waypointName.empty()) text += " " + waypointName;
  if (point.timeUtc) text += " " + FormatJapanTime(*point.timeUtc);
  if (point.elevation) {
    char elevation[48];
    std::snprintf(elevation, sizeof elevation, "  標高 %.1fm", *point.elevation);
    text += elevation;
  }
  const GeoSeconds world{.longitude = point.longitude * 3600.0,
                         .latitude = point.latitude * 3600.0};
  text += "  " + LatLonText("世界測地系", world);
  // The world position comes from the file, but the Tokyo one comes from the sheet's rule and is
  // left out when the sheet has none or is marked worldOnly.
  if (onSheet.tokyo && !onSheet.worldOnly) text += "  " + LatLonText("日本測地系", *onSheet.tokyo);
  return text;
}

}  // namespace velmor
