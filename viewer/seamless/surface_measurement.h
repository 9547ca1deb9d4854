// The distance and area tools on the seamless map, where a measurement may
// run across the edges of sheets: the points are taken on the surface's
// grid and measured on the GRS80 ellipsoid (the geodesic for a distance, the
// ellipsoidal polygon for an area), with the sheet view's texts, its limit
// of points and its right-button close and end.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "geodesy/geo_point.h"
#include "platform/prompter.h"
#include "viewer/tools/measurement_state.h"
#include "viewer/tools/polygon_crossing.h"

namespace velmor {

class SurfaceMeasurementUi {
 public:
  virtual ~SurfaceMeasurementUi() = default;
  // Pane 0 of the status bar, UTF-8.
  virtual void SetStatus(const std::string& text) = 0;
  // Repaints the marks.
  virtual void Redraw() = 0;
};

// A clicked point: where it lies on the surface (for its mark) and in the
// world datum (for the measurement), both in seconds.
struct SurfacePoint {
  GeoSeconds surface;
  GeoSeconds world;
};

class SurfaceMeasurement {
 public:
  SurfaceMeasurement(SurfaceMeasurementUi& ui, Prompter& prompter) : ui_(ui), prompter_(prompter) {}

  // kDistance or kArea; another tool that was on ends.
  void Start(MeasureKind kind);
  // Ends the tool without a text (on leaving the seamless map).
  void Stop();
  std::optional<MeasureKind> tool() const { return tool_; }

  // Clicks while a tool is on; false (nothing done) when none is.
  bool LeftClick(const SurfacePoint& point);
  bool RightClick();

  // The points the marks are drawn through; `closed` when the last joins the first.
  const std::vector<SurfacePoint>& points() const { return points_; }
  bool closed() const { return closed_; }
  // "距離 1.23km" or "面積 0.1234km2" with the computation used, for the
  // clipboard; empty when nothing is measured.
  std::string ResultText() const;
  double distanceMetres() const { return distanceMetres_; }
  // Of the polygon closed last; negative when there is none.
  double lastAreaKm2() const { return lastAreaKm2_; }

 private:
  void Clear();
  void Add(const SurfacePoint& point);
  bool Crosses(const SurfacePoint& end, CrossingTest test) const;
  void DistanceClick(const SurfacePoint& point);
  void DistanceRightClick();
  void AreaClick(const SurfacePoint& point);
  void AreaRightClick();

  SurfaceMeasurementUi& ui_;
  Prompter& prompter_;
  std::optional<MeasureKind> tool_;
  std::vector<SurfacePoint> points_;
  bool finished_ = false;  // a right click closed the polyline or polygon
  bool closed_ = false;    // the marks show the closed polygon
  double distanceMetres_ = 0.0;
  double lastAreaKm2_ = -1.0;
};

// How the results are computed, as the result line names it.
inline constexpr char kSurfaceDistanceMethod[] = "（GRS80楕円体上の測地線長）";
inline constexpr char kSurfaceAreaMethod[] = "（GRS80楕円体上の面積）";

}  // namespace velmor
