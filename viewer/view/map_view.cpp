/*
 * Runs the map window as a state machine whose state is records_.view.drawPhase and whose steps
 * are taken by paint events. The first paint prepares the start screen, a pending load starts the
 * loader, the apply phase builds palettes and scroll ranges, and the steady phase renders the
 * frame with overlays and rubber bands. Input handlers change the shared view state and ask for an
 * update, so their effect shows at the next paint. The image buffer is lent to the loader during a
 * load, and painting stops until FinishLoad has run.
 */
#include "viewer/view/map_view.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>
#include <cmath>

#include "common/label_font.h"
#include "viewer/display/map_image_loader.h"
#include "viewer/view/command_guard.h"
#include "viewer/view/sheet_loader.h"
#include "viewer/view/sheet_title.h"
#include "viewer/view/start_screen.h"

namespace velmor {
namespace {

constexpr int kAutoScrollPeriodMs = 200;
// One notch of a mouse wheel in eighths of a degree.
constexpr int kWheelNotch = 120;
// A pinch that grows or shrinks the fingers' distance by this fraction is a step.
constexpr double kPinchStep = 0.4;
constexpr char kWaitingTitle[] = " 表示地図の指定待ち";

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// Paths and records are kept by reference and must outlive the view; other code changes the same
// records, so the view rereads them at each step.
CVelmor3View::CVelmor3View(const AppPaths& paths, DisplayRecords& records, QWidget* parent)
    : QAbstractScrollArea(parent), paths_(paths), records_(records) {
  setFrameShape(QFrame::NoFrame);
  viewport()->setAutoFillBackground(true);
  QPalette white = viewport()->palette();
  white.setColor(QPalette::Window, Qt::white);
  viewport()->setPalette(white);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setFocusPolicy(Qt::StrongFocus);
  // Every move is seen, for the status bar's position readout.
  viewport()->setMouseTracking(true);
  loader_ = new SheetLoader(this);
  connect(loader_, &SheetLoader::titleChanged, this, &CVelmor3View::documentTitleChanged);
  connect(loader_, &SheetLoader::statusChanged, this, &CVelmor3View::statusTextChanged);
  connect(loader_, &SheetLoader::finished, this, &CVelmor3View::FinishLoad);
  autoScroll_.setInterval(kAutoScrollPeriodMs);
  connect(&autoScroll_, &QTimer::timeout, this, &CVelmor3View::AutoScrollTick);
}

CVelmor3View::~CVelmor3View() { autoScroll_.stop(); }

bool CVelmor3View::loading() const { return loader_->running(); }

ScrollPoint CVelmor3View::scrollPosition() const {
  return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

// Clearing the flag sends the next paint through FirstPaint again, back to the start screen.
void CVelmor3View::ResetFirstDraw() {
  records_.view.firstDrawDone = false;
  viewport()->update();
}

void CVelmor3View::Invalidate() { viewport()->update(); }

// The row stride serves as the sheet's width, so any padding at the end of a row counts as part of
// it.
ImageSize CVelmor3View::SheetSize() const { return {records_.image.stride, records_.image.height}; }

ImageSize CVelmor3View::LegendSize() const {
  return {records_.legend.image.info.stride, records_.legend.image.info.height};
}

// Without a prompter the message is dropped, so nothing may depend on the user having seen it.
void CVelmor3View::Show(const std::string& message) {
  if (!message.empty() && prompter_ != nullptr) prompter_->ShowMessage(message);
}

// Ending comes before starting, so a result that asks for both leaves a fresh rubber band running.
// The apply phase forces a repaint even when the result does not ask for one, because only a paint
// event carries that phase out. The message comes last, when the state is already settled.
void CVelmor3View::Handle(const ViewCommandResult& result) {
  if (result.endRubberBand) EndRubberBand();
  if (result.startRubberBand) StartRubberBand();
  if (result.status) emit statusTextChanged(Utf8(*result.status));
  if (result.invalidate || records_.view.drawPhase == kPhaseApply) viewport()->update();
  Show(result.message);
}

void CVelmor3View::CentreOnImagePoint(double imageX, double imageY) {
  if (!records_.view.sheetLoaded) return;
  CentreAtFullResolution(records_.view, imageX, imageY);
  viewport()->update();
}

void CVelmor3View::ZoomIn() { Handle(ArmZoomRectangle(records_.view)); }

void CVelmor3View::ZoomOut() {
  // The qualification is needed because the member of the same name hides the free function.
  Handle(velmor::ZoomOut(records_.view, scrollPosition(), SheetSize()));
}

void CVelmor3View::ShowWholeSheet() {
  ViewState& view = records_.view;
  if (!view.sheetLoaded || view.displayMode == DisplayMode::kLegend) return;
  if (view.overlays.scaleBar) {
    // The bar's own flag is cleared before the view changes, so scaleBarReshow has to remember
    // that it was on.
    view.overlays.scaleBar = false;
    view.overlays.scaleBarReshow = true;
  }
  ReturnToWholeSheet(view);
  viewport()->update();
}

// Positive steps zoom in and negative ones out, about the given client point. Outside the steady
// phase the scroll bars may not match the view state yet, so the request is dropped rather than
// queued.
void CVelmor3View::ZoomAt(QPoint client, int steps) {
  if (loader_->running() || records_.view.drawPhase != kPhaseSteady) return;
  if (ZoomAtPoint(records_.view, {client.x(), client.y()}, scrollPosition(), SheetSize(), steps)) {
    viewport()->update();
  }
}

// Falls back to 96 when there is no screen or it reports zero, a negative, an infinite or an
// undefined density. NaN fails the first comparison.
double CVelmor3View::ScreenDpi() const {
  const QScreen* shown = screen();
  const double dpi = shown != nullptr ? shown->physicalDotsPerInch() : 0;
  return dpi > 0 && std::isfinite(dpi) ? dpi : 96;
}

// Returns false and leaves the picture alone when the sheet has no ground resolution, a load is
// running, or ZoomToTrueScale declines. The paper scale comes from the displayed map kind, not
// directly from the configured one.
bool CVelmor3View::ShowTrueScale() {
  ViewState& view = records_.view;
  const std::optional<double> metres = GroundMetresPerImagePixel(records_.sheet.frame);
  if (!metres || loader_->running()) return false;
  const int paper = PaperScaleOf(DisplayedMapKind(view, paths_.mapKind));
  if (!ZoomToTrueScale(view, scrollPosition(), SheetSize(), *metres, ScreenDpi(), paper)) {
    return false;
  }
  viewport()->update();
  return true;
}

// An empty text means that no scale applies, as for the legend, the waiting state or a sheet
// without ground resolution.
QString CVelmor3View::OnScreenScale() const {
  const ViewState& view = records_.view;
  if (!view.sheetLoaded || (view.displayMode != DisplayMode::kWholeSheet &&
                            view.displayMode != DisplayMode::kMagnified)) {
    return {};
  }
  const std::optional<double> metres = GroundMetresPerImagePixel(records_.sheet.frame);
  if (!metres) return {};
  return Utf8(OnScreenScaleText(OnScreenScaleDenominator(*metres, view.scale, ScreenDpi())));
}

// A key event carries no point, so the last stored mouse position stands in for the click.
void CVelmor3View::CancelToolByKey() { CancelToolsAsRightButton(mousePosition_); }

// scrollExtent_ must be up to date before this is called. Setting a range pulls the current value
// inside it, which may itself scroll the view. A line step is a hundredth of the extent but at
// least 1: extent 3000 gives 30, extent 50 gives 1.
void CVelmor3View::UpdateScrollRanges() {
  const ScrollPoint limit = MaxScroll(records_.view, scrollExtent_);
  const QSize client = viewport()->size();
  horizontalScrollBar()->setRange(0, limit.x);
  verticalScrollBar()->setRange(0, limit.y);
  horizontalScrollBar()->setPageStep(std::max(1, client.width()));
  verticalScrollBar()->setPageStep(std::max(1, client.height()));
  horizontalScrollBar()->setSingleStep(std::max(1, scrollExtent_.x / 100));
  verticalScrollBar()->setSingleStep(std::max(1, scrollExtent_.y / 100));
}

// The client area without scroll bars: the whole sheet, fitted, needs none.
ScrollPoint CVelmor3View::FitArea() const {
  const QRect area = contentsRect();
  return {area.width(), area.height()};
}

// The new client size is stored before the ranges are computed and the sheet refitted, so both
// work with the size now on screen.
void CVelmor3View::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  records_.view.clientWidth = viewport()->width();
  records_.view.clientHeight = viewport()->height();
  UpdateScrollRanges();
  // The whole-sheet view follows the window; the image memory belongs to a
  // running load, which fits the sheet itself when it ends.
  if (!loader_->running() && records_.view.drawPhase != kPhaseSuppressed &&
      records_.view.drawPhase != kPhaseLoadPending &&
      RefitToClient(records_.view, SheetSize(), FitArea())) {
    viewport()->update();
  }
}

// Without image memory the view only asks for the program to end, and firstDrawDone stays false.
// Otherwise it enters the waiting state with a scroll extent equal to the client area. No sheet is
// known yet, so the legend palette follows the configured map kind.
void CVelmor3View::FirstPaint() {
  if (!imageBuffer_.ready()) {
    emit exitRequested();
    return;
  }
  ViewState& view = records_.view;
  view.displayMode = DisplayMode::kWaiting;
  emit documentTitleChanged(QString::fromUtf8(kWaitingTitle));
  scrollExtent_ = {view.clientWidth, view.clientHeight};
  UpdateScrollRanges();
  view.firstDrawDone = true;
  legendPalette_ = ToArgb32(BuildDefaultPalette(records_.colours, paths_.mapKind));
  view.drawPhase = kPhaseStartScreen;
  view.paintReady = false;
  viewport()->update();
}

// The phase is not changed here, so further paints may arrive while the load is pending; the
// running check stops them from starting it twice. The new map kind is stored at once, and
// shownMapKind_ keeps the old one in case the load fails.
void CVelmor3View::StartLoad() {
  if (loader_->running()) return;
  const SheetState& sheet = records_.sheet;
  records_.view.sheetMapKind = static_cast<std::int16_t>(paths_.mapKind);
  loader_->Start(sheet.imagePath, imageBuffer_, TitleNamesOf(sheet));
}

// Handles three outcomes in order: a request to exit, a rejected file, and success. Only success
// replaces the image description and the remembered sheet, which is what lets RestoreShownSheet go
// back after a later failure.
void CVelmor3View::FinishLoad(const MapLoadResult& result) {
  if (result.exit_requested) {
    Show(result.message);
    emit exitRequested();
    return;
  }
  if (result.header_code < 0) {
    RestoreShownSheet();
    return;
  }
  records_.image = loader_->info();
  records_.image.image_loaded = 1;
  shownSheet_ = records_.sheet;
  shownMapKind_ = records_.view.sheetMapKind;
  ApplySheetLoad(records_.view, SheetSize());
  viewport()->update();
  emit sheetLoadFinished();
}

// The image block still holds the sheet shown before (the loader writes no
// pixel of a file it rejects), so that sheet is shown again as it was.
void CVelmor3View::RestoreShownSheet() {
  // The path must be copied before the sheet record is overwritten, since the message at the end
  // names the file that failed.
  const std::string path = records_.sheet.imagePath;
  ViewState& view = records_.view;
  records_.sheet = view.sheetLoaded ? shownSheet_ : SheetState{};
  view.sheetMapKind = shownMapKind_;
  if (view.sheetLoaded) records_.image.image_loaded = 1;
  RestoreAfterFailedLoad(view, scrollPosition());
  if (!view.sheetLoaded) emit documentTitleChanged(QString::fromUtf8(kWaitingTitle));
  emit statusTextChanged(QStringLiteral("　"));
  viewport()->update();
  emit sheetLoadFailed();
  // The message is shown last, when title, state and listeners already agree on the sheet that is
  // shown.
  Show("地図画像ファイル\n " + path +
       " \nが読み込めません。\n画像ファイルが壊れているか、形式が違います。");
}

// Turns the changed state into what the steady phase needs: title, palette, extent, ranges and
// scroll position. It draws nothing itself but requests another paint, and then tells listeners
// the new scale.
void CVelmor3View::Apply() {
  ViewState& view = records_.view;
  emit documentTitleChanged(Utf8(SheetTitle(TitleNamesOf(records_.sheet))));
  const int kind = DisplayedMapKind(view, paths_.mapKind);
  // Only the palette of the current mode is rebuilt. Hidden layers affect the map but not the
  // legend.
  if (view.displayMode == DisplayMode::kLegend) {
    legendPalette_ = ToArgb32(BuildDefaultPalette(records_.colours, kind));
  } else {
    mapPalette_ = ToArgb32(BuildMapPalette(records_.colours, kind, view.hiddenLayerMask));
  }
  scrollExtent_ = ScrollExtent(view, SheetSize(), LegendSize());
  const ScrollPoint origin = ApplyView(view, SheetSize(), LegendSize());
  // The ranges must be set before the values, because a scroll bar limits a value to its range:
  // origin 500 under an old maximum of 200 would end up at 200.
  UpdateScrollRanges();
  horizontalScrollBar()->setValue(origin.x);
  verticalScrollBar()->setValue(origin.y);
  viewport()->update();
  emit viewApplied();
  emit onScreenScaleChanged(OnScreenScale());
}

// Does one step of the state machine per paint. The guards are ordered: a suppressed view does
// nothing, a stale client size is corrected before anything uses it, and the loader check precedes
// every step that could touch the image memory.
void CVelmor3View::paintEvent(QPaintEvent* /*event*/) {
  ViewState& view = records_.view;
  if (view.drawPhase == kPhaseSuppressed) return;
  if (records_.sheet.frameType != 1) view.overlays.basicDivision = false;
  const QSize client = viewport()->size();
  // If the recorded size is out of date, this paint only corrects it and asks for another, so that
  // no frame is rendered with the wrong dimensions.
  if (client.width() != view.clientWidth || client.height() != view.clientHeight) {
    view.clientWidth = client.width();
    view.clientHeight = client.height();
    UpdateScrollRanges();
    viewport()->update();
    return;
  }
  // The image memory belongs to the loader until it has finished.
  if (loader_->running()) return;
  if (!view.firstDrawDone) {
    FirstPaint();
    return;
  }
  switch (view.drawPhase) {
    case kPhaseStartScreen: {
      QPainter painter(viewport());
      LabelFont font;
      LoadLabelFont(font, paths_.tableFolder, 1);
      DrawStartScreen(painter, QPoint(client.width() / 2, client.height() / 2), font);
      return;
    }
    // Painting goes on once the loader's finished signal reaches FinishLoad.
    case kPhaseLoadPending:
      StartLoad();
      return;
    case kPhaseApply:
      Apply();
      return;
    case kPhaseSteady:
      if (view.paintReady) {
        QPainter painter(viewport());
        PaintSteady(painter);
      }
      return;
    default:
      return;
  }
}

// Draws from the bottom up: map or legend, then overlays, then rubber bands. FinishPaint follows
// when all drawing is done, and its requests go out as signals after that. Overlays are skipped
// for the legend.
void CVelmor3View::PaintSteady(QPainter& painter) {
  ViewState& view = records_.view;
  const ScrollPoint scroll = scrollPosition();
  // The frame is rendered in device pixels; the view's state stays in
  // window pixels.
  const double ratio = viewport()->devicePixelRatioF();
  if (view.displayMode == DisplayMode::kLegend) {
    LegendViewParams params;
    params.half_size = view.legendSize == kLegendHalf;
    params.scroll_x = scroll.x;
    params.scroll_y = scroll.y;
    params.client_width = view.clientWidth;
    params.client_height = view.clientHeight;
    params.device_pixel_ratio = ratio;
    // Without a loaded legend the renderer is given empty rows rather than leftover image data.
    const PixelRows legend = records_.legend.loaded ? records_.legend.image.Rows() : PixelRows{};
    RenderLegend(legend, legendPalette_, params, frame_);
  } else {
    MapViewParams params;
    params.mode = view.displayMode;
    params.scale = view.scale;
    params.image_offset_x = view.imageOffsetX;
    params.image_offset_y = view.imageOffsetY;
    params.scroll_x = scroll.x;
    params.scroll_y = scroll.y;
    params.client_width = view.clientWidth;
    params.client_height = view.clientHeight;
    params.device_pixel_ratio = ratio;
    RenderMapView(imageBuffer_.Rows(records_.image), mapPalette_, params, frame_);
  }
  // This image only wraps the memory of frame_, so frame_ must not change until drawImage has
  // returned.
  QImage image(reinterpret_cast<const uchar*>(frame_.data()), frame_.width(), frame_.height(),
               frame_.bytes_per_line(), QImage::Format_RGB32);
  // With a ratio of 2, a frame 1600 pixels wide covers 800 window pixels, so it is drawn one to
  // one on the device.
  image.setDevicePixelRatio(ratio);
  painter.drawImage(QPointF(0, 0), image);
  if (view.displayMode != DisplayMode::kLegend) {
    const ViewMapping mapping = MappingOf(view, scroll);
    for (const OverlayPainter& overlay : overlays_) overlay(painter, mapping);
  }
  PaintRubberBand(painter);
  if (!rubberBandPainters_.empty()) {
    const ViewMapping mapping = MappingOf(view, scroll);
    for (const RubberBandPainter& band : rubberBandPainters_) {
      band(painter, mapping, mousePosition_);
    }
  }
  const PaintEnd end = FinishPaint(view, scroll);
  if (end.showScaleBar) emit scaleBarReshowRequested();
  if (end.status) emit statusTextChanged(Utf8(*end.status));
  UpdateCursor();
}

// The first corner is stored with the scroll position included, so the band stays attached to the
// map while it scrolls: corner x 500 at scroll 120 is drawn at 380. The opposite corner is the
// mouse position, already in client coordinates.
void CVelmor3View::PaintRubberBand(QPainter& painter) {
  const MouseTools& tools = records_.view.tools;
  if (!tools.zoomRectangle || tools.rubberBandState != 1 || !tools.rubberBandVisible) return;
  const ScrollPoint scroll = scrollPosition();
  const QPoint corner(tools.zoomCorner.x - scroll.x, tools.zoomCorner.y - scroll.y);
  painter.save();
  // White combined by XOR inverts what lies below, so the outline stands out on light and dark
  // areas alike.
  painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  painter.setPen(QPen(Qt::white, 0));  // one device pixel wide
  painter.setBrush(Qt::NoBrush);
  // Normalizing lets the user drag up or to the left of the first corner.
  painter.drawRect(QRect(corner, mousePosition_).normalized());
  painter.restore();
}

// The grab keeps move events coming when the pointer leaves the window, and the timer scrolls the
// map meanwhile. Each start needs a matching EndRubberBand, or the viewport keeps the mouse. A
// negative margin counts as 0.
void CVelmor3View::StartRubberBand(int confineMargin) {
  viewport()->setMouseTracking(true);
  viewport()->grabMouse();
  autoScroll_.start(kAutoScrollPeriodMs);
  confined_ = true;
  confineMargin_ = std::max(0, confineMargin);
}

void CVelmor3View::EndRubberBand() {
  confined_ = false;
  autoScroll_.stop();
  viewport()->releaseMouse();
  viewport()->update();
}

// Returns true when the command may run, the reverse sense of CommandGuard's result. The rubber
// band is examined after the guard, because the guard is what clears the tools.
bool CVelmor3View::GuardCommand(Prompter& prompter) {
  const bool refused = CommandGuard(records_.view, prompter) != 0;
  DropRubberBand();
  return !refused;
}

void CVelmor3View::DropRubberBand() {
  // The running timer marks that a band was started. It is ended only if no tool still drags one,
  // so a selection that survived the guard keeps its mouse grab.
  if (autoScroll_.isActive() && !RubberBandDragged(records_.view.tools)) EndRubberBand();
  emit mouseToolsCancelled();
}

// Puts a cursor that left the confinement back on its edge. Wayland lets no
// client move the pointer; there the rubber band only clamps the point.
void CVelmor3View::ConfineCursor(QPoint at) {
  // The margin widens the area to the right and bottom only: a client width of 800 allows x up to
  // 799, or 800 with a margin of 1.
  const int right = records_.view.clientWidth - 1 + confineMargin_;
  const int bottom = records_.view.clientHeight - 1 + confineMargin_;
  const QPoint inside(std::clamp(at.x(), 0, std::max(0, right)),
                      std::clamp(at.y(), 0, std::max(0, bottom)));
  if (inside == at || QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
    return;
  }
  QCursor::setPos(viewport()->mapToGlobal(inside));
}

// Reads the cursor position itself, because a mouse resting at the edge sends no move events
// although scrolling should go on. Each tick takes the next interval from the step, so the pace
// can vary, and the timer stops by itself once no tool drags a band.
void CVelmor3View::AutoScrollTick() {
  if (!RubberBandDragged(records_.view.tools)) {
    autoScroll_.stop();
    return;
  }
  const QPoint cursor = viewport()->mapFromGlobal(QCursor::pos());
  const AutoScrollStep step = NextAutoScroll({cursor.x(), cursor.y()}, records_.view.clientWidth,
                                             records_.view.clientHeight);
  QScrollBar* h = horizontalScrollBar();
  QScrollBar* v = verticalScrollBar();
  if (step.lineX != 0) h->setValue(h->value() + step.lineX * h->singleStep());
  if (step.lineY != 0) v->setValue(v->value() + step.lineY * v->singleStep());
  autoScroll_.setInterval(step.periodMs);
}

// The middle button pans even while a tool is armed. A left click goes to the zoom rectangle
// first, then to the tool handlers, and starts a pan only if no tool took it and none is armed. A
// right click drops any pan, cancels a tool if one runs, and opens the palette only otherwise.
void CVelmor3View::mousePressEvent(QMouseEvent* event) {
  ViewState& view = records_.view;
  const QPoint at = event->position().toPoint();
  if (event->button() == Qt::MiddleButton) {
    StartPan(at, true);
    return;
  }
  if (event->button() == Qt::LeftButton) {
    // Stored before the click is handled, so that a band started by it begins at this point and
    // not at an older one.
    mousePosition_ = at;
    if (view.tools.zoomRectangle) {
      Handle(ZoomRectangleClick(view, {at.x(), at.y()}, scrollPosition()));
    } else if (!PassToolClick(ToolClickButton::kLeft, at) && !AnyToolArmed(view.tools)) {
      StartPan(at, false);
    }
    return;
  }
  if (event->button() != Qt::RightButton) return;
  pan_ = Pan::kNone;
  if (CancelToolsAsRightButton(at)) return;
  if (view.sheetLoaded && view.displayMode != DisplayMode::kLegend) {
    OpenToolPalette(event->globalPosition().toPoint());
  }
}

// The right button's first duty: the tools' own right click, else cancelling
// whatever tool runs. True when a tool took it.
bool CVelmor3View::CancelToolsAsRightButton(QPoint at) {
  ViewState& view = records_.view;
  if (PassToolClick(ToolClickButton::kRight, at)) return true;
  // This has to be read before CancelMouseTools clears the tools, or the mouse grab of a running
  // band would never be released here.
  const bool rubberBand = RubberBandDragged(view.tools);
  if (!CancelMouseTools(view)) return false;
  if (rubberBand) EndRubberBand();
  emit statusTextChanged(QString());
  viewport()->update();
  emit mouseToolsCancelled();
  UpdateCursor();
  return true;
}

// An immediate pan drags at once, while a left press stays pending until the mouse has moved far
// enough, so a plain click does not shift the map. Start point and scroll are saved together, and
// mouseMoveEvent measures the whole drag from them.
void CVelmor3View::StartPan(QPoint at, bool immediate) {
  const ViewState& view = records_.view;
  if (!view.sheetLoaded || view.drawPhase != kPhaseSteady) return;
  pan_ = immediate ? Pan::kDragging : Pan::kPending;
  panStart_ = at;
  panScroll_ = scrollPosition();
  UpdateCursor();
}

// The pan ends only when both pan buttons are up, so letting go of one while the other is held
// keeps it going.
void CVelmor3View::mouseReleaseEvent(QMouseEvent* event) {
  const bool panButton = event->button() == Qt::MiddleButton || event->button() == Qt::LeftButton;
  if (pan_ != Pan::kNone && panButton &&
      (event->buttons() & (Qt::LeftButton | Qt::MiddleButton)) == 0) {
    pan_ = Pan::kNone;
    UpdateCursor();
  }
}

// An open hand where a left drag pans, a closed one while panning; the
// tools keep the ordinary cursor.
void CVelmor3View::UpdateCursor() {
  const ViewState& view = records_.view;
  if (pan_ == Pan::kDragging) {
    viewport()->setCursor(Qt::ClosedHandCursor);
  } else if (view.sheetLoaded && view.displayMode != DisplayMode::kWaiting &&
             !AnyToolArmed(view.tools)) {
    viewport()->setCursor(Qt::OpenHandCursor);
  } else {
    viewport()->unsetCursor();
  }
}

// Without Ctrl the wheel scrolls as usual, and any partial zoom is forgotten.
void CVelmor3View::wheelEvent(QWheelEvent* event) {
  if (!(event->modifiers() & Qt::ControlModifier)) {
    wheelZoom_ = 0;
    QAbstractScrollArea::wheelEvent(event);
    return;
  }
  event->accept();
  // A touchpad sends small angles; they add up to notches.
  const QPoint angle = event->angleDelta();
  wheelZoom_ += angle.y() != 0 ? angle.y() : angle.x();
  const int steps = wheelZoom_ / kWheelNotch;
  if (steps == 0) return;
  // The remainder is kept for the next event: three turns of 50 make 150, which is one step with
  // 30 left over. Division truncates towards zero, so turning back works the same way.
  wheelZoom_ -= steps * kWheelNotch;
  ZoomAt(event->position().toPoint(), steps);
}

// Pinch amounts add up across events like wheel angles: 0.25 twice makes 0.5, which is one step
// with 0.1 left. The end of a gesture clears the rest, so it cannot leak into the next one.
bool CVelmor3View::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::NativeGesture) {
    auto* gesture = static_cast<QNativeGestureEvent*>(event);
    if (gesture->gestureType() == Qt::ZoomNativeGesture) {
      pinchZoom_ += gesture->value();
      const int steps = static_cast<int>(pinchZoom_ / kPinchStep);
      if (steps != 0) {
        pinchZoom_ -= steps * kPinchStep;
        ZoomAt(viewport()->mapFromGlobal(gesture->globalPosition().toPoint()), steps);
      }
      return true;
    }
    if (gesture->gestureType() == Qt::EndNativeGesture) pinchZoom_ = 0;
  }
  return QAbstractScrollArea::viewportEvent(event);
}

