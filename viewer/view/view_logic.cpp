/*
 * Turns commands, clicks and resizes into changes of one shared ViewState and paints nothing
 * itself. A change of view sets the mode, the scale (image pixels per window pixel, so a larger
 * value shows a smaller picture) and a scroll origin or zoom centre, then requests the apply
 * phase. ApplyView must run next: it consumes the request and returns the clamped scroll position.
 * FinishPaint follows the paint, stores that position and settles the zoom tool and scale bar.
 */
#include "viewer/view/view_logic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "common/map_kind.h"
#include "geodesy/plane_projection.h"
#include "viewer/display/view_geometry.h"

namespace velmor {
namespace {

constexpr char kNoSheet[] = "地図が選択されていません。";
constexpr char kZoomHint[] = "拡大範囲は四角の対角2点をマウスで指定してください。";
constexpr char kZoomContinues[] =
    "拡大は、最大表示まで拡大されるか、マウスの右ボタンで解除するまで続けて操作できます。";
constexpr char kBadFirstCorner[] = "クリックされた位置が不正です";
constexpr char kBadSecondCorner[] = "クリックされた位置が不正です\n\nもう一度指定してください。";

// A new view is applied on the next paint.
void RequestApply(ViewState& view) {
  // Both fields change together; ApplyView sets them back to steady and ready when it works out
  // the scroll position.
  view.drawPhase = kPhaseApply;
  view.paintReady = false;
}

// True when the scale bar was shown; the end of the next paint shows it again.
bool HideScaleBarForReshow(ViewState& view) {
  // A bar that is already off leaves the reshow flag alone, so hiding twice before a paint does
  // not lose the pending reshow.
  if (!view.overlays.scaleBar) return false;
  view.overlays.scaleBar = false;
  view.overlays.scaleBarReshow = true;
  return true;
}

// Truncates: 1001 image pixels at scale 2 give 500 window pixels. A scale of zero or below returns
// the size unscaled.
std::int32_t ScaledSize(std::int32_t pixels, double scale) {
  return scale > 0 ? static_cast<std::int32_t>(pixels / scale) : pixels;
}

}  // namespace

void ApplySheetLoad(ViewState& view, ImageSize image) {
  const WindowFit fit =
      FitToWindow(image.stride, image.height, view.clientWidth, view.clientHeight);
  view.displayMode = DisplayMode::kWholeSheet;
  view.savedMode = DisplayMode::kWaiting;
  view.legendSize = kLegendFull;
  // The fit values are kept apart from the current ones so that ReturnToWholeSheet can come back
  // to them after a zoom.
  view.scale = view.fitScale = fit.scale;
  view.imageOffsetX = view.fitOffsetX = fit.offset_x;
  view.imageOffsetY = view.fitOffsetY = fit.offset_y;
  view.scrollOrigin = {};
  view.keepScrollOrigin = false;
  view.tools = MouseTools{};
  view.sheetLoaded = true;
  RequestApply(view);
}

void RestoreAfterFailedLoad(ViewState& view, ScrollPoint scroll) {
  if (!view.sheetLoaded) {
    view.displayMode = DisplayMode::kWaiting;
    view.drawPhase = kPhaseStartScreen;
    view.paintReady = false;
    return;
  }
  if (view.displayMode == DisplayMode::kLegend) {
    view.legendScroll = scroll;
  } else {
    view.scrollOrigin = scroll;
    // Without this flag ApplyView would place a magnified view by its zoom centre instead of by
    // this scroll position.
    view.keepScrollOrigin = true;
  }
  RequestApply(view);
}

void ReturnToWholeSheet(ViewState& view) {
  view.displayMode = DisplayMode::kWholeSheet;
  view.scale = view.fitScale;
  view.imageOffsetX = view.fitOffsetX;
  view.imageOffsetY = view.fitOffsetY;
  view.scrollOrigin = {};
  RequestApply(view);
}

void CentreAtFullResolution(ViewState& view, double imageX, double imageY) {
  view.displayMode = DisplayMode::kMagnified;
  view.scale = 1;
  view.imageOffsetX = view.imageOffsetY = 0;
  view.zoomCentreX = imageX;
  view.zoomCentreY = imageY;
  RequestApply(view);
}

// The side is chosen by comparing w with h, not by the window's shape. At scale 10, a rectangle
// 300 wide and 200 high in a window 800 wide gives 10 * 300 / 800 = 3.75, cut to 3.7. Two clicks
// on one point give 0 and so scale 1. The max with 1 avoids dividing by an empty window.
double ZoomRectangleScale(double scale, std::int32_t w, std::int32_t h, std::int32_t clientWidth,
                          std::int32_t clientHeight) {
  const double raw =
      h < w ? scale * w / std::max(clientWidth, 1) : scale * h / std::max(clientHeight, 1);
  // The small allowance keeps 1.6 from becoming 1.5999... and being cut to 1.5.
  const double cut = std::trunc(raw * 10 + 1e-9) / 10;
  if (cut < 1.6) return 1;
  if (cut < 2) return 2;
  return cut;
}

ViewCommandResult ArmZoomRectangle(ViewState& view) {
  ViewCommandResult result;
  if (!view.sheetLoaded) {
    result.message = kNoSheet;
    return result;
  }
  if (view.displayMode == DisplayMode::kLegend) {
    if (view.legendSize == kLegendHalf) {
      view.legendSize = kLegendFull;
      view.legendScroll = {};
      RequestApply(view);
      result.invalidate = true;
    } else {
      result.message = "凡例の拡大は出来ません。";
    }
    return result;
  }
  if (view.scale <= 1) {
    result.message = "これ以上の拡大は出来ません。";
    return result;
  }
  view.tools.zoomRectangle = true;
  view.tools.rubberBandState = 0;
  HideScaleBarForReshow(view);
  result.status = kZoomHint;
  return result;
}

// Two calls make one zoom: the first stores a corner, the second computes the view from both. The
// tool stays armed while the new scale is below the fit, so further rectangles can follow until
// FinishPaint finds scale 1.
ViewCommandResult ZoomRectangleClick(ViewState& view, ScrollPoint client, ScrollPoint scroll) {
  ViewCommandResult result;
  if (!view.tools.zoomRectangle) return result;
  MouseTools& tools = view.tools;
  if (tools.rubberBandState == 0) {
    if (client.x <= 0 || client.x >= view.clientWidth || client.y <= 0 ||
        client.y >= view.clientHeight) {
      result.message = kBadFirstCorner;
      return result;
    }
    // Corners include the scroll position, so the first stays on its image point when the view
    // scrolls before the second click.
    tools.zoomCorner = {client.x + scroll.x, client.y + scroll.y};
    tools.rubberBandState = 1;
    tools.rubberBandVisible = true;
    result.startRubberBand = true;
    return result;
  }
  // The rubber band ends before the second corner is checked, so a corner outside the window
  // leaves the tool armed and the next click sets a first corner again.
  result.endRubberBand = true;
  result.invalidate = true;
  tools.rubberBandState = 0;
  tools.rubberBandVisible = false;
  if (client.x < 0 || client.x >= view.clientWidth || client.y < 0 ||
      client.y >= view.clientHeight) {
    result.message = kBadSecondCorner;
    return result;
  }
  const ScrollPoint second{client.x + scroll.x, client.y + scroll.y};
  const std::int32_t w = std::abs(second.x - tools.zoomCorner.x);
  const std::int32_t h = std::abs(second.y - tools.zoomCorner.y);
  double cx = (second.x + tools.zoomCorner.x) / 2.0;
  double cy = (second.y + tools.zoomCorner.y) / 2.0;
  if (view.displayMode == DisplayMode::kWholeSheet) {
    cx -= view.imageOffsetX;
    cy -= view.imageOffsetY;
  }
  // view.scale must still be the old scale here: it turns the centre into image pixels, which stay
  // valid at the new scale. Window pixel 500 at scale 4 is image pixel 2000.
  view.zoomCentreX = cx * view.scale;
  view.zoomCentreY = cy * view.scale;
  const double scale = ZoomRectangleScale(view.scale, w, h, view.clientWidth, view.clientHeight);
  if (scale >= view.fitScale) {
    ReturnToWholeSheet(view);
    tools.zoomRectangle = false;
  } else {
    view.displayMode = DisplayMode::kMagnified;
    view.scale = scale;
    view.imageOffsetX = view.imageOffsetY = 0;
    RequestApply(view);
  }
  result.status = view.scale == 1 ? std::string() : std::string(kZoomContinues);
  return result;
}

ViewCommandResult ZoomOut(ViewState& view, ScrollPoint scroll, ImageSize image) {
  ViewCommandResult result;
  if (!view.sheetLoaded) {
    result.message = kNoSheet;
    return result;
  }
  // A refused step repaints too, so that the hidden scale bar comes back.
  result.invalidate = HideScaleBarForReshow(view);
  if (view.displayMode == DisplayMode::kLegend) {
    if (view.legendSize == kLegendFull) {
      view.legendSize = kLegendHalf;
      view.legendScroll = {};
      RequestApply(view);
      result.invalidate = true;
    } else {
      result.message = "凡例のこれ以上の縮小はできません。";
    }
    return result;
  }
  if (view.scale >= view.fitScale) {
    result.message = "これ以上の縮小はできません。";
    return result;
  }
  view.zoomCentreX = (scroll.x + view.clientWidth / 2) * view.scale;
  view.zoomCentreY = (scroll.y + view.clientHeight / 2) * view.scale;
  const double scale = view.scale * 2;
  // Doubling can pass the fit: with a fit scale of 6, scale 4 would become 8, so the whole sheet
  // is shown instead.
  if (scale >= view.fitScale || image.stride / scale < view.clientWidth ||
      image.height / scale < view.clientHeight) {
    ReturnToWholeSheet(view);
  } else {
    view.displayMode = DisplayMode::kMagnified;
    view.scale = scale;
    view.imageOffsetX = view.imageOffsetY = 0;
    view.scrollOrigin = {};
    RequestApply(view);
  }
  result.invalidate = true;
  return result;
}

namespace {

// The next power of two strictly beyond `scale` in the zoom direction.
double NextZoomScale(double scale, bool in) {
  // The allowance keeps a scale that is a power of two up to rounding from
  // being stepped to itself.
  constexpr double kSlack = 1e-9;
  // Inward, 5 gives 4 and 4 gives 2, while 1 stays 1. Outward, 4 and 5 both give 8, since the loop
  // runs until the step is past the scale.
  double step = 1;
  if (in) {
    while (step * 2 < scale - kSlack) step *= 2;
    return step;
  }
  while (step <= scale + kSlack) step *= 2;
  return step;
}

void RequestLabelRedraw(ViewState& view) {
  if (view.overlays.gridLabelState >= 1 && view.overlays.gridLabelState <= 3) {
    view.overlays.gridLabelState = 1;
  }
}

}  // namespace

bool ZoomAtPoint(ViewState& view, ScrollPoint client, ScrollPoint scroll, ImageSize image,
                 int steps) {
  if (!view.sheetLoaded || steps == 0 || RubberBandDragged(view.tools)) return false;
  if (view.displayMode != DisplayMode::kWholeSheet && view.displayMode != DisplayMode::kMagnified) {
    return false;
  }
  const bool in = steps > 0;
  // Refused before a field changes, so a false result leaves the view exactly as it was.
  if (in ? view.scale <= 1 : view.scale >= view.fitScale) return false;
  const bool whole = view.displayMode == DisplayMode::kWholeSheet;
  const double imageX = (client.x + scroll.x - (whole ? view.imageOffsetX : 0)) * view.scale;
  const double imageY = (client.y + scroll.y - (whole ? view.imageOffsetY : 0)) * view.scale;
  double scale = view.scale;
  for (int i = 0; i < std::abs(steps); ++i) scale = NextZoomScale(scale, in);
  RequestLabelRedraw(view);
  // Outward, as the zoom-out command: an image smaller than the window
  // is shown whole.
  if (scale >= view.fitScale || (!in && (image.stride / scale < view.clientWidth ||
                                         image.height / scale < view.clientHeight))) {
    ReturnToWholeSheet(view);
    return true;
  }
  view.displayMode = DisplayMode::kMagnified;
  view.scale = scale;
  view.imageOffsetX = view.imageOffsetY = 0;
  // The apply step puts zoom centre / scale - half the client at the window's
  // top left; the half pixel keeps the division from truncating one short.
  const double originX = std::round(imageX / scale - client.x);
  const double originY = std::round(imageY / scale - client.y);
  // With an origin of 100, a window 800 wide and scale 4 this stores (100 + 400 + 0.5) * 4 = 2002.
  // ApplyView computes 2002 / 4 = 500.5, cuts it to 500 and subtracts 400, which gives 100 again.
  view.zoomCentreX = (originX + view.clientWidth / 2 + 0.5) * scale;
  view.zoomCentreY = (originY + view.clientHeight / 2 + 0.5) * scale;
  // A flag left set by RestoreAfterFailedLoad would make ApplyView use scrollOrigin and ignore the
  // zoom centre just stored.
  view.keepScrollOrigin = false;
  RequestApply(view);
  return true;
}

bool RefitToClient(ViewState& view, ImageSize image, ScrollPoint fitArea) {
  if (!view.sheetLoaded || view.displayMode == DisplayMode::kWaiting) return false;
  if (image.stride <= 0 || image.height <= 0) return false;
  const WindowFit fit = FitToWindow(image.stride, image.height, fitArea.x, fitArea.y);
  const bool unchanged = fit.scale == view.fitScale && fit.offset_x == view.fitOffsetX &&
                         fit.offset_y == view.fitOffsetY;
  view.fitScale = fit.scale;
  view.fitOffsetX = fit.offset_x;
  view.fitOffsetY = fit.offset_y;
  // The legend stays; the map returns from it to the refitted whole sheet.
  const bool legend = view.displayMode == DisplayMode::kLegend;
  // While the legend is shown, savedMode holds the mode the map returns to, so the refit is
  // written there and the legend stays.
  DisplayMode& mapMode = legend ? view.savedMode : view.displayMode;
  if (mapMode == DisplayMode::kMagnified && view.scale < view.fitScale) return false;
  if (mapMode != DisplayMode::kWholeSheet && mapMode != DisplayMode::kMagnified) return false;
  // The scale is compared too, because ZoomToTrueScale can show the whole sheet at a scale other
  // than the fit.
  if (mapMode == DisplayMode::kWholeSheet && unchanged && view.scale == view.fitScale) return false;
  mapMode = DisplayMode::kWholeSheet;
  view.scale = view.fitScale;
  view.imageOffsetX = view.fitOffsetX;
  view.imageOffsetY = view.fitOffsetY;
  view.scrollOrigin = {};
  RequestLabelRedraw(view);
  if (legend) return false;
  RequestApply(view);
  return true;
}

// From 100, a drag of 30 gives 70 and a drag of 150 stops at 0. A negative limit counts as 0,
// because std::clamp needs its lower bound not above its upper one.
ScrollPoint PannedScroll(ScrollPoint start, ScrollPoint drag, ScrollPoint limit) {
  return {std::clamp(start.x - drag.x, 0, std::max(0, limit.x)),
          std::clamp(start.y - drag.y, 0, std::max(0, limit.y))};
}

bool AnyToolArmed(const MouseTools& t) {
  return t.zoomRectangle || t.bitmapRange || t.clipboardRange || t.position || t.distance || t.area;
}

// Takes the mean of the four corners as the centre, converts it and a point 1000 pixels to its
// right to longitude and latitude, and projects both. Dividing their distance by 1000 also spreads
// the rounding to whole pixels over the long baseline.
std::optional<double> GroundMetresPerImagePixel(const SheetFrame& frame) {
  constexpr int kMeasuredPixels = 1000;
  double cx = 0, cy = 0;
  for (const auto& corner : frame.cornerPx) {
    cx += corner.x / 4.0;
    cy += corner.y / 4.0;
  }
  // Image pixels as view pixels: scale 1, no scroll, no offset.
  const ViewMapping image;
  std::array<PlanePoint, 2> plane;
  std::size_t i = 0;
  for (const double x : {cx, cx + kMeasuredPixels}) {
    const SheetFraction f = ViewToSheetFraction(
        frame, image, {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(cy))});
    const std::optional<PlanePosition> projected =
        ProjectToPlane(InDegrees({.longitude = frame.west + f.s * frame.lonSpan,
                                  .latitude = frame.south + f.t * frame.latSpan}),
                       frame.west);
    if (!projected) return std::nullopt;
    plane[i++] = projected->point;
  }
  const double metres = PolylineLength(plane) / kMeasuredPixels;
  if (!std::isfinite(metres) || metres <= 0) return std::nullopt;
  return metres;
}

