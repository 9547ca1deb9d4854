/*
 * Builds and updates the converter's settings in one ConverterState that its functions share.
 * StartConverter sets the program folder first, since path.dat and the relative names in it are
 * resolved against it, then the table folder, from which velmor.ini is read last. After that
 * SelectTarget switches the source and the default output name with the target, and
 * LookupSettingsOf turns the current choice into settings for the shift lookup. Targets run from 1
 * to 4 but the per-kind arrays have three entries, so targets 3 and 4 share the last.
 */
#include "converter/converter_state.h"

#include <string_view>
#include <vector>

#include "common/cp932.h"
#include "common/file_lookup.h"
#include "common/leading_number.h"
#include "common/sjis_text.h"
#include "common/text_file.h"
#include "common/velmor_ini.h"
#include "converter/converter_messages.h"

namespace velmor {
namespace {

constexpr std::size_t kTargetLineBytes = 79;
constexpr std::size_t kFolderBytes = 299;
constexpr std::size_t kFileBytes = 399;
constexpr std::size_t kIniTextBuffer = 499;

// A folder or file named in path.dat (CP932), relative ones taken from the
// program folder.
std::filesystem::path PathFromLine(std::string_view line, std::size_t maxBytes,
                                   const std::filesystem::path& programFolder) {
  // The limit counts CP932 bytes, so the cut comes before the decoding to UTF-8. An empty line
  // gives an empty path, because joining it to the program folder would make an unset replacement
  // file look like a set one.
  const std::string utf8 = Cp932ToUtf8Lossy(CutToByteWidth(line, maxBytes));
  if (utf8.empty()) return {};
  std::filesystem::path path(utf8);
  return path.is_absolute() ? path : programFolder / path;
}

std::string_view SourceNameOf(int target) { return target == 4 ? "kanridat.csv" : "kanri.csv"; }

}  // namespace

std::filesystem::path FileInFolder(const std::filesystem::path& folder, std::string_view name) {
  std::filesystem::path exact = folder / std::filesystem::path(std::string(name));
  std::error_code error;
  // The error_code form does not throw; a failed test counts as absent and leads on to the search
  // that ignores case.
  if (std::filesystem::exists(exact, error)) return exact;
  if (std::optional<std::filesystem::path> found = FindFileNoCase(folder, name)) return *found;
  return exact;
}

int ReadConverterPathFile(const std::filesystem::path& pathFile, ConverterState& state) {
  const std::optional<std::string> bytes = ReadFileBytes(pathFile);
  if (!bytes) return -1;
  std::vector<std::string_view> lines;
  ForEachLine(*bytes, [&](std::string_view line) { lines.push_back(line); });

  if (!lines.empty()) {
    // When no number is found the target keeps its earlier value, whereas a number out of range,
    // such as 7, becomes 1.
    const std::optional<long> target =
        LeadingIntegerIfAny(CutToByteWidth(lines[0], kTargetLineBytes));
    // Only 1 to 4 name a target; anything else falls back to 1:25,000.
    if (target) state.target = (*target >= 1 && *target <= 4) ? static_cast<int>(*target) : 1;
  }
  for (std::size_t kind = 0; kind < 3 && kind + 1 < lines.size(); ++kind) {
    state.sourceFolders[kind] = PathFromLine(lines[kind + 1], kFolderBytes, state.programFolder);
  }
  for (std::size_t kind = 0; kind < 3; ++kind) {
    const std::size_t fourth = 4 + 4 * kind + 3;
    if (fourth < lines.size()) {
      state.replacementFiles[kind] = PathFromLine(lines[fourth], kFileBytes, state.programFolder);
    }
  }
  state.sourceFolder = state.sourceFolders[converter_text::MapKindOfTarget(state.target) - 1];
  return 0;
}

void ReadConverterIni(ConverterState& state) {
  const ProfileFile ini = LoadVelmorIni(state.tableFolder);
  ConverterTexts& texts = state.texts;
  texts.datumExplanation = ini.GetString("世界測地説明", "管理変換", " ", kIniTextBuffer);
  state.nationwide = ReadNationwideShifts(ini);
  texts.fromDefaultFile = ini.GetString("管理変換出力説明", "セットアップ時", " ", kIniTextBuffer);
  texts.fromReplacementFile = ini.GetString("管理変換出力説明", "差し替え", " ", kIniTextBuffer);
  texts.noParameters = ini.GetString("管理変換出力説明", "変換なし", " ", kIniTextBuffer);
  const char* screenKeys[3] = {"差替ファイル画面1", "差替ファイル画面2", "差替ファイル画面3"};
  for (int i = 0; i < 3; ++i) {
    texts.replacementScreen[i] =
        ini.GetString("管理変換出力説明", screenKeys[i], " ", kIniTextBuffer);
  }
}

void StartConverter(ConverterState& state, Prompter& prompter,
                    const std::optional<std::filesystem::path>& currentDirectory) {
  if (!currentDirectory) {
    prompter.ShowMessage(converter_text::kNoCurrentDirectory, MessageIcon::kError,
                         converter_text::kCaption);
  }
  state.programFolder = currentDirectory.value_or(std::filesystem::path{});
  const bool pathFileRead =
      ReadConverterPathFile(FileInFolder(state.programFolder, "path.dat"), state) == 0;
  if (!pathFileRead) {
    prompter.ShowMessage(converter_text::kNoPathFile, MessageIcon::kWarning,
                         converter_text::kCaption);
    // With both files empty, ExecuteConversion refuses until they are chosen.
    state.target = 1;
    state.sourceFile.clear();
    state.outputFile.clear();
  }
  state.tableFolder = state.programFolder / "tbl";
  state.outputFolder = state.programFolder;
  if (pathFileRead) {
    state.sourceFile = FileInFolder(
        state.sourceFolder.empty() ? state.programFolder : state.sourceFolder, "kanri.csv");
    state.outputFile = state.outputFolder / "newkanri.csv";
  }
  ReadConverterIni(state);
}

void SelectTarget(ConverterState& state, int target) {
  // Also guards the array index below: 1 to 4 map to entries 0 to 2.
  if (target < 1 || target > 4) return;
  state.target = target;
  state.sourceFolder = state.sourceFolders[converter_text::MapKindOfTarget(target) - 1];
  // Without a folder the name is taken from the program folder.
  state.sourceFile = FileInFolder(
      state.sourceFolder.empty() ? state.programFolder : state.sourceFolder, SourceNameOf(target));
  const std::filesystem::path nationwideName = state.outputFolder / "newkanridat.csv";
  const std::filesystem::path regionalName = state.outputFolder / "newkanri.csv";
  // Only a name that is still the default of this output folder is switched; another chosen name
  // stays. A file chosen as newkanri.csv counts as the default, since ChooseOutputFile also sets
  // outputFolder.
  if (target != 4 && state.outputFile == nationwideName) state.outputFile = regionalName;
  if (target == 4 && state.outputFile == regionalName) state.outputFile = nationwideName;
}

ShiftLookupSettings LookupSettingsOf(const ConverterState& state) {
  const int kind = converter_text::MapKindOfTarget(state.target);
  ShiftLookupSettings settings;
  settings.tableFolder = state.tableFolder;
  // The target goes in unfolded, so 4 stays distinct from 3 here, though both use the same
  // replacement entry.
  settings.mapKind = state.target;
  settings.program = ShiftProgram::kConverter;
  settings.useReplacement = state.useReplacement[kind - 1];
  settings.replacementFile = state.replacementFiles[kind - 1];
  settings.nationwide = state.nationwide;
  return settings;
}

}  // namespace velmor
