/*
 * Edits the map kind and data folders directly in the shared session settings and keeps a copy of
 * the values found at construction. ChangeFolder stores a chosen folder at once, while the current
 * kind and current folder wait for Accept. Accept checks the folder, runs the import where one
 * applies and then rebuilds the catalogue from the settings. Cancel writes the copies back.
 */
#include "viewer/setup/data_setup.h"

#include <filesystem>
#include <system_error>

#include "catalogue/catalogue_loading.h"
#include "catalogue/derived_values.h"
#include "catalogue/kanri_classify.h"
#include "catalogue/region_index.h"
#include "common/file_lookup.h"
#include "viewer/setup/replacement_setup.h"

namespace velmor {
namespace {

constexpr std::string_view kExplanation25000 =
    "「ルセナ 25000（地図画像）」の管理ファイル\n\n（KANRI2KN.CSV, KANRI2KW.CSV, KANRI2KT.CSV, "
    "\n\nKANRI2K.CSV ,KANRI.CSVのいずれか）を指定してください。\n\nCD-ROM版の場合にはDATAフォルダ"
    "内にあります。";
constexpr std::string_view kExplanation50000 =
    "「ルセナ 50000（地図画像）」の管理ファイル\n\n「KANRI2K.CSV」 または 「KANRI .CSV」 "
    "を指定してください。\n\n（選択された管理ファイルの有るフォルダが設定されます。）\n\n\n"
    "　なお、処理の都合上、同一フォルダ内に両方のファイルが存在\n\n"
    "　する場合にはkanri.csvが暗黙的に参照されることがあります。";
constexpr std::string_view kExplanation200000 =
    "「ルセナ 200000（地図画像）」の管理ファイル\n\n（KANRI2K.CSV, KANRI .CSV, KANRI2KZ.CSV） "
    "を指定してください。\n\n（選択された管理ファイルの有るフォルダが設定されます。）\n\n\n"
    "　なお、処理の都合上、同一フォルダ内に両方のファイルが存在\n\n"
    "　する場合にはkanri.csvが暗黙的に参照されることがあります。";

constexpr std::string_view kNoKindChecked = "利用する地図画像を指定してください。";
constexpr std::string_view kNoReplacementKind = "対象とする「ルセナ」の種類を指定してください。";
constexpr std::string_view kNationwideQuestion =
    "全国版管理ファイルです。\nVELMOR4の管理ファイルと置き換えますか？";
constexpr std::string_view kImportDone = "インポート処理が完了しました。";

// The folder without its trailing "/" (the root stays "/").
std::filesystem::path WithoutTrailingSlash(const std::string& folder) {
  // The size check keeps "/" whole, while "/maps/a/" becomes "/maps/a".
  if (folder.size() > 1 && folder.back() == '/') return folder.substr(0, folder.size() - 1);
  return folder;
}

bool IsFolder(const std::filesystem::path& path) {
  // The error_code overload reports a failed lookup as false where the other one would throw.
  std::error_code error;
  return !path.empty() && std::filesystem::is_directory(path, error);
}

}  // namespace

// The header's extern declaration gives this constant external linkage; without it, a const at
// namespace scope would be local to this source file.
const std::string_view kFolderChangeDetails =
    "※「KANRI2KT.CSV」または「KANRI2KTN.CSV」を指定した場合\n\n"
    "　「KANRI2KT.CSV」または「KANRI2KTN.CSV」と同じフォルダにある\n"
    "　「KANRI2KW.CSV」と「KANRI2KN.CSV」を参照し、\n"
    "　新図郭地形図は「KANRI2KW.CSV」、旧図郭地形図は\n"
    "　「KANRI2KN.CSV」に記述された値を使用します。\n\n"
    "※「KANRI.CSV」または「KANRI2K.CSV」を指定した場合\n\n"
    "　どちらを指定した場合でも、次の通り処理を行います。\n\n"
    "①｢KANRI.CSV｣（日本測地系管理ファイル）のみが存在する場合、\n"
    "　このファイルをもとに、変換パラメータが存在しない場合を除いて、\n"
    "　両方の測地系の座標値を表示します。\n\n"
    "②｢KANRI2K.CSV｣（世界測地系管理ファイル）のみが存在する場合、\n"
    "　世界測地系の座標値のみを表示します。\n\n"
    "③｢KANRI.CSV｣・｢KANRI2K.CSV」が両方存在する場合、①と同様に\n"
    "　処理を行いますが、変換パラメータが存在しない場合でも、\n"
    "　｢KANRI2K.CSV｣ をもとに世界測地系の座標値を表示します。";

const std::string_view kManagementFileFilter =
    "管理ファイル(kanri*.csv)|kanri.csv;kanri2k.csv;kanri2kz.csv;kanri2kt.csv;kanri2kn.csv;"
    "kanri2kw.csv;kanri2ktn.csv;kanri2kw_all.csv;kanri2kn_all.csv|全て(*.*)|*.*||";

// An unknown kind gets an empty text.
std::string_view FolderChangeExplanation(int mapKind) {
  switch (mapKind) {
    case kMapKind25000:
      return kExplanation25000;
    case kMapKind50000:
      return kExplanation50000;
    case kMapKind200000:
      return kExplanation200000;
    default:
      return {};
  }
}

// The copies are taken here, so the object must be constructed before anything in the dialog can
// change the settings. A session without a valid kind starts with none checked.
DataSetup::DataSetup(SetupSession& session)
    : session_(session),
      openedKind_(session.paths.mapKind),
      openedFolders_(session.paths.dataFolders),
      openedCurrentFolder_(session.paths.currentDataFolder),
      openedReplacement_(session.paths.replacementMode) {
  CheckKind(session.paths.mapKind);
}

// The settings change only after the chosen file has been classified and its folder accepted, so
// each early return leaves the folders and the checked kind as they were.
bool DataSetup::ChangeFolder(int mapKind) {
  if (!IsValidMapKind(mapKind)) return false;
  AppPaths& paths = session_.paths;
  FileChoice choice;
  choice.caption = "管理ファイルの設定";
  choice.start = IsValidMapKind(paths.mapKind) ? paths.dataFolders[paths.mapKind - 1]
                                               : paths.currentDataFolder;
  choice.filter = std::string(kManagementFileFilter);
  choice.defaultExtension = "csv";
  const std::optional<std::filesystem::path> chosen = session_.prompter.ChooseFileToOpen(choice);
  if (!chosen) return false;

  const int variant = ClassifyKanriFile(*chosen, mapKind);
  // A negative variant means the file was not accepted for this kind, and the same value selects
  // the message to show.
  if (variant < 0) {
    session_.prompter.ShowMessage(ClassifyMessage(variant, mapKind, chosen->string()));
    return false;
  }
  // The file itself is not remembered, only its folder: choosing "/maps/a/KANRI.CSV" stores
  // "/maps/a/".
  const std::string folder = WithTrailingSlash(chosen->parent_path().string());
  if (!AcceptFolderForPathFile(folder, session_.prompter)) return false;
  // Kinds count from 1 and the arrays from 0, so kind 3 uses slot 2. The range check at the top of
  // the method protects this index.
  paths.dataFolders[mapKind - 1] = folder;
  checkedKind_ = mapKind;
  return true;
}

int DataSetup::ReplacementKind() {
  if (IsValidMapKind(checkedKind_)) return checkedKind_;
  session_.prompter.ShowMessage(kNoReplacementKind);
  return 0;
}

SetupOutcome DataSetup::Accept() {
  AppPaths& paths = session_.paths;
  Prompter& prompter = session_.prompter;
  const int kind = checkedKind_;
  if (!IsValidMapKind(kind)) {
    prompter.ShowMessage(kNoKindChecked);
    return SetupOutcome::kStayOpen;
  }
  // A copy, not a reference: the import branch below overwrites this array entry and still needs
  // the chosen folder afterwards.
  const std::string folder = paths.dataFolders[kind - 1];
  if (!IsFolder(WithoutTrailingSlash(folder))) {
    prompter.ShowMessage("指定のフォルダリ\n " + folder + " \nは存在しません。");
    return SetupOutcome::kStayOpen;
  }
  if (kind == openedKind_ && folder == openedFolders_[kind - 1]) {
    return SetupOutcome::kCloseWithOk;
  }

  // From here the settings name the new choice, which RefreshCatalogue and the import branch build
  // on.
  paths.mapKind = static_cast<std::int16_t>(kind);
  paths.currentDataFolder = folder;
  // A nationwide 1:25,000 catalogue replaces the viewer's own one when the
  // import is available; otherwise the folder is read as it is.
  if (kind == kMapKind25000 && session_.runImport &&
      FindFileNoCase(WithoutTrailingSlash(folder), "KANRI2KW_ALL.CSV")) {
    if (!prompter.AskYesNo(kNationwideQuestion)) return SetupOutcome::kStayOpen;
    // Until the import has completed the settings are those of before the
    // switch, so that a shutdown meanwhile never names the nationwide
    // folder (which is not read in place) in path.dat.
    paths.mapKind = openedKind_;
    paths.dataFolders[kind - 1] = openedFolders_[kind - 1];
    paths.currentDataFolder = openedCurrentFolder_;
    if (!session_.runImport(folder)) {
      // The import did not complete, so the user's choice is put back. The dialog stays open, and
      // the next OK reads the folder from this array again.
      paths.mapKind = static_cast<std::int16_t>(kind);
      paths.dataFolders[kind - 1] = folder;
      paths.currentDataFolder = folder;
      return SetupOutcome::kStayOpen;
    }
    paths.mapKind = static_cast<std::int16_t>(kind);
    prompter.ShowMessage(kImportDone, MessageIcon::kInformation);
    // The imported data is read from the program folder, so that becomes the data folder of the
    // kind in place of the nationwide one.
    paths.dataFolders[kind - 1] = paths.programFolder;
    paths.currentDataFolder = paths.programFolder;
    // Messages returned by the writing are shown one after the other; none of them keeps the
    // dialog from closing with OK.
    for (const std::string& message : session_.catalogues.WriteBasicFiles(paths)) {
      prompter.ShowMessage(message);
    }
  }
  // Has to come last, because the catalogue is looked up through the kind and folders stored
  // above.
  RefreshCatalogue(kind);
  return SetupOutcome::kCloseWithOk;
}

// Looks up the catalogue files for the current settings, then resets the region, sheet and record
// positions, which were set for the catalogue used before. The region list is rebuilt for 1:25,000
// only; the other kinds return before that.
void DataSetup::RefreshCatalogue(int mapKind) {
  AppPaths& paths = session_.paths;
  ViewerCatalogues& catalogues = session_.catalogues;
  catalogues.Discover(paths);
  session_.memory.regionIndex[mapKind - 1] = 0;
  catalogues.regionIndex().defaultRegion[mapKind - 1] = 0;
  catalogues.legendStyles().currentSheet = 0;
  catalogues.legendStyles().lastLoaded = -1;
  session_.sheet.worldRecord = 0;
  if (mapKind != kMapKind25000) return;

  // Also after an import: the data folder is then the program folder, and a
  // catalogue left from the folder used before would list its regions and
  // choose the default region by its sheets.
  Index& index = catalogues.regionIndex();
  // Must precede BuildRegionList, which takes the regions of the data folder's catalogue as an
  // argument.
  catalogues.LoadDataFolderCatalogue(paths);
  // A message from building the list is shown but does not fail the refresh, so Accept still
  // closes the dialog.
  if (const auto message =
          BuildRegionList(index, paths.programFolder, catalogues.program().regions,
                          catalogues.dataFolder().Regions(), kMapKind25000, false)) {
    session_.prompter.ShowMessage(*message);
  }
}

void DataSetup::Cancel() {
  AppPaths& paths = session_.paths;
  paths.mapKind = openedKind_;
  paths.dataFolders = openedFolders_;
  paths.currentDataFolder = openedCurrentFolder_;
  // Compared before the next line overwrites the current modes; afterwards the two would be equal
  // and the refresh below would not run.
  const bool modesChanged = paths.replacementMode != openedReplacement_;
  paths.replacementMode = openedReplacement_;
  // Runs after all settings are restored, since it works from the session. Turning a mode on in an
  // accepted replacement triggers it; turning it on and off again does not.
  if (replacementAccepted_ && modesChanged) RefreshReplacementCatalogue(session_);
}

}  // namespace velmor
