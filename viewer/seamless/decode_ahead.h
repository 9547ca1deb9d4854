// Decoding ahead of the seamless map's pan: the images of the sheets in the
// window are requested first, then those within a margin around it, so that
// a sheet is decoded before it comes into view; finished images go into the
// cache.
#pragma once

#include <span>
#include <vector>

#include "viewer/seamless/seamless_map.h"
#include "viewer/seamless/sheet_decode_pool.h"
#include "viewer/seamless/sheet_image_cache.h"

namespace velmor {

// Requests the sheets within `margin` window pixels around the window that
// have an image file, are not held and are not `unreadable` (those in the
// window at the higher urgency), and drops queued requests for the others.
void RequestAround(SeamlessMap& map, const SheetImageCache& cache,
                   std::span<const SheetKey> unreadable, double margin, SheetDecodePool& pool);

// Moves the finished images into the cache (one that does not fit the budget
// beside the sheets in the window is dropped, and the sheet stays an empty
// frame) and adds the files that could not be read to `unreadable`.
void TakeFinished(SheetDecodePool& pool, SeamlessMap& map, SheetImageCache& cache,
                  std::vector<SheetKey>& unreadable);

}  // namespace velmor
