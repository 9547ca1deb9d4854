#include "catalogue/hash_array.h"

#include <iterator>
#include <utility>

#include "common/leading_number.h"

namespace velmor {
namespace {

bool SameKeys(const KANRI2K& r, std::string_view fileName, std::int16_t key1, std::int16_t key2) {
  return r.fileName == fileName && r.nameKey1 == key1 && r.nameKey2 == key2;
}

}  // namespace

std::optional<int> HashArray::BucketIndexOf(std::string_view fileName) {
  if (fileName.size() < 4) return std::nullopt;
  // Two digits, as every sheet name has them, read directly; anything else
  // by the leading-number rule.
  auto twoDigits = [](std::string_view text) -> long {
    if (text[0] >= '0' && text[0] <= '9' && text[1] >= '0' && text[1] <= '9') {
      return (text[0] - '0') * 10 + (text[1] - '0');
    }
    return LeadingInteger(text);
  };
  const long pp = twoDigits(fileName.substr(0, 2));
  const long uu = twoDigits(fileName.substr(2, 2));
  const long bucket = (pp - 36) + 24 * (uu - 22);
  if (bucket < 0 || bucket >= kBucketCount) return std::nullopt;
  return static_cast<int>(bucket);
}

HashArray::HashArray(const HashArray& other) { *this = other; }

HashArray& HashArray::operator=(const HashArray& other) {
  if (this == &other) return *this;
  for (std::size_t b = 0; b < buckets_.size(); ++b) {
    Bucket& bucket = buckets_[b];
    bucket.records = other.buckets_[b].records;
    bucket.byName.clear();
    // The copied records are indexed anew: the other table's positions
    // belong to its own lists.
    for (auto it = bucket.records.begin(); it != bucket.records.end(); ++it) {
      auto [entry, added] =
          bucket.byName.try_emplace(it->fileName, FirstOfName{it, bucket.records.end()});
      if (entry->second.displayed == bucket.records.end() && it->displayFlag == 1) {
        entry->second.displayed = it;
      }
    }
  }
  count_ = other.count_;
  return *this;
}

void HashArray::Bucket::Reindex(const std::string& fileName) {
  FirstOfName found{records.end(), records.end()};
  for (auto it = records.begin(); it != records.end(); ++it) {
    if (it->fileName != fileName) continue;
    if (found.first == records.end()) found.first = it;
    if (it->displayFlag == 1) {
      found.displayed = it;
      break;
    }
  }
  if (found.first == records.end()) {
    byName.erase(fileName);
  } else {
    byName[fileName] = found;
  }
}

HashArray::Records::const_iterator HashArray::Bucket::Find(std::string_view fileName,
                                                           std::int16_t nameKey1,
                                                           std::int16_t nameKey2) const {
  const auto entry = byName.find(fileName);
  if (entry == byName.end()) return records.end();
  // No record of the name lies before its first one.
  for (Records::const_iterator it = entry->second.first; it != records.end(); ++it) {
    if (SameKeys(*it, fileName, nameKey1, nameKey2)) return it;
  }
  return records.end();
}

HashArray::Bucket* HashArray::BucketHolding(std::string_view fileName) {
  const std::optional<int> bucket = BucketIndexOf(fileName);
  return bucket ? &buckets_[static_cast<std::size_t>(*bucket)] : nullptr;
}

const HashArray::Bucket* HashArray::BucketHolding(std::string_view fileName) const {
  const std::optional<int> bucket = BucketIndexOf(fileName);
  return bucket ? &buckets_[static_cast<std::size_t>(*bucket)] : nullptr;
}

bool HashArray::Insert(const KANRI2K& record) {
  if (BucketHolding(record.fileName) == nullptr) return false;
  return Insert(KANRI2K(record));
}

bool HashArray::Insert(KANRI2K&& record) {
  if (BucketHolding(record.fileName) == nullptr) return false;
  Records staged;
  staged.push_back(std::move(record));
  return Place(staged);
}

bool HashArray::Place(Records& staged) {
  const Records::iterator node = staged.begin();
  Bucket* bucket = BucketHolding(node->fileName);
  if (bucket == nullptr) return false;
  Records& records = bucket->records;
  const auto entry = bucket->byName.find(node->fileName);
  const bool named = entry != bucket->byName.end();
  // Splicing moves the list node itself: `node` then points into the bucket.
  if (node->displayFlag != 0 && named) {
    // Before the first record of the name: the new first one, and the first
    // displayed one when it is displayed.
    FirstOfName& firsts = entry->second;
    records.splice(firsts.first, staged, node);
    firsts.first = node;
    if (node->displayFlag == 1) firsts.displayed = node;
  } else if (node->displayFlag == 0 && named && entry->second.displayed != records.end()) {
    // Just after the first displayed record of the name.
    records.splice(std::next(entry->second.displayed), staged, node);
  } else {
    records.splice(records.end(), staged, node);
    if (!named) {
      bucket->byName.emplace(node->fileName,
                             FirstOfName{node, node->displayFlag == 1 ? node : records.end()});
    }
  }
  ++count_;
  return true;
}

const KANRI2K* HashArray::FindStored(std::string_view fileName, std::int16_t nameKey1,
                                     std::int16_t nameKey2) const {
  const Bucket* bucket = BucketHolding(fileName);
  if (bucket == nullptr) return nullptr;
  const auto found = bucket->Find(fileName, nameKey1, nameKey2);
  return found != bucket->records.end() ? &*found : nullptr;
}

KANRI2K HashArray::Find(std::string_view fileName, std::int16_t nameKey1,
                        std::int16_t nameKey2) const {
  const KANRI2K* found = FindStored(fileName, nameKey1, nameKey2);
  return found != nullptr ? *found : KANRI2K{};
}

int HashArray::FindIndex(std::string_view fileName, std::int16_t nameKey1,
                         std::int16_t nameKey2) const {
  const Bucket* bucket = BucketHolding(fileName);
  if (bucket == nullptr) return -1;
  const auto found = bucket->Find(fileName, nameKey1, nameKey2);
  if (found == bucket->records.end()) return -1;
  return static_cast<int>(std::distance(bucket->records.begin(), found));
}

bool HashArray::Update(const KANRI2K& record) {
  Bucket* bucket = BucketHolding(record.fileName);
  if (bucket == nullptr) return false;
  const auto found = bucket->Find(record.fileName, record.nameKey1, record.nameKey2);
  if (found == bucket->records.end()) return false;
  const bool flagChanged = found->displayFlag != record.displayFlag;
  // (An empty erase turns the found position into a writable one.) The
  // three keys stay the same, so only the first displayed record may change.
  *bucket->records.erase(found, found) = record;
  if (flagChanged) bucket->Reindex(record.fileName);
  return true;
}

bool HashArray::Remove(std::string_view fileName, std::int16_t nameKey1, std::int16_t nameKey2) {
  Bucket* bucket = BucketHolding(fileName);
  if (bucket == nullptr) return false;
  const auto found = bucket->Find(fileName, nameKey1, nameKey2);
  if (found == bucket->records.end()) return false;
  const std::string name(fileName);  // fileName may be the removed record's
  bucket->records.erase(found);
  bucket->Reindex(name);
  --count_;
  return true;
}

KANRI2K HashArray::At(std::size_t i) const {
  for (int b = kBucketCount - 1; b >= 0; --b) {
    const Records& records = buckets_[static_cast<std::size_t>(b)].records;
    if (i < records.size()) return *std::next(records.begin(), static_cast<std::ptrdiff_t>(i));
    i -= records.size();
  }
  return KANRI2K{};
}

void HashArray::Clear() {
  for (Bucket& bucket : buckets_) {
    bucket.records.clear();
    bucket.byName.clear();
  }
  count_ = 0;
}

}  // namespace velmor
