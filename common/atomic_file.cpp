#include "common/atomic_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <deque>
#include <utility>

#include "common/file_faults.h"

namespace velmor {
namespace {

constexpr std::string_view kTempInfix = ".velmor-";
constexpr std::string_view kTempSuffix = ".tmp";
constexpr std::size_t kRandomChars = 6;  // the XXXXXX of mkstemps

std::atomic<FileFaultHook> faultHook{nullptr};

std::error_code LastError() { return {errno, std::generic_category()}; }

// The system calls of a writer, each failing with errno when a test asks.
bool Faulted(FileStep step) {
  const int error = InjectedFileFault(step);
  if (error == 0) return false;
  errno = error;
  return true;
}
ssize_t WriteSome(int fd, const void* data, std::size_t size) {
  return Faulted(FileStep::kWrite) ? -1 : ::write(fd, data, size);
}
int Sync(int fd) { return Faulted(FileStep::kSync) ? -1 : ::fsync(fd); }
int Close(int fd) {
  const int fault = InjectedFileFault(FileStep::kClose);
  if (fault == 0) return ::close(fd);
  ::close(fd);  // the descriptor is gone either way, as after a failed close
  errno = fault;
  return -1;
}
int RenameFile(const char* from, const char* to) {
  return Faulted(FileStep::kRename) ? -1 : ::rename(from, to);
}
int RenameNoReplace(const char* from, const char* to) {
  if (Faulted(FileStep::kRename)) return -1;
  if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;
  // File systems without that rename: a hard link fails as well when the
  // name is taken.
  if (::link(from, to) != 0) return -1;
  ::unlink(from);
  return 0;
}

std::error_code SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return LastError();
  std::error_code error;
  if (Sync(fd) != 0) error = LastError();
  if (Close(fd) != 0 && !error) error = LastError();
  return error;
}

}  // namespace

void SetFileFaultHook(FileFaultHook hook) { faultHook.store(hook, std::memory_order_relaxed); }

int InjectedFileFault(FileStep step) {
  const FileFaultHook hook = faultHook.load(std::memory_order_relaxed);
  return hook == nullptr ? 0 : hook(step);
}

bool IsTemporaryNameOf(std::string_view name, std::string_view targetName) {
  const std::size_t head = 1 + targetName.size() + kTempInfix.size();
  if (name.size() != head + kRandomChars + kTempSuffix.size() || name.front() != '.') return false;
  if (name.substr(1, targetName.size()) != targetName) return false;
  if (name.substr(1 + targetName.size(), kTempInfix.size()) != kTempInfix) return false;
  for (const char c : name.substr(head, kRandomChars)) {
    const bool alphanumeric =
        (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!alphanumeric) return false;
  }
  return name.substr(head + kRandomChars) == kTempSuffix;
}

void RemoveStaleTemporaries(const std::filesystem::path& target, std::chrono::seconds minimumAge) {
  const std::filesystem::path folder = target.parent_path();
  const std::string targetName = target.filename().string();
  std::error_code error;
  std::filesystem::directory_iterator it(folder.empty() ? "." : folder, error);
  if (error) return;
  const auto now = std::filesystem::file_time_type::clock::now();
  for (; it != std::filesystem::directory_iterator(); it.increment(error)) {
    if (error) return;
    if (!IsTemporaryNameOf(it->path().filename().string(), targetName)) continue;
    // Only plain files of ours: never a link, a folder or anything else.
    if (!it->is_regular_file(error) || it->is_symlink(error)) continue;
    const auto changed = it->last_write_time(error);
    if (error || now - changed < minimumAge) continue;
    ::unlink(it->path().c_str());
  }
}

AtomicOutputFile::~AtomicOutputFile() { Discard(); }

void AtomicOutputFile::Discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  finished_ = false;
  if (!temp_.empty()) ::unlink(temp_.c_str());
  temp_.clear();
}

