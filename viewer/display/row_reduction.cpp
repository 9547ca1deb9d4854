/*
 * Reduces a row in two stages: vector code handles the groups in blocks of 16 as far as they lie
 * wholly before the stride, then ReduceScalar finishes from that index. WholeBlocks sets the
 * boundary, so the vector loads never pass the stride. Both stages must give the same bytes, or
 * the output would change where they meet.
 */
#include "viewer/display/row_reduction.h"

#include <algorithm>
#include <array>

#include "viewer/display/decimation.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#include <tmmintrin.h>
// SSE2 is settled at compile time; the SSSE3 functions carry their own target attribute and are
// called only after HasSsse3.
#define VELMOR_X86_VECTORS 1
#endif

namespace velmor {
namespace {

inline std::uint8_t ValueAt(const std::uint8_t* row, std::int32_t stride, std::int64_t q) {
  return q < stride ? row[q] : 0;
}

// Groups from `from` on, one at a time, reading nothing at or past the stride.
void ReduceScalar(int factor, const std::uint8_t* row, std::int32_t stride, std::int32_t first,
                  std::int32_t from, std::int32_t count, std::uint8_t* out) {
  for (std::int32_t i = from; i < count; ++i) {
    // 64-bit, so that positions far past the stride cannot overflow before ValueAt turns them into
    // 0.
    const std::int64_t p = std::int64_t{first} + std::int64_t{factor} * i;
    const std::uint8_t pair = KeepOfTwo(ValueAt(row, stride, p), ValueAt(row, stride, p + 1));
    out[i] = factor == 3 ? KeepOfTwo(pair, ValueAt(row, stride, p + 2)) : pair;
  }
}

#if defined(VELMOR_X86_VECTORS)

// The number of groups, a multiple of 16, whose 16-group blocks of
// 16 * factor bytes lie wholly before the stride.
std::int32_t WholeBlocks(int factor, std::int32_t stride, std::int32_t first, std::int32_t count) {
  // With factor 3, stride 100, first 2 and count 40, 98 / 3 = 32 groups fit and 32 are returned;
  // groups 32 to 39 go to the scalar loop. A start past the stride gives 0.
  const std::int64_t inside = (std::int64_t{stride} - first) / factor;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(inside, 0, count) / 16 * 16);
}

// KeepOfTwo on 16 pairs at once.
inline __m128i KeepOfTwo16(__m128i a, __m128i b) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i one = _mm_set1_epi8(1);
  const __m128i a_high = _mm_cmplt_epi8(a, zero);                 // a >= 128
  const __m128i b_high = _mm_cmplt_epi8(b, zero);                 // b >= 128
  const __m128i a_low = _mm_cmpeq_epi8(_mm_min_epu8(a, one), a);  // a < 2
  const __m128i b_low = _mm_cmpeq_epi8(_mm_min_epu8(b, one), b);  // b < 2
  // b replaces a only when a is below 128 and either b is 128 or more, or a is below 2 and b is
  // not: (5, 130) gives 130, (1, 5) gives 5, (5, 6) gives 5.
  const __m128i take_b =
      _mm_andnot_si128(a_high, _mm_or_si128(b_high, _mm_andnot_si128(b_low, a_low)));
  return _mm_or_si128(_mm_and_si128(take_b, b), _mm_andnot_si128(take_b, a));
}

