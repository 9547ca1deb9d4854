/*
 * Gives the targets a scratch folder made on demand, fills files in it and cuts an input into
 * views that borrow its bytes. A folder or file that cannot be created or written aborts the
 * process, so no target goes on with half-written contents.
 */
#include "fuzz/support/fuzz_files.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace velmor::fuzzing {
namespace {

namespace fs = std::filesystem;

fs::path TemporaryRoot() {
  std::error_code error;
  if (fs::is_directory("/dev/shm", error)) return "/dev/shm";
  return fs::temp_directory_path();
}

// Never deleted, so the path is still valid when the exit handler runs. Set without a lock: the
// first call must not race another.
fs::path* folder = nullptr;

void RemoveFolder() {
  std::error_code error;
  fs::remove_all(*folder, error);
}

}  // namespace

const fs::path& FuzzFolder() {
  if (folder == nullptr) {
    std::string name = (TemporaryRoot() / "velmor-fuzz-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so `name` then holds the real path.
    if (::mkdtemp(name.data()) == nullptr) std::abort();
    folder = new fs::path(name);
    std::atexit(RemoveFolder);
  }
  return *folder;
}

void WriteFuzzFile(const fs::path& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) std::abort();
  // write may take fewer bytes than asked; the rest goes round again.
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written <= 0) std::abort();
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  ::close(fd);
}

void CopySampleFile(std::string_view relative, const fs::path& to) {
  fs::create_directories(to.parent_path());
  fs::copy_file(fs::path(VELMOR_FUZZ_SAMPLE_DIR) / relative, to,
                fs::copy_options::overwrite_existing);
}

std::vector<std::string_view> SplitParts(std::string_view input, std::size_t count) {
  std::vector<std::string_view> parts;
  while (parts.size() + 1 < count) {
    const std::size_t end = input.find(kPartSeparator);
    if (end == std::string_view::npos) break;
    parts.push_back(input.substr(0, end));
    input.remove_prefix(end + kPartSeparator.size());
  }
  parts.push_back(input);
  // With count 3, two parts found gain an empty third.
  parts.resize(count);
  return parts;
}

}  // namespace velmor::fuzzing
