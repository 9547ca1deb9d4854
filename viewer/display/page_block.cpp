/*
 * Maps more memory than asked for and trims both ends, leaving a block whose start and size are
 * multiples of 2 MiB. The object owns exactly that trimmed range and unmaps it once.
 */
#include "viewer/display/page_block.h"

#include <sys/mman.h>

#include <utility>

namespace velmor {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

std::size_t RoundUp(std::size_t bytes, std::size_t step) {
  return (bytes + step - 1) / step * step;
}

}  // namespace

PageBlock::PageBlock(std::size_t bytes) {
  if (bytes == 0) return;
  // For 5 MiB, size is 6 MiB and 8 MiB are mapped; if they start at 3 MiB, the block starts at 4
  // MiB and 1 MiB is cut off at each end.
  const std::size_t size = RoundUp(bytes, kHugePage);
  // One huge page more than needed, so that an aligned start lies inside.
  const std::size_t mapped = size + kHugePage;
  void* base = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  // Members are set only at the end, so a failure leaves the block empty.
  if (base == MAP_FAILED) return;
  auto* const first = static_cast<std::uint8_t*>(base);
  const auto address = reinterpret_cast<std::uintptr_t>(first);
  auto* const aligned = first + (RoundUp(address, kHugePage) - address);
  if (aligned != first) ::munmap(first, static_cast<std::size_t>(aligned - first));
  if (auto* const end = first + mapped; aligned + size != end) {
    ::munmap(aligned + size, static_cast<std::size_t>(end - (aligned + size)));
  }
  // Without transparent huge pages the block is still usable in small pages.
  ::madvise(aligned, size, MADV_HUGEPAGE);
  data_ = aligned;
  size_ = size;
}

PageBlock::~PageBlock() { Release(); }

PageBlock::PageBlock(PageBlock&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

PageBlock& PageBlock::operator=(PageBlock&& other) noexcept {
  // Without this test a self-move would unmap the block it is about to take.
  if (this != &other) {
    Release();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

void PageBlock::Release() {
  if (data_ != nullptr) ::munmap(data_, size_);
  data_ = nullptr;
  size_ = 0;
}

}  // namespace velmor