// Dpi over metres per inch is window pixels per metre of screen. With 2.54 metres per image pixel,
// scale 2 and 100 dpi the result is 20000.
double OnScreenScaleDenominator(double metresPerImagePixel, double scale, double screenDpi) {
  constexpr double kMetresPerInch = 0.0254;
  return metresPerImagePixel * scale * screenDpi / kMetresPerInch;
}

std::string OnScreenScaleText(double denominator) {
  if (!std::isfinite(denominator) || denominator < 1) return {};
  // One power of ten below the leading digit: 24987 gives 1000, so 24.987 is rounded to 25 and
  // becomes 25000.
  const double magnitude = std::pow(10.0, std::floor(std::log10(denominator)) - 1);
  const auto rounded =
      static_cast<long long>(std::max(1.0, std::round(denominator / magnitude) * magnitude));
  std::string digits = std::to_string(rounded);
  // Goes from right to left so that the remaining positions stay valid: 1200000 becomes 1200,000
  // and then 1,200,000. The index is signed because it can fall below zero.
  for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
    digits.insert(static_cast<std::size_t>(at), ",");
  }
  return "表示縮尺 約1:" + digits;
}

int PaperScaleOf(int mapKind) {
  switch (mapKind) {
    case kMapKind25000:
      return 25000;
    case kMapKind50000:
      return 50000;
    case kMapKind200000:
      return 200000;
    default:
      return 0;
  }
}

