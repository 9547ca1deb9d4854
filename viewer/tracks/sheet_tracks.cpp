/*
 * Turns the loaded GPS files into lines, clickable points, waypoints and a length per file, all
 * for one sheet. Each segment is walked once per region: its points are placed as fractions of
 * that region, then a new SegmentTracer cuts the steps between them at the region's area and
 * appends to the shared result. Waypoints skip the tracer but pass the same place-and-clip test.
 * FindGpsPoint goes the other way, from a stored reference back to the point in the list.
 */
#include "viewer/tracks/sheet_tracks.h"

#include "gpx/geodesic.h"

namespace velmor {
namespace {

// GPX gives degrees and the placer wants seconds of arc: 35.5 degrees become 127800.
GeoSeconds SecondsOf(const GpxPoint& point) {
  return {.longitude = point.longitude * 3600.0, .latitude = point.latitude * 3600.0};
}

SheetFraction Along(SheetFraction a, SheetFraction b, double at) {
  return {.s = a.s + (b.s - a.s) * at, .t = a.t + (b.t - a.t) * at};
}

// Builds the lines of one segment in one region.
class SegmentTracer {
 public:
  SegmentTracer(SheetTracks& out, const SheetPlacer& placer, const SheetFrame& frame,
                std::uint32_t file)
      : out_(out), placer_(placer), frame_(frame), file_(file) {}

  // Returns the part (0 to 1) of the step from a to b that the region shows.
  double Step(int region, SheetFraction a, SheetFraction b, bool endIsGpsPoint,
              const GpsPointRef& endRef) {
    pieces_.clear();
    placer_.Clip(region, a, b, pieces_);
    double shown = 0.0;
    for (const SegmentPiece& piece : pieces_) {
      shown += piece.second - piece.first;
      // A line is continued only when the last step ended inside the area and this piece starts at
      // 0. With pieces [0, 0.25] and [0.75, 1], the first extends an open line, the second starts
      // a new one at 0.75, and the result is 0.5.
      if (piece.first > 0.0 || !open_) Begin(Along(a, b, piece.first));
      const SheetFraction end = Along(a, b, piece.second);
      out_.lines.back().pixels.push_back(SheetFractionToImage(frame_, end));
      open_ = piece.second >= 1.0;
      // Only a real GPS point inside the area becomes clickable; the cut points at the edge do
      // not.
      if (open_ && endIsGpsPoint) {
        out_.points.push_back({out_.lines.back().pixels.back(), end, endRef});
      }
    }
    if (pieces_.empty()) open_ = false;
    return shown;
  }
  void Break() { open_ = false; }

 private:
  // The new line holds one pixel at first; Step appends the piece's end at once, which makes the
  // two that SheetPolyline requires.
  void Begin(SheetFraction start) {
    if (!out_.lines.empty() && out_.lines.back().pixels.size() < 2) out_.lines.pop_back();
    out_.lines.push_back({file_, {SheetFractionToImage(frame_, start)}});
  }

  SheetTracks& out_;
  const SheetPlacer& placer_;
  const SheetFrame& frame_;
  std::uint32_t file_;
  // True while the last line in out_ ends exactly where the next step begins.
  bool open_ = false;
  std::vector<SegmentPiece> pieces_;
};

}  // namespace

SheetTracks PlaceTracksOnSheet(const GpsFileList& list, const SheetPlacer& placer,
                               const SheetFrame& frame) {
  SheetTracks out;
  // With 0 regions nothing is placed, yet each file still gets its entry of 0 metres below.
  const int regions = placer.RegionCount();
  std::vector<SheetFraction> fractions;
  std::vector<SegmentPiece> pieces;
  for (std::uint32_t f = 0; f < list.files().size(); ++f) {
    const GpxData& data = list.files()[f].data;
    double inside = 0.0;
    for (std::uint32_t t = 0; t < data.tracks.size(); ++t) {
      const GpxTrack& track = data.tracks[t];
      for (std::uint32_t s = 0; s < track.segments.size(); ++s) {
        const std::vector<GpxPoint>& points = track.segments[s];
        for (int region = 0; region < regions; ++region) {
          fractions.resize(points.size());
          for (std::size_t i = 0; i < points.size(); ++i) {
            // Points outside Japan are placed too, which keeps the indices equal to those of
            // `points`; their fractions are not used.
            fractions[i] = placer.Place(region, SecondsOf(points[i]));
          }
          // A new tracer starts with no open line, so lines never join across segments or regions.
          SegmentTracer tracer(out, placer, frame, f);
          for (std::uint32_t i = 0; i < points.size(); ++i) {
            if (points[i].outsideJapan) {
              tracer.Break();
              continue;
            }
            if (i == 0 || points[i - 1].outsideJapan) {
              // The first point of a run: a line of one point shows it alone.
              pieces.clear();
              // Clipping a step of no length tests whether the point lies in the region. It is
              // recorded here because Step records only the end of a step.
              placer.Clip(region, fractions[i], fractions[i], pieces);
              if (!pieces.empty()) {
                out.points.push_back(
                    {SheetFractionToImage(frame, fractions[i]), fractions[i], {f, t, s, i}});
              }
              continue;
            }
            const double shown =
                tracer.Step(region, fractions[i - 1], fractions[i], true, {f, t, s, i});
            if (shown > 0.0) {
              // The length is shared out by the part shown: a 200 m step with 0.25 of it inside
              // adds 50 m. The sum runs over the frame and the insets.
              inside += shown * GeodesicDistance(points[i - 1].latitude, points[i - 1].longitude,
                                                 points[i].latitude, points[i].longitude);
            }
          }
        }
      }
    }
    for (std::uint32_t w = 0; w < data.waypoints.size(); ++w) {
      const GpxWaypoint& waypoint = data.waypoints[w];
      if (waypoint.point.outsideJapan) continue;
      for (int region = 0; region < regions; ++region) {
        const SheetFraction at = placer.Place(region, SecondsOf(waypoint.point));
        pieces.clear();
        placer.Clip(region, at, at, pieces);
        if (pieces.empty()) continue;
        out.waypoints.push_back(
            {{SheetFractionToImage(frame, at), at, {f, GpsPointRef::kWaypoint, 0, w}},
             waypoint.name});
      }
    }
    // One entry per file, in list order, so a file's index also finds its length.
    out.insideMetres.push_back(inside);
  }
  if (!out.lines.empty() && out.lines.back().pixels.size() < 2) out.lines.pop_back();
  return out;
}

const GpxPoint* FindGpsPoint(const GpsFileList& list, const GpsPointRef& ref) {
  if (ref.file >= list.files().size()) return nullptr;
  const GpxData& data = list.files()[ref.file].data;
  // This test must come before the track range check, which would reject kWaypoint as too large an
  // index.
  if (ref.track == GpsPointRef::kWaypoint) {
    return ref.point < data.waypoints.size() ? &data.waypoints[ref.point].point : nullptr;
  }
  if (ref.track >= data.tracks.size()) return nullptr;
  const GpxTrack& track = data.tracks[ref.track];
  if (ref.segment >= track.segments.size()) return nullptr;
  const std::vector<GpxPoint>& points = track.segments[ref.segment];
  return ref.point < points.size() ? &points[ref.point] : nullptr;
}

}  // namespace velmor
