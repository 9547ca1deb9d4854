// Tool-bar icons drawn as vector shapes, so they are crisp at any size and
// device pixel ratio.
#pragma once

#include <QIcon>

namespace velmor {

// The icon of a tool-bar command (an empty icon for other ids).
QIcon ToolBarIcon(int commandId);

}  // namespace velmor
