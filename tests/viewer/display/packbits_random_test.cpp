// The PackBits row decoder against a byte-at-a-time decoder on random
// streams: same pixels, same bytes consumed, nothing written outside the row.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "viewer/display/image_info.h"
#include "viewer/display/strip_decoder.h"

namespace velmor {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct RowResult {
  Bytes row;
  std::size_t next = 0;
};

// Header h < 128: h + 1 literal bytes; h > 128: the next byte 257 - h times;
// 128: nothing. Runs are cut at the row end, the rest of the row is 0.
RowResult ReferenceRow(const Bytes& src, std::size_t pos, std::int32_t width, std::int32_t stride) {
  RowResult out{Bytes(stride, 0), pos};
  std::int32_t c = 0;
  std::size_t& p = out.next;
  while (c < width && p < src.size()) {
    const int h = src[p++];
    if (h < 128) {
      for (int k = 0; k <= h; ++k) {
        if (p >= src.size()) return out;
        const std::uint8_t v = src[p++];
        if (c < width) out.row[c++] = v;
      }
    } else if (h > 128) {
      if (p >= src.size()) return out;
      const std::uint8_t v = src[p++];
      for (int k = 0; k < 257 - h; ++k) {
        if (c < width) out.row[c++] = v;
      }
    }
  }
  return out;
}

// A stream with runs of every length, no-op headers and runs of one byte
// value among runs of others, like map rows but denser in corner cases.
Bytes RandomStream(std::mt19937& random, std::size_t runs) {
  const auto uniform = [&random](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  Bytes s;
  for (std::size_t i = 0; i < runs; ++i) {
    const int kind = uniform(0, 9);
    if (kind == 0) {
      s.push_back(128);
    } else if (kind < 5) {
      const int n = kind == 1 ? uniform(17, 128) : uniform(1, 16);
      s.push_back(static_cast<std::uint8_t>(n - 1));
      for (int k = 0; k < n; ++k) s.push_back(static_cast<std::uint8_t>(uniform(0, 255)));
    } else {
      const int n = kind == 5 ? uniform(17, 128) : uniform(2, 16);
      s.push_back(static_cast<std::uint8_t>(257 - n));
      s.push_back(static_cast<std::uint8_t>(uniform(0, 3)));
    }
  }
  return s;
}

TEST(PackBits, MatchesByteAtATimeDecodingOnRandomStreams) {
  std::mt19937 random(9001);
  constexpr std::size_t kGuard = 64;
  constexpr std::uint8_t kGuardByte = 0xA5;
  for (int n = 0; n < 600; ++n) {
    const std::int32_t width = n % 50 == 0 ? std::uniform_int_distribution<int>(1, 6000)(random)
                                           : std::uniform_int_distribution<int>(1, 400)(random);
    const std::int32_t stride = n % 3 == 0
                                    ? width + std::uniform_int_distribution<int>(0, 40)(random)
                                    : StrideForWidth(width);
    Bytes stream = RandomStream(random, static_cast<std::size_t>(width) / 3 + 20);
    // Cut anywhere, often in the middle of a run.
    stream.resize(std::uniform_int_distribution<std::size_t>(0, stream.size())(random));
    std::size_t pos = 0;
    for (int r = 0; r < 6; ++r) {
      SCOPED_TRACE("case " + std::to_string(n) + " row " + std::to_string(r) + " width " +
                   std::to_string(width) + " stride " + std::to_string(stride));
      const RowResult expected = ReferenceRow(stream, pos, width, stride);
      Bytes memory(kGuard + stride + kGuard, kGuardByte);
      std::fill(memory.begin() + kGuard, memory.begin() + kGuard + stride, 0x55);
      const std::size_t next = DecodePackBitsRow(stream.data(), pos, stream.size(),
                                                 memory.data() + kGuard, width, stride);
      ASSERT_EQ(next, expected.next);
      ASSERT_EQ(Bytes(memory.begin() + kGuard, memory.begin() + kGuard + stride), expected.row);
      ASSERT_TRUE(std::all_of(memory.begin(), memory.begin() + kGuard,
                              [](std::uint8_t b) { return b == kGuardByte; }));
      ASSERT_TRUE(std::all_of(memory.end() - kGuard, memory.end(),
                              [](std::uint8_t b) { return b == kGuardByte; }));
      pos = next;
    }
  }
}

}  // namespace
}  // namespace velmor
