// The list of recently opened sheets of the File menu: what rebuilds the
// chosen sheet through the open flow, most recent first, each sheet once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace velmor {

struct RecentSheet {
  int mapKind = 0;                            // 1, 2 or 3
  std::string dataFolder;                     // the kind's data folder when it was opened
  std::string fileName;                       // CP932, as the candidate list holds it
  std::int16_t nameKey1 = -1, nameKey2 = -1;  // with fileName, the sheet in its list
  std::string displayName;                    // UTF-8, for the menu

  // The same sheet of the same data folder; the display name does not count.
  bool SameSheet(const RecentSheet& other) const;
};

inline constexpr std::size_t kMaxRecentSheets = 8;

// Puts `sheet` first; an earlier entry of the same sheet goes, and the list
// keeps at most kMaxRecentSheets entries.
void AddRecentSheet(std::vector<RecentSheet>& list, RecentSheet sheet);

// Removes every entry of the same sheet.
void RemoveRecentSheet(std::vector<RecentSheet>& list, const RecentSheet& sheet);

// The list as read back from the settings: entries without a valid map kind
// or file name go, then duplicates and those beyond the cap.
std::vector<RecentSheet> NormalizeRecentSheets(const std::vector<RecentSheet>& stored);

}  // namespace velmor
