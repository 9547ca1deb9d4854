/*
 * Gates view commands: a refusal returns before CancelMouseTools runs, so the bitmap range being
 * selected keeps its state.
 */
#include "viewer/view/command_guard.h"

#include "viewer/view/view_logic.h"

namespace velmor {

int CommandGuard(ViewState& view, Prompter& prompter) {
  if (view.tools.bitmapRange && view.tools.bitmapRangeState != 0) {
    prompter.ShowMessage(
        "BMPﾌｧｲﾙ出力の範囲を指定中です。\n\n（中断する場合は、ﾏｳｽ右ﾎﾞﾀﾝをｸﾘｯｸしてください。）");
    return 1;
  }
  CancelMouseTools(view);
  return 0;
}

}  // namespace velmor
