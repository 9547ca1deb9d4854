// The start-up sequence of the viewer after its main window is shown: program
// and table folders, path.dat, velmor.ini, then the catalogue steps.
#pragma once

#include <functional>

#include "common/profile_file.h"
#include "platform/prompter.h"
#include "viewer/model/app_paths.h"
#include "viewer/shell/path_file.h"

namespace velmor {

// The catalogue work that start-up runs at its fixed places; either may be empty.
struct StartupCatalogueSteps {
  std::function<void(AppPaths&)> discoverKanriFiles;        // after velmor.ini
  std::function<void(AppPaths&)> loadBasicManagementFiles;  // after the map kind check
};

// Program folder, path.dat, table folder and velmor.ini; messages go through
// `prompter`. `pathFileRead` turns true as soon as path.dat has been read (or
// found missing), before its message is shown.
// `pathFile`, when given, records what path.dat was; a path.dat that is no
// readable file gets the message of a missing one. `velmorIniRead`, when
// given, is the table folder's velmor.ini as choosing the program folder
// read it; it is then not read again.
void EstablishSettings(AppPaths& paths, Prompter& prompter, bool& pathFileRead,
                       PathFileStart* pathFile = nullptr,
                       const ProfileFile* velmorIniRead = nullptr);

// The catalogue steps and the map kind check that start-up runs after them;
// `pathFile`, when given, takes the settings as start-up leaves them.
void RunCatalogueStartup(AppPaths& paths, const StartupCatalogueSteps& steps,
                         PathFileStart* pathFile = nullptr);

}  // namespace velmor
