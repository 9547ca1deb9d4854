// What the viewer keeps per user outside the program folder: the recently
// opened sheets and the main window's geometry, in QSettings under the
// application's organisation and name.
#pragma once

#include <vector>

#include "viewer/shell/recent_sheets.h"

class QMainWindow;

namespace velmor {

std::vector<RecentSheet> LoadRecentSheets();
void SaveRecentSheets(const std::vector<RecentSheet>& list);

// The window's normal rectangle, its maximised or full-screen state and the
// tool bar's place.
void SaveWindowGeometry(const QMainWindow& window);
// False (nothing changed) when none was saved or it could not be read.
bool RestoreWindowGeometry(QMainWindow& window);

}  // namespace velmor
