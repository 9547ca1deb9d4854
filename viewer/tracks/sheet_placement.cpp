#include "viewer/tracks/sheet_placement.h"

#include <algorithm>
#include <cmath>

namespace velmor {
namespace {

// A millionth of a second: well below a pixel of any sheet.
constexpr double kSolvedSeconds = 1e-6;
constexpr int kMaxSteps = 6;
// Fractions beyond this distance from the frame are placed by the linear
// guess alone: they are only needed to cut lines at the frame's edges.
constexpr double kNearFrame = 2.0;
// Points on an edge (a waypoint at a corner) count as inside despite the
// rounding of the inverse and of the file: a millionth of the frame.
constexpr double kOnEdge = 1e-6;
// Points of an inset's rule are taken this far inside its rectangle, so that
// the rounding of fractions to seconds cannot put them out of it.
constexpr double kInsideBox = 1e-9;

// Liang-Barsky: the parameter range of a-b inside the box, if any.
bool ClipToBox(SheetFraction a, SheetFraction b, double s0, double s1, double t0, double t1,
               SegmentPiece& piece) {
  double from = 0.0, to = 1.0;
  const double ds = b.s - a.s, dt = b.t - a.t;
  const double p[4] = {-ds, ds, -dt, dt};
  const double q[4] = {a.s - s0, s1 - a.s, a.t - t0, t1 - a.t};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
      continue;
    }
    const double r = q[i] / p[i];
    if (p[i] < 0.0) {
      from = std::max(from, r);
    } else {
      to = std::min(to, r);
    }
    if (from > to) return false;
  }
  piece = {from, to};
  return true;
}

}  // namespace

SheetPlacer::SheetPlacer(const SheetState& sheet, SheetShiftFinder findShift)
    : sheet_(sheet), frameRule_(sheet), findShift_(std::move(findShift)) {
  frameRule_.subSheets.entries.clear();
  const SheetFrame& frame = sheet.frame;
  if (frame.lonSpan == 0.0 || frame.latSpan == 0.0 || !frame.hasInverse) return;
  const SheetFraction centre{.s = 0.5, .t = 0.5};
  const GeoSeconds own = SheetFractionToGeo(frame, centre);
  const SheetPosition at = PositionOnSheet(frameRule_, {centre, own}, findShift_);
  centreShift_ = {.longitude = at.world.longitude - own.longitude,
                  .latitude = at.world.latitude - own.latitude};
  // Only new-frame sheets move a clicked point to its inset's true place.
  if (sheet.frameType != 1) return;
  for (const SubSheet& inset : sheet.subSheets.entries) {
    insets_.push_back(
        {(inset.x0 - frame.west) / frame.lonSpan, (inset.x1 - frame.west) / frame.lonSpan,
         (inset.y0 - frame.south) / frame.latSpan, (inset.y1 - frame.south) / frame.latSpan});
    insetOffsets_.push_back(
        {.longitude = inset.x0 - inset.trueLongitude, .latitude = inset.y0 - inset.trueLatitude});
  }
}

int SheetPlacer::RegionCount() const {
  const SheetFrame& frame = sheet_.frame;
  if (frame.lonSpan == 0.0 || frame.latSpan == 0.0 || !frame.hasInverse) return 0;
  return 1 + static_cast<int>(insets_.size());
}

SheetFraction SheetPlacer::Linear(GeoSeconds printed) const {
  const SheetFrame& frame = sheet_.frame;
  return {.s = (printed.longitude - frame.west) / frame.lonSpan,
          .t = (printed.latitude - frame.south) / frame.latSpan};
}

