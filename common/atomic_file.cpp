#include "common/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace velmor {
namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return LastError();
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return {};
}

std::error_code SyncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return LastError();
  std::error_code error;
  if (::fsync(fd) != 0) error = LastError();
  if (::close(fd) != 0 && !error) error = LastError();
  return error;
}

}  // namespace

std::error_code WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
  const std::filesystem::path folder = target.parent_path();
  std::string tempName = ".";
  tempName += target.filename().string();
  tempName += ".XXXXXX";
  std::string temp = (folder / tempName).string();
  int fd = ::mkstemp(temp.data());
  if (fd < 0) return LastError();

  // Keep the permissions of the file being replaced, else the usual 0644.
  struct stat old{};
  const mode_t mode = ::stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
  std::error_code error;
  if (::fchmod(fd, mode) != 0) error = LastError();
  if (!error) error = WriteAll(fd, bytes);
  if (!error && ::fsync(fd) != 0) error = LastError();
  if (::close(fd) != 0 && !error) error = LastError();
  if (!error && ::rename(temp.c_str(), target.c_str()) != 0) error = LastError();
  if (error) {
    ::unlink(temp.c_str());
    return error;
  }
  return SyncFolder(folder);
}

}  // namespace velmor
