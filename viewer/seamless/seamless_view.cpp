/*
 * Draws the seamless map into a scroll area and turns mouse, wheel, keys and scroll bars into pans
 * and zooms of it. Movements end in Moved, which updates the displayed sheet, the bars and the
 * picture. Painting requests decodes around the window and shows empty frames for images not yet
 * in the cache; finished decodes come back through TakeDecoded, which repaints. Begin and End
 * bracket the life of the map and the pool; outside that span map_ is null and the handlers do
 * little.
 */
#include "viewer/seamless/seamless_view.h"

#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "common/cp932.h"
#include "viewer/seamless/decode_ahead.h"
#include "viewer/seamless/seamless_renderer.h"
#include "viewer/seamless/surface_readout.h"

namespace velmor {
namespace {

// Scales (image pixels of the displayed sheet per window pixel) the zoom
// steps stay within: full resolution inward, a view of many sheets outward.
constexpr double kMinScale = 1.0;
// Both limits are powers of two, so clamped zoom steps stay on 1, 2, 4, 8, 16 and 32.
constexpr double kMaxScale = 32.0;
constexpr int kWheelStep = 120;  // one notch, 1/8 degree units

}  // namespace

SeamlessView::SeamlessView(DisplayRecords& records, QWidget* parent)
    : QAbstractScrollArea(parent), records_(records) {
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setMouseTracking(true);
  // Bars that came and went would resize the viewport and set off resizeEvent again.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

SeamlessView::~SeamlessView() { End(); }

void SeamlessView::Begin(std::unique_ptr<SeamlessMap> map, std::size_t budgetBytes) {
  End();
  map_ = std::move(map);
  cache_ = SheetImageCache(budgetBytes);
  unreadable_.clear();
  pool_ = std::make_unique<SheetDecodePool>(SheetDecodePool::DefaultThreads(), [this] {
    // The notice comes from a worker thread; queuing it moves the work to the widget's thread,
    // where map_ and cache_ are used.
    QMetaObject::invokeMethod(
        this, [this] { TakeDecoded(); }, Qt::QueuedConnection);
  });
  map_->Resize(viewport()->width(), viewport()->height());
  Moved();
}

void SeamlessView::End() {
  pool_.reset();  // joins the workers; no notice is posted afterwards
  cache_ = SheetImageCache(cache_.budget());
  map_.reset();
  lastReadout_ = CursorReadout{};
}

bool SeamlessView::Decoding() const {
  if (!map_ || !pool_) return false;
  // Asking can place sheets and even change the grid's datum, although the method is const.
  for (const PlacedSheet* sheet : map_->SheetsAround(0)) {
    if (pool_->Pending(sheet->key)) return true;
  }
  return false;
}

void SeamlessView::Moved() {
  if (!map_) return;
  if (map_->UpdateShown()) {
    // Stored before the signal so that listeners read the new sheet.
    records_.sheet = map_->shown().state;
    emit shownSheetChanged();
  }
  SyncScrollBars();
  emit viewMoved();
  viewport()->update();
}

void SeamlessView::TakeDecoded() {
  // A notice queued before End can still arrive after it.
  if (!map_ || !pool_) return;
  TakeFinished(*pool_, *map_, cache_, unreadable_);
  viewport()->update();
}

void SeamlessView::SyncScrollBars() {
  const SurfaceView& view = map_->view();
  const GeoRect extent = map_->Extent();
  // Turns seconds into whole pixels: 3600 seconds at 0.5 per pixel give 7200. The clamp keeps the
  // cast within int.
  const auto range = [](double span, double perPixel) {
    return static_cast<int>(std::clamp(span / perPixel, 0.0, 1e9));
  };
  // Setting ranges and values calls scrollContentsBy, which would pan the map a second time
  // without this flag.
  syncingScrollBars_ = true;
  horizontalScrollBar()->setRange(0, range(extent.east - extent.west, view.lonSecondsPerPixel));
  verticalScrollBar()->setRange(0, range(extent.north - extent.south, view.latSecondsPerPixel));
  horizontalScrollBar()->setPageStep(view.width);
  verticalScrollBar()->setPageStep(view.height);
  horizontalScrollBar()->setValue(
      range(view.centre.longitude - extent.west, view.lonSecondsPerPixel));
  // Latitude grows upward but the bar's value grows downward, so it is measured from the north
  // edge.
  verticalScrollBar()->setValue(
      range(extent.north - view.centre.latitude, view.latSecondsPerPixel));
  syncingScrollBars_ = false;
}

void SeamlessView::scrollContentsBy(int dx, int dy) {
  if (syncingScrollBars_ || !map_) return;
  map_->Pan(dx, dy);
  Moved();
}

void SeamlessView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  if (!map_) return;
  map_->Resize(viewport()->width(), viewport()->height());
  Moved();
}

void SeamlessView::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  if (!map_) {
    painter.fillRect(viewport()->rect(), QColor(0xD4, 0xD4, 0xD4));
    return;
  }
  RequestAround(*map_, cache_, unreadable_,
                kAheadMargin * std::max(viewport()->width(), viewport()->height()), *pool_);
  const std::vector<const PlacedSheet*> visible = map_->SheetsAround(0);

