#include "viewer/display/row_reduction.h"

#include <algorithm>

#include "viewer/display/decimation.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace velmor {
namespace {

inline std::uint8_t ValueAt(const std::uint8_t* row, std::int32_t stride, std::int64_t q) {
  return q < stride ? row[q] : 0;
}

#if defined(__SSE2__)
constexpr std::int32_t kLanes = 16;

// KeepOfTwo on 16 pairs at once.
inline __m128i KeepOfTwo16(__m128i a, __m128i b) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i one = _mm_set1_epi8(1);
  const __m128i a_high = _mm_cmplt_epi8(a, zero);  // a >= 128
  const __m128i b_high = _mm_cmplt_epi8(b, zero);  // b >= 128
  const __m128i a_low = _mm_cmpeq_epi8(_mm_min_epu8(a, one), a);  // a < 2
  const __m128i b_low = _mm_cmpeq_epi8(_mm_min_epu8(b, one), b);  // b < 2
  const __m128i take_b =
      _mm_andnot_si128(a_high, _mm_or_si128(b_high, _mm_andnot_si128(b_low, a_low)));
  return _mm_or_si128(_mm_and_si128(take_b, b), _mm_andnot_si128(take_b, a));
}

inline __m128i Load16(const std::uint8_t* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}
#endif

// The positions [first, first + count) whose whole group lies before the
// stride, in whole vectors from the start: the count of them.
std::int32_t VectorPositions(std::int32_t stride, std::int32_t first, std::int32_t count,
                             int factor) {
#if defined(__SSE2__)
  const std::int64_t inside = std::int64_t{stride} - (factor - 1) - first;
  const std::int64_t usable = std::clamp<std::int64_t>(inside, 0, count);
  return static_cast<std::int32_t>(usable / kLanes * kLanes);
#else
  (void)stride, (void)first, (void)count, (void)factor;
  return 0;
#endif
}

}  // namespace

void ReduceRowByThree(const std::uint8_t* row, std::int32_t stride, std::int32_t first,
                      std::int32_t count, std::uint8_t* out) {
  const std::int32_t vectors = VectorPositions(stride, first, count, 3);
  std::int32_t i = 0;
#if defined(__SSE2__)
  const std::uint8_t* p = row + first;
  for (; i < vectors; i += kLanes) {
    const __m128i kept = KeepOfTwo16(KeepOfTwo16(Load16(p + i), Load16(p + i + 1)),
                                     Load16(p + i + 2));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), kept);
  }
#endif
  for (; i < count; ++i) {
    const std::int64_t q = std::int64_t{first} + i;
    out[i] = KeepOfThree(ValueAt(row, stride, q), ValueAt(row, stride, q + 1),
                         ValueAt(row, stride, q + 2));
  }
  (void)vectors;
}

void ReduceRowByTwo(const std::uint8_t* row, std::int32_t stride, std::int32_t first,
                    std::int32_t count, std::uint8_t* out) {
  const std::int32_t vectors = VectorPositions(stride, first, count, 2);
  std::int32_t i = 0;
#if defined(__SSE2__)
  const std::uint8_t* p = row + first;
  for (; i < vectors; i += kLanes) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                     KeepOfTwo16(Load16(p + i), Load16(p + i + 1)));
  }
#endif
  for (; i < count; ++i) {
    const std::int64_t q = std::int64_t{first} + i;
    out[i] = KeepOfTwo(ValueAt(row, stride, q), ValueAt(row, stride, q + 1));
  }
  (void)vectors;
}

}  // namespace velmor
