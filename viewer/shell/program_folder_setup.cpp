/*
 * Settles which folder the viewer runs from, telling or asking the user through the prompter on
 * the way. EstablishProgramFolder starts from the choice of ChooseProgramFolder and returns a
 * writable folder of the user's own at once. Otherwise PreparePerUser may seed the per-user folder
 * and read its velmor.ini. ReadOnlyDefaults is the last resort when the per-user folder was the
 * choice and could not be made.
 */
#include "viewer/shell/program_folder_setup.h"

#include <string>
#include <system_error>
#include <vector>

#include "common/velmor_ini.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

constexpr const char kNotSaved[] = "終了時に設定(path.dat)と管理ファイルを保存できません。";

std::string CannotWrite(const fs::path& folder) {
  return "プログラムのフォルダ(" + folder.string() + ")に書き込めません。\n\n" + kNotSaved;
}

// velmor.ini always carries the nationwide values; without them the file is
// missing, unreadable or not a profile file.
bool SettingsReadable(const ProfileFile& ini) {
  // A marker that no real entry would hold: getting it back means the key is absent, while an
  // empty value still counts as present.
  constexpr const char kAbsent[] = "\x01";
  return ini.GetString("全国変換値", "25000_緯度", kAbsent, 99) != kAbsent;
}

// The per-user folder seeded from `sources` in turn, with the velmor.ini
// read from it into `velmorIni`; nullopt after a message when it cannot be
// made.
std::optional<fs::path> PreparePerUser(const ProgramFolderSetup& setup,
                                       const std::vector<fs::path>& sources, Prompter& prompter,
                                       std::optional<ProfileFile>& velmorIni) {
  const fs::path& folder = setup.places.perUser;
  if (folder.empty()) {
    prompter.ShowMessage(
        std::string("ユーザーのフォルダが決まりません(HOME も XDG_DATA_HOME もありません)。\n\n") +
        kNotSaved);
    return std::nullopt;
  }
  for (const fs::path& source : sources) {
    // The sources are applied in order, and since seeding replaces nothing, an earlier source wins
    // over a later one for a file both hold.
    if (const std::error_code error = SeedProgramFolder(folder, source)) {
      prompter.ShowMessage("プログラムのフォルダ(" + folder.string() + ")を作れません。\n" +
                           error.message() + "\n\n" + kNotSaved);
      return std::nullopt;
    }
  }
  // An unwritable folder is only reported. It is still returned, as its tables can be read.
  if (!setup.isWritable(folder)) prompter.ShowMessage(CannotWrite(folder));
  velmorIni = LoadVelmorIni(folder / "tbl");
  if (!SettingsReadable(*velmorIni)) {
    prompter.ShowMessage((folder / "tbl" / "velmor.ini").string() +
                         " がないか、壊れています。\n\n既定の値で続けます。");
  }
  return folder;
}

// Where a viewer without a usable per-user folder still finds its tables.
std::optional<fs::path> ReadOnlyDefaults(const ProgramFolderSetup& setup, Prompter& prompter) {
  std::error_code error;
  // The error_code overload does not throw; a failed check counts as no folder.
  if (fs::is_directory(setup.places.installedDefaults, error)) {
    return setup.places.installedDefaults;
  }
  prompter.ShowMessage("プログラムのフォルダがありません。\n\nソフトを終了します。");
  return std::nullopt;
}

}  // namespace

std::optional<fs::path> EstablishProgramFolder(const ProgramFolderSetup& setup, Prompter& prompter,
                                               std::optional<ProfileFile>* velmorIni) {
  std::optional<ProfileFile> read;
  const auto perUser = [&](const std::vector<fs::path>& sources) {
    std::optional<fs::path> folder = PreparePerUser(setup, sources, prompter, read);
    // The profile is handed out only together with the folder it was read from. Every return of
    // another folder leaves the caller's object untouched.
    if (folder && velmorIni != nullptr) *velmorIni = std::move(read);
    return folder;
  };
  const ProgramFolderPlaces& places = setup.places;
  const ProgramFolderChoice choice = ChooseProgramFolder(places);
  if (choice.source == ProgramFolderSource::kPerUser) {
    if (auto folder = perUser({places.installedDefaults})) return folder;
    return ReadOnlyDefaults(setup, prompter);
  }
  if (setup.isWritable(choice.folder)) return choice.folder;
  std::error_code error;
  // With no per-user folder, or when it is the chosen folder under another spelling, there is
  // nowhere to copy to. An error, as for a folder that does not exist yet, gives false and leads
  // on to the offer.
  if (places.perUser.empty() || fs::equivalent(places.perUser, choice.folder, error)) {
    prompter.ShowMessage(CannotWrite(choice.folder));
    return choice.folder;
  }
  const std::string offer = CannotWrite(choice.folder) + "\n\nユーザーのフォルダ(" +
                            places.perUser.string() +
                            ")に写して使用しますか？\n(元のフォルダのファイルは変わりません。)";
  if (!prompter.AskYesNo(offer)) return choice.folder;
  // The chosen folder comes first so that the user's own files win and the installed defaults only
  // fill the gaps.
  if (auto folder = perUser({choice.folder, places.installedDefaults})) return folder;
  return choice.folder;
}

}  // namespace velmor
