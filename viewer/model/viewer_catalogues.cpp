#include "viewer/model/viewer_catalogues.h"

#include <system_error>

#include "catalogue/catalogue_writer.h"
#include "catalogue/derived_values.h"
#include "common/profile_file.h"

namespace velmor {
namespace {

bool Exists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

}  // namespace

KanriSource ViewerCatalogues::SourceOf(const AppPaths& paths, int mapKind) {
  KanriSource source;
  source.mapKind = mapKind;
  source.dataFolder = paths.currentDataFolder;
  if (IsValidMapKind(mapKind)) {
    source.replacementMode = paths.replacementMode[mapKind - 1];
    source.replacement = paths.replacement[mapKind - 1];
  }
  return source;
}

void ViewerCatalogues::LoadDataFolderCatalogue(const AppPaths& paths) {
  LoadDataCatalogue(dataFolder_, regionIndex_, SourceOf(paths, kMapKind25000), arrangement25000_,
                    IndexedShiftLookup(ShiftSettings(paths, kMapKind25000), shiftCache_));
}

SheetShiftResult ViewerCatalogues::LookupDisplayedSheet(const AppPaths& paths,
                                                        const SheetState& sheet) {
  const auto seconds = [](const DmsAngle& angle) {
    return angle.degrees * 3600.0 + angle.minutes * 60.0 + angle.seconds;
  };
  return LookupSheetShifts(ShiftSettings(paths, paths.mapKind), sheet.fileName, sheet.sheetCode,
                           seconds(sheet.tokyoNwLat), seconds(sheet.tokyoNwLon), shiftCache_);
}

ShiftLookupSettings ViewerCatalogues::ShiftSettings(const AppPaths& paths, int mapKind) {
  ShiftLookupSettings settings;
  settings.tableFolder = paths.tableFolder;
  settings.mapKind = mapKind;
  settings.program = ShiftProgram::kViewer;
  settings.nationwide = paths.nationwideShifts;
  return settings;
}

int ViewerCatalogues::Discover(const AppPaths& paths) {
  const int kind = DiscoverKanriFiles(SourceOf(paths, paths.mapKind), arrangement25000_);
  ResetLegendStylesOnKindChange(paths.mapKind, kind, legendStyles_);
  return kind;
}

void ViewerCatalogues::StartBasicLoad(const AppPaths& paths) {
  WaitForBasicLoad();
  basicLoadStarted_ = true;
  basicLoadDone_ = false;
  basicLoadProgress_ = 0;
  const std::filesystem::path programFolder = paths.programFolder;
  // The basic management files hold 1:25,000 sheets: their shifts come from
  // the 1:25,000 parameter file whatever map kind is active.
  const ShiftLookupSettings settings = ShiftSettings(paths, kMapKind25000);
  basicLoader_ = std::thread([this, programFolder, settings] {
    basicLoadResult_ = LoadBasicManagementFiles(
        program_, programFolder, IndexedShiftLookup(settings, shiftCache_), basicLoadProgress_);
    basicLoadDone_ = true;
  });
}

void ViewerCatalogues::WaitForBasicLoad() {
  if (basicLoader_.joinable()) basicLoader_.join();
}

std::vector<std::string> ViewerCatalogues::WriteBasicFiles(const AppPaths& paths) {
  WaitForBasicLoad();
  if (workerStop_) workerStop_();
  const std::filesystem::path folder = paths.programFolder;
  const ProfileFile velmorIni = ProfileFile::Load(std::filesystem::path(paths.tableFolder) / "velmor.ini");
  // kanri2kw.csv and kanri2kn.csv are read only when kanri2ktn.csv was.
  const bool wasRead = basicLoadStarted_ && basicLoadResult_.sheetNamesFound;
  auto keep = [&](const char* name, bool empty) {
    return !wasRead && empty && Exists(folder / name);
  };
  std::vector<std::string> messages;
  auto note = [&](const WriteOutcome& outcome) {
    if (!outcome.messageUtf8.empty()) messages.push_back(outcome.messageUtf8);
  };
  if (!keep("kanri2ktn.csv", program_.sheetNames.RowCount() == 0)) {
    note(WriteSheetNameFile(program_.sheetNames, folder, velmorIni));
  }
  if (!keep("kanri2kw.csv", program_.newFrame.Records().Count() == 0)) {
    note(WriteCatalogueFile(program_.newFrame, folder / "kanri2kw.csv", velmorIni));
  }
  if (!keep("kanri2kn.csv", program_.oldFrame.Records().Count() == 0)) {
    note(WriteCatalogueFile(program_.oldFrame, folder / "kanri2kn.csv", velmorIni));
  }
  return messages;
}

}  // namespace velmor
