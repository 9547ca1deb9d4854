#include "viewer/display/image_buffer.h"

#include <algorithm>
#include <cstring>

namespace velmor {
namespace {

std::size_t PixelBytes(std::int32_t stride, std::int32_t height) {
  if (stride <= 0 || height <= 0) return 0;
  return static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
}

}  // namespace

ImageBuffer::ImageBuffer() {
  Allocate(kDefaultBlockBytes, kDefaultCapacity, kDefaultSecondaryBytes, kDefaultSecondaryCapacity,
           Mode::kDefault);
}

bool ImageBuffer::Allocate(std::size_t block_bytes, std::size_t capacity,
                           std::size_t secondary_bytes, std::size_t secondary_capacity, Mode mode) {
  // The memory held is kept when it is large enough but not wasteful. It is
  // not cleared again: the decoder writes every byte of an image's rows, and
  // the bytes after them are never shown.
  const bool keep = block_.size() >= block_bytes && block_.size() / 2 <= block_bytes;
  if (!keep) {
    block_ = PageBlock();  // released before the new block is mapped
    block_ = PageBlock(block_bytes);
  }
  if (!ready()) {
    block_bytes_ = capacity_ = secondary_bytes_ = secondary_capacity_ = 0;
    return false;
  }
  block_bytes_ = block_bytes;
  capacity_ = capacity;
  secondary_bytes_ = secondary_bytes;
  secondary_capacity_ = secondary_capacity;
  mode_ = mode;
  return true;
}

int ImageBuffer::EnsureImageMemory(std::int32_t stride, std::int32_t height) {
  const std::size_t needed = PixelBytes(stride, height);
  if (ready() && mode_ == Mode::kDefault && needed <= kDefaultCapacity) return 0;
  const bool was_fitted = mode_ == Mode::kFitted;
  bool ok;
  if ((was_fitted || !ready()) && needed <= kReturnToDefaultLimit) {
    ok = Allocate(kDefaultBlockBytes, kDefaultCapacity, kDefaultSecondaryBytes,
                  kDefaultSecondaryCapacity, Mode::kDefault);
  } else {
    const std::size_t s = static_cast<std::size_t>(stride);
    const std::size_t h = static_cast<std::size_t>(height);
    // The head and the capacity always fit inside the block.
    const std::size_t block = std::max((s + 2) * (h + 1) + 2000, kHeadBytes + needed + 2000);
    ok = Allocate(block, needed + 2000, 62 * s + 2124, 60 * s + 2000, Mode::kFitted);
  }
  return ok ? 0 : -1;
}

bool ImageBuffer::Fits(std::int32_t stride, std::int32_t height) const {
  return ready() && PixelBytes(stride, height) <= capacity_;
}

void ImageBuffer::ClearCapacity() {
  if (ready()) std::memset(pixels(), 0, capacity_);
}

PixelRows ImageBuffer::Rows(const ImageInfo& info) const {
  if (!Fits(info.stride, info.height) || info.width <= 0 || info.stride < info.width) return {};
  return PixelRows{pixels(), info.width, info.stride, info.height};
}

}  // namespace velmor
