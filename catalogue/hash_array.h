// A table of 792 buckets of sheet records keyed by the first-order mesh code
// in the first four characters of the file name. The order of records within
// a bucket matters: every lookup takes the first match. A bucket is a list
// with, per file name, its first record and its first displayed record at
// hand, so that an insertion costs the same however many records of that
// name the bucket holds.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "catalogue/kanri_records.h"

namespace velmor {

class HashArray {
 public:
  static constexpr int kBucketCount = 792;  // 24 x 33 first-order meshes

  // The bucket of a file name, (pp - 36) + 24 * (uu - 22) from its first four
  // characters "ppuu"; nullopt when that falls outside 0..791.
  static std::optional<int> BucketIndexOf(std::string_view fileName);

  HashArray() = default;
  HashArray(const HashArray& other);
  HashArray& operator=(const HashArray& other);
  HashArray(HashArray&&) noexcept = default;
  HashArray& operator=(HashArray&&) noexcept = default;

  // Stores the record (moved in, or a copy): a displayed record goes before
  // the first one of the same file name, an undisplayed one after the first
  // displayed one of that name; otherwise it is appended. False (nothing
  // stored, the record left as it was) when the file name has no bucket.
  bool Insert(KANRI2K&& record);
  bool Insert(const KANRI2K& record);
  // Builds a record where it is kept and stores it as Insert does: build
  // fills a default record and returns whether to keep it. False (nothing
  // stored) when build declines or the file name has no bucket.
  template <typename Build>
  bool InsertBuilt(Build&& build) {
    Records staged;
    if (!build(staged.emplace_back())) return false;
    return Place(staged);
  }

  // Lookups by exact file name and both name keys (-1 for none): a copy of
  // the record (an empty record when there is none), the stored record itself
  // (nullptr when there is none), or its index within the bucket (-1).
  KANRI2K Find(std::string_view fileName, std::int16_t nameKey1, std::int16_t nameKey2) const;
  const KANRI2K* FindStored(std::string_view fileName, std::int16_t nameKey1,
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
      for (const KANRI2K& record : buckets_[static_cast<std::size_t>(b)].records) f(record);
    }
  }

 private:
  using Records = std::list<KANRI2K>;
  struct FirstOfName {
    Records::iterator first;      // the first record of the name
    Records::iterator displayed;  // its first record with displayFlag 1, or end()
  };
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const {
      return std::hash<std::string_view>{}(name);
    }
  };
  struct Bucket {
    Records records;
    // Every name in `records`.
    std::unordered_map<std::string, FirstOfName, NameHash, std::equal_to<>> byName;

    // Finds the first records of `fileName` again (after a removal or update).
    void Reindex(const std::string& fileName);
    // The first record with the three keys, or end().
    Records::const_iterator Find(std::string_view fileName, std::int16_t nameKey1,
                                 std::int16_t nameKey2) const;
  };

  // Moves the one record of `staged` into its place; false (left in
  // `staged`) when its file name has no bucket.
  bool Place(Records& staged);

  // The bucket a file name belongs in; nullptr when it has none.
  Bucket* BucketHolding(std::string_view fileName);
  const Bucket* BucketHolding(std::string_view fileName) const;

  std::array<Bucket, kBucketCount> buckets_;
  std::size_t count_ = 0;
};

}  // namespace velmor
