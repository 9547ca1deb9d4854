// Atomic replacement of a file: the new contents go to a temporary file in the
// same folder, which is fsynced, closed and renamed over the old file; then
// the folder is fsynced. After any failure the old file is left untouched.
// A symbolic link is followed, so the file it names is replaced; targets that
// are not regular files (devices, pipes) are written in place.
//
// The temporary file is "." + the target's name + ".velmor-" + six random
// characters + ".tmp". A writer that was killed leaves it behind; the next
// writer of the same target removes such files once they are a minute old.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace velmor {

// One of files that belong together, with what the user is told when it is
// not replaced (nothing when empty).
struct GroupedFile {
  std::filesystem::path target;
  std::string bytes;
  std::string failureMessage;
};

// Replaces files that belong together, so that a reader finds the files of
// one run. POSIX has no rename of several files at once; the closest it
// allows is this: every file is written, synced and closed under its
// temporary name first, and a failure there replaces none of them; then
// they are renamed into place in their order, one right after the other,
// and only then are their folders synced. A reader sees all old files or
// all new ones, except in the instant between two renames; a failed rename
// stops the renames, leaving the files before it new.
// Returns the messages of the files not replaced, or replaced without their
// folder synced, in their order.
std::vector<std::string> ReplaceFilesTogether(const std::vector<GroupedFile>& files);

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
  // Syncs and closes the temporary file; afterwards only Commit or the
  // destructor may follow. Files that belong together are all finished
  // before the first of them is committed.
  std::error_code Finish();
  // Finishes the file when that is not done yet and renames it into place.
  std::error_code Commit();
  // As Commit, but an existing target is never replaced: then the result is
  // std::errc::file_exists and the temporary file is removed.
  std::error_code CommitNoReplace();
  // The temporary file while it is open or finished (empty in place).
  const std::string& temporaryPath() const { return temp_; }

 private:
  friend std::vector<std::string> ReplaceFilesTogether(const std::vector<GroupedFile>& files);

  void Discard();
  // Renames the finished file over the target, without syncing the folder.
  std::error_code RenameIntoPlace(bool replace);
  std::error_code Rename(bool replace);

  int fd_ = -1;
  bool finished_ = false;
  bool inPlace_ = false;
  std::filesystem::path target_;
  std::string temp_;
};

// Removes the temporary files of `target` that an earlier writer left and
// that were last changed more than `minimumAge` ago; nothing else is touched.
void RemoveStaleTemporaries(const std::filesystem::path& target,
                            std::chrono::seconds minimumAge = std::chrono::seconds(60));

// True for a name that AtomicOutputFile gives the temporary files of a
// target called `targetName`.
bool IsTemporaryNameOf(std::string_view name, std::string_view targetName);

// The whole file at once; returns an empty error code on success.
std::error_code WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);

}  // namespace velmor
