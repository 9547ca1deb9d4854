#include "common/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace velmor {
namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return LastError();
  std::error_code error;
  if (::fsync(fd) != 0) error = LastError();
  if (::close(fd) != 0 && !error) error = LastError();
  return error;
}

}  // namespace

AtomicOutputFile::~AtomicOutputFile() { Discard(); }

void AtomicOutputFile::Discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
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
  const std::filesystem::path folder = target_.parent_path();
  temp_ = (folder / ("." + target_.filename().string() + ".XXXXXX")).string();
  fd_ = ::mkstemp(temp_.data());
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
    const ssize_t written = ::write(fd_, bytes, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return LastError();
    }
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  return {};
}

std::error_code AtomicOutputFile::Commit() {
  if (fd_ < 0) return std::make_error_code(std::errc::bad_file_descriptor);
  std::error_code error;
  if (!inPlace_ && ::fsync(fd_) != 0) error = LastError();
  if (::close(fd_) != 0 && !error) error = LastError();
  fd_ = -1;
  if (inPlace_) return error;
  if (!error && ::rename(temp_.c_str(), target_.c_str()) != 0) error = LastError();
  if (error) {
    Discard();
    return error;
  }
  temp_.clear();
  return SyncFolder(target_.parent_path());
}

std::error_code WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
  AtomicOutputFile file;
  std::error_code error = file.Open(target);
  if (!error) error = file.Write(bytes.data(), bytes.size());
  if (!error) error = file.Commit();
  return error;
}

}  // namespace velmor
