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

// A sheet whose image could not be read: the view goes back to what it
// showed before the load, the sheet shown so far in its mode, scale and
// scroll position `scroll` (applied again on the next paint), or the start
// screen when no sheet was loaded yet.
void RestoreAfterFailedLoad(ViewState& view, ScrollPoint scroll);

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

// One zoom step about a client point (the cursor, or the window centre for
// the keys): `steps` > 0 zooms in, < 0 out. The scale moves to the next power
// of two (1, 2, 4, 8, ...) in that direction, so the steps are 2x apart and
// land on scales the view draws cleanly; the image point under `client`
// stays under it unless the scroll range ends first. Scale 1 is the limit
// inward; a step that reaches the fit scale, or leaves the image smaller
// than the window, gives the whole-sheet view. False when nothing changed
// (at a limit, in the legend, without a sheet, while a rubber band is
// dragged); else the view is applied on the next paint.
bool ZoomAtPoint(ViewState& view, ScrollPoint client, ScrollPoint scroll, ImageSize image,
                 int steps);

// After the client area changed size: the fit scale and offsets follow the
// area the view has without scroll bars (`fitArea`, window pixels), and the
// whole-sheet view is fitted again (also a magnified view whose scale now
// shows the whole sheet). True when a new view is to be applied.
bool RefitToClient(ViewState& view, ImageSize image, ScrollPoint fitArea);

// The scroll position a drag moves the view to: the content follows the
// cursor by `drag` window pixels from the scroll position at the start,
// held inside 0 ... `limit`.
ScrollPoint PannedScroll(ScrollPoint start, ScrollPoint drag, ScrollPoint limit);

// True while any mouse tool is armed or running (the zoom rectangle, the
// range tools, the measuring tools).
bool AnyToolArmed(const MouseTools& tools);

// The ground distance of one image pixel (metres) across the middle of the
// sheet, measured on the plane projection; none for a frame without area.
std::optional<double> GroundMetresPerImagePixel(const SheetFrame& frame);
// The scale of the map on the screen (the 25,000 of 1:25,000) at `scale`
// image pixels per window pixel on a screen of `screenDpi` window pixels
// per inch.
double OnScreenScaleDenominator(double metresPerImagePixel, double scale, double screenDpi);
// "表示縮尺 約1:25,000": the denominator to two significant figures.
std::string OnScreenScaleText(double denominator);
// The paper scale of a map kind (25,000, 50,000, 200,000), 0 for others.
int PaperScaleOf(int mapKind);
// Shows the sheet at its paper scale `paperDenominator` about the window
// centre. Full resolution is the limit inward; a sheet smaller than the
// window at that scale is shown whole and centred. False when there is no
// sheet, in the legend, or without a ground size.
bool ZoomToTrueScale(ViewState& view, ScrollPoint scroll, ImageSize image,
                     double metresPerImagePixel, double screenDpi, int paperDenominator);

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
// rectangle that reached full resolution (returning its notice for the
// status bar) and tells whether the scale bar is to be shown again.
struct PaintEnd {
  std::optional<std::string> status;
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

// The view at full resolution (scale 1) with the image point (x, y) at the
// window centre, as far as the scroll range allows; applied on the next paint.
void CentreAtFullResolution(ViewState& view, double imageX, double imageY);

// The client-to-image map of the current view, for tools and overlays.
ViewMapping MappingOf(const ViewState& view, ScrollPoint scroll);

}  // namespace velmor