bool ZoomToTrueScale(ViewState& view, ScrollPoint scroll, ImageSize image,
                     double metresPerImagePixel, double screenDpi, int paperDenominator) {
  if (!view.sheetLoaded || (view.displayMode != DisplayMode::kWholeSheet &&
                            view.displayMode != DisplayMode::kMagnified)) {
    return false;
  }
  if (metresPerImagePixel <= 0 || screenDpi <= 0 || paperDenominator <= 0) return false;
  // The denominator at scale 1. If it is 10000, a paper scale of 25000 needs scale 2.5, while 5000
  // would need 0.5 and is held at 1.
  const double wanted = OnScreenScaleDenominator(metresPerImagePixel, 1, screenDpi);
  const double scale = std::max(1.0, paperDenominator / wanted);
  const bool whole = view.displayMode == DisplayMode::kWholeSheet;
  // The image point at the window centre stays there.
  const double centreX =
      (scroll.x + view.clientWidth / 2 - (whole ? view.imageOffsetX : 0)) * view.scale;
  const double centreY =
      (scroll.y + view.clientHeight / 2 - (whole ? view.imageOffsetY : 0)) * view.scale;
  RequestLabelRedraw(view);
  if (image.stride / scale <= view.clientWidth && image.height / scale <= view.clientHeight) {
    // All of the sheet fits: the whole-sheet view at that scale, centred.
    view.displayMode = DisplayMode::kWholeSheet;
    // fitScale and the fit offsets are not touched, so ReturnToWholeSheet still leads back to the
    // fitted view.
    view.scale = scale;
    view.imageOffsetX = static_cast<std::int32_t>((view.clientWidth - image.stride / scale) / 2);
    view.imageOffsetY = static_cast<std::int32_t>((view.clientHeight - image.height / scale) / 2);
    view.scrollOrigin = {};
  } else {
    view.displayMode = DisplayMode::kMagnified;
    view.scale = scale;
    view.imageOffsetX = view.imageOffsetY = 0;
    view.zoomCentreX = centreX;
    view.zoomCentreY = centreY;
  }
  view.keepScrollOrigin = false;
  RequestApply(view);
  return true;
}

