/*
 * Changes the copy folders in the shared settings as soon as one is chosen and keeps the list from
 * construction for Cancel.
 */
#include "viewer/setup/environment_setup.h"

namespace velmor {

EnvironmentSetup::EnvironmentSetup(SetupSession& session)
    : session_(session), openedCopyFolders_(session.paths.copyFolders) {}

// Falls back from the copy folder to the data folder, then to the program folder: with no copy
// folder and data folder "/maps/b/", choosing starts in "/maps/b/".
std::string EnvironmentSetup::InitialFolder(int mapKind) const {
  const AppPaths& paths = session_.paths;
  if (IsValidMapKind(mapKind)) {
    if (!paths.copyFolders[mapKind - 1].empty()) return paths.copyFolders[mapKind - 1];
    if (!paths.dataFolders[mapKind - 1].empty()) return paths.dataFolders[mapKind - 1];
  }
  return paths.programFolder;
}

bool EnvironmentSetup::ChooseCopyFolder(int mapKind) {
  if (!IsValidMapKind(mapKind)) return false;
  const std::optional<std::filesystem::path> chosen =
      session_.prompter.ChooseFolder("\nフォルダを選択してください", InitialFolder(mapKind));
  if (!chosen || chosen->empty()) return false;
  const std::string folder = WithTrailingSlash(chosen->string());
  // Checked before storing, so a refused folder does not reach the settings.
  if (!AcceptFolderForPathFile(folder, session_.prompter)) return false;
  session_.paths.copyFolders[mapKind - 1] = folder;
  return true;
}

void EnvironmentSetup::Cancel() { session_.paths.copyFolders = openedCopyFolders_; }

}  // namespace velmor
