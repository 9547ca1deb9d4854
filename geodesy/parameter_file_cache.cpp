#include "geodesy/parameter_file_cache.h"

#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/file_lookup.h"

namespace velmor {

namespace {

// The first eight bytes of a code as one number that orders like the code
// (shorter codes padded with zero bytes): where two heads differ, so do the
// codes, in the same order.
std::uint64_t HeadOf(std::string_view code) {
  std::uint64_t head = 0;
  for (std::size_t i = 0; i < 8; ++i) {
    const auto byte = i < code.size() ? static_cast<unsigned char>(code[i]) : 0u;
    head = head << 8 | byte;
  }
  return head;
}

}  // namespace

IndexedParameterFile::IndexedParameterFile(ParameterFile file) : file_(std::move(file)) {
  std::vector<std::size_t> order(file_.lines.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
    return file_.lines[a].code < file_.lines[b].code;
  });
  byCode_.reserve(order.size());
  for (const std::size_t line : order) byCode_.push_back({HeadOf(file_.lines[line].code), line});
  for (std::size_t i = 0; i < file_.lines.size(); ++i) {
    const long code = file_.lines[i].codeNumber;
    if (const auto at = SheetPlacement(code, true)) placed200000_.push_back({*at, i});
    if (const auto at = SheetPlacement(code, false)) placedOther_.push_back({*at, i});
  }
}

const IndexedParameterFile::Placed* IndexedParameterFile::NearestPlacement(bool mesh200000,
                                                                           GridPoint point) const {
  const std::vector<Placed>& placed = Placements(mesh200000);
  const std::tuple<bool, double, double> key{mesh200000, point.x, point.y};
  std::lock_guard lock(nearestMutex_);
  if (const auto it = nearest_.find(key); it != nearest_.end()) {
    return it->second < 0 ? nullptr : &placed[static_cast<std::size_t>(it->second)];
  }
  long best = -1;
  double bestDistance = 0.0;
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const double dx = placed[i].position.x - point.x;
    const double dy = placed[i].position.y - point.y;
    const double distance = std::sqrt(dx * dx + dy * dy);
    if (best < 0 || distance < bestDistance) {
      best = static_cast<long>(i);
      bestDistance = distance;
    }
  }
  // A viewer asks about a handful of sheets; the bound only keeps a
  // long-running converter or catalogue load from growing the map.
  if (nearest_.size() >= 4096) nearest_.clear();
  nearest_.emplace(key, best);
  return best < 0 ? nullptr : &placed[static_cast<std::size_t>(best)];
}

long IndexedParameterFile::FirstLineWithPrefix(std::string_view key) const {
  if (key.empty()) return -1;
  // Codes that begin with key form one run in code order.
  const std::uint64_t keyHead = HeadOf(key);
  auto it = std::lower_bound(byCode_.begin(), byCode_.end(), key,
                             [this, keyHead](const ByCode& entry, std::string_view k) {
                               if (entry.head != keyHead) return entry.head < keyHead;
                               return std::string_view(file_.lines[entry.line].code) < k;
                             });
  long first = -1;
  for (; it != byCode_.end() && std::string_view(file_.lines[it->line].code).starts_with(key);
       ++it) {
    if (first < 0 || static_cast<long>(it->line) < first) first = static_cast<long>(it->line);
  }
  return first;
}

std::optional<ParameterFileCache::FileStamp> ParameterFileCache::StampOf(
    const std::filesystem::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  FileStamp stamp;
  stamp.device = info.st_dev;
  stamp.inode = info.st_ino;
  stamp.size = info.st_size;
  stamp.modifiedNs = info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec;
  stamp.changedNs = info.st_ctim.tv_sec * 1000000000LL + info.st_ctim.tv_nsec;
  return stamp;
}

