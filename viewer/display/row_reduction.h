// Applies the reduction rules of decimation.h at every position of a stretch
// of one image row, so that a reduced view can pick every second or third
// result. Bytes at and past the row's stride count as 0.
#pragma once

#include <cstdint>

namespace velmor {

// out[i] = KeepOfThree(v(p), v(p + 1), v(p + 2)) for p = first + i,
// i = 0 ... count - 1, where v(q) is row[q] for q < stride and 0 beyond.
void ReduceRowByThree(const std::uint8_t* row, std::int32_t stride, std::int32_t first,
                      std::int32_t count, std::uint8_t* out);

// out[i] = KeepOfTwo(v(p), v(p + 1)) for p = first + i, as above.
void ReduceRowByTwo(const std::uint8_t* row, std::int32_t stride, std::int32_t first,
                    std::int32_t count, std::uint8_t* out);

}  // namespace velmor
