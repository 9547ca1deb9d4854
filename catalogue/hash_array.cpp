#include "catalogue/hash_array.h"

#include <algorithm>
#include <utility>

#include "common/leading_number.h"

namespace velmor {
namespace {

bool SameKeys(const KANRI2K& r, std::string_view fileName, std::int16_t key1, std::int16_t key2) {
  return r.fileName == fileName && r.nameKey1 == key1 && r.nameKey2 == key2;
}

}  // namespace

std::optional<int> HashArray::BucketOf(std::string_view fileName) {
  if (fileName.size() < 4) return std::nullopt;
  const long pp = LeadingInteger(fileName.substr(0, 2));
  const long uu = LeadingInteger(fileName.substr(2, 2));
  const long bucket = (pp - 36) + 24 * (uu - 22);
  if (bucket < 0 || bucket >= kBucketCount) return std::nullopt;
  return static_cast<int>(bucket);
}

std::vector<KANRI2K>* HashArray::BucketFor(std::string_view fileName) {
  const std::optional<int> bucket = BucketOf(fileName);
  return bucket ? &buckets_[static_cast<std::size_t>(*bucket)] : nullptr;
}

const std::vector<KANRI2K>* HashArray::BucketFor(std::string_view fileName) const {
  const std::optional<int> bucket = BucketOf(fileName);
  return bucket ? &buckets_[static_cast<std::size_t>(*bucket)] : nullptr;
}

bool HashArray::Insert(KANRI2K record) {
  std::vector<KANRI2K>* bucket = BucketFor(record.fileName);
  if (bucket == nullptr) return false;
  // A region holds up to 64 regular sheets per frame type.
  if (bucket->capacity() == 0) bucket->reserve(64);
  auto position = bucket->end();
  if (record.displayFlag != 0) {
    position = std::find_if(bucket->begin(), bucket->end(),
                            [&](const KANRI2K& r) { return r.fileName == record.fileName; });
  } else {
    auto displayed = std::find_if(bucket->begin(), bucket->end(), [&](const KANRI2K& r) {
      return r.fileName == record.fileName && r.displayFlag == 1;
    });
    if (displayed != bucket->end()) position = displayed + 1;
  }
  bucket->insert(position, std::move(record));
  ++count_;
  return true;
}

const KANRI2K* HashArray::FindPointer(std::string_view fileName, std::int16_t nameKey1,
                                      std::int16_t nameKey2) const {
  const std::vector<KANRI2K>* bucket = BucketFor(fileName);
  if (bucket == nullptr) return nullptr;
  for (const KANRI2K& r : *bucket) {
    if (SameKeys(r, fileName, nameKey1, nameKey2)) return &r;
  }
  return nullptr;
}

KANRI2K HashArray::Find(std::string_view fileName, std::int16_t nameKey1,
                        std::int16_t nameKey2) const {
  const KANRI2K* found = FindPointer(fileName, nameKey1, nameKey2);
  return found != nullptr ? *found : KANRI2K{};
}

int HashArray::FindIndex(std::string_view fileName, std::int16_t nameKey1,
                         std::int16_t nameKey2) const {
  const std::vector<KANRI2K>* bucket = BucketFor(fileName);
  if (bucket == nullptr) return -1;
  for (std::size_t i = 0; i < bucket->size(); ++i) {
    if (SameKeys((*bucket)[i], fileName, nameKey1, nameKey2)) return static_cast<int>(i);
  }
  return -1;
}

bool HashArray::Update(const KANRI2K& record) {
  const int index = FindIndex(record.fileName, record.nameKey1, record.nameKey2);
  if (index < 0) return false;
  (*BucketFor(record.fileName))[static_cast<std::size_t>(index)] = record;
  return true;
}

bool HashArray::Remove(std::string_view fileName, std::int16_t nameKey1, std::int16_t nameKey2) {
  const int index = FindIndex(fileName, nameKey1, nameKey2);
  if (index < 0) return false;
  std::vector<KANRI2K>* bucket = BucketFor(fileName);
  bucket->erase(bucket->begin() + index);
  --count_;
  return true;
}

KANRI2K HashArray::At(std::size_t i) const {
  for (int b = kBucketCount - 1; b >= 0; --b) {
    const std::vector<KANRI2K>& bucket = buckets_[static_cast<std::size_t>(b)];
    if (i < bucket.size()) return bucket[i];
    i -= bucket.size();
  }
  return KANRI2K{};
}

void HashArray::Clear() {
  for (std::vector<KANRI2K>& bucket : buckets_) bucket.clear();
  count_ = 0;
}

}  // namespace velmor
