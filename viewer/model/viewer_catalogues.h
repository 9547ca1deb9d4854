// The catalogues of the viewer and the work start-up and shutdown do on them:
// discovery of the data folder's management files, the basic management
// files of the program folder (loaded on a worker thread) and writing them
// back.
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "catalogue/catalogue_loading.h"
#include "catalogue/catalogues.h"
#include "catalogue/discovery.h"
#include "catalogue/region_index.h"
#include "common/atomic_file.h"
#include "geodesy/parameter_file_cache.h"
#include "geodesy/sheet_shifts.h"
#include "viewer/model/app_paths.h"
#include "viewer/model/sheet_state.h"

namespace velmor {

class ViewerCatalogues {
 public:
  ViewerCatalogues() = default;
  ~ViewerCatalogues() { WaitForBasicLoad(); }
  ViewerCatalogues(const ViewerCatalogues&) = delete;
  ViewerCatalogues& operator=(const ViewerCatalogues&) = delete;

  // Classifies the management files of the current data folder; returns the
  // map kind they hold or -1.
  int Discover(const AppPaths& paths);

  // Starts loading kanri2ktn.csv, kanri2kw.csv and kanri2kn.csv of the program
  // folder on a worker thread.
  void StartBasicLoad(const AppPaths& paths);
  bool basicLoadDone() const { return basicLoadDone_.load(); }
  int basicLoadProgress() const { return basicLoadProgress_.load(); }
  void WaitForBasicLoad();

  // What writing the basic files back comes to: the three files in their
  // order, or none while one is there that was not read whole (unreadable,
  // lines that cannot be kept, or no load ran): then the three stay as they
  // are, as a set, and `messages` says so for each unread one (UTF-8).
  struct BasicFilesWrite {
    std::vector<GroupedFile> files;
    std::vector<std::string> messages;
  };
  // Waits for a running load and stops a registered worker first.
  BasicFilesWrite PrepareBasicFilesWrite(const AppPaths& paths);

  // Replaces the three basic management files of the program folder
  // together (common/atomic_file.h: ReplaceFilesTogether); returns the
  // messages of the files kept or not written.
  std::vector<std::string> WriteBasicFiles(const AppPaths& paths);

  // A worker that changes the program catalogues after start-up (the import
  // and the image copy) registers how to stop it and wait for its end while
  // it may run, and clears that with an empty function afterwards;
  // WriteBasicFiles calls it first, so a shutdown never writes while a
  // worker changes the catalogues.
  void SetWorkerStop(std::function<void()> stopAndWait) { workerStop_ = std::move(stopAndWait); }

  // Reloads the 1:25,000 catalogue of the current data folder (or of the
  // replacement files) and recounts the region index.
  void LoadDataFolderCatalogue(const AppPaths& paths);

  // Where the management files of `mapKind` are read: the current data folder
  // and the kind's replacement files.
  static KanriSource SourceOf(const AppPaths& paths, int mapKind);

  // The datum shift settings of the viewer for `mapKind`.
  static ShiftLookupSettings ShiftSettings(const AppPaths& paths, int mapKind);

  // The corner shifts of the displayed sheet, looked up with its Tokyo-datum
  // north-west corner in the parameter file of `mapKind`, the kind the sheet
  // was opened with (not the active kind, which a failed data check clears).
  SheetShiftResult LookupDisplayedSheet(const AppPaths& paths, const SheetState& sheet,
                                        int mapKind);

  ProgramCatalogues& program() { return program_; }
  CDataKanri& dataFolder() { return dataFolder_; }
  Index& regionIndex() { return regionIndex_; }
  ParameterFileCache& shiftCache() { return shiftCache_; }
  int arrangement25000() const { return arrangement25000_; }
  LegendStyles& legendStyles() { return legendStyles_; }

 private:
  ProgramCatalogues program_;
  CDataKanri dataFolder_;
  Index regionIndex_;
  // Single lookups (overlays, tools) see a changed parameter file from the
  // next command or sheet opening on; every load checks the files itself.
  ParameterFileCache shiftCache_{ParameterFileCache::FileChecks::kWhenAsked};
  int arrangement25000_ = 0;
  LegendStyles legendStyles_;  // of the legend in memory; the Open command reads them
  // Whether each basic file was read whole, known once the load ran or the
  // files were written.
  BasicLoadResult basicLoadResult_;
  bool basicFilesKnown_ = false;
  std::atomic<bool> basicLoadDone_{false};
  std::atomic<int> basicLoadProgress_{0};
  std::thread basicLoader_;
  std::function<void()> workerStop_;
};

}  // namespace velmor