// Keyboard zoom uses the middle of the client area as its fixed point, since there is no pointer
// position to go by. Arrow keys move a tenth of the client size, at least 1, and need no bounds
// check because the scroll bars limit their own values.
void CVelmor3View::keyPressEvent(QKeyEvent* event) {
  const QPoint centre(records_.view.clientWidth / 2, records_.view.clientHeight / 2);
  QScrollBar* h = horizontalScrollBar();
  QScrollBar* v = verticalScrollBar();
  const int tenthX = std::max(1, records_.view.clientWidth / 10);
  const int tenthY = std::max(1, records_.view.clientHeight / 10);
  switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Semicolon:  // + without Shift on a Japanese keyboard
      // A plain semicolon is left to the base class; it zooms only together with Ctrl.
      if (event->key() == Qt::Key_Semicolon && !(event->modifiers() & Qt::ControlModifier)) break;
      ZoomAt(centre, 1);
      return;
    case Qt::Key_Minus:
      ZoomAt(centre, -1);
      return;
    case Qt::Key_Home:
      ShowWholeSheet();
      return;
    case Qt::Key_Escape:
      CancelToolByKey();
      return;
    case Qt::Key_Left:
      h->setValue(h->value() - tenthX);
      return;
    case Qt::Key_Right:
      h->setValue(h->value() + tenthX);
      return;
    case Qt::Key_Up:
      v->setValue(v->value() - tenthY);
      return;
    case Qt::Key_Down:
      v->setValue(v->value() + tenthY);
      return;
    default:
      break;
  }
  QAbstractScrollArea::keyPressEvent(event);
}