std::error_code AtomicOutputFile::Open(const std::filesystem::path& target) {
  Discard();
  std::error_code ignored;
  // A link is followed so that the file it names is replaced, not the link.
  target_ = std::filesystem::is_symlink(target, ignored)
                ? std::filesystem::weakly_canonical(target, ignored)
                : target;
  if (target_.empty()) target_ = target;
  struct stat old {};
  const bool exists = ::stat(target_.c_str(), &old) == 0;
  inPlace_ = exists && !S_ISREG(old.st_mode);
  if (inPlace_) {
    fd_ = ::open(target_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    return fd_ < 0 ? LastError() : std::error_code{};
  }
  if (exists && ::access(target_.c_str(), W_OK) != 0) return LastError();
  RemoveStaleTemporaries(target_);
  const std::filesystem::path folder = target_.parent_path();
  temp_ = (folder / ("." + target_.filename().string() + std::string(kTempInfix) +
                     std::string(kRandomChars, 'X') + std::string(kTempSuffix)))
              .string();
  fd_ = ::mkstemps(temp_.data(), static_cast<int>(kTempSuffix.size()));
  if (fd_ < 0) {
    const std::error_code error = LastError();
    temp_.clear();
    return error;
  }
  // The permissions of the file being replaced, else the usual 0644.
  if (::fchmod(fd_, exists ? (old.st_mode & 07777) : 0644) != 0) {
    const std::error_code error = LastError();
    Discard();
    return error;
  }
  return {};
}

std::error_code AtomicOutputFile::Write(const void* data, std::size_t size) {
  if (fd_ < 0) return std::make_error_code(std::errc::bad_file_descriptor);
  const auto* bytes = static_cast<const unsigned char*>(data);
  while (size > 0) {
    const ssize_t written = WriteSome(fd_, bytes, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return LastError();
    }
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  return {};
}

std::error_code AtomicOutputFile::Finish() {
  if (finished_) return {};
  if (fd_ < 0) return std::make_error_code(std::errc::bad_file_descriptor);
  std::error_code error;
  // A failed fsync is not retried: the pages it failed on may be gone.
  if (!inPlace_ && Sync(fd_) != 0) error = LastError();
  if (Close(fd_) != 0 && !error) error = LastError();
  fd_ = -1;
  if (error) {
    Discard();
    return error;
  }
  finished_ = true;
  return {};
}

std::error_code AtomicOutputFile::RenameIntoPlace(bool replace) {
  if (const std::error_code error = Finish()) return error;
  finished_ = false;
  if (inPlace_) return {};
  const int renamed = replace ? RenameFile(temp_.c_str(), target_.c_str())
                              : RenameNoReplace(temp_.c_str(), target_.c_str());
  if (renamed != 0) {
    const std::error_code error = LastError();
    Discard();
    return error;
  }
  temp_.clear();
  return {};
}

std::error_code AtomicOutputFile::Rename(bool replace) {
  if (const std::error_code error = RenameIntoPlace(replace)) return error;
  return inPlace_ ? std::error_code{} : SyncFolder(target_.parent_path());
}

std::error_code AtomicOutputFile::Commit() { return Rename(true); }

std::error_code AtomicOutputFile::CommitNoReplace() { return Rename(false); }

std::error_code WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
  AtomicOutputFile file;
  std::error_code error = file.Open(target);
  if (!error) error = file.Write(bytes.data(), bytes.size());
  if (!error) error = file.Commit();
  return error;
}

std::vector<std::string> ReplaceFilesTogether(const std::vector<GroupedFile>& files) {
  std::deque<AtomicOutputFile> staged;  // neither copied nor moved
  for (const GroupedFile& file : files) {
    AtomicOutputFile& output = staged.emplace_back();
    std::error_code error = output.Open(file.target);
    if (!error) error = output.Write(file.bytes.data(), file.bytes.size());
    if (!error) error = output.Finish();
    if (error) {
      staged.clear();  // removes the temporaries written so far
      break;
    }
  }
  // The renames follow each other with nothing in between that may wait
  // on the disk; the folders are synced after the last.
  std::size_t renamed = 0;
  while (renamed < staged.size() && !staged[renamed].RenameIntoPlace(true)) ++renamed;
  std::vector<std::pair<std::filesystem::path, bool>> folders;  // each synced once
  const auto folderSynced = [&folders](const std::filesystem::path& folder) {
    for (const auto& [known, synced] : folders) {
      if (known == folder) return synced;
    }
    return folders.emplace_back(folder, !SyncFolder(folder)).second;
  };
  std::vector<std::string> messages;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const bool replaced =
        i < renamed && (staged[i].inPlace_ || folderSynced(staged[i].target_.parent_path()));
    if (!replaced && !files[i].failureMessage.empty()) messages.push_back(files[i].failureMessage);
  }
  return messages;
}

}  // namespace velmor
