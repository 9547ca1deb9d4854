/*
 * Decodes map images from disk into tightly packed rows with reduced copies, and holds them up to
 * a byte budget. uses_ orders the keys by last use and an entry stores its iterator into that
 * list, so the list, the map and bytes_ have to change together. Giving up an image drops only the
 * cache's reference: a caller that still holds the pointer keeps the pixels alive.
 */
#include "viewer/seamless/sheet_image_cache.h"

#include <algorithm>

#include "viewer/display/row_reduction.h"
#include "viewer/display/strip_decoder.h"
#include "viewer/display/tiff_header.h"

namespace velmor {
namespace {

ReducedSheet Reduce(const DecodedSheet& image, std::int32_t factor) {
  ReducedSheet reduced;
  reduced.factor = factor;
  // Rounded up so that a partial last group still gets a pixel: a width of 10 by three gives (10 +
  // 2) / 3 = 4.
  reduced.width = (image.width + factor - 1) / factor;
  reduced.height = (image.height + factor - 1) / factor;
  reduced.pixels.resize(static_cast<std::size_t>(reduced.width) *
                        static_cast<std::size_t>(reduced.height));
  for (std::int32_t j = 0; j < reduced.height; ++j) {
    // The last row of group j, or of the image where the group is short: with height 10 and factor
    // 3, j = 3 gives 11, clamped to 9.
    const std::int32_t row = std::min(j * factor + factor - 1, image.height - 1);
    std::uint8_t* out = reduced.pixels.data() + static_cast<std::size_t>(j) * reduced.width;
    if (factor == 3) {
      ReduceGroupsOfThree(image.Row(row), image.width, 0, reduced.width, out);
    } else {
      ReduceGroupsOfTwo(image.Row(row), image.width, 0, reduced.width, out);
    }
  }
  return reduced;
}

}  // namespace

void AddReducedCopies(DecodedSheet& image) {
  // An empty image has no last row to clamp to, so its copies stay empty.
  if (image.width <= 0 || image.height <= 0) return;
  image.byTwo = Reduce(image, 2);
  image.byThree = Reduce(image, 3);
}

std::optional<DecodedSheet> DecodeSheetImage(const std::filesystem::path& path) {
  const std::optional<std::vector<std::uint8_t>> file = ReadFileBytes(path);
  if (!file) return std::nullopt;
  ImageInfo info;
  if (ReadMapHeader(*file, info) != 0 || !StripsHoldImage(*file, info)) return std::nullopt;
  info.stride = StrideForWidth(info.width);
  DecodedSheet image;
  image.width = info.width;
  image.height = info.height;
  image.pixels.resize(static_cast<std::size_t>(info.width) * static_cast<std::size_t>(info.height));
  std::vector<std::uint8_t> row(static_cast<std::size_t>(info.stride));
  StripRowDecoder decoder(*file, info);
  for (std::int32_t r = 0; r < info.height; ++r) {
    decoder.DecodeRow(r, row.data());
    // The row buffer is stride bytes long; the first width bytes are kept so that Row can step by
    // width alone.
    std::copy_n(row.begin(), info.width,
                image.pixels.begin() + static_cast<std::ptrdiff_t>(r) * info.width);
  }
  AddReducedCopies(image);
  return image;
}

std::shared_ptr<const DecodedSheet> SheetImageCache::Find(const SheetKey& key) {
  const auto it = entries_.find(key);
  if (it == entries_.end()) return nullptr;
  // Splicing moves the node without invalidating its iterator, so the one stored in the entry
  // stays right.
  uses_.splice(uses_.begin(), uses_, it->second.use);
  return it->second.image;
}

bool SheetImageCache::MakeRoom(std::size_t wanted, std::span<const SheetKey> keep) {
  auto kept = [&](const SheetKey& key) {
    return std::find(keep.begin(), keep.end(), key) != keep.end();
  };
  // Walks from the least recently used end. erase returns the node after the removed one, so the
  // next decrement reaches the next newer key.
  for (auto it = uses_.end(); bytes_ + wanted > budget_ && it != uses_.begin();) {
    --it;
    if (kept(*it)) continue;
    bytes_ -= entries_.at(*it).image->bytes();
    entries_.erase(*it);
    it = uses_.erase(it);
  }
  return bytes_ + wanted <= budget_;
}

bool SheetImageCache::Insert(const SheetKey& key, std::shared_ptr<const DecodedSheet> image,
                             std::span<const SheetKey> keep) {
  if (image == nullptr) return false;
  // The old image goes first so that its bytes do not count against the new one. If the new one
  // then does not fit, the key is left without an image.
  if (const auto it = entries_.find(key); it != entries_.end()) {
    bytes_ -= it->second.image->bytes();
    uses_.erase(it->second.use);
    entries_.erase(it);
  }
  if (!MakeRoom(image->bytes(), keep)) return false;
  bytes_ += image->bytes();
  uses_.push_front(key);
  entries_.emplace(key, Entry{std::move(image), uses_.begin()});
  return true;
}

void SheetImageCache::SetBudget(std::size_t budgetBytes) {
  budget_ = budgetBytes;
  MakeRoom(0, {});
}

}  // namespace velmor