// Handlers are asked in a fixed order, toolClick_ first and then the others as stored, and the
// first one to return true consumes the click. All of them see the same mapping for this click.
bool CVelmor3View::PassToolClick(ToolClickButton button, QPoint at) {
  const ViewMapping mapping = MappingOf(records_.view, scrollPosition());
  if (toolClick_ && toolClick_(button, {at.x(), at.y()}, mapping)) return true;
  for (const ToolClickHandler& handler : moreToolClicks_) {
    if (handler(button, {at.x(), at.y()}, mapping)) return true;
  }
  return false;
}

// The position is reported before anything else, so the readout follows the mouse during pans and
// tools as well. A running pan returns early and leaves the rubber band alone.
void CVelmor3View::mouseMoveEvent(QMouseEvent* event) {
  MouseTools& tools = records_.view.tools;
  const QPoint at = event->position().toPoint();
  emit cursorMoved(at);
  if (pan_ == Pan::kPending &&
      (at - panStart_).manhattanLength() >= QApplication::startDragDistance()) {
    pan_ = Pan::kDragging;
    UpdateCursor();
  }
  if (pan_ == Pan::kDragging) {
    const ScrollPoint limit{horizontalScrollBar()->maximum(), verticalScrollBar()->maximum()};
    const QPoint drag = at - panStart_;
    // The target is computed from the scroll at the start of the drag, so rounding or hitting a
    // limit does not build up. Setting the bars leads to scrollContentsBy, which requests the
    // repaint.
    const ScrollPoint to = PannedScroll(panScroll_, {drag.x(), drag.y()}, limit);
    horizontalScrollBar()->setValue(to.x);
    verticalScrollBar()->setValue(to.y);
    return;
  }
  if (!RubberBandDragged(tools)) return;
  if (confined_) ConfineCursor(at);
  // The band's point is limited to the client area without the margin, even where the cursor
  // itself may go further or cannot be moved back.
  mousePosition_ = QPoint(std::clamp(at.x(), 0, std::max(0, records_.view.clientWidth - 1)),
                          std::clamp(at.y(), 0, std::max(0, records_.view.clientHeight - 1)));
  tools.rubberBandVisible = true;
  viewport()->update();
}

