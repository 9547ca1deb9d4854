// An index of conversion parameter files, shared by every lookup of a
// process. Each file is read once and indexed by code; a file whose size,
// modification time, change time or identity differs from the indexed one is
// read again. When that is checked on disk is the cache's `FileChecks`: at
// every lookup, or for single lookups only at the first one after
// CheckFilesAgain (a program calls it when a user action begins); a batch of
// lookups (one load) always checks its files once when it is made.
// All members are safe to call from several threads at once.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "geodesy/parameter_file.h"

namespace velmor {

// The lines of one parameter file with a prefix index over their codes.
class IndexedParameterFile {
 public:
  explicit IndexedParameterFile(ParameterFile file);

  const std::vector<ParameterLine>& lines() const { return file_.lines; }

  // Index of the first line (file order) whose code begins with key;
  // -1 when key is empty or no code begins with it.
  long FirstLineWithPrefix(std::string_view key) const;

  struct Placed {
    GridPoint position;  // SheetPlacement of the line's code
    std::size_t line;
  };
  // The lines that take part in the nearest-sheet search, in file order.
  const std::vector<Placed>& Placements(bool mesh200000) const {
    return mesh200000 ? placed200000_ : placedOther_;
  }

  // The placement nearest to `point` (grid distance; the first of equally
  // near ones), or nullptr when there is none. The overlays ask for the same
  // sheet on every repaint, so answers are remembered.
  const Placed* NearestPlacement(bool mesh200000, GridPoint point) const;

 private:
  ParameterFile file_;
  // The lines sorted by code, then by index, each with the first bytes of
  // its code at hand: a search compares those and reads a line only when
  // they are the same.
  struct ByCode {
    std::uint64_t head;  // the code's first eight bytes, big-endian, zero-padded
    std::size_t line;
  };
  std::vector<ByCode> byCode_;
  std::vector<Placed> placed200000_, placedOther_;
  // Remembered answers of NearestPlacement: (kind, x, y) -> placement index, -1 for none.
  mutable std::mutex nearestMutex_;
  mutable std::map<std::tuple<bool, double, double>, long> nearest_;
};

// What the cache holds for one path.
struct CachedParameterFile {
  enum class State {
    kMissing,   // cannot be opened
    kIndexed,   // `file` holds its lines
    kTooLarge,  // beyond kMaxIndexedBytes: read it line by line instead
  };
  State state = State::kMissing;
  std::shared_ptr<const IndexedParameterFile> file;
};

class ParameterFileCache {
 public:
  // Real parameter files hold a few hundred kilobytes.
  static constexpr std::size_t kMaxIndexedBytes = 16u << 20;

  enum class FileChecks {
    kEveryLookup,  // an edited file takes effect at the next lookup
    kWhenAsked,    // ... at the next batch, or the next lookup after CheckFilesAgain
  };

  explicit ParameterFileCache(FileChecks checks = FileChecks::kEveryLookup) : checks_(checks) {}
  ParameterFileCache(const ParameterFileCache&) = delete;
  ParameterFileCache& operator=(const ParameterFileCache&) = delete;

  // The file at `path`. A batch asks with checkNow, which looks at the file
  // on disk whatever the cache's FileChecks.
  CachedParameterFile Get(const std::filesystem::path& path, bool checkNow = true);

  // The file `name` in `folder`, found without regard to case (data discs
  // carry upper-case names), else folder / name; looked up on disk again
  // under the same rule as Get.
  std::filesystem::path FileInFolder(const std::filesystem::path& folder, std::string_view name,
                                     bool checkNow = true);

  // With FileChecks::kWhenAsked: the next single lookup of each file checks
  // it on disk again.
  void CheckFilesAgain();

 private:
  struct FileStamp {
    unsigned long long device = 0, inode = 0;
    long long size = 0;
    long long modifiedNs = 0, changedNs = 0;
    bool operator==(const FileStamp&) const = default;
  };
  struct Entry {
    FileStamp stamp;
    unsigned long long checkedIn = 0;  // the generation it was last checked in
    // Written too recently for the stamp to tell a later change: the bytes
    // are read and compared again at every lookup.
    bool racy = false;
    std::string bytes;
    std::shared_ptr<const IndexedParameterFile> file;
  };
  static std::optional<FileStamp> StampOf(const std::filesystem::path& path);
  static bool IsRacy(const FileStamp& stamp);

  // True when a file last checked in `generation` is to be looked at again.
  bool MustCheck(bool checkNow, unsigned long long generation) const {
    return checkNow || checks_ == FileChecks::kEveryLookup || generation != generation_;
  }

  const FileChecks checks_;
  std::mutex mutex_;
  unsigned long long generation_ = 1;
  std::map<std::string, Entry> entries_;  // by path
  struct Resolved {
    std::filesystem::path path;
    unsigned long long checkedIn = 0;
  };
  std::map<std::pair<std::string, std::string>, Resolved> resolved_;  // by (folder, name)
};

}  // namespace velmor
