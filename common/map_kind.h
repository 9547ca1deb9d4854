// Map kind codes shared by both programs: 1 = 1:25,000, 2 = 1:50,000,
// 3 = 1:200,000; -1 = none. Per-kind arrays are indexed by kind - 1.
#pragma once

#include <cstdint>

namespace velmor {

enum MapKindCode : std::int16_t {
  kMapKindNone = -1,
  kMapKind25000 = 1,
  kMapKind50000 = 2,
  kMapKind200000 = 3,
};

constexpr int kMapKindCount = 3;
constexpr bool IsValidMapKind(int kind) { return kind >= 1 && kind <= kMapKindCount; }

}  // namespace velmor