  const int mapKind = map_->mapKind();
  const Argb32Palette palette =
      ToArgb32(BuildMapPalette(records_.colours, mapKind, records_.view.hiddenLayerMask));
  // The layers hold bare pointers, so this list keeps the images alive until the rendering is
  // done, even if the cache lets them go.
  std::vector<std::shared_ptr<const DecodedSheet>> held;
  std::vector<SheetLayer> layers;
  std::vector<const PlacedSheet*> empty;
  for (const std::size_t i : DrawingOrder(visible, map_->order())) {
    std::shared_ptr<const DecodedSheet> image = cache_.Find(visible[i]->key);
    if (image == nullptr) empty.push_back(visible[i]);
    layers.push_back({visible[i], image.get()});
    held.push_back(std::move(image));
  }
  RenderSeamless(map_->view(), layers, palette, {}, frame_, &renderWorkers_);
  // QImage wraps the pixels of frame_ without copying them, so frame_ must stay unchanged until
  // the image is drawn.
  const QImage image(reinterpret_cast<const uchar*>(frame_.data()), frame_.width(), frame_.height(),
                     frame_.bytes_per_line(), QImage::Format_RGB32);
  painter.drawImage(0, 0, image);

  // Frames without their image yet: the outline and the sheet's name.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
  for (const PlacedSheet* sheet : empty) {
    QPolygonF outline;
    for (const WindowPointF p : FrameOutline(map_->view(), *sheet)) outline << QPointF(p.x, p.y);
    painter.drawPolygon(outline);
    painter.drawText(outline.boundingRect(), Qt::AlignCenter,
                     QString::fromStdString(Cp932ToUtf8Lossy(sheet->state.name)));
  }
  for (const SurfacePainter& paint : painters_) {
    painter.save();
    paint(painter, map_->view(), visible, map_->shown());
    painter.restore();
  }
}

void SeamlessView::mousePressEvent(QMouseEvent* event) {
  const QPoint pixel = event->position().toPoint();
  // The handler sees the click first and gets the pixel's centre, 10.5 for pixel 10; when it
  // returns true no drag begins.
  if (clickHandler_ && map_ &&
      clickHandler_(event->button(), {.x = pixel.x() + 0.5, .y = pixel.y() + 0.5})) {
    return;
  }
  if (event->button() == Qt::LeftButton || event->button() == Qt::MiddleButton) {
    dragging_ = true;
    dragFrom_ = event->position().toPoint();
    viewport()->setCursor(Qt::ClosedHandCursor);
  }
}

void SeamlessView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  emit cursorMoved(at);
  if (map_) {
    const CursorReadout readout = SurfaceReadoutAt(
        map_->view(), map_->SheetsAround(0), map_->order(), {.x = at.x() + 0.5, .y = at.y() + 0.5});
    // The last position that gave a reading is kept when the cursor moves to where there is none.
    if (readout.shown) lastReadout_ = readout;
    emit readoutChanged(QString::fromStdString(readout.text));
  }
  if (!dragging_ || !map_) return;
  const QPoint delta = at - dragFrom_;
  // Moved forward each time, because Pan adds only the step since the last event.
  dragFrom_ = at;
  if (delta.isNull()) return;
  map_->Pan(delta.x(), delta.y());
  Moved();
}

void SeamlessView::mouseReleaseEvent(QMouseEvent*) {
  dragging_ = false;
  viewport()->unsetCursor();
}

void SeamlessView::wheelEvent(QWheelEvent* event) {
  if (!map_) return;
  if (!(event->modifiers() & Qt::ControlModifier)) {
    // One notch of 120 pans by 30 pixels.
    map_->Pan(event->angleDelta().x() / 4.0, event->angleDelta().y() / 4.0);
    Moved();
    return;
  }
  wheelAngle_ += event->angleDelta().y();
  // Small turns add up: three of 50 make 150, which is one step, and 30 stay for the next.
  const int steps = wheelAngle_ / kWheelStep;
  if (steps == 0) return;
  wheelAngle_ -= steps * kWheelStep;
  // Powers of two of the displayed sheet's scale, as the sheet view steps.
  const double scale = map_->ScaleOnShown();
  // From scale 3, log2 is about 1.58 and rounds to 2; one step forward leaves 1, so the target is
  // 2 and the zoom factor 2/3.
  const double target =
      std::clamp(std::exp2(std::round(std::log2(scale)) - steps), kMinScale, kMaxScale);
  if (std::fabs(target - scale) < 1e-9) return;
  const QPointF at = event->position();
  map_->ZoomAt({.x = at.x(), .y = at.y()}, target / scale);
  Moved();
}

void SeamlessView::keyPressEvent(QKeyEvent* event) {
  if (!map_) return;
  const double stepX = viewport()->width() / 8.0, stepY = viewport()->height() / 8.0;
  switch (event->key()) {
    case Qt::Key_Left:
      // The content moves right, so the window goes left over the map.
      map_->Pan(stepX, 0);
      break;
    case Qt::Key_Right:
      map_->Pan(-stepX, 0);
      break;
    case Qt::Key_Up:
      map_->Pan(0, stepY);
      break;
    case Qt::Key_Down:
      map_->Pan(0, -stepY);
      break;
    default:
      QAbstractScrollArea::keyPressEvent(event);
      return;
  }
  Moved();
}

}  // namespace velmor
