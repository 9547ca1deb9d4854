/*
 * Collects clicked points into a line or polygon and works out its geodesic length or its area on
 * the ellipsoid. tool_ holds the running tool, if there is one, and finished_ divides two phases:
 * left clicks add points until a right click completes the figure, after which a left click begins
 * a new one and another right click turns the tool off. Start has to come first, since clicks
 * without a tool are refused. Lengths, areas and crossing tests use the world positions of the
 * points.
 */
#include "viewer/seamless/surface_measurement.h"

#include <cstdio>

#include "gpx/geodesic.h"
#include "viewer/seamless/ellipsoid_area.h"
#include "viewer/tools/measurement_session.h"
#include "viewer/tools/measurement_texts.h"
#include "viewer/tools/polygon_crossing.h"

namespace velmor {
namespace {

using namespace measurement_texts;

// The format must hold exactly one conversion, for a double; text beyond 511 bytes is cut off.
std::string Printf(const char* format, double value) {
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

// The crossing test reads points as (s, u) on a plane; longitude and
// latitude seconds are one, since crossings do not change under an affine map.
MeasurePoint AsPlanePoint(const SurfacePoint& point) {
  // Negating the latitude makes u grow southwards.
  return {.s = point.world.longitude, .u = -point.world.latitude, .plane = {}};
}

}  // namespace

void SurfaceMeasurement::Clear() {
  points_.clear();
  closed_ = false;
  distanceMetres_ = 0.0;
  // Negative means that there is no area yet, since 0 counts as a result; ResultText tests for
  // this.
  lastAreaKm2_ = -1.0;
}

void SurfaceMeasurement::Start(MeasureKind kind) {
  Clear();
  finished_ = false;
  tool_.reset();
  // kPosition leaves no tool running, so clicks are then refused.
  if (kind == MeasureKind::kPosition) return;
  tool_ = kind;
  ui_.SetStatus(kind == MeasureKind::kDistance ? kDistanceStatus : kAreaStatus);
  ui_.Redraw();
}

void SurfaceMeasurement::Stop() {
  if (!tool_) return;
  tool_.reset();
  Clear();
  ui_.Redraw();
}

std::string SurfaceMeasurement::ResultText() const {
  if (tool_ == MeasureKind::kDistance && points_.size() >= 2) {
    return Printf("距離 %.2fkm", ShownKilometres(distanceMetres_)) + kSurfaceDistanceMethod;
  }
  if (tool_ == MeasureKind::kArea && lastAreaKm2_ >= 0.0) {
    return Printf("面積 %.4fkm2", lastAreaKm2_) + kSurfaceAreaMethod;
  }
  return {};
}

// The last point is replaced once the limit is reached, as the sheet view does.
void SurfaceMeasurement::Add(const SurfacePoint& point) {
  if (points_.size() >= static_cast<std::size_t>(kMaxMeasurePoints)) points_.pop_back();
  points_.push_back(point);
  ui_.Redraw();
  if (points_.size() > static_cast<std::size_t>(kMaxMeasurePoints - 2)) {
    ui_.SetStatus(kPointLimitStatus);
    prompter_.ShowMessage(kPointLimitMessage);
  }
}

bool SurfaceMeasurement::LeftClick(const SurfacePoint& point) {
  if (!tool_) return false;
  // The click that drops a finished figure also counts as the first point of the next one.
  if (finished_) {
    Clear();
    finished_ = false;
    ui_.Redraw();
  }
  if (tool_ == MeasureKind::kDistance) {
    DistanceClick(point);
  } else {
    AreaClick(point);
  }
  return true;
}

bool SurfaceMeasurement::RightClick() {
  if (!tool_) return false;
  if (tool_ == MeasureKind::kDistance) {
    DistanceRightClick();
  } else {
    AreaRightClick();
  }
  return true;
}

void SurfaceMeasurement::DistanceClick(const SurfacePoint& point) {
  if (points_.empty()) {
    points_.push_back(point);
    distanceMetres_ = 0.0;
    ui_.SetStatus(kDistanceFirstScroll);
    ui_.Redraw();
    return;
  }
  Add(point);
  // Summed afresh because Add may have replaced the last point, whose leg would otherwise remain
  // in the total. Points A, B and C give AB + BC; if D replaces C, the sum is AB + BD.
  distanceMetres_ = 0.0;
  for (std::size_t i = 1; i < points_.size(); ++i) {
    const GeoDegrees a = InDegrees(points_[i - 1].world), b = InDegrees(points_[i].world);
    distanceMetres_ += GeodesicDistance(a.latitude, a.longitude, b.latitude, b.longitude);
  }
  ui_.SetStatus(Printf(kDistanceNextScroll, ShownKilometres(distanceMetres_)));
}

void SurfaceMeasurement::DistanceRightClick() {
  if (finished_) {
    ui_.SetStatus(kDistanceEnd);
    tool_.reset();
    Clear();
    finished_ = false;
    ui_.Redraw();
    return;
  }
  ui_.SetStatus(points_.empty() ? std::string(kDistanceClosedEmpty)
                                : Printf(kDistanceClosed, ShownKilometres(distanceMetres_)) +
                                      kSurfaceDistanceMethod);
  // The points and the length are kept, so ResultText still returns the distance until the next
  // click or Stop.
  finished_ = true;
}

bool SurfaceMeasurement::Crosses(const SurfacePoint& end, CrossingTest test) const {
  std::vector<MeasurePoint> plane;
  plane.reserve(points_.size() + 1);
  for (const SurfacePoint& p : points_) plane.push_back(AsPlanePoint(p));
  // The tested end goes in last, so its index equals the number of points: with three points it is
  // index 3 of four.
  plane.push_back(AsPlanePoint(end));
  return SegmentCrossesPolygon(plane, static_cast<int>(points_.size()), test);
}

void SurfaceMeasurement::AreaClick(const SurfacePoint& point) {
  // A refused point is not stored, so the user can click elsewhere and go on from the same last
  // point.
  if (Crosses(point, CrossingTest::kNewest)) {
    ui_.SetStatus(kCrossing);
    return;
  }
  // Set before Add, so that the point limit status, when Add sets it, is the one that stays.
  ui_.SetStatus(kAreaNextScroll);
  Add(point);
}

void SurfaceMeasurement::AreaRightClick() {
  if (finished_) {
    ui_.SetStatus(kAreaEnd);
    tool_.reset();
    Clear();
    finished_ = false;
    ui_.Redraw();
    return;
  }
  if (points_.empty()) {
    // closed_ stays false and lastAreaKm2_ negative, so ResultText stays empty.
    ui_.SetStatus(kAreaClosedEmpty);
  } else {
    if (points_.size() < static_cast<std::size_t>(kMaxMeasurePoints) &&
        Crosses(points_.front(), CrossingTest::kClosing)) {
      // The polygon stays open: the user may go on adding points.
      prompter_.ShowMessage(kCrossing);
      ui_.SetStatus(kAreaCloseRefused);
      return;
    }
    std::vector<GeoDegrees> ring;
    ring.reserve(points_.size());
    for (const SurfacePoint& p : points_) ring.push_back(InDegrees(p.world));
    // The area comes in square metres: 2,500,000 becomes 2.5 km2. The ring does not repeat its
    // first point at the end.
    lastAreaKm2_ = EllipsoidPolygonArea(ring) / 1'000'000.0;
    ui_.SetStatus(Printf(kAreaResult, lastAreaKm2_) + kSurfaceAreaMethod);
    closed_ = true;
  }
  finished_ = true;
  ui_.Redraw();
}

}  // namespace velmor
