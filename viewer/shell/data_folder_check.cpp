/*
 * Decides whether the current data folder can serve the active map kind, by a chain of early
 * returns: the drive, the replacement mode, the network warning and last the discovery, whose
 * answer is compared with the active kind. Drive, discovery and warning come in as hooks, and an
 * empty hook has a fallback.
 */
#include "viewer/shell/data_folder_check.h"

#include <string>

namespace velmor {
namespace {

constexpr char kResetHint[] =
    "読込み先の再設定には、「地図の種類」設定画面でデータの読込み先を\n指定してください。\n\n"
    "（メニューから「地図の種類」設定画面を呼び出すには、\n"
    "　「ファイル」->「地図の種類」を指定してください。）";

std::string NoData() { return std::string("データが見つかりません。\n\n") + kResetHint; }
std::string FaultyData() { return std::string("管理データに不備があります。\n\n") + kResetHint; }

}  // namespace

bool CheckDataFolder(AppPaths& paths, bool networkWarningSuppressed, const DataFolderHooks& hooks,
                     Prompter& prompter) {
  const std::filesystem::path folder = paths.currentDataFolder;
  const FolderDrive drive = hooks.driveOf ? hooks.driveOf(folder) : FolderDrive::kLocal;
  if (drive == FolderDrive::kUnknown) {
    prompter.ShowMessage(NoData());
    paths.mapKind = kMapKindNone;
    return true;
  }
  const int kind = paths.mapKind;
  // Kinds count from 1 and the array from 0, so kind 1 reads entry 0; the validity test must come
  // first to keep an invalid kind from indexing.
  if (IsValidMapKind(kind) && paths.replacementMode[kind - 1]) return true;
  if (drive == FolderDrive::kRemote && !networkWarningSuppressed && hooks.confirmNetworkFolder &&
      !hooks.confirmNetworkFolder()) {
    paths.currentDataFolder.clear();
    prompter.ShowMessage(kResetHint);
    return false;
  }
  const int found = hooks.discover ? hooks.discover(paths) : kind;
  if (found >= 0) {
    if (found == kind) return true;
    prompter.ShowMessage(FaultyData());
    paths.mapKind = kMapKindNone;
    return false;
  }
  if (found == -1) {
    prompter.ShowMessage(NoData());
    return false;
  }
  if (found == -2) {
    prompter.ShowMessage(FaultyData());
    return false;
  }
  return true;
}

}  // namespace velmor
