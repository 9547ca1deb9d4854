// What the data setup and environment dialogs work on: the live settings and
// catalogues of the viewer, and the prompts they show.
#pragma once

#include <filesystem>
#include <functional>

#include "platform/prompter.h"
#include "viewer/model/app_paths.h"
#include "viewer/model/selection_session.h"
#include "viewer/model/sheet_state.h"
#include "viewer/model/viewer_catalogues.h"

namespace velmor {

struct SetupSession {
  AppPaths& paths;
  ViewerCatalogues& catalogues;
  SheetState& sheet;
  SelectionMemory& memory;
  Prompter& prompter;
  // Imports the nationwide management files of a folder into the viewer's
  // own catalogue; true when the import ended with OK. Empty while the
  // import is not available: such a folder is then used as it is.
  std::function<bool(const std::filesystem::path& folder)> runImport;
};

// True when `folder` (UTF-8) can be written into path.dat. Otherwise shows
// why the folder cannot be used and returns false.
bool AcceptFolderForPathFile(const std::string& folder, Prompter& prompter);

// `folder` with "/" appended when it does not end with one; empty stays empty.
std::string WithTrailingSlash(std::string folder);

}  // namespace velmor