bool CancelMouseTools(ViewState& view) {
  const bool running = AnyToolArmed(view.tools);
  view.tools = MouseTools{};
  return running;
}

bool RubberBandDragged(const MouseTools& tools) {
  return (tools.zoomRectangle && tools.rubberBandState == 1) ||
         (tools.clipboardRange && tools.clipboardRangeState == 1) ||
         (tools.bitmapRange && tools.bitmapRangeState == 1);
}

ScrollPoint ScrollExtent(const ViewState& view, ImageSize image, ImageSize legend) {
  if (view.displayMode == DisplayMode::kLegend) {
    const int divisor = view.legendSize == kLegendHalf ? 2 : 1;
    return {legend.stride / divisor, legend.height / divisor};
  }
  // The extent equals the client area, so MaxScroll gives zero while no sheet is shown.
  if (view.displayMode == DisplayMode::kWaiting) return {view.clientWidth, view.clientHeight};
  return {ScaledSize(image.stride, view.scale), ScaledSize(image.height, view.scale)};
}

ScrollPoint MaxScroll(const ViewState& view, ScrollPoint extent) {
  return {std::max(0, extent.x - view.clientWidth), std::max(0, extent.y - view.clientHeight)};
}

// The legend uses its own scroll position; a whole sheet, a return from the legend or a kept
// position uses scrollOrigin; any other magnified view is placed by its zoom centre. Mode and
// scale must be final before the call, since the limits are computed from them.
ScrollPoint ApplyView(ViewState& view, ImageSize image, ImageSize legend) {
  view.drawPhase = kPhaseSteady;
  view.paintReady = true;
  const ScrollPoint limit = MaxScroll(view, ScrollExtent(view, image, legend));
  auto clamp = [&](ScrollPoint p) {
    return ScrollPoint{std::clamp(p.x, 0, limit.x), std::clamp(p.y, 0, limit.y)};
  };
  if (view.displayMode == DisplayMode::kLegend) return clamp(view.legendScroll);
  // Both requests hold for one apply only; if they were not cleared below, the next zoom would
  // ignore its centre.
  const bool fromLegend = view.savedMode == DisplayMode::kLegend;
  const bool kept = view.keepScrollOrigin;
  if (fromLegend) view.savedMode = DisplayMode::kWaiting;
  view.keepScrollOrigin = false;
  if (view.displayMode == DisplayMode::kWholeSheet || fromLegend || kept) {
    return clamp(view.scrollOrigin);
  }
  // Image pixel 2000 at scale 4 in a window 800 wide gives 500 - 400 = 100. Near an edge the clamp
  // wins and the point is off centre.
  return clamp({static_cast<std::int32_t>(view.zoomCentreX / view.scale) - view.clientWidth / 2,
                static_cast<std::int32_t>(view.zoomCentreY / view.scale) - view.clientHeight / 2});
}

