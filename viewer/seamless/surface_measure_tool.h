// The distance and area tools on the seamless map view: the clicks the view
// passes on while a tool is on, and the blue marks drawn over the map.
#pragma once

#include <QObject>
#include <QString>

#include "platform/prompter.h"
#include "viewer/seamless/seamless_view.h"
#include "viewer/seamless/surface_measurement.h"

namespace velmor {

// A child of the view. Status texts go out through statusChanged.
class SurfaceMeasureTool : public QObject, public SurfaceMeasurementUi {
  Q_OBJECT

 public:
  SurfaceMeasureTool(SeamlessView& view, Prompter& prompter);

  // Draws the marks after the view's painters added so far.
  void AddMarksPainter();
  SurfaceMeasurement& measurement() { return measurement_; }
  const SurfaceMeasurement& measurement() const { return measurement_; }

  void SetStatus(const std::string& text) override;
  void Redraw() override;

 signals:
  void statusChanged(const QString& text);

 private:
  bool Click(Qt::MouseButton button, WindowPointF at);

  SeamlessView& view_;
  SurfaceMeasurement measurement_;
};

}  // namespace velmor
