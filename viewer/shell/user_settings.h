// What the viewer keeps per user outside the program folder: the recently
// opened sheets and the main window's geometry, in QSettings under the
// application's organisation and name.
#pragma once

#include <vector>

#include "viewer/shell/recent_sheets.h"
#include "viewer/tracks/gps_files.h"

class QMainWindow;

namespace velmor {

std::vector<RecentSheet> LoadRecentSheets();
void SaveRecentSheets(const std::vector<RecentSheet>& list);

// The window's normal rectangle, its maximised or full-screen state and the
// tool bar's place.
void SaveWindowGeometry(const QMainWindow& window);
// False (nothing changed) when none was saved or it could not be read.
bool RestoreWindowGeometry(QMainWindow& window);

// つなぎ表示: whether it is on, the memory its decoded images may take and
// which frame type lies on top where frames overlap.
struct SeamlessPreferences {
  bool on = false;
  int budgetMegabytes = 512;  // 64 ... 16,384; anything else reads as 512
  bool oldOverNew = false;    // old-frame sheets over new-frame ones
};
SeamlessPreferences LoadSeamlessPreferences();
void SaveSeamlessPreferences(const SeamlessPreferences& preferences);

// The loaded GPS files with their colours, widths and shown states, read
// again at the next start.
std::vector<KeptGpsFile> LoadKeptGpsFiles();
void SaveKeptGpsFiles(const std::vector<KeptGpsFile>& files);

}  // namespace velmor
