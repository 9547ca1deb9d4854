// The main image block: one zero-filled block that holds the decoded map
// sheet bottom row first, kept at a default size that serves every ordinary
// sheet and replaced by a fitted one only for larger sheets. A change of
// size keeps the memory already held when it is large enough and not more
// than twice the new size, so that changing between large sheets does not
// release, map and first-touch a fresh block every time.
#pragma once

#include <cstddef>
#include <cstdint>

#include "viewer/display/image_info.h"
#include "viewer/display/page_block.h"

namespace velmor {

class ImageBuffer {
 public:
  enum class Mode { kDefault, kFitted };

  // Bytes at the head of the block reserved for a bitmap header (40) and a
  // 256-entry palette (1,024); the pixel rows follow.
  static constexpr std::size_t kHeadBytes = 1064;
  static constexpr std::size_t kDefaultBlockBytes = 21'076'702;
  static constexpr std::size_t kDefaultCapacity = 21'062'000;
  static constexpr std::size_t kDefaultSecondaryBytes = 336'862;
  static constexpr std::size_t kDefaultSecondaryCapacity = 326'000;
  // A fitted block goes back to the default one for images up to this size.
  static constexpr std::size_t kReturnToDefaultLimit = 21'060'000;

  // Reserves the default block; ready() tells whether the memory was obtained.
  ImageBuffer();

  // The sizing step run before a map image is decoded (stride and height in
  // pixels). 0 on success; -1 when memory cannot be obtained, after which the
  // buffer holds nothing and ready() is false.
  int EnsureImageMemory(std::int32_t stride, std::int32_t height);

  // True when an image of stride x height pixel bytes fits the current block.
  bool Fits(std::int32_t stride, std::int32_t height) const;

  bool ready() const { return block_.data() != nullptr; }
  Mode mode() const { return mode_; }
  std::size_t block_bytes() const { return block_bytes_; }
  std::size_t capacity() const { return capacity_; }
  // The work area of the reduced display. The renderer builds reduced views
  // straight into the frame, so only the size figures are kept.
  std::size_t secondary_bytes() const { return secondary_bytes_; }
  std::size_t secondary_capacity() const { return secondary_capacity_; }

  std::uint8_t* pixels() { return ready() ? block_.data() + kHeadBytes : nullptr; }
  const std::uint8_t* pixels() const { return ready() ? block_.data() + kHeadBytes : nullptr; }

  // Zero-fills the capacity range.
  void ClearCapacity();

  // The image laid out by `info` (its width, stride and height); empty when it
  // does not fit the block.
  PixelRows Rows(const ImageInfo& info) const;

 private:
  bool Allocate(std::size_t block_bytes, std::size_t capacity, std::size_t secondary_bytes,
                std::size_t secondary_capacity, Mode mode);

  PageBlock block_;  // may hold more than block_bytes_
  std::size_t block_bytes_ = 0;
  std::size_t capacity_ = 0;
  std::size_t secondary_bytes_ = 0;
  std::size_t secondary_capacity_ = 0;
  Mode mode_ = Mode::kDefault;
};

}  // namespace velmor
