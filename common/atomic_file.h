// Atomic replacement of a file: the new contents go to a temporary file in the
// same folder, which is fsynced, closed and renamed over the old file; then
// the folder is fsynced. After any failure the old file is left untouched.
// A symbolic link is followed, so the file it names is replaced; targets that
// are not regular files (devices, pipes) are written in place.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace velmor {

// A file written piece by piece under a temporary name in its folder and
// renamed over the target only once every byte is written and synced.
class AtomicOutputFile {
 public:
  AtomicOutputFile() = default;
  AtomicOutputFile(const AtomicOutputFile&) = delete;
  AtomicOutputFile& operator=(const AtomicOutputFile&) = delete;
  // Removes the temporary file unless Commit succeeded.
  ~AtomicOutputFile();

  // Fails for an existing target that may not be written.
  std::error_code Open(const std::filesystem::path& target);
  std::error_code Write(const void* data, std::size_t size);
  // Syncs, closes and renames the file into place.
  std::error_code Commit();

 private:
  void Discard();

  int fd_ = -1;
  bool inPlace_ = false;
  std::filesystem::path target_;
  std::string temp_;
};

// The whole file at once; returns an empty error code on success.
std::error_code WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);

}  // namespace velmor
