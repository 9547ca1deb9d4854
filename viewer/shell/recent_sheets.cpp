/*
 * Maintains a capped list of sheets, most recent first, in which SameSheet alone decides what
 * counts as a duplicate.
 */
#include "viewer/shell/recent_sheets.h"

#include <algorithm>

#include "common/map_kind.h"

namespace velmor {

bool RecentSheet::SameSheet(const RecentSheet& other) const {
  return mapKind == other.mapKind && dataFolder == other.dataFolder && fileName == other.fileName &&
         nameKey1 == other.nameKey1 && nameKey2 == other.nameKey2;
}

void RemoveRecentSheet(std::vector<RecentSheet>& list, const RecentSheet& sheet) {
  std::erase_if(list, [&](const RecentSheet& r) { return r.SameSheet(sheet); });
}

void AddRecentSheet(std::vector<RecentSheet>& list, RecentSheet sheet) {
  // Removing first makes a reopened sheet move to the front instead of appearing twice. With eight
  // entries, reopening one keeps all eight, while a new sheet pushes out the last.
  RemoveRecentSheet(list, sheet);
  list.insert(list.begin(), std::move(sheet));
  if (list.size() > kMaxRecentSheets) list.resize(kMaxRecentSheets);
}

std::vector<RecentSheet> NormalizeRecentSheets(const std::vector<RecentSheet>& stored) {
  std::vector<RecentSheet> list;
  for (const RecentSheet& r : stored) {
    if (!IsValidMapKind(r.mapKind) || r.fileName.empty()) continue;
    // The first of several equal entries is kept, which is the most recent one in the stored
    // order.
    const bool seen = std::any_of(list.begin(), list.end(),
                                  [&](const RecentSheet& kept) { return kept.SameSheet(r); });
    if (seen) continue;
    if (list.size() == kMaxRecentSheets) break;
    list.push_back(r);
  }
  return list;
}

}  // namespace velmor
