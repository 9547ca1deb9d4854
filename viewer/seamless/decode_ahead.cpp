/*
 * Feeds the decode pool from the sheets near the window and collects its results. Sheets already
 * cached or known to be unreadable are passed over, so the two functions can be called repeatedly
 * without asking for the same finished work again.
 */
#include "viewer/seamless/decode_ahead.h"

#include <algorithm>

namespace velmor {
namespace {

std::vector<SheetKey> KeysOf(const std::vector<const PlacedSheet*>& sheets) {
  std::vector<SheetKey> keys;
  keys.reserve(sheets.size());
  for (const PlacedSheet* s : sheets) keys.push_back(s->key);
  return keys;
}

}  // namespace

void RequestAround(SeamlessMap& map, const SheetImageCache& cache,
                   std::span<const SheetKey> unreadable, double margin, SheetDecodePool& pool) {
  const std::vector<const PlacedSheet*> around = map.SheetsAround(margin);
  const std::vector<const PlacedSheet*> visible = map.SheetsAround(0);
  pool.Retain(KeysOf(around));
  for (const PlacedSheet* sheet : around) {
    if (sheet->state.imagePath.empty() || cache.Holds(sheet->key) ||
        std::find(unreadable.begin(), unreadable.end(), sheet->key) != unreadable.end()) {
      continue;
    }
    // Compares addresses, so both lists must point to the same placed sheets.
    const bool inView = std::find(visible.begin(), visible.end(), sheet) != visible.end();
    pool.Request(sheet->key, sheet->state.imagePath, inView ? 0 : 1);
  }
}

void TakeFinished(SheetDecodePool& pool, SeamlessMap& map, SheetImageCache& cache,
                  std::vector<SheetKey>& unreadable) {
  const std::vector<SheetKey> visible = KeysOf(map.SheetsAround(0));
  for (SheetDecodePool::Result& result : pool.TakeFinished()) {
    if (result.image == nullptr) {
      // Remembered so that RequestAround does not queue the file again.
      unreadable.push_back(result.key);
    } else {
      // The visible keys tell the cache which sheets are in the window now.
      cache.Insert(result.key, std::move(result.image), visible);
    }
  }
}

}  // namespace velmor
