// The import of a folder's management files into the viewer's own catalogue
// (the sheet-name list and the new-frame and old-frame catalogues of the
// program folder). It runs on a worker thread behind the import dialog.
//
// Threads: while RunImport runs, the worker is the only thread that touches
// the catalogues and the work area; the other thread reads nothing but
// ImportProgress. The caller starts the worker after the last use of the
// catalogues and touches them again only after joining it.
#pragma once

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <string>

#include "catalogue/catalogues.h"
#include "catalogue/derived_values.h"
#include "viewer/import/copy_drives.h"
#include "viewer/model/candidate_list.h"

namespace velmor {

// What the import writes, and the services it uses.
struct ImportTargets {
  ProgramCatalogues& catalogues;
  CandidateList& workArea;  // one entry per imported data line
  ShiftLookup lookup;       // datum shifts of the records stored
  CopyDrives& drives;       // volume labels of the images' drive
};

// Readable from any thread while the import runs.
struct ImportProgress {
  std::atomic<int> position{0};   // 0..100
  std::atomic<bool> done{false};  // set when the import ended successfully
};

struct ImportOutcome {
  int code = 0;  // 0 success, -1 a management file is missing or empty
  // UTF-8: why the import failed, or on success the notice that more lines
  // came than the work area holds; empty otherwise.
  std::string message;
  bool overflow = false;
  std::size_t importedLines = 0;
  std::size_t skippedLines = 0;  // file names that cannot name an image or a bucket
};

// The arrangement the import starts from; discovery on the folder may
// change it.
inline constexpr int kImportStartArrangement = 2;

// Reads the management files of `folder` and merges their sheets into the
// catalogues. Every file is read and checked before anything is changed, so
// a missing or empty file leaves the catalogues as they were. Sheets whose
// image lies in the folder are marked (working flag 1) for the copy offer.
ImportOutcome RunImport(const std::filesystem::path& folder, ImportTargets& targets,
                        ImportProgress& progress);

// Lines per step of the progress position while the lines are read.
inline constexpr std::size_t kLinesPerProgressStep = 90;

}  // namespace velmor