inline __m128i Load16(const std::uint8_t* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// Byte shuffles that gather member m of 16 consecutive groups of three out
// of source vector k of three: lane j takes byte 3j + m - 16k, or 0.
using ShuffleTable = std::array<std::array<std::array<std::uint8_t, 16>, 3>, 3>;
constexpr ShuffleTable MakeThreeWayShuffles() {
  ShuffleTable t{};
  for (int m = 0; m < 3; ++m) {
    for (int k = 0; k < 3; ++k) {
      for (int j = 0; j < 16; ++j) {
        const int source = 3 * j + m;
        // The shuffle writes 0 for an index with the top bit set, so the three partial results can
        // be joined by OR. For m = 1, j = 5 the source is byte 16, which is byte 0 of vector 1.
        t[m][k][j] = source / 16 == k ? static_cast<std::uint8_t>(source % 16) : 0x80;
      }
    }
  }
  return t;
}
// Each inner array is 16 bytes long, so aligning the table aligns every mask for the aligned load
// in Member16.
alignas(16) constexpr ShuffleTable kThreeWayShuffles = MakeThreeWayShuffles();

__attribute__((target("ssse3"))) __m128i Member16(int m, __m128i p0, __m128i p1, __m128i p2) {
  const auto mask = [m](int k) {
    return _mm_load_si128(reinterpret_cast<const __m128i*>(kThreeWayShuffles[m][k].data()));
  };
  return _mm_or_si128(_mm_or_si128(_mm_shuffle_epi8(p0, mask(0)), _mm_shuffle_epi8(p1, mask(1))),
                      _mm_shuffle_epi8(p2, mask(2)));
}

// The first `groups` groups (a multiple of 16) from row[0] on.
__attribute__((target("ssse3"))) std::int32_t ReduceThreeSsse3(const std::uint8_t* row,
                                                               std::int32_t groups,
                                                               std::uint8_t* out) {
  std::int32_t i = 0;
  for (; i < groups; i += 16) {
    const std::uint8_t* p = row + 3 * i;
    const __m128i p0 = Load16(p), p1 = Load16(p + 16), p2 = Load16(p + 32);
    // Members are folded from left to right as in ReduceScalar; the order matters because
    // KeepOfTwo16 keeps a when neither pixel wins.
    const __m128i kept = KeepOfTwo16(KeepOfTwo16(Member16(0, p0, p1, p2), Member16(1, p0, p1, p2)),
                                     Member16(2, p0, p1, p2));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), kept);
  }
  return i;
}

// The processor is asked once and the answer kept, since this runs for every row.
bool HasSsse3() {
  static const bool has = __builtin_cpu_supports("ssse3");
  return has;
}

#endif

}  // namespace

void ReduceGroupsOfThree(const std::uint8_t* row, std::int32_t stride, std::int32_t first,
                         std::int32_t count, std::uint8_t* out) {
  std::int32_t done = 0;
#if defined(VELMOR_X86_VECTORS)
  if (HasSsse3()) done = ReduceThreeSsse3(row + first, WholeBlocks(3, stride, first, count), out);
#endif
  // Does the whole row when the vector stage was skipped, otherwise the groups from `done` on.
  ReduceScalar(3, row, stride, first, done, count, out);
}

void ReduceGroupsOfTwo(const std::uint8_t* row, std::int32_t stride, std::int32_t first,
                       std::int32_t count, std::uint8_t* out) {
  std::int32_t done = 0;
#if defined(VELMOR_X86_VECTORS)
  const std::int32_t groups = WholeBlocks(2, stride, first, count);
  const __m128i low_bytes = _mm_set1_epi16(0x00FF);
  for (; done < groups; done += 16) {
    const std::uint8_t* p = row + first + 2 * done;
    const __m128i p0 = Load16(p), p1 = Load16(p + 16);
    // Even bytes become a and odd bytes b, the first and second pixel of each pair. Masking and
    // shifting leave 0 ... 255 in every 16-bit lane, so the saturating pack changes no value.
    const __m128i a = _mm_packus_epi16(_mm_and_si128(p0, low_bytes), _mm_and_si128(p1, low_bytes));
    const __m128i b = _mm_packus_epi16(_mm_srli_epi16(p0, 8), _mm_srli_epi16(p1, 8));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + done), KeepOfTwo16(a, b));
  }
#endif
  ReduceScalar(2, row, stride, first, done, count, out);
}

}  // namespace velmor
