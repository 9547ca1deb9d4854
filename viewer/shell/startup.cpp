#include "viewer/shell/startup.h"

#include <filesystem>
#include <system_error>

#include "common/velmor_ini.h"
#include "geodesy/nationwide_shifts.h"
#include "viewer/shell/path_file.h"

namespace velmor {

void EstablishSettings(AppPaths& paths, Prompter& prompter, bool& pathFileRead,
                       PathFileStart* pathFile, const ProfileFile* velmorIniRead) {
  std::error_code error;
  const std::filesystem::path cwd = std::filesystem::current_path(error);
  if (error) {
    paths.programFolder.clear();
    prompter.ShowMessage("_getcwd 関数でエラーが起こりました");
  } else {
    paths.programFolder = cwd.string();
    if (paths.programFolder.empty() || paths.programFolder.back() != '/') {
      paths.programFolder += '/';
    }
  }

  paths.tableFolder.clear();
  PathFileState state = PathFileState::kMissing;
  const int readResult = ReadPathFile(paths, "path.dat", &state);
  if (pathFile != nullptr) {
    pathFile->state = state;
    pathFile->settingsAtStart = FormatPathFile(paths);
  }
  pathFileRead = true;
  // The table folder is set before the message: a shutdown while it is
  // shown writes the catalogues with the headers of the table folder's
  // velmor.ini.
  paths.tableFolder = paths.programFolder + "tbl/";
  if (readResult < 0) {
    prompter.ShowMessage(
        "初期設定がされていません。\n「地図の種類」および「環境設定」で設定を行ってください。");
  }
  paths.nationwideShifts = velmorIniRead != nullptr
                               ? ReadNationwideShifts(*velmorIniRead)
                               : ReadNationwideShifts(LoadVelmorIni(paths.tableFolder));
}

void RunCatalogueStartup(AppPaths& paths, const StartupCatalogueSteps& steps,
                         PathFileStart* pathFile) {
  if (steps.discoverKanriFiles) steps.discoverKanriFiles(paths);
  if (!IsValidMapKind(paths.mapKind)) {
    paths.mapKind = kMapKind25000;
    // The current data folder follows the forced kind.
    paths.currentDataFolder = paths.dataFolders[0];
  }
  // The forced kind is no change of the user's.
  if (pathFile != nullptr) pathFile->settingsAtStart = FormatPathFile(paths);
  if (steps.loadBasicManagementFiles) steps.loadBasicManagementFiles(paths);
}

}  // namespace velmor
