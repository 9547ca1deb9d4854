// The decoded images of the seamless map: each sheet's pixels top row first,
// kept within a memory budget, the least recently used given up first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <list>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "viewer/seamless/placed_sheet.h"

namespace velmor {

// An image reduced by `factor` in both directions as the sheet view
// reduces it: each pixel keeps one of `factor` neighbours of the last row
// of its group of rows by the thin-feature rules.
struct ReducedSheet {
  std::int32_t factor = 1;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::vector<std::uint8_t> pixels;  // width bytes per row, top row first
};

struct DecodedSheet {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::vector<std::uint8_t> pixels;  // width bytes per row, top row first
  // Reduced by two and by three, for views of two or more image pixels
  // per window pixel (empty until AddReducedCopies).
  ReducedSheet byTwo, byThree;

  std::size_t bytes() const { return pixels.size() + byTwo.pixels.size() + byThree.pixels.size(); }
  const std::uint8_t* Row(std::int32_t r) const {
    return pixels.data() + static_cast<std::size_t>(r) * static_cast<std::size_t>(width);
  }
};

// Fills image.byTwo and image.byThree from its pixels.
void AddReducedCopies(DecodedSheet& image);

// Reads and decodes a sheet image with the map decoder's TIFF subset, with
// its reduced copies; nullopt when the file cannot be read or is not a map
// image.
std::optional<DecodedSheet> DecodeSheetImage(const std::filesystem::path& path);

inline constexpr std::size_t kDefaultSeamlessBudgetBytes = std::size_t{512} << 20;

class SheetImageCache {
 public:
  explicit SheetImageCache(std::size_t budgetBytes = kDefaultSeamlessBudgetBytes)
      : budget_(budgetBytes) {}

  // The image of a sheet, now the most recently used; null when not held.
  std::shared_ptr<const DecodedSheet> Find(const SheetKey& key);
  bool Holds(const SheetKey& key) const { return entries_.contains(key); }

  // Keeps the image, giving up the least recently used images that `keep`
  // does not name until it fits. False (nothing kept) when it cannot fit
  // without giving up one of those.
  bool Insert(const SheetKey& key, std::shared_ptr<const DecodedSheet> image,
              std::span<const SheetKey> keep);

  // A new budget; the least recently used images beyond it are given up.
  void SetBudget(std::size_t budgetBytes);

  std::size_t bytes() const { return bytes_; }
  std::size_t budget() const { return budget_; }
  std::size_t count() const { return entries_.size(); }

 private:
  bool MakeRoom(std::size_t wanted, std::span<const SheetKey> keep);

  struct Entry {
    std::shared_ptr<const DecodedSheet> image;
    std::list<SheetKey>::iterator use;
  };
  std::size_t budget_;
  std::size_t bytes_ = 0;
  std::list<SheetKey> uses_;  // most recently used first
  std::unordered_map<SheetKey, Entry> entries_;
};

}  // namespace velmor
