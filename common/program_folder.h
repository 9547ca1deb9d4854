// Where the program folder (path.dat, velmor.ini, tbl/, the basic catalogue
// files) is: the folder asked for on the command line, else a prepared
// current directory, else the per-user folder seeded from the installed
// defaults. Shared by the viewer and the converter.
#pragma once

#include <filesystem>
#include <optional>
#include <system_error>

namespace velmor {

struct ProgramFolderPlaces {
  std::optional<std::filesystem::path> requested;  // --folder DIR
  std::filesystem::path currentDirectory;
  std::filesystem::path perUser;            // empty when the environment names none
  std::filesystem::path installedDefaults;  // share/velmor4 of the installation
};

enum class ProgramFolderSource { kRequested, kCurrentDirectory, kPerUser };

struct ProgramFolderChoice {
  std::filesystem::path folder;
  ProgramFolderSource source = ProgramFolderSource::kPerUser;
};

// `--folder` wins; then the current directory when it holds tbl/velmor.ini;
// else the per-user folder (which may not exist yet).
ProgramFolderChoice ChooseProgramFolder(const ProgramFolderPlaces& places);

// The program folder of a program that only reads it (tulk, velmor-export):
// a per-user folder the viewer has not made yet gives way to the installed
// defaults instead of being created.
std::filesystem::path ReadOnlyProgramFolder(const ProgramFolderPlaces& places);

// $XDG_DATA_HOME/velmor4, or $HOME/.local/share/velmor4 when XDG_DATA_HOME is
// unset, empty or relative; empty when neither gives an absolute folder.
std::filesystem::path PerUserProgramFolder(const char* xdgDataHome, const char* home);

// Where an installation keeps its defaults, as compiled into each program:
// share/velmor4 seen from bin/, and the build tree's stand-in.
struct DefaultsLocation {
  std::filesystem::path binToDefaults;           // "../share/velmor4"
  std::filesystem::path buildTreeProgramFolder;  // the program's folder in the build tree
  std::filesystem::path buildTreeDefaults;       // used when it runs from there
};

// The defaults of the program `executable`.
std::filesystem::path InstalledDefaultsFolder(const std::filesystem::path& executable,
                                              const DefaultsLocation& location);

// This process's executable (/proc/self/exe); empty when unknown.
std::filesystem::path RunningExecutable();

// The places of this process: its current directory, $XDG_DATA_HOME or
// $HOME, and the defaults beside its executable.
ProgramFolderPlaces ProcessProgramFolderPlaces(std::optional<std::filesystem::path> requested,
                                               const DefaultsLocation& location);

// Creates `folder` and copies into it the program-folder files of `from` (its
// top-level files and tbl/) that `folder` lacks; nothing there is replaced.
// A missing `from` copies nothing.
std::error_code SeedProgramFolder(const std::filesystem::path& folder,
                                  const std::filesystem::path& from);

// True when files can be created in `folder`.
bool IsWritableFolder(const std::filesystem::path& folder);

}  // namespace velmor
