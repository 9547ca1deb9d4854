// A rectangle of a window's pixels to the clipboard as an image.
#pragma once

#include "geodesy/sheet_frame.h"
#include "platform/prompter.h"

class QWidget;

namespace velmor {

// Copies the pixels of `view` between two corners (client pixels; negative
// coordinates become 0) to the clipboard; a scroll area gives those of its
// viewport. What lies outside the window is white. Returns 1, or 0 after
// "ほかのアプリケーションでクリップボードを使用しています．" when there is no
// clipboard or the pixels could not be taken; an empty rectangle copies
// nothing and returns 0.
int CopyScreenRectToClipboard(QWidget* view, ViewPoint corner1, ViewPoint corner2,
                              Prompter& prompter);

}  // namespace velmor
