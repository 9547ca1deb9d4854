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

struct BasicLoadResult {
  bool sheetNamesFound = false;  // kanri2ktn.csv could be opened
  std::size_t skipped = 0;       // records whose file name has no bucket
};

// Reads kanri2ktn.csv, kanri2kw.csv and kanri2kn.csv of the program folder
// into `catalogues` (emptied first). Without kanri2ktn.csv nothing is read;
// without kanri2kw.csv kanri2kn.csv is not read either. `progress` runs from
// 0 to 100 and may be read from another thread while this runs.
BasicLoadResult LoadBasicManagementFiles(ProgramCatalogues& catalogues,
                                         const std::filesystem::path& programFolder,
                                         const ShiftLookup& lookup, std::atomic<int>& progress);

}  // namespace velmor
