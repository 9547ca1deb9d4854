/*
 * Connects clicks on the map view with the measurement and paints its points. A click comes in
 * through the view's handler, is turned into a position on the surface and one in the world datum,
 * and goes to the measurement, which reports back through SetStatus and Redraw on this same
 * object. The marks are drawn from the surface positions at the next paint.
 */
#include "viewer/seamless/surface_measure_tool.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include "viewer/seamless/surface_overlays.h"

namespace velmor {
namespace {

// The sheet view's marks: a pure blue pen 2 pixels wide, points as filled
// circles of radius 4.
void DrawMarks(QPainter& painter, const SurfaceView& view, const SurfaceMeasurement& measurement) {
  if (!measurement.tool() || measurement.points().empty()) return;
  const QColor blue(0, 0, 255);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(QPen(blue, 2, Qt::SolidLine));
  painter.setBrush(blue);
  QPolygonF line;
  for (const SurfacePoint& p : measurement.points()) {
    // Converted anew at each paint, so the marks follow the map as it is moved and zoomed.
    const WindowPointF w = GeoToWindow(view, p.surface);
    line << QPointF(w.x, w.y);
  }
  // Repeating the first point makes the polyline draw the closing edge.
  if (measurement.closed()) line << line.front();
  painter.drawPolyline(line);
  for (const QPointF& p : line) painter.drawEllipse(p, 4.0, 4.0);
}

}  // namespace

SurfaceMeasureTool::SurfaceMeasureTool(SeamlessView& view, Prompter& prompter)
    : QObject(&view), view_(view), measurement_(*this, prompter) {
  view.SetClickHandler(
      [this](Qt::MouseButton button, WindowPointF at) { return Click(button, at); });
}

void SurfaceMeasureTool::AddMarksPainter() {
  view_.AddSurfacePainter(
      [this](QPainter& painter, const SurfaceView& surface, std::span<const PlacedSheet* const>,
             const PlacedSheet&) { DrawMarks(painter, surface, measurement_); });
}

void SurfaceMeasureTool::SetStatus(const std::string& text) {
  emit statusChanged(QString::fromStdString(text));
}

void SurfaceMeasureTool::Redraw() { view_.viewport()->update(); }

bool SurfaceMeasureTool::Click(Qt::MouseButton button, WindowPointF at) {
  // False hands the click back to the view for panning. The map is tested as well because the view
  // has none before Begin.
  if (!measurement_.tool() || view_.map() == nullptr) return false;
  if (button == Qt::RightButton) return measurement_.RightClick();
  if (button != Qt::LeftButton) return false;
  SeamlessMap& map = *view_.map();
  const SurfaceView& surface = map.view();
  const GeoSeconds onSurface = WindowToGeo(surface, at);
  // On a world-datum surface the two positions are the same and no shift is needed.
  GeoSeconds world = onSurface;
  if (surface.datum == SurfaceDatum::kTokyo) {
    // Taken to the world datum by the shift of the sheet the point lies on.
    const std::vector<const PlacedSheet*> sheets = map.SheetsAround(0);
    world = SurfaceDatumMap(SurfaceDatum::kWorld, sheets, map.shown()).FromTokyo(onSurface);
  }
  return measurement_.LeftClick({.surface = onSurface, .world = world});
}

}  // namespace velmor
