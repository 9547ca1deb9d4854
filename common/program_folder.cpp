/*
 * Picks the program folder from a set of candidate places, and fills a folder from the installed
 * defaults. The places are gathered from the process first and then passed in, so the choice
 * itself reads no environment variables. Choosing creates nothing; only seeding writes to disk.
 * File system errors come back as codes, empty paths or a plain "no".
 */
#include "common/program_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "common/atomic_file.h"
#include "common/text_file.h"
#include "common/velmor_ini.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

// A directory that happens to bear the settings file's name does not count.
bool HoldsSettings(const fs::path& folder) {
  const std::optional<fs::path> ini = FindVelmorIni(folder / "tbl");
  std::error_code error;
  return ini && fs::is_regular_file(*ini, error);
}

// Resolves links as far as the path exists, so that two spellings of one folder compare equal; on
// failure it only tidies the path's text.
fs::path Canonical(const fs::path& path) {
  std::error_code error;
  fs::path canonical = fs::weakly_canonical(path, error);
  return error ? path.lexically_normal() : canonical;
}

// Copies the regular files of `from` that `to` lacks; with `recursive`, the
// folders below it as well.
std::error_code CopyMissing(const fs::path& from, const fs::path& to, bool recursive) {
  std::error_code error;
  fs::create_directories(to, error);
  if (error) return error;
  fs::directory_iterator entries(from, error);
  if (error) return error;
  for (const fs::directory_entry& entry : entries) {
    // A failure below ends the copy at once. Files already copied stay, and a repeated call skips
    // them and goes on with the rest.
    const fs::path target = to / entry.path().filename();
    if (entry.is_directory(error)) {
      if (!recursive) continue;
      if (const std::error_code failed = CopyMissing(entry.path(), target, true)) return failed;
    } else if (entry.is_regular_file(error) && !fs::exists(fs::symlink_status(target, error))) {
      // symlink_status looks at the link itself, so even a dangling link in `to` counts as present
      // and is left alone.
      const std::optional<std::string> bytes = ReadFileBytes(entry.path());
      if (!bytes) return std::make_error_code(std::errc::io_error);
      if (const std::error_code failed = WriteFileAtomically(target, *bytes)) return failed;
    }
  }
  return {};
}

}  // namespace

ProgramFolderChoice ChooseProgramFolder(const ProgramFolderPlaces& places) {
  if (places.requested) return {*places.requested, ProgramFolderSource::kRequested};
  if (HoldsSettings(places.currentDirectory)) {
    return {places.currentDirectory, ProgramFolderSource::kCurrentDirectory};
  }
  return {places.perUser, ProgramFolderSource::kPerUser};
}

fs::path PerUserProgramFolder(const char* xdgDataHome, const char* home) {
  // The null test comes first because a path cannot be built from a null pointer.
  if (xdgDataHome != nullptr && fs::path(xdgDataHome).is_absolute()) {
    return fs::path(xdgDataHome) / "velmor4";
  }
  if (home != nullptr && fs::path(home).is_absolute()) {
    return fs::path(home) / ".local" / "share" / "velmor4";
  }
  return {};
}

fs::path InstalledDefaultsFolder(const fs::path& executable, const DefaultsLocation& location) {
  // Links are resolved first, so a program started through a link elsewhere still finds the
  // defaults beside its real file.
  const fs::path folder = Canonical(executable).parent_path();
  if (!location.buildTreeProgramFolder.empty() &&
      folder == Canonical(location.buildTreeProgramFolder)) {
    return location.buildTreeDefaults;
  }
  // From /usr/bin, "../share/velmor4" becomes /usr/share/velmor4 once the ".." is folded away.
  return (folder / location.binToDefaults).lexically_normal();
}

fs::path RunningExecutable() {
  std::error_code error;
  fs::path executable = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path() : executable;
}

ProgramFolderPlaces ProcessProgramFolderPlaces(std::optional<fs::path> requested,
                                               const DefaultsLocation& location) {
  ProgramFolderPlaces places;
  std::error_code error;
  places.requested = std::move(requested);
  places.currentDirectory = fs::current_path(error);
  places.perUser = PerUserProgramFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  places.installedDefaults = InstalledDefaultsFolder(RunningExecutable(), location);
  return places;
}

std::error_code SeedProgramFolder(const fs::path& folder, const fs::path& from) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return error;
  // Tested separately so that a `folder` that is not a directory is reported as such.
  if (!fs::is_directory(folder, error)) return std::make_error_code(std::errc::not_a_directory);
  if (from.empty() || !fs::is_directory(from, error)) return {};
  // Top level only: of the subfolders of `from`, just tbl/ is copied, with everything below it, by
  // the next step.
  if (const std::error_code failed = CopyMissing(from, folder, false)) return failed;
  if (fs::is_directory(from / "tbl", error)) return CopyMissing(from / "tbl", folder / "tbl", true);
  return {};
}

bool IsWritableFolder(const fs::path& folder) {
  std::error_code error;
  // The directory test is needed because access would also accept a writable plain file.
  return fs::is_directory(folder, error) && ::access(folder.c_str(), W_OK) == 0;
}

std::filesystem::path ReadOnlyProgramFolder(const ProgramFolderPlaces& places) {
  const ProgramFolderChoice choice = ChooseProgramFolder(places);
  // A requested or current folder is returned as it is; only the per-user choice can fall back to
  // the defaults.
  if (choice.source != ProgramFolderSource::kPerUser) return choice.folder;
  std::error_code error;
  if (!places.perUser.empty() && std::filesystem::is_directory(places.perUser, error)) {
    return places.perUser;
  }
  return places.installedDefaults;
}

}  // namespace velmor
