#include <gtest/gtest.h>

#include "viewer/display/image_buffer.h"

namespace velmor {
namespace {

struct Sizes {
  ImageBuffer::Mode mode;
  std::size_t block, capacity, secondary, secondary_capacity;
  friend bool operator==(const Sizes&, const Sizes&) = default;
};

Sizes SizesOf(const ImageBuffer& b) {
  return {b.mode(), b.block_bytes(), b.capacity(), b.secondary_bytes(), b.secondary_capacity()};
}

constexpr Sizes kDefault{ImageBuffer::Mode::kDefault, 21'076'702, 21'062'000, 336'862, 326'000};

TEST(ImageBuffer, DefaultFittedDefaultSequence) {
  ImageBuffer buffer;
  ASSERT_TRUE(buffer.ready());
  EXPECT_EQ(SizesOf(buffer), kDefault);
  struct Step {
    std::int32_t stride, height;
    Sizes after;
  };
  const Step steps[] = {
      // Exactly the default capacity: the block stays.
      {2000, 10531, kDefault},
      // One row more: a block fitted to the sheet.
      {2000,
       10532,
       {ImageBuffer::Mode::kFitted, 2002 * 10533 + 2000, 21'064'000 + 2000, 62 * 2000 + 2124,
        60 * 2000 + 2000}},
      // A fitted block is always replaced; above 21,060,000 by a fitted one.
      {4004,
       5260,
       {ImageBuffer::Mode::kFitted, 4006 * 5261 + 2000, 21'061'040 + 2000, 62 * 4004 + 2124,
        60 * 4004 + 2000}},
      // Up to 21,060,000 the default block comes back.
      {2000, 10530, kDefault},
      {4, 1, kDefault},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(std::to_string(step.stride) + " x " + std::to_string(step.height));
    ASSERT_EQ(buffer.EnsureImageMemory(step.stride, step.height), 0);
    EXPECT_EQ(SizesOf(buffer), step.after);
    EXPECT_TRUE(buffer.Fits(step.stride, step.height));
  }
}

// A change of size keeps the memory held when it is large enough and at most
// twice the new block; a marker byte shows whether the block was replaced
// (a fresh block is zero-filled).
TEST(ImageBuffer, KeepsItsMemoryAcrossSizesThatItServes) {
  ImageBuffer buffer;
  struct Step {
    std::int32_t stride, height;
    ImageBuffer::Mode mode;
    bool kept;
  };
  const Step steps[] = {
      {5592, 3877, ImageBuffer::Mode::kFitted, true},   // 21.7 MB: the default memory serves
      {5592, 3877, ImageBuffer::Mode::kFitted, true},   // the same sheet again
      {4964, 4146, ImageBuffer::Mode::kDefault, true},  // back to the default block
      {8000, 8000, ImageBuffer::Mode::kFitted, false},  // 64 MB: a larger block
      {8000, 7000, ImageBuffer::Mode::kFitted, true},   // smaller, within twice
      {5592, 3877, ImageBuffer::Mode::kFitted, false},  // less than half of it
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(std::to_string(step.stride) + " x " + std::to_string(step.height));
    buffer.pixels()[0] = 0xAB;
    ASSERT_EQ(buffer.EnsureImageMemory(step.stride, step.height), 0);
    EXPECT_EQ(buffer.mode(), step.mode);
    EXPECT_EQ(buffer.pixels()[0], step.kept ? 0xAB : 0);
    EXPECT_TRUE(buffer.Fits(step.stride, step.height));
    buffer.pixels()[buffer.capacity() - 1] = 1;  // the whole capacity is usable
  }
}

TEST(ImageBuffer, RowsAreStoredBottomUp) {
  ImageBuffer buffer;
  ImageInfo info;
  info.width = 5;
  info.stride = 8;
  info.height = 3;
  const PixelRows rows = buffer.Rows(info);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.Row(2), buffer.pixels());
  EXPECT_EQ(rows.Row(0), buffer.pixels() + 16);
  info.height = 21'062'000 / 8 + 1;  // does not fit
  EXPECT_TRUE(buffer.Rows(info).empty());
}

}  // namespace
}  // namespace velmor
