// The map view: a scrolling view whose paint handler is a small state
// machine. It shows the start screen until a sheet is chosen, loads the
// sheet on the first paint after the choice, fits it to the window and then
// draws it at the current zoom; it owns the zoom rectangle, zooming out, the
// tool palette and the scrolling.
#pragma once

#include <QAbstractScrollArea>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

#include "platform/prompter.h"
#include "viewer/display/image_buffer.h"
#include "viewer/display/view_renderer.h"
#include "viewer/model/app_paths.h"
#include "viewer/model/display_records.h"
#include "viewer/view/view_logic.h"
#include "viewer/view/zoom_palette.h"

class QPainter;

namespace velmor {

class SheetLoader;
struct MapLoadResult;

// Draws over the map after the image (overlays, then tool marks), in the
// order added; `mapping` maps client points to image pixels.
using OverlayPainter = std::function<void(QPainter& painter, const ViewMapping& mapping)>;

// A click for the measuring tools: the button, the client point and the
// view's mapping at the click. Returns true when a tool took the click.
enum class ToolClickButton { kLeft, kRight };
using ToolClickHandler =
    std::function<bool(ToolClickButton button, ViewPoint client, const ViewMapping& mapping)>;

// Draws a tool's rubber band or marks over everything else, in the map and
// in the legend; `cursor` is the last mouse position of a rubber-band drag
// (client pixels, within the client area).
using RubberBandPainter =
    std::function<void(QPainter& painter, const ViewMapping& mapping, QPoint cursor)>;

class CVelmor3View : public QAbstractScrollArea {
  Q_OBJECT

 public:
  CVelmor3View(const AppPaths& paths, DisplayRecords& records, QWidget* parent = nullptr);
  ~CVelmor3View() override;

  // Messages of the view go here; without one they are dropped.
  void SetPrompter(Prompter* prompter) { prompter_ = prompter; }
  // Start-up clears the first-draw flag so that the next paint starts afresh.
  void ResetFirstDraw();
  // The image memory reserved when the view was made; when it could not be
  // obtained the first paint asks to end the program.
  ImageBuffer& imageBuffer() { return imageBuffer_; }
  void AddOverlay(OverlayPainter painter) { overlays_.push_back(std::move(painter)); }
  // Which overlay switches of the tool palette are enabled.
  void SetPaletteButtons(std::function<ZoomPaletteButtons()> buttons) {
    paletteButtons_ = std::move(buttons);
  }
  // Left clicks outside the zoom rectangle, and right clicks before they
  // cancel a tool or open the tool palette, go to the tool handlers until one
  // takes the click: first the one set here, then those added.
  void SetToolClickHandler(ToolClickHandler handler) { toolClick_ = std::move(handler); }
  void AddToolClickHandler(ToolClickHandler handler) {
    moreToolClicks_.push_back(std::move(handler));
  }
  // Painted last in every steady paint, in the order added.
  void AddRubberBandPainter(RubberBandPainter painter) {
    rubberBandPainters_.push_back(std::move(painter));
  }

  int drawPhase() const { return records_.view.drawPhase; }
  DisplayMode displayMode() const { return records_.view.displayMode; }
  bool loading() const;
  ScrollPoint scrollPosition() const;

  // Commands; the caller has run the command guard.
  void ZoomIn();
  // Full resolution with the image point (image pixels) at the window centre.
  void CentreOnImagePoint(double imageX, double imageY);
  void ZoomOut();
  void ShowWholeSheet();
  // A zoom step (see ZoomAtPoint) about a client point: Ctrl+wheel at the
  // cursor, the + and - keys at the window centre. No command guard: the
  // tools stay as they are.
  void ZoomAt(QPoint client, int steps);
  // Esc: cancels a running or armed tool as the right button does, without
  // opening the tool palette.
  void CancelToolByKey();
  // 原寸表示: the sheet at the paper scale of its map kind on this screen.
  // False when there is nothing to show at that scale.
  bool ShowTrueScale();
  // Physical pixels per inch of the screen the view is on (96 without one).
  double ScreenDpi() const;
  // "表示縮尺 約1:…" of the map as shown now; empty on the legend and
  // before a sheet.
  QString OnScreenScale() const;
  // Releases the mouse and stops automatic scrolling once the rubber band
  // was cancelled (by the command guard), and tells the tools.
  void DropRubberBand();
  // The command guard that most commands run first, then the release of a
  // rubber band it cancelled; false when the command is refused.
  bool GuardCommand(Prompter& prompter);
  // A rubber-band drag: captures the mouse, starts automatic scrolling and
  // keeps the cursor in the client area widened by `confineMargin` pixels to
  // the right and bottom. Ending it frees the mouse and the cursor.
  void StartRubberBand(int confineMargin = 0);
  void EndRubberBand();
  // Repaints after a change of ViewState.
  void Invalidate();

