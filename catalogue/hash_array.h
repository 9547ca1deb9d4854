// A table of 792 buckets of sheet records keyed by the first-order mesh code
// in the first four characters of the file name. The order of records within
// a bucket matters: every lookup takes the first match.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "catalogue/kanri_records.h"

namespace velmor {

class HashArray {
 public:
  static constexpr int kBucketCount = 792;  // 24 x 33 first-order meshes

  // The bucket of a file name, (pp - 36) + 24 * (uu - 22) from its first four
  // characters "ppuu"; nullopt when that falls outside 0..791.
  static std::optional<int> BucketOf(std::string_view fileName);

  // Stores a copy of the record: a displayed record goes before the first one
  // of the same file name, an undisplayed one after the first displayed one
  // of that name; otherwise it is appended. False (nothing stored) when the
  // file name has no bucket.
  bool Insert(KANRI2K record);

  // Lookups by exact file name and both name keys (-1 for none).
  KANRI2K Find(std::string_view fileName, std::int16_t nameKey1, std::int16_t nameKey2) const;
  const KANRI2K* FindPointer(std::string_view fileName, std::int16_t nameKey1,
                             std::int16_t nameKey2) const;
  int FindIndex(std::string_view fileName, std::int16_t nameKey1, std::int16_t nameKey2) const;
  // Replaces the stored record with the same three keys; false when none.
  bool Update(const KANRI2K& record);
  // Removes the first record with the three keys; false when none.
  bool Remove(std::string_view fileName, std::int16_t nameKey1, std::int16_t nameKey2);

  std::size_t Count() const { return count_; }
  // The i-th record in enumeration order (bucket 791 first, records in bucket
  // order); an empty record when i is out of range.
  KANRI2K At(std::size_t i) const;
  void Clear();

  // Calls f(record) for every record in enumeration order.
  template <typename F>
  void ForEach(F&& f) const {
    for (int b = kBucketCount - 1; b >= 0; --b) {
      for (const KANRI2K& record : buckets_[static_cast<std::size_t>(b)]) f(record);
    }
  }

 private:
  std::vector<KANRI2K>* BucketFor(std::string_view fileName);
  const std::vector<KANRI2K>* BucketFor(std::string_view fileName) const;

  std::array<std::vector<KANRI2K>, kBucketCount> buckets_;
  std::size_t count_ = 0;
};

}  // namespace velmor
