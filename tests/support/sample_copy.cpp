/*
 * Builds a private copy of the sample tree in a temporary folder named by process id, then
 * rewrites the absolute folders in its path.dat to lead into the copy. The first call of
 * SampleCopyRoot does this work; later calls return the same stored path, even when it is empty.
 */
#include "tests/support/sample_copy.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "tests/support/temp_folder.h"

namespace velmor::testing {
namespace {

namespace fs = std::filesystem;

fs::path CopyFolder() {
  return fs::temp_directory_path() / ("velmor-sample-copy-" + std::to_string(::getpid()));
}

// Copies the folder with the files' modification times: the date check of an
// opened sheet compares them with the catalogue's dates.
bool CopyWithTimes(const fs::path& source, const fs::path& copy) {
  std::error_code ec;
  fs::copy(source, copy, fs::copy_options::recursive, ec);
  for (fs::recursive_directory_iterator it(source, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file()) continue;
    // The path below `source` is kept: source/program/path.dat becomes program/path.dat and so
    // copy/program/path.dat.
    const fs::path target = copy / fs::relative(it->path(), source);
    fs::last_write_time(target, fs::last_write_time(it->path()), ec);
  }
  return !ec;
}

// path.dat names the sample's folders absolutely: point them at the copy.
bool RepointPathFile(const fs::path& pathFile, const std::string& from, const std::string& to) {
  std::string bytes = ReadBytes(pathFile);
  // The search resumes behind the inserted text. A `to` that contains `from` would otherwise be
  // found again and the loop would not end.
  for (std::size_t at = bytes.find(from); at != std::string::npos;
       at = bytes.find(from, at + to.size())) {
    bytes.replace(at, from.size(), to);
  }
  std::ofstream out(pathFile, std::ios::binary | std::ios::trunc);
  out << bytes;
  return static_cast<bool>(out.flush());
}

fs::path MakeCopy() {
  const fs::path source = VELMOR_TEST_SAMPLE_DIR;
  const fs::path copy = CopyFolder() / "sample";
  std::error_code ec;
  // Process ids are reused, so a folder of the same name may remain from an earlier process.
  fs::remove_all(CopyFolder(), ec);
  fs::create_directories(CopyFolder(), ec);
  if (ec) return {};
  if (!CopyWithTimes(source, copy) ||
      !RepointPathFile(copy / "program" / "path.dat", source.string(), copy.string())) {
    return {};
  }
  // atexit takes a plain function pointer, so the lambda captures nothing and gets the folder from
  // CopyFolder() again.
  std::atexit([] {
    std::error_code ignored;
    fs::remove_all(CopyFolder(), ignored);
  });
  return copy;
}

}  // namespace

const fs::path& SampleCopyRoot() {
  static const fs::path root = MakeCopy();
  return root;
}

}  // namespace velmor::testing