SheetFraction SheetPlacer::Solve(const SheetState& rule, int inset, SheetFraction guess,
                                 GeoSeconds world) const {
  const SheetFrame& frame = sheet_.frame;
  SheetFraction f = guess;
  for (int step = 0; step < kMaxSteps; ++step) {
    // An inset's rule holds inside its rectangle; beyond it the position
    // runs on from the nearest point inside, so that lines cut at the edge.
    SheetFraction at = f;
    if (inset >= 0) {
      const Box& box = insets_[static_cast<std::size_t>(inset)];
      at.s = std::clamp(f.s, box.s0 + kInsideBox, box.s1 - kInsideBox);
      at.t = std::clamp(f.t, box.t0 + kInsideBox, box.t1 - kInsideBox);
    }
    const SheetPosition position =
        PositionOnSheet(rule, {at, SheetFractionToGeo(frame, at)}, findShift_);
    const double dLon = world.longitude - position.world.longitude - (f.s - at.s) * frame.lonSpan;
    const double dLat = world.latitude - position.world.latitude - (f.t - at.t) * frame.latSpan;
    if (std::fabs(dLon) < kSolvedSeconds && std::fabs(dLat) < kSolvedSeconds) break;
    f.s += dLon / frame.lonSpan;
    f.t += dLat / frame.latSpan;
  }
  return f;
}

SheetFraction SheetPlacer::Place(int region, GeoSeconds world) const {
  GeoSeconds printed{.longitude = world.longitude - centreShift_.longitude,
                     .latitude = world.latitude - centreShift_.latitude};
  if (region > 0) {
    const GeoSeconds& offset = insetOffsets_[static_cast<std::size_t>(region - 1)];
    printed.longitude += offset.longitude;
    printed.latitude += offset.latitude;
  }
  const SheetFraction guess = Linear(printed);
  if (region == 0) {
    if (std::fabs(guess.s - 0.5) > kNearFrame || std::fabs(guess.t - 0.5) > kNearFrame) {
      return guess;
    }
    return Solve(frameRule_, -1, guess, world);
  }
  const Box& box = insets_[static_cast<std::size_t>(region - 1)];
  if (guess.s < box.s0 - kNearFrame || guess.s > box.s1 + kNearFrame ||
      guess.t < box.t0 - kNearFrame || guess.t > box.t1 + kNearFrame) {
    return guess;
  }
  return Solve(sheet_, region - 1, guess, world);
}

void SheetPlacer::Clip(int region, SheetFraction a, SheetFraction b,
                       std::vector<SegmentPiece>& out) const {
  SegmentPiece whole;
  if (region > 0) {
    const Box& box = insets_[static_cast<std::size_t>(region - 1)];
    if (ClipToBox(a, b, std::max(0.0, box.s0) - kOnEdge, std::min(1.0, box.s1) + kOnEdge,
                  std::max(0.0, box.t0) - kOnEdge, std::min(1.0, box.t1) + kOnEdge, whole)) {
      out.push_back(whole);
    }
    return;
  }
  if (!ClipToBox(a, b, -kOnEdge, 1.0 + kOnEdge, -kOnEdge, 1.0 + kOnEdge, whole)) return;
  // The frame shows nothing where an inset is printed: those pieces are cut out.
  std::vector<SegmentPiece> pieces{whole};
  for (const Box& box : insets_) {
    SegmentPiece hole;
    if (!ClipToBox(a, b, box.s0 - kOnEdge, box.s1 + kOnEdge, box.t0 - kOnEdge, box.t1 + kOnEdge,
                   hole)) {
      continue;
    }
    std::vector<SegmentPiece> kept;
    for (const SegmentPiece& p : pieces) {
      if (hole.second <= p.first || hole.first >= p.second) {
        kept.push_back(p);
        continue;
      }
      if (p.first < hole.first) kept.push_back({p.first, hole.first});
      if (hole.second < p.second) kept.push_back({hole.second, p.second});
    }
    pieces = std::move(kept);
  }
  out.insert(out.end(), pieces.begin(), pieces.end());
}

SheetPosition SheetPlacer::PositionAt(SheetFraction fraction) const {
  return PositionOnSheet(sheet_, {fraction, SheetFractionToGeo(sheet_.frame, fraction)},
                         findShift_);
}

}  // namespace velmor