 signals:
  void documentTitleChanged(const QString& title);
  void statusTextChanged(const QString& text);
  void exitRequested();
  // A sheet was read into the image memory.
  void sheetLoadFinished();
  // The chosen sheet's image could not be read: the sheet shown before (or
  // the start screen) is back, with its SheetState, and a message was shown.
  void sheetLoadFailed();
  // A command chosen in the tool palette that the main window carries out.
  void commandRequested(int commandId);
  // The scale bar is to be shown again after a zoom hid it.
  void scaleBarReshowRequested();
  // A new view (an opened sheet, a zoom or the return to the whole sheet)
  // was applied: scale, offsets and scroll position are set.
  void viewApplied();
  // The right button or the command guard may have cancelled the mouse
  // tools (also sent when nothing was running): tools whose flags are gone
  // drop what they kept.
  void mouseToolsCancelled();
  // The on-screen scale after every applied view (OnScreenScale()).
  void onScreenScaleChanged(const QString& text);
  // The mouse moved over the view (client pixels).
  void cursorMoved(QPoint client);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  void FirstPaint();
  void Apply();
  void PaintSteady(QPainter& painter);
  void PaintRubberBand(QPainter& painter);
  void StartLoad();
  void FinishLoad(const MapLoadResult& result);
  void RestoreShownSheet();
  void Handle(const ViewCommandResult& result);
  void Show(const std::string& message);
  void AutoScrollTick();
  bool PassToolClick(ToolClickButton button, QPoint at);
  bool CancelToolsAsRightButton(QPoint at);
  void StartPan(QPoint at, bool immediate);
  void UpdateCursor();
  void ConfineCursor(QPoint at);
  void OpenToolPalette(QPoint globalPosition);
  void UpdateScrollRanges();
  ImageSize SheetSize() const;
  ScrollPoint FitArea() const;
  ImageSize LegendSize() const;

  const AppPaths& paths_;
  DisplayRecords& records_;
  Prompter* prompter_ = nullptr;
  ImageBuffer imageBuffer_;
  // The sheet whose image is in imageBuffer_, and its map kind: what a load
  // that fails goes back to.
  SheetState shownSheet_;
  std::int16_t shownMapKind_ = 0;
  SheetLoader* loader_ = nullptr;
  FrameBuffer frame_;
  Argb32Palette mapPalette_{};
  Argb32Palette legendPalette_{};
  ScrollPoint scrollExtent_;
  QPoint mousePosition_;  // client pixels, for the rubber band
  QTimer autoScroll_;
  bool confined_ = false;  // the cursor is kept in the client area (+ margin)
  int confineMargin_ = 0;
  // A drag that pans: pressed at panStart_ with the scroll position
  // panScroll_; a left drag pans only once it has moved far enough.
  enum class Pan { kNone, kPending, kDragging };
  Pan pan_ = Pan::kNone;
  QPoint panStart_;
  ScrollPoint panScroll_;
  int wheelZoom_ = 0;     // angle of Ctrl+wheel not yet turned into steps (1/8 degree)
  double pinchZoom_ = 0;  // pinch not yet turned into steps
  std::vector<OverlayPainter> overlays_;
  std::vector<RubberBandPainter> rubberBandPainters_;
  ToolClickHandler toolClick_;
  std::vector<ToolClickHandler> moreToolClicks_;
  std::function<ZoomPaletteButtons()> paletteButtons_;
};

}  // namespace velmor
