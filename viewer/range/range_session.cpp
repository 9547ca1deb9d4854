/*
 * Runs the two range tools as small state machines whose flags live in the shared records, where
 * the painting code reads them. A start command sets a tool's flag with state 0, the first
 * accepted click stores a corner and sets state 1, and an accepted second click copies or outputs
 * the rectangle and clears the flag. The bitmap range also changes the overlays while it is
 * active, and RestoreAfterBitmapRange gives them back after the output or, through FollowCancel,
 * once the flag was cleared elsewhere.
 */
#include "viewer/range/range_session.h"

#include "viewer/range/range_geometry.h"

namespace velmor {
namespace {

constexpr char kNoSheet[] = "地図が選択されていません。";
constexpr char kLegendShown[] = "凡例表示中は利用できません。";
constexpr char kClipboardHint[] = "取り込み範囲は四角の対角2点をマウスで指定してください。";
constexpr char kBitmapHint[] =
    "出力範囲は四角の対角2点をマウスで指定してください。スクロールバーで表示範囲を移動できます。";
constexpr char kBadFirstCorner[] = "クリックされた位置が不正です";
constexpr char kBadSecondCorner[] = "クリックされた位置が不正です\n\nもう一度指定してください。";
constexpr char kCopied[] = "取り込みました。";
constexpr char kStatusCleared[] = "　";
// The grid labels wait while the bitmap range is chosen.
constexpr std::int16_t kGridLabelsHeld = 3;

}  // namespace

RangeSession::RangeSession(DisplayRecords& records, Prompter& prompter, RangeUi& ui)
    : records_(records), prompter_(prompter), ui_(ui) {}

void RangeSession::StartClipboardRange() {
  FollowCancel();
  if (!records_.view.sheetLoaded) {
    prompter_.ShowMessage(kNoSheet);
    return;
  }
  MouseTools& tools = records_.view.tools;
  tools.clipboardRange = true;
  tools.clipboardRangeState = 0;
  ui_.SetStatus(kClipboardHint);
}

void RangeSession::CopyWholeView() {
  FollowCancel();
  const ViewState& view = records_.view;
  if (!view.sheetLoaded) {
    prompter_.ShowMessage(kNoSheet);
    return;
  }
  ui_.SetWaitCursor(true);
  // The far corner is the client size itself, since a rectangle's size is the distance between its
  // corners: (0, 0) to (800, 600) covers 800 x 600 pixels.
  const bool copied = ui_.CopyToClipboard({0, 0}, {view.clientWidth, view.clientHeight});
  ui_.SetWaitCursor(false);
  if (copied) prompter_.ShowMessage(kCopied, MessageIcon::kInformation);
}

void RangeSession::StartBitmapRange() {
  // Must come before the overlay flags are read below: if a cancelled range still held the scale
  // bar back, overwriting scaleBarHidden_ would lose that record and the bar would not be asked to
  // show again.
  FollowCancel();
  ViewState& view = records_.view;
  if (!view.sheetLoaded) {
    prompter_.ShowMessage(kNoSheet);
    return;
  }
  if (view.displayMode == DisplayMode::kLegend) {
    prompter_.ShowMessage(kLegendShown);
    return;
  }
  // A finished area measurement is not drawn over the range.
  view.tools.area = false;
  view.tools.measuredPoints = 0;
  ui_.Redraw();
  view.tools.bitmapRange = true;
  view.tools.bitmapRangeState = 0;
  gridLabelsHeld_ = view.overlays.grid;
  if (gridLabelsHeld_) view.overlays.gridLabelState = kGridLabelsHeld;
  scaleBarHidden_ = view.overlays.scaleBar;
  if (scaleBarHidden_) {
    view.overlays.scaleBar = false;
    ui_.HideScaleBar();
  }
  bitmapPrepared_ = true;
  ui_.SetStatus(kBitmapHint);
}

// Returns true even for a click that is then rejected as a corner. The clipboard range wins if
// both flags are set.
bool RangeSession::LeftClick(const ViewMapping& mapping, ViewPoint client) {
  const MouseTools& tools = records_.view.tools;
  if (tools.clipboardRange) {
    ClipboardClick(mapping, client);
    return true;
  }
  if (tools.bitmapRange) {
    BitmapClick(mapping, client);
    return true;
  }
  return false;
}

void RangeSession::ClipboardClick(const ViewMapping& mapping, ViewPoint client) {
  ViewState& view = records_.view;
  MouseTools& tools = view.tools;
  const ScrollPoint scroll{mapping.scrollX, mapping.scrollY};
  if (tools.clipboardRangeState == 0) {
    if (!CornerAccepted(CornerRule::kInside, client, view.clientWidth, view.clientHeight)) {
      prompter_.ShowMessage(kBadFirstCorner);
      return;
    }
    // Stored with the scroll position added, so the corner stays on its map spot if the view
    // scrolls before the second click.
    tools.rangeCorner = {client.x + scroll.x, client.y + scroll.y};
    tools.clipboardRangeState = 1;
    tools.rubberBandVisible = true;
    ui_.StartDrag(0);
    return;
  }
  // The rectangle is erased before anything else: the copy must not hold it.
  ui_.EndDrag();
  // Back to state 0 with the tool's flag still set: after a bad second corner the next click is a
  // first corner again.
  tools.clipboardRangeState = 0;
  tools.rubberBandVisible = false;
  ui_.Redraw();
  const ClientCorners corners =
      ClipboardCorners(tools.rangeCorner, scroll, client, view.clientWidth, view.clientHeight);
  const ScreenRect rect = ScreenRectOf(corners.first, corners.second);
  // An empty rectangle holds nothing to copy: the user is asked again.
  if (!CornerAccepted(CornerRule::kInsideBorder, client, view.clientWidth, view.clientHeight) ||
      rect.width == 0 || rect.height == 0) {
    prompter_.ShowMessage(kBadSecondCorner);
    return;
  }
  if (ui_.CopyToClipboard(corners.first, corners.second)) {
    prompter_.ShowMessage(kCopied, MessageIcon::kInformation);
  }
  // The tool ends even if the copy failed.
  tools.clipboardRange = false;
  ui_.SetStatus(kStatusCleared);
}

void RangeSession::BitmapClick(const ViewMapping& mapping, ViewPoint client) {
  ViewState& view = records_.view;
  MouseTools& tools = view.tools;
  const SheetFrame& frame = records_.sheet.frame;
  const bool inClient =
      CornerAccepted(CornerRule::kClientRect, client, view.clientWidth, view.clientHeight);
  if (tools.bitmapRangeState == 0) {
    if (!inClient) {
      prompter_.ShowMessage(kBadFirstCorner);
      return;
    }
    const SheetCorner corner = SheetCornerOf(ViewToSheetFraction(frame, mapping, client));
    tools.rangeCornerS = corner.s;
    tools.rangeCornerU = corner.u;
    tools.bitmapRangeState = 1;
    tools.rubberBandVisible = true;
    ui_.StartDrag(kBitmapRangeCursorMargin);
    ui_.Redraw();
    return;
  }
  ui_.EndDrag();
  tools.rubberBandVisible = false;
  ui_.Redraw();
  const BitmapRange range = BitmapRangeOf(
      frame, records_.image.width, records_.image.height, {tools.rangeCornerS, tools.rangeCornerU},
      SheetCornerOf(ViewToSheetFraction(frame, mapping, client)));
  // An empty range would make an empty file: the first corner stays and the
  // second is asked again.
  if (!inClient || range.width == 0 || range.height == 0) {
    prompter_.ShowMessage(kBadSecondCorner);
    // State 1 and the first corner are kept, unlike in ClipboardClick. The flags are read again
    // after the message, so the drag resumes only if the tool still waits for its second corner.
    if (tools.bitmapRange && tools.bitmapRangeState == 1) ui_.StartDrag(kBitmapRangeCursorMargin);
    return;
  }
  tools.bitmapRange = false;
  tools.bitmapRangeState = 0;
  // The tool's flags are already cleared, but the restore waits until the output has returned,
  // because scaleBarHiddenForOutput must still answer true while the output runs.
  ui_.RunBitmapOutput(range);
  RestoreAfterBitmapRange();
}

void RangeSession::FollowCancel() {
  if (bitmapPrepared_ && !records_.view.tools.bitmapRange) RestoreAfterBitmapRange();
}

void RangeSession::RestoreAfterBitmapRange() {
  // Makes a repeated call do nothing, for instance when FollowCancel has already restored the
  // overlays during the output.
  if (!bitmapPrepared_) return;
  bitmapPrepared_ = false;
  OverlayFlags& overlays = records_.view.overlays;
  // A label state that has become 0 in the meantime stays 0; any other value goes to 1.
  if (gridLabelsHeld_ && overlays.gridLabelState != 0) overlays.gridLabelState = 1;
  gridLabelsHeld_ = false;
  // The paint that follows shows the scale bar again.
  if (scaleBarHidden_) overlays.scaleBarReshow = true;
  scaleBarHidden_ = false;
  ui_.SetStatus(kStatusCleared);
  ui_.Redraw();
}

}  // namespace velmor
