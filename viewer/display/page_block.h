// Anonymous memory for the image block. The kernel zero-fills it; it is
// aligned to 2 MiB and asks for huge pages, so that the first touch of a fresh
// block of a sheet's size takes a few large page faults instead of thousands
// of small ones.
#pragma once

#include <cstddef>
#include <cstdint>

namespace velmor {

class PageBlock {
 public:
  PageBlock() = default;
  // A zero-filled block of at least `bytes`; empty (data() null) when the
  // memory cannot be obtained.
  explicit PageBlock(std::size_t bytes);
  ~PageBlock();
  PageBlock(PageBlock&& other) noexcept;
  PageBlock& operator=(PageBlock&& other) noexcept;
  PageBlock(const PageBlock&) = delete;
  PageBlock& operator=(const PageBlock&) = delete;

  std::uint8_t* data() const { return data_; }
  // The bytes the block holds, at least the size asked for.
  std::size_t size() const { return size_; }

 private:
  void Release();

  std::uint8_t* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace velmor