// Replaces the base class's handling and repaints the whole viewport, since frame and overlays are
// drawn anew for the new position. Grid label states 1 to 3 fall back to 1, and other states stay
// as they are. A dragged band is hidden until the next mouse move.
void CVelmor3View::scrollContentsBy(int /*dx*/, int /*dy*/) {
  ViewState& view = records_.view;
  if (view.overlays.gridLabelState >= 1 && view.overlays.gridLabelState <= 3) {
    view.overlays.gridLabelState = 1;
  }
  if (RubberBandDragged(view.tools)) view.tools.rubberBandVisible = false;
  viewport()->update();
}

// The whole-sheet choice is carried out here, while the other actions leave as command numbers for
// whoever is connected to commandRequested. Closing the palette does nothing.
void CVelmor3View::OpenToolPalette(QPoint globalPosition) {
  // The switches of overlays that are not connected stay disabled.
  const ZoomPaletteButtons buttons = paletteButtons_ ? paletteButtons_() : ZoomPaletteButtons{};
  switch (Czoom::Run(buttons, globalPosition, this)) {
    case ZoomPaletteChoice::kClose:
      return;
    case ZoomPaletteChoice::kWholeSheet:
      ShowWholeSheet();
      return;
    case ZoomPaletteChoice::kZoomIn:
      emit commandRequested(32769);
      return;
    case ZoomPaletteChoice::kZoomOut:
      emit commandRequested(32770);
      return;
    case ZoomPaletteChoice::kWorldGrid:
      emit commandRequested(32802);
      return;
    case ZoomPaletteChoice::kMeshLines:
      emit commandRequested(32782);
      return;
    case ZoomPaletteChoice::kScaleBar:
      emit commandRequested(32801);
      return;
    case ZoomPaletteChoice::kBasicDivisionLines:
      emit commandRequested(32784);
      return;
    case ZoomPaletteChoice::kDeclinationLines:
      emit commandRequested(32788);
      return;
  }
}

}  // namespace velmor
