// Command 32792 表示内容の設定: the display-content dialog of the map kind
// and, on OK, a redraw in place with the new colours and layers.
#pragma once

#include <QWidget>

#include "platform/prompter.h"
#include "viewer/model/app_paths.h"
#include "viewer/model/display_records.h"

namespace velmor {

// What OK does to the records: the working values become the current ones,
// the hidden-layer mask is rebuilt and the view is redrawn where it is.
void AcceptDisplayContents(DisplayRecords& records, int mapKind, const ColourTable& colours,
                           const LayerVisibility& visibility, ScrollPoint scroll);

// Runs the command; true when the view is to be repainted.
bool RunDisplayContentCommand(const AppPaths& paths, DisplayRecords& records, ScrollPoint scroll,
                              Prompter& prompter, QWidget* parent);

}  // namespace velmor
