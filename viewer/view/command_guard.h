// The check that most view commands run first: a half-selected bitmap range
// refuses the command; otherwise every mouse tool is cancelled.
#pragma once

#include "platform/prompter.h"
#include "viewer/model/view_state.h"

namespace velmor {

// 1 when the command is refused (after the message), else 0.
int CommandGuard(ViewState& view, Prompter& prompter);

}  // namespace velmor
