/*
 * Paints the loaded GPS lines and waypoints over the map and answers a click on a drawn point with
 * a status text. The constructor hooks the layer into the view as overlay painter, click handler
 * and listener for finished sheet loads, while placement and picking are left to the
 * TrackLayerLogic it owns. DrawLoadedTracks does the painting for the overlay and takes any
 * transform, area and pen scale, so it also suits devices of other resolution.
 */
#include "viewer/tracks/track_layer.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <algorithm>

#include "viewer/view/view_logic.h"

namespace velmor {
namespace {

// The constructor sets this object name and TrackLayerOf searches for it, so both must use the
// same one.
constexpr char kLayerName[] = "velmorTrackLayer";
// Vertices closer than this (screen pixels) are joined: finer steps do not show.
constexpr double kMinStepPixels = 1.5;
constexpr std::size_t kPieceSegments = 32;

QColor ColourOf(const TrackStyle& style) {
  return QColor(style.colour.red, style.colour.green, style.colour.blue);
}

PixelTransform FromQTransform(const QTransform& t) {
  // Qt: x' = m11 x + m21 y + dx, y' = m12 x + m22 y + dy.
  return {t.m11(), t.m21(), t.m12(), t.m22(), t.dx(), t.dy()};
}

// The reverse of FromQTransform: PixelTransform keeps the y factor of x' in m12, Qt keeps it in
// m21, so the two middle values change places.
QTransform ViewQTransform(const ViewMapping& mapping) {
  const PixelTransform t = ViewTransformOf(mapping);
  return QTransform(t.m11, t.m21, t.m12, t.m22, t.dx, t.dy);
}

// The painter and the click handler share this test, so a point can be picked only in the modes in
// which it is drawn.
bool MapShown(const DisplayRecords& records) {
  return records.view.sheetLoaded && records.view.displayMode != DisplayMode::kLegend &&
         records.view.displayMode != DisplayMode::kWaiting;
}

void DrawWaypoint(QPainter& painter, const QPointF& at, const QString& name, const QColor& colour,
                  double penScale) {
  // Sizes are in screen pixels times penScale: at 300 / 96 the radius of 4 becomes 12.5 device
  // pixels.
  const double radius = 4.0 * penScale;
  painter.setPen(QPen(Qt::white, 1.5 * penScale));
  painter.setBrush(colour);
  painter.drawEllipse(at, radius, radius);
  if (name.isEmpty()) return;
  // The text's baseline starts 3 screen pixels right of the disc, level with its lower edge.
  const QPointF text = at + QPointF(radius + 3.0 * penScale, radius);
  // A white halo keeps the name readable on every map colour.
  QPainterPath path;
  path.addText(text, painter.font(), name);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Qt::white, 3.0 * penScale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // The halo goes first: its stroke covers both sides of the outline, and the fill then covers the
  // inner half again.
  painter.drawPath(path);
  painter.fillPath(path, colour.darker(150));
}

}  // namespace

// The view is the QObject parent and deletes the layer. The logic keeps a reference to
// records.sheet, so the records must outlive the layer.
TrackLayer::TrackLayer(CVelmor3View& view, DisplayRecords& records,
                       std::function<SheetShiftResult()> lookupSheet,
                       std::function<void(const QString&)> showStatus)
    : QObject(&view),
      view_(view),
      records_(records),
      logic_(records.sheet, std::move(lookupSheet)),
      showStatus_(std::move(showStatus)) {
  setObjectName(kLayerName);
  painter_ = [this](QPainter& painter, const ViewMapping& mapping) {
    if (!MapShown(records_) || logic_.list().empty()) return;
    const QRectF client(0, 0, records_.view.clientWidth, records_.view.clientHeight);
    DrawLoadedTracks(painter, *this, ViewQTransform(mapping), client);
  };
  view.AddOverlay(painter_);
  view.AddToolClickHandler(
      [this](ToolClickButton button, ViewPoint client, const ViewMapping& mapping) {
        return Click(button, client, mapping);
      });
  // A new sheet or changed parameter files: the placement is made again.
  connect(&view, &CVelmor3View::sheetLoadFinished, this, [this] { logic_.ForgetSheet(); });
}

void TrackLayer::ListChanged() {
  // This only queues a repaint. The placement follows by itself, since the list's revision is part
  // of the key that Placed() compares.
  view_.viewport()->update();
  emit listChanged();
}

bool TrackLayer::Click(ToolClickButton button, ViewPoint client, const ViewMapping& mapping) {
  // Only a click that no tool wants shows a point; it never takes the click,
  // so that a drag from there still pans.
  if (button != ToolClickButton::kLeft || !MapShown(records_) || logic_.list().empty() ||
      AnyToolArmed(records_.view.tools)) {
    return false;
  }
  const std::optional<std::string> text = logic_.PointTextAt(
      {static_cast<double>(client.x), static_cast<double>(client.y)}, ViewTransformOf(mapping));
  if (text && showStatus_) showStatus_(QString::fromStdString(*text));
  return false;
}

TrackLayer& InstallTrackLayer(CVelmor3View& view, DisplayRecords& records,
                              std::function<SheetShiftResult()> lookupSheet,
                              std::function<void(const QString&)> showStatus) {
  // When the layer exists already, the new callbacks are ignored and the first ones stay in use.
  if (TrackLayer* layer = TrackLayerOf(view)) return *layer;
  return *new TrackLayer(view, records, std::move(lookupSheet), std::move(showStatus));
}

TrackLayer* TrackLayerOf(CVelmor3View& view) {
  return view.findChild<TrackLayer*>(kLayerName, Qt::FindDirectChildrenOnly);
}

void DrawLoadedTracks(QPainter& painter, TrackLayer& layer, const QTransform& sheetPixelToDevice,
                      const QRectF& deviceArea, double penScale) {
  TrackLayerLogic& logic = layer.logic();
  if (logic.list().empty()) return;
  const SheetTracks& placed = logic.Placed();
  const std::vector<bool> shown = logic.Shown();
  const std::vector<LoadedGpsFile>& files = logic.list().files();
  const PixelTransform transform = FromQTransform(sheetPixelToDevice);
  // The buffers keep their memory from one paint to the next, so the loop below goes by `count`
  // and not by paths.size().
  static thread_local std::vector<DevicePath> paths;
  static thread_local std::vector<QPointF> points;
  std::size_t count = 0;
  // The smallest step grows with the pen: at 300 / 96 it is about 4.7 device pixels, the same as
  // 1.5 on screen.
  TracksOnDevice(placed, shown, transform,
                 {deviceArea.left(), deviceArea.top(), deviceArea.right(), deviceArea.bottom()},
                 kMinStepPixels * penScale, paths, count);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setBrush(Qt::NoBrush);
  for (std::size_t i = 0; i < count; ++i) {
    const TrackStyle& style = files[paths[i].file].style;
    // Bevel joins: round ones cost a curve at every one of the many vertices.
    painter.setPen(
        QPen(ColourOf(style), style.width * penScale, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
    points.clear();
    for (const DevicePoint& p : paths[i].points) points.emplace_back(p.x, p.y);
    // In short pieces: the raster engine fills a long self-crossing outline
    // far more slowly than many short ones.
    for (std::size_t first = 0; first + 1 < points.size(); first += kPieceSegments) {
      // One point more than segments, so that each piece starts on the last point of the one
      // before and no gap appears. 70 points give pieces of 33, 33 and 6 points.
      const std::size_t n = std::min(kPieceSegments + 1, points.size() - first);
      painter.drawPolyline(points.data() + first, static_cast<int>(n));
    }
  }
  QFont font = painter.font();
  // Qt needs a pixel size above 0, hence the lower limit of 1. At 300 / 96 the 12 pixels become
  // 38.
  font.setPixelSize(std::max(1, static_cast<int>(12.0 * penScale + 0.5)));
  painter.setFont(font);
  for (const PlacedWaypoint& waypoint : placed.waypoints) {
    // Waypoints are filtered by file here; for the lines, TracksOnDevice was given the same flags.
    if (waypoint.at.ref.file >= shown.size() || !shown[waypoint.at.ref.file]) continue;
    const ImagePoint p = transform.Map(waypoint.at.pixel);
    // The margin keeps a mark whose centre lies just outside the area but whose disc reaches into
    // it.
    if (!deviceArea.adjusted(-8, -8, 8, 8).contains(p.x, p.y)) continue;
    DrawWaypoint(painter, {p.x, p.y}, QString::fromStdString(waypoint.name),
                 ColourOf(files[waypoint.at.ref.file].style), penScale);
  }
  painter.restore();
}

}  // namespace velmor