namespace {

enum class ReadResult { kRead, kCannotOpen, kTooLarge };

ReadResult ReadAtMost(const std::filesystem::path& path, std::size_t limit, std::string& bytes) {
  bytes.clear();
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return ReadResult::kCannotOpen;
  char buffer[1 << 16];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
    bytes.append(buffer, got);
    if (bytes.size() > limit) break;
  }
  std::fclose(file);
  return bytes.size() > limit ? ReadResult::kTooLarge : ReadResult::kRead;
}

}  // namespace

void ParameterFileCache::CheckFilesAgain() {
  std::lock_guard lock(mutex_);
  ++generation_;
}

std::filesystem::path ParameterFileCache::FileInFolder(const std::filesystem::path& folder,
                                                       std::string_view name, bool checkNow) {
  std::pair<std::string, std::string> key{folder.native(), std::string(name)};
  {
    std::lock_guard lock(mutex_);
    const auto found = resolved_.find(key);
    if (found != resolved_.end() && !MustCheck(checkNow, found->second.checkedIn)) {
      return found->second.path;
    }
  }
  std::filesystem::path path = FindFileNoCase(folder, name).value_or(folder / std::string(name));
  std::lock_guard lock(mutex_);
  resolved_[std::move(key)] = Resolved{path, generation_};
  return path;
}

CachedParameterFile ParameterFileCache::Get(const std::filesystem::path& path, bool checkNow) {
  using State = CachedParameterFile::State;
  {
    std::lock_guard lock(mutex_);
    const auto found = entries_.find(path.native());
    if (found != entries_.end() && !MustCheck(checkNow, found->second.checkedIn)) {
      return {State::kIndexed, found->second.file};
    }
  }
  std::optional<FileStamp> stamp = StampOf(path);
  std::lock_guard lock(mutex_);
  const auto forget = [&](State state) {
    entries_.erase(path.native());
    return CachedParameterFile{state, nullptr};
  };
  if (!stamp) return forget(State::kMissing);
  if (stamp->size > static_cast<long long>(kMaxIndexedBytes)) return forget(State::kTooLarge);
  auto found = entries_.find(path.native());
  if (found != entries_.end() && found->second.stamp == *stamp && !found->second.racy) {
    found->second.checkedIn = generation_;
    return {State::kIndexed, found->second.file};
  }

  // A file written while it is read shows a new stamp afterwards and is read
  // again; one that never settles is used as read but not kept.
  std::string bytes;
  for (int attempt = 0;; ++attempt) {
    const ReadResult read = ReadAtMost(path, kMaxIndexedBytes, bytes);
    if (read == ReadResult::kCannotOpen) return forget(State::kMissing);
    if (read == ReadResult::kTooLarge) return forget(State::kTooLarge);
    const std::optional<FileStamp> after = StampOf(path);
    if (after && *after == *stamp) break;
    if (!after || attempt == 2) {
      auto file = std::make_shared<const IndexedParameterFile>(ParseParameterFile(bytes));
      forget(State::kMissing);
      return {State::kIndexed, file};
    }
    stamp = after;
  }

  Entry entry{*stamp, generation_, IsRacy(*stamp), std::move(bytes), nullptr};
  if (found != entries_.end() && found->second.bytes == entry.bytes) {
    entry.file = found->second.file;  // same contents: keep the index
  } else {
    entry.file = std::make_shared<const IndexedParameterFile>(ParseParameterFile(entry.bytes));
  }
  Entry& stored = entries_[path.native()] = std::move(entry);
  return {State::kIndexed, stored.file};
}

bool ParameterFileCache::IsRacy(const FileStamp& stamp) {
  // File times advance in coarse steps, so a second write soon after the one
  // that was read may leave the stamp unchanged. Until the file is older than
  // this margin, every lookup reads it again.
  constexpr long long kMarginNs = 3'000'000'000LL;  // FAT keeps times in 2-second steps
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  const long long nowNs = now.tv_sec * 1'000'000'000LL + now.tv_nsec;
  return nowNs - std::max(stamp.modifiedNs, stamp.changedNs) < kMarginNs;
}

}  // namespace velmor
