// The state of the map view: display mode, draw phase, zoom, scroll and the
// mouse tools. Commands change it and invalidate the view; the paint handler
// works from it.
#pragma once

#include <cstdint>

#include "common/map_kind.h"
#include "viewer/display/view_renderer.h"

namespace velmor {

// Draw phases of the view's paint handler.
enum DrawPhase : std::int16_t {
  kPhaseStartScreen = 98,
  kPhaseLoadPending = 99,
  kPhaseApply = 1,
  kPhaseSteady = 0,
  kPhaseSuppressed = -90,
};

// Legend sizes.
enum LegendSize : std::int16_t { kLegendFull = 0, kLegendHalf = 2 };

struct ScrollPoint {
  std::int32_t x = 0;  // window pixels
  std::int32_t y = 0;
  friend bool operator==(const ScrollPoint&, const ScrollPoint&) = default;
};

// The mouse tools; they exclude one another. The measuring and range tools
// keep their flags here so that the command guard and the right button can
// cancel them.
struct MouseTools {
  bool zoomRectangle = false;        // armed by the zoom-in command
  std::int16_t rubberBandState = 0;  // zoom rectangle: 0 idle, 1 first corner set
  ScrollPoint zoomCorner;            // first corner, client + scroll (window pixels)
  bool rubberBandVisible = false;    // hidden by scrolling until the next mouse move
  bool bitmapRange = false;          // range tools and their first-corner flags
  std::int16_t bitmapRangeState = 0;
  bool clipboardRange = false;
  std::int16_t clipboardRangeState = 0;
  ScrollPoint rangeCorner;  // clipboard range: first corner, client + scroll (window pixels)
  // Bitmap range: the first corner as a fraction of the sheet frame (s from
  // the west edge, u from the north edge), so that it stays on its map spot
  // while the view scrolls.
  double rangeCornerS = 0, rangeCornerU = 0;
  bool position = false;  // measuring tools
  bool distance = false;
  bool area = false;
  std::int32_t measuredPoints = 0;
};

struct OverlayFlags {
  bool grid = false;
  bool mesh = false;
  bool basicDivision = false;
  bool declination = false;
  std::int16_t gridLabelState = 0;  // 0, 1 labels requested, 2 drawn
  bool scaleBar = false;
  bool scaleBarReshow = false;  // show the scale bar again after the next paint
  // The scale bar's class (bar length in units of 100 m; 0 until first
  // computed) and its length in view pixels.
  std::int16_t scaleClass = 0;
  std::int16_t scaleBarLength = 0;
};

struct ViewState {
  DisplayMode displayMode = DisplayMode::kWaiting;
  DisplayMode savedMode = DisplayMode::kWaiting;  // before the legend was shown
  std::int16_t drawPhase = kPhaseStartScreen;
  bool paintReady = false;
  bool firstDrawDone = false;
  bool sheetLoaded = false;
  // The map kind the sheet was opened with. The palettes and the colour
  // dialogs follow it, also after a failed data check has cleared the
  // active map kind while the sheet stays on screen.
  std::int16_t sheetMapKind = 0;
  double scale = 1;                                 // image pixels per window pixel
  double fitScale = 1;                              // of the whole-sheet view
  std::int32_t imageOffsetX = 0, imageOffsetY = 0;  // whole-sheet centring, else 0
  std::int32_t fitOffsetX = 0, fitOffsetY = 0;
  double zoomCentreX = 0, zoomCentreY = 0;  // image pixels brought to the window centre
  ScrollPoint scrollOrigin;                 // to set when a view is applied
  bool keepScrollOrigin = false;            // a redraw in place (display contents)
  ScrollPoint lastScroll;
  ScrollPoint legendScroll;
  std::int32_t clientWidth = 0, clientHeight = 0;  // window pixels
  std::int16_t legendSize = kLegendFull;
  MouseTools tools;
  OverlayFlags overlays;
  std::uint16_t hiddenLayerMask = 0;
};

// The map kind whose colours the view shows: that of the loaded sheet, else
// the active one (which a failed data check may have made invalid).
inline int DisplayedMapKind(const ViewState& view, int activeMapKind) {
  return view.sheetLoaded && IsValidMapKind(view.sheetMapKind) ? view.sheetMapKind : activeMapKind;
}

}  // namespace velmor
