// Applies the reduction rules of decimation.h to consecutive groups of two
// or three pixels of one image row, in vector registers where the processor
// allows. Bytes at and past the row's stride count as 0.
#pragma once

#include <cstdint>

namespace velmor {

// out[i] = KeepOfThree(v(p), v(p + 1), v(p + 2)) for p = first + 3i,
// i = 0 ... count - 1, where v(q) is row[q] for q < stride and 0 beyond.
void ReduceGroupsOfThree(const std::uint8_t* row, std::int32_t stride, std::int32_t first,
                         std::int32_t count, std::uint8_t* out);

// out[i] = KeepOfTwo(v(p), v(p + 1)) for p = first + 2i, as above.
void ReduceGroupsOfTwo(const std::uint8_t* row, std::int32_t stride, std::int32_t first,
                       std::int32_t count, std::uint8_t* out);

}  // namespace velmor
