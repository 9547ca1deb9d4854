// The converter's settings for one run: folders, the chosen target, source
// and output files, the replacement parameter files, and the texts read from
// path.dat and velmor.ini. Nothing of it is written back.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "geodesy/nationwide_shifts.h"
#include "geodesy/sheet_shifts.h"
#include "platform/prompter.h"

namespace velmor {

// Texts of velmor.ini, CP932 bytes.
struct ConverterTexts {
  std::string datumExplanation;  // 世界測地説明 / 管理変換: edit 1053 of the main dialog
  std::string fromDefaultFile = " ";      // source text of result 2 (セットアップ時)
  std::string fromReplacementFile = " ";  // source text of result 1 (差し替え)
  std::string noParameters = " ";         // source text of result -3 (変換なし)
  std::array<std::string, 3> replacementScreen{" ", " ", " "};  // lines 1022-1024
};

struct ConverterState {
  std::filesystem::path programFolder;
  std::filesystem::path tableFolder;  // programFolder / "tbl"
  // 1 = 1:25,000 kanri.csv, 2 = 1:50,000 kanri.csv, 3 = 1:200,000 kanri.csv of
  // one disc, 4 = 1:200,000 nationwide kanridat.csv.
  int target = 1;
  std::array<std::filesystem::path, 3> sourceFolders;  // per map kind
  std::filesystem::path sourceFolder;
  std::filesystem::path sourceFile;
  std::filesystem::path outputFolder;
  std::filesystem::path outputFile;
  std::array<bool, 3> useReplacement{};  // per map kind
  std::array<std::filesystem::path, 3> replacementFiles;
  NationwideShifts nationwide;
  ConverterTexts texts;
};

// Reads path.dat into the state: line 1 the target, lines 2-4 the source
// folders of 25000, 50000, 200000, then groups of four lines whose fourth is
// the replacement parameter file of the kind. The source folder becomes that
// of the target. Folders relative to the program folder are made absolute.
// Returns 0, or -1 when the file cannot be opened (nothing changes then).
int ReadConverterPathFile(const std::filesystem::path& pathFile, ConverterState& state);

// Reads table folder + velmor.ini: the explanation text, the nationwide
// values and the source texts. A missing file or key gives the defaults.
void ReadConverterIni(ConverterState& state);

// The start of the converter in `currentDirectory` (nullopt when it cannot
// be read): program and table folders, path.dat, the default source and
// output files and velmor.ini, with the start messages.
void StartConverter(ConverterState& state, Prompter& prompter,
                    const std::optional<std::filesystem::path>& currentDirectory);

// `name` in `folder`; an entry whose name differs only in case is preferred
// when the exact name does not exist (data discs carry KANRI.CSV).
std::filesystem::path FileInFolder(const std::filesystem::path& folder, std::string_view name);

// The radio buttons of the main dialog: target, source file and folder, and
// the switch of the default output name between newkanri.csv and
// newkanridat.csv.
void SelectTarget(ConverterState& state, int target);

// The lookup settings of the state's target and its replacement choice.
ShiftLookupSettings LookupSettingsOf(const ConverterState& state);

}  // namespace velmor
