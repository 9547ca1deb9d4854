// Loading the catalogues: the data-folder catalogue from the current data
// folder (or the replacement files) and the viewer's basic management files
// of the program folder.
#pragma once

#include <atomic>
#include <cstddef>
#include <filesystem>

#include "catalogue/catalogues.h"
#include "catalogue/data_source.h"
#include "catalogue/region_index.h"

namespace velmor {

// Empties the data-folder catalogue and its region set, reloads them from the
// source's files and recounts the sheet counts of `index`.
void LoadDataCatalogue(CDataKanri& catalogue, Index& index, const KanriSource& source,
                       int arrangement25000, const ShiftLookup& lookup);

// What the load made of one basic file.
enum class BasicFileState {
  kMissing,  // not in the program folder
  kRead,     // read whole: every data line is in the catalogue
  kNotRead,  // there, but it could not be read, or held lines that cannot be kept
};

struct BasicLoadResult {
  BasicFileState sheetNames = BasicFileState::kMissing;  // kanri2ktn.csv
  BasicFileState newFrame = BasicFileState::kMissing;    // kanri2kw.csv
  BasicFileState oldFrame = BasicFileState::kMissing;    // kanri2kn.csv
  std::size_t skipped = 0;                               // lines whose file name can name no sheet
};

// Reads kanri2ktn.csv, kanri2kw.csv and kanri2kn.csv of the program folder
// into `catalogues` (emptied first). Every file that is there is read, so
// that writing the catalogues back keeps all its lines. The sheet-name list
// is what offers the viewer's own sheets: without kanri2ktn.csv the records
// of the other two enter no region. A line longer than the line buffer, or
// one whose file name can name no sheet, is not kept and makes its file
// kNotRead. `progress` runs from 0 to 100 and may be read from another
// thread while this runs. kanri2kw.csv is read on a thread of its own, so
// `lookup` is called from two threads at once.
BasicLoadResult LoadBasicManagementFiles(ProgramCatalogues& catalogues,
                                         const std::filesystem::path& programFolder,
                                         const ShiftLookup& lookup, std::atomic<int>& progress);

}  // namespace velmor
