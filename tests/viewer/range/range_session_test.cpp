/*
 * Drives a RangeSession through its two rectangle tools and the whole view copy, with prompts and
 * UI calls recorded instead of shown. A start command arms a tool in the shared view records, the
 * first accepted click stores a corner and starts a drag, and an accepted second click ends the
 * drag and hands the rectangle to the copy or the bitmap output. Scrolling is imitated by changing
 * the mapping between clicks. When a tool is cancelled through the records, FollowCancel has to
 * run afterwards so that the session gives back the overlays it held.
 */
#include <gtest/gtest.h>

#include "range_test_fixture.h"
#include "viewer/view/command_guard.h"
#include "viewer/view/view_logic.h"

namespace velmor::testing {
namespace {

constexpr char kBadFirst[] = "クリックされた位置が不正です";
constexpr char kBadSecond[] = "クリックされた位置が不正です\n\nもう一度指定してください。";
constexpr char kCopied[] = "取り込みました。";
// Clearing the status writes one full-width space, which differs from the empty string
// LastStatus() gives when no status was set at all.
constexpr char kCleared[] = "　";

using Texts = std::vector<std::string>;

TEST_F(RangeTest, CommandsNeedASheetAndTheBitmapRangeNoLegend) {
  records.view.sheetLoaded = false;
  session.StartClipboardRange();
  session.CopyWholeView();
  session.StartBitmapRange();
  // The count form of the constructor: the same refusal once for each of the three commands.
  EXPECT_EQ(Messages(), Texts(3, "地図が選択されていません。"));
  EXPECT_FALSE(records.view.tools.clipboardRange);
  EXPECT_FALSE(records.view.tools.bitmapRange);
  EXPECT_TRUE(ui.copies.empty());

  prompter.Clear();
  records.view.sheetLoaded = true;
  records.view.displayMode = DisplayMode::kLegend;
  session.StartBitmapRange();
  EXPECT_EQ(Messages(), Texts{"凡例表示中は利用できません。"});
  EXPECT_FALSE(records.view.tools.bitmapRange);
  // The legend may be copied.
  session.StartClipboardRange();
  EXPECT_TRUE(records.view.tools.clipboardRange);
}

TEST_F(RangeTest, ClipboardRangeClicksAndCopy) {
  session.StartClipboardRange();
  EXPECT_EQ(ui.LastStatus(), "取り込み範囲は四角の対角2点をマウスで指定してください。");
  // The result tells whether the tool took the click, not whether the corner was accepted. A
  // refused corner still returns true; false comes at the end of this test, when the tool is off.
  EXPECT_TRUE(Click(0, 300));  // on the edge: not inside
  EXPECT_EQ(records.view.tools.clipboardRangeState, 0);
  EXPECT_TRUE(Click(100, 100));
  EXPECT_EQ(records.view.tools.clipboardRangeState, 1);
  EXPECT_EQ(ui.dragMargins, std::vector<int>{0});
  EXPECT_TRUE(ui.dragging);

  // The last column is not inside for the second corner: the tool starts over.
  EXPECT_TRUE(Click(799, 300));
  // Starting over drops the first corner and the drag but leaves the tool armed, so the next click
  // counts as a first corner again.
  EXPECT_FALSE(ui.dragging);
  EXPECT_EQ(records.view.tools.clipboardRangeState, 0);
  EXPECT_TRUE(records.view.tools.clipboardRange);
  EXPECT_TRUE(ui.copies.empty());

  // A corner taken before the view scrolled by 50 rows keeps its map spot.
  EXPECT_TRUE(Click(100, 100));
  mapping.scrollY = 50;
  EXPECT_TRUE(Click(300, 200));
  ASSERT_EQ(ui.copies.size(), 1u);
  EXPECT_EQ(ui.copies[0].first.x, 100);
  // Stored at row 100 without scroll, the corner now lies at client row 100 - 50 = 50.
  EXPECT_EQ(ui.copies[0].first.y, 50);
  EXPECT_EQ(ui.copies[0].second.x, 300);
  EXPECT_EQ(ui.copies[0].second.y, 200);
  // Messages pile up over the whole test: the refused edge click, the refused second corner, then
  // the success.
  EXPECT_EQ(Messages(), (Texts{kBadFirst, kBadSecond, kCopied}));
  EXPECT_FALSE(records.view.tools.clipboardRange);
  EXPECT_FALSE(ui.dragging);
  EXPECT_EQ(ui.LastStatus(), kCleared);
  EXPECT_FALSE(Click(300, 200)) << "the tool is off";
}

TEST_F(RangeTest, ClipboardRangeScrolledOutOfTheWindowIsCut) {
  session.StartClipboardRange();
  Click(100, 100);
  mapping.scrollX = 300;
  mapping.scrollY = 400;
  Click(500, 400);
  ASSERT_EQ(ui.copies.size(), 1u);
  // 100 - 300 = -200 and 100 - 400 = -300 are both cut to 0, and the copy still goes ahead with
  // what is left in the window.
  EXPECT_EQ(ui.copies[0].first.x, 0);
  EXPECT_EQ(ui.copies[0].first.y, 0);
}

TEST_F(RangeTest, ClipboardRangeWithoutAreaOrClipboard) {
  session.StartClipboardRange();
  Click(100, 100);
  Click(100, 300);  // no width
  EXPECT_TRUE(ui.copies.empty());
  // A rectangle without width is answered like a second corner out of bounds, so the two clicks
  // further down form a new pair.
  EXPECT_EQ(Messages(), Texts{kBadSecond});
  EXPECT_TRUE(records.view.tools.clipboardRange);

  // A failed copy has reported itself: no success message, the tool ends.
  prompter.Clear();
  ui.copyResult = false;
  Click(100, 100);
  Click(200, 300);
  // The recorder notes the attempt although it returns false, so one entry means the session tried
  // once and did not repeat the copy.
  EXPECT_EQ(ui.copies.size(), 1u);
  EXPECT_TRUE(Messages().empty());
  EXPECT_FALSE(records.view.tools.clipboardRange);
  EXPECT_EQ(ui.LastStatus(), kCleared);
}

TEST_F(RangeTest, WholeViewIsCopiedUnderTheWaitCursor) {
  session.CopyWholeView();
  ASSERT_EQ(ui.copies.size(), 1u);
  EXPECT_EQ(ui.copies[0].first.x, 0);
  EXPECT_EQ(ui.copies[0].first.y, 0);
  // The far corner is the client size itself, one past the last pixel at (799, 599).
  EXPECT_EQ(ui.copies[0].second.x, 800);
  EXPECT_EQ(ui.copies[0].second.y, 600);
  // On and off have to come as a pair, or the wait cursor would stay after the copy.
  EXPECT_EQ(ui.waitCursor, (std::vector<bool>{true, false}));
  EXPECT_EQ(Messages(), Texts{kCopied});

  prompter.Clear();
  ui.copyResult = false;
  session.CopyWholeView();
  EXPECT_TRUE(Messages().empty());
}

TEST_F(RangeTest, BitmapRangeHoldsBackGridLabelsAndScaleBarUntilTheOutputHasRun) {
  OverlayFlags& overlays = records.view.overlays;
  overlays.grid = true;
  overlays.gridLabelState = 1;
  overlays.scaleBar = true;
  records.view.tools.area = true;  // a finished area measurement
  records.view.tools.measuredPoints = 4;
  session.StartBitmapRange();
  EXPECT_EQ(ui.LastStatus(),
            "出力範囲は四角の対角2点をマウスで指定してください。スクロールバーで表示範囲を移動でき"
            "ます。");
  EXPECT_TRUE(records.view.tools.bitmapRange);
  EXPECT_FALSE(records.view.tools.area);
  EXPECT_EQ(records.view.tools.measuredPoints, 0);
  // The labels go from state 1 to 3 while they are held back and return to 1 after the output.
  EXPECT_EQ(overlays.gridLabelState, 3);
  EXPECT_FALSE(overlays.scaleBar);
  EXPECT_FALSE(overlays.scaleBarReshow);
  EXPECT_EQ(ui.scaleBarHidden, 1);
  EXPECT_TRUE(session.scaleBarHiddenForOutput());

  // Starts as false, so the check after the clicks also fails if the output callback does not run.
  bool hiddenDuringOutput = false;
  ui.onOutput = [&] {
    // This runs inside RunBitmapOutput. By then the tool flag is already cleared, but the scale
    // bar is still held back and its reshow is not yet requested.
    hiddenDuringOutput = session.scaleBarHiddenForOutput();
    // The guard does not hold back the commands of the output.
    EXPECT_FALSE(records.view.tools.bitmapRange);
    EXPECT_FALSE(overlays.scaleBarReshow);
  };
  Click(60, 70);
  Click(360, 320);
  ASSERT_EQ(ui.outputs.size(), 1u);
  EXPECT_TRUE(hiddenDuringOutput);
  EXPECT_EQ(overlays.gridLabelState, 1);
  EXPECT_TRUE(overlays.scaleBarReshow);
  EXPECT_FALSE(session.scaleBarHiddenForOutput());
  EXPECT_EQ(ui.LastStatus(), kCleared);
}

TEST_F(RangeTest, BitmapRangeWithoutGridOrScaleBarLeavesThemAlone) {
  session.StartBitmapRange();
  // With the grid off the label state is neither set to 3 at the start nor to 1 after the output.
  EXPECT_EQ(records.view.overlays.gridLabelState, 0);
  EXPECT_EQ(ui.scaleBarHidden, 0);
  Click(60, 70);
  Click(360, 320);
  EXPECT_EQ(records.view.overlays.gridLabelState, 0);
  EXPECT_FALSE(records.view.overlays.scaleBarReshow);
}

TEST_F(RangeTest, BitmapRangeCornersGuardAndOutput) {
  session.StartBitmapRange();
  EXPECT_TRUE(Click(800, 10));  // right of the client area
  EXPECT_EQ(records.view.tools.bitmapRangeState, 0);
  EXPECT_TRUE(Click(60, 70));  // the frame's north-west corner
  EXPECT_EQ(records.view.tools.bitmapRangeState, 1);
  // Client (60, 70) is image pixel ((60 - 10) * 2, (70 - 20) * 2) = (100, 100), the origin of the
  // frame. The corner is kept as fractions of the frame rather than window pixels, so later
  // scrolling cannot move it on the map.
  EXPECT_NEAR(records.view.tools.rangeCornerS, 0.0, 1e-9);
  EXPECT_NEAR(records.view.tools.rangeCornerU, 0.0, 1e-9);
  EXPECT_EQ(ui.dragMargins, std::vector<int>{20});

  // While the first corner is set every guarded command is refused.
  EXPECT_EQ(CommandGuard(records.view, prompter), 1);
  // A guard result of 1 means refused: the tool and its first corner must come through unchanged.
  EXPECT_TRUE(records.view.tools.bitmapRange);
  EXPECT_EQ(records.view.tools.bitmapRangeState, 1);

  // A second corner outside keeps the first one and asks again.
  EXPECT_TRUE(Click(805, 300));
  // The clipboard range behaves differently here: it drops its first corner and ends the drag.
  EXPECT_EQ(records.view.tools.bitmapRangeState, 1);
  EXPECT_TRUE(ui.dragging);
  EXPECT_TRUE(ui.outputs.empty());

  // The view scrolls; the corner stays on the map. The second corner is the
  // frame's centre.
  mapping.scrollX = 40;
  mapping.scrollY = 30;
  EXPECT_TRUE(Click(320, 290));
  ASSERT_EQ(ui.outputs.size(), 1u);
  const BitmapRange& range = ui.outputs[0];
  // The second click is image pixel ((320 + 40 - 10) * 2, (290 + 30 - 20) * 2) = (700, 600). That
  // gives width 700 - 100 = 600, height 600 - 100 = 500 and a first row from the bottom of 1200 -
  // 600 = 600. The tolerance of 1 leaves room for rounding on the way through the fractions.
  EXPECT_EQ(range.firstColumn, 100);
  EXPECT_NEAR(range.width, 600, 1);
  EXPECT_NEAR(range.firstRow, 600, 1);
  EXPECT_NEAR(range.height, 500, 1);
  EXPECT_FALSE(ui.dragging);
  EXPECT_FALSE(records.view.tools.bitmapRange);
  EXPECT_EQ(
      Messages(),
      (Texts{kBadFirst,
             "BMPﾌｧｲﾙ出力の範囲を指定中です。\n\n（中断する場合は、ﾏｳｽ右ﾎﾞﾀﾝをｸﾘｯｸしてください。）",
             kBadSecond}));
  EXPECT_EQ(CommandGuard(records.view, prompter), 0);
}

TEST_F(RangeTest, BitmapRangeOfOnePointIsAskedAgain) {
  session.StartBitmapRange();
  Click(200, 200);
  Click(200, 200);
  EXPECT_TRUE(ui.outputs.empty());
  EXPECT_EQ(Messages(), Texts{kBadSecond});
  // The first corner stays set, so one more click elsewhere can finish the range.
  EXPECT_EQ(records.view.tools.bitmapRangeState, 1);
}

TEST_F(RangeTest, CancelledBitmapRangeGivesBackWhatItHeld) {
  OverlayFlags& overlays = records.view.overlays;
  // The right button after the first corner.
  overlays.grid = true;
  overlays.scaleBar = true;
  session.StartBitmapRange();
  Click(60, 70);
  // CancelMouseTools is given the records alone and cannot reach the session, so FollowCancel must
  // come after it to release the labels and the scale bar and to clear the status.
  EXPECT_TRUE(CancelMouseTools(records.view));
  session.FollowCancel();
  EXPECT_EQ(overlays.gridLabelState, 1);
  EXPECT_TRUE(overlays.scaleBarReshow);
  EXPECT_EQ(ui.LastStatus(), kCleared);
  EXPECT_TRUE(ui.outputs.empty());

  // The command guard before the first corner.
  overlays.scaleBarReshow = false;
  // Both flags are set by hand so that the second round shows its own effect and not what the
  // first one left behind.
  overlays.scaleBar = true;
  session.StartBitmapRange();
  // Before a first corner the guard lets the command through with 0 instead of refusing it. The
  // session gives the scale bar back in the FollowCancel that comes next.
  EXPECT_EQ(CommandGuard(records.view, prompter), 0);
  session.FollowCancel();
  EXPECT_TRUE(overlays.scaleBarReshow);
  EXPECT_FALSE(session.scaleBarHiddenForOutput());
  // Nothing more to give back.
  overlays.scaleBarReshow = false;
  // What was held is given back once: a repeated call must not raise the flag again.
  session.FollowCancel();
  EXPECT_FALSE(overlays.scaleBarReshow);
}

}  // namespace
}  // namespace velmor::testing
