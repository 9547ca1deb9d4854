// Fixes the viewer's program folder before the main window is built: the
// choice of ChooseProgramFolder, the per-user folder seeded on first use, and
// what the user is told when a folder cannot be written or its velmor.ini is
// unusable. Nothing the user has in a folder is ever replaced.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "common/profile_file.h"
#include "common/program_folder.h"
#include "platform/prompter.h"

namespace velmor {

struct ProgramFolderSetup {
  ProgramFolderPlaces places;
  std::function<bool(const std::filesystem::path&)> isWritable = IsWritableFolder;
};

// The folder to start in. A chosen folder that cannot be written is reported
// and the per-user folder offered (seeded with that folder's files first, so
// the user's settings and catalogues come along). nullopt, after a message,
// when no folder can be used at all. `velmorIni`, when given, receives the
// velmor.ini of the folder returned when choosing it read that file, so
// that start-up need not read it again.
std::optional<std::filesystem::path> EstablishProgramFolder(
    const ProgramFolderSetup& setup, Prompter& prompter,
    std::optional<ProfileFile>* velmorIni = nullptr);

}  // namespace velmor
