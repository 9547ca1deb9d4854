// What the map view's commands and mouse clicks do to its state: loading and
// fitting a sheet, the zoom rectangle, zooming out, the view applied on the
// next paint, scroll limits and automatic scrolling. No Qt: the widget maps
// events to these functions and paints what they leave in ViewState.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "geodesy/sheet_frame.h"
#include "viewer/model/view_state.h"

namespace velmor {

// The image as the view lays it out (pixels).
struct ImageSize {
  std::int32_t stride = 0;
  std::int32_t height = 0;
};

// What a command or click asks of the window besides the state change.
struct ViewCommandResult {
  std::string message;                // to show in a message box (UTF-8); empty for none
  std::optional<std::string> status;  // new text of the status bar's first pane
  bool invalidate = false;            // repaint the view
  bool startRubberBand = false;       // capture the mouse and start automatic scrolling
  bool endRubberBand = false;         // release the mouse and stop automatic scrolling
};

// The whole-sheet view of a freshly loaded sheet in the current client area:
// fit scale and centring, map mode, full-size legend, scroll origin (0, 0),
// tools and marks cleared, phase 1.
void ApplySheetLoad(ViewState& view, ImageSize image);

// The whole sheet at the fit scale and offsets, scroll origin (0, 0), phase 1.
void ReturnToWholeSheet(ViewState& view);

// The scale a zoom rectangle of w x h window pixels gives: the longer side
// fills the window, cut to one decimal place; below 1.6 it becomes 1, from
// 1.6 to below 2 it becomes 2.
double ZoomRectangleScale(double scale, std::int32_t w, std::int32_t h, std::int32_t clientWidth,
                          std::int32_t clientHeight);

// Zoom-in command: arms the zoom rectangle (or enlarges a half-size legend).
ViewCommandResult ArmZoomRectangle(ViewState& view);
// A left click while the zoom rectangle is armed; `client` in client pixels.
ViewCommandResult ZoomRectangleClick(ViewState& view, ScrollPoint client, ScrollPoint scroll);
// Zoom-out command: halves the magnification (or halves the legend).
ViewCommandResult ZoomOut(ViewState& view, ScrollPoint scroll, ImageSize image);

// Cancels every running mouse tool; true when one was running.
bool CancelMouseTools(ViewState& view);
// True while a rubber band is being dragged: the zoom rectangle or a range
// tool with its first corner set.
bool RubberBandDragged(const MouseTools& tools);

// Scroll extent (window pixels) of the view in its mode: the image at the
// current scale, or the legend at full or half size.
ScrollPoint ScrollExtent(const ViewState& view, ImageSize image, ImageSize legend);
// The largest scroll position for that extent in the current client area.
ScrollPoint MaxScroll(const ViewState& view, ScrollPoint extent);

// Phase 1: the scroll position to set for the new view; afterwards the phase
// is 0 and the view may be painted.
ScrollPoint ApplyView(ViewState& view, ImageSize image, ImageSize legend);

// End of a steady paint: remembers the scroll position, disarms a zoom
// rectangle that reached full resolution (returning its message) and
// tells whether the scale bar is to be shown again.
struct PaintEnd {
  std::string message;
  bool showScaleBar = false;
};
PaintEnd FinishPaint(ViewState& view, ScrollPoint scroll);

// One tick of automatic scrolling with the cursor at `client` (confined to
// the client area): the line steps (-1, 0, 1) and the next period.
struct AutoScrollStep {
  int lineX = 0;
  int lineY = 0;
  int periodMs = 200;
};
AutoScrollStep NextAutoScroll(ScrollPoint client, std::int32_t clientWidth,
                              std::int32_t clientHeight);

// The client-to-image map of the current view, for tools and overlays.
ViewMapping MappingOf(const ViewState& view, ScrollPoint scroll);

}  // namespace velmor