PaintEnd FinishPaint(ViewState& view, ScrollPoint scroll) {
  PaintEnd end;
  if (view.displayMode == DisplayMode::kLegend) {
    view.legendScroll = scroll;
  } else {
    view.lastScroll = scroll;
  }
  // Scale 1 ends the series of zoom rectangles here, after the paint, whichever command led to it.
  if (view.tools.zoomRectangle && view.scale == 1) {
    view.tools.zoomRectangle = false;
    view.tools.rubberBandState = 0;
    end.status = "これ以上の拡大はできません。";
  }
  // While the legend is shown the request stays pending until the map is painted again.
  if (view.displayMode != DisplayMode::kLegend && view.overlays.scaleBarReshow) {
    view.overlays.scaleBarReshow = false;
    end.showScaleBar = true;
  }
  return end;
}

// The deeper the cursor is in the 4 pixel margin, the shorter the period. In a window 800 wide, x
// = 797 gives distance 1 and 200 ms, x = 799 gives 3 and 66 ms, and x = 0 gives 4 and 50 ms. The
// larger distance of the two axes sets the period for both.
AutoScrollStep NextAutoScroll(ScrollPoint client, std::int32_t clientWidth,
                              std::int32_t clientHeight) {
  constexpr int kMargin = 4;
  const std::int32_t x = std::clamp(client.x, 0, std::max(0, clientWidth - 1));
  const std::int32_t y = std::clamp(client.y, 0, std::max(0, clientHeight - 1));
  AutoScrollStep step;
  int distance = 0;
  if (x < kMargin) {
    step.lineX = -1;
    distance = std::max(distance, kMargin - x);
  } else if (x > clientWidth - kMargin) {
    step.lineX = 1;
    distance = std::max(distance, x - (clientWidth - kMargin));
  }
  if (y < kMargin) {
    step.lineY = -1;
    distance = std::max(distance, kMargin - y);
  } else if (y > clientHeight - kMargin) {
    step.lineY = 1;
    distance = std::max(distance, y - (clientHeight - kMargin));
  }
  if (step.lineX == 0 && step.lineY == 0) return step;
  distance = std::max(distance, 1);
  if (distance > 16) return AutoScrollStep{};
  step.periodMs = 200 / distance;
  return step;
}

ViewMapping MappingOf(const ViewState& view, ScrollPoint scroll) {
  ViewMapping mapping;
  mapping.scale = view.scale;
  mapping.wholeSheet = view.displayMode == DisplayMode::kWholeSheet;
  mapping.offsetX = view.imageOffsetX;
  mapping.offsetY = view.imageOffsetY;
  mapping.scrollX = scroll.x;
  mapping.scrollY = scroll.y;
  return mapping;
}

}  // namespace velmor
