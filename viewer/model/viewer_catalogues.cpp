/*
 * Ties the viewer's paths to its catalogues in memory and moves the basic management files between
 * disk and memory. A worker thread fills program_ and basicLoadResult_; PrepareBasicFilesWrite
 * joins it before it reads either, while the two atomics can be polled during the load. The
 * write-back relies on what that load recorded about each file: the three are replaced as a set or
 * left as a set. The shift lookups made here share shiftCache_ and take their settings from
 * ShiftSettings.
 */
#include "viewer/model/viewer_catalogues.h"

#include <array>
#include <utility>

#include "catalogue/catalogue_writer.h"
#include "catalogue/derived_values.h"
#include "catalogue/kanri_file.h"
#include "common/velmor_ini.h"

namespace velmor {

KanriSource ViewerCatalogues::SourceOf(const AppPaths& paths, int mapKind) {
  KanriSource source;
  source.mapKind = mapKind;
  source.dataFolder = paths.currentDataFolder;
  // Kinds count from 1 and slots from 0, so kind 2 uses slot 1. An invalid kind, such as the -1
  // Discover can return, indexes nothing and leaves the replacement members at their defaults.
  if (IsValidMapKind(mapKind)) {
    source.replacementMode = paths.replacementMode[mapKind - 1];
    source.replacement = paths.replacement[mapKind - 1];
  }
  return source;
}

void ViewerCatalogues::LoadDataFolderCatalogue(const AppPaths& paths) {
  // The kind is fixed at 1:25,000 here and does not follow paths.mapKind.
  LoadDataCatalogue(dataFolder_, regionIndex_, SourceOf(paths, kMapKind25000), arrangement25000_,
                    IndexedShiftLookup(ShiftSettings(paths, kMapKind25000), shiftCache_));
}

SheetShiftResult ViewerCatalogues::LookupDisplayedSheet(const AppPaths& paths,
                                                        const SheetState& sheet, int mapKind) {
  const auto seconds = [](const DmsAngle& angle) {
    // 35 degrees 40 minutes 30 seconds gives 126000 + 2400 + 30 = 128430.
    return angle.degrees * 3600.0 + angle.minutes * 60.0 + angle.seconds;
  };
  return LookupSheetShifts(
      ShiftSettings(paths, mapKind), sheet.fileName, sheet.sheetCode,
      {.longitude = seconds(sheet.tokyoNwLon), .latitude = seconds(sheet.tokyoNwLat)}, shiftCache_);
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
  // Takes the kind still held in paths and the one just found, so the caller must store the
  // returned kind only after this call.
  ResetLegendStylesOnKindChange(paths.mapKind, kind, legendStyles_);
  return kind;
}

void ViewerCatalogues::StartBasicLoad(const AppPaths& paths) {
  // Assigning to a std::thread that is still joinable terminates the process, so an earlier load
  // is joined first. The flags are reset after that, or the old worker could set basicLoadDone_
  // again.
  WaitForBasicLoad();
  basicFilesKnown_ = true;
  basicLoadDone_ = false;
  basicLoadProgress_ = 0;
  const std::filesystem::path programFolder = paths.programFolder;
  // The basic management files hold 1:25,000 sheets: their shifts come from
  // the 1:25,000 parameter file whatever map kind is active.
  const ShiftLookupSettings settings = ShiftSettings(paths, kMapKind25000);
  // The thread gets copies of the folder and the settings, so later changes to paths do not reach
  // it. It uses members of this object directly, so the object must live until the join, which the
  // destructor performs.
  basicLoader_ = std::thread([this, programFolder, settings] {
    basicLoadResult_ = LoadBasicManagementFiles(
        program_, programFolder, IndexedShiftLookup(settings, shiftCache_), basicLoadProgress_);
    // Set last, so that whoever reads true finds the result complete.
    basicLoadDone_ = true;
  });
}

void ViewerCatalogues::WaitForBasicLoad() {
  if (basicLoader_.joinable()) basicLoader_.join();
}

ViewerCatalogues::BasicFilesWrite ViewerCatalogues::PrepareBasicFilesWrite(const AppPaths& paths) {
  // The join comes first because the states copied below are the load's result; the registered
  // worker is then stopped so that program_ stays still while the file contents are built from it.
  WaitForBasicLoad();
  if (workerStop_) workerStop_();
  const std::filesystem::path folder = paths.programFolder;
  struct BasicFile {
    const char* name;
    BasicFileState state;
  };
  const std::array<BasicFile, 3> files = {{{"kanri2ktn.csv", basicLoadResult_.sheetNames},
                                           {"kanri2kw.csv", basicLoadResult_.newFrame},
                                           {"kanri2kn.csv", basicLoadResult_.oldFrame}}};
  // Replacing a file that was not read whole would lose its lines; writing
  // only the others would leave sheet-name rows without their records.
  BasicFilesWrite write;
  bool keepAll = false;
  for (const BasicFile& file : files) {
    // When no load ran, memory says nothing about the files on disk: a single existing one keeps
    // all three, without a message. If none exists, the set may be written.
    if (!basicFilesKnown_) {
      keepAll = keepAll || ResolveNoCase(folder / file.name).has_value();
    } else if (file.state == BasicFileState::kNotRead) {
      keepAll = true;
      write.messages.push_back(std::string("基本管理ファイル(") + file.name +
                               ")を読み込めなかったため、基本管理ファイルを更新しませんでした。");
    }
  }
  if (keepAll) return write;

  // From here on the files hold this catalogue, or the previous one whole.
  basicFilesKnown_ = true;
  const ProfileFile velmorIni = LoadVelmorIni(paths.tableFolder);
  write.files = {SheetNameFileWrite(program_.sheetNames, folder, velmorIni),
                 CatalogueFileWrite(program_.newFrame, folder / files[1].name, velmorIni),
                 CatalogueFileWrite(program_.oldFrame, folder / files[2].name, velmorIni)};
  return write;
}

std::vector<std::string> ViewerCatalogues::WriteBasicFiles(const AppPaths& paths) {
  BasicFilesWrite write = PrepareBasicFilesWrite(paths);
  for (std::string& message : ReplaceFilesTogether(write.files)) {
    write.messages.push_back(std::move(message));
  }
  return write.messages;
}

}  // namespace velmor
