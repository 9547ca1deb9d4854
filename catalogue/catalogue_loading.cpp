#include "catalogue/catalogue_loading.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/kanri_file.h"
#include "catalogue/kanri_text.h"
#include "common/text_file.h"

namespace velmor {

void LoadDataCatalogue(CDataKanri& catalogue, Index& index, const KanriSource& source,
                       int arrangement25000, const ShiftLookup& lookup) {
  catalogue.Clear();
  constexpr int kKanriLayout = 0;
  if (!source.replacementMode) {
    const bool nationwide = arrangement25000 == kArrangementNationwide;
    const std::filesystem::path& folder = source.dataFolder;
    catalogue.LoadFile(folder / (nationwide ? "kanri2kn_all.csv" : "kanri2kn.csv"), 2, lookup);
    catalogue.LoadFile(folder / (nationwide ? "kanri2kw_all.csv" : "kanri2kw.csv"), 1, lookup);
    if (catalogue.LoadFile(folder / "kanri.csv", kKanriLayout, lookup) == 0) {
      catalogue.LoadFile(folder / "kanri2k.csv", kKanriLayout, lookup);
    }
  } else {
    const ReplacementPaths& r = source.replacement;
    if (!r.oldFrame.empty()) catalogue.LoadFile(r.oldFrame, 2, lookup);
    if (!r.newFrame.empty()) catalogue.LoadFile(r.newFrame, 1, lookup);
    if (!r.tokyo.empty()) catalogue.LoadFile(r.tokyo, kKanriLayout, lookup);
  }
  RecountSheets(index, catalogue);
}

namespace {

// Reads one basic file: onRead(contents) once it is read, onLine(line) for
// every data line, returning whether the line was kept, and onProgress with
// the fraction of the file read after each line.
template <typename OnRead, typename OnLine, typename OnProgress>
BasicFileState ReadBasicFile(const std::filesystem::path& path, OnRead&& onRead, OnLine&& onLine,
                             OnProgress&& onProgress) {
  const std::optional<std::filesystem::path> resolved = ResolveNoCase(path);
  if (!resolved) return BasicFileState::kMissing;
  const std::optional<std::string> contents = ReadFileBytes(*resolved);
  if (!contents) return BasicFileState::kNotRead;
  onRead(std::string_view(*contents));
  const double length = contents->empty() ? 1.0 : static_cast<double>(contents->size());
  FileLines lines(*contents);
  std::string_view line;
  if (!lines.Next(line)) return BasicFileState::kRead;  // no header either
  bool whole = true;
  while (lines.Next(line)) {
    // A line cut to the buffer would be written back cut.
    if (lines.cut()) {
      whole = false;
    } else if (!line.empty() && !onLine(line)) {
      whole = false;
    }
    onProgress(static_cast<double>(lines.offset()) / length);
  }
  return whole ? BasicFileState::kRead : BasicFileState::kNotRead;
}

}  // namespace

BasicLoadResult LoadBasicManagementFiles(ProgramCatalogues& catalogues,
                                         const std::filesystem::path& programFolder,
                                         const ShiftLookup& lookup, std::atomic<int>& progress) {
  catalogues.sheetNames.Clear();
  catalogues.newFrame.Records().Clear();
  catalogues.oldFrame.Records().Clear();
  catalogues.regions.clear();
  catalogues.skipped = 0;
  progress.store(0);
  BasicLoadResult result;

  // The position is stored only when it moves: a store to the shared value
  // costs a full barrier, and it moves at most `span` times per file.
  auto report = [&progress](int from, int span) {
    return [&progress, from, span, shown = from](double fraction) mutable {
      const int position = from + static_cast<int>(span * fraction);
      if (position == shown) return;
      shown = position;
      progress.store(position);
    };
  };
  // Records that no sheet-name row lists are kept but offer no region.
  RegionSet unlisted;
  auto addTo = [&](CKanri2k& catalogue, LineLayout layout) {
    RegionSet& regions =
        result.sheetNames == BasicFileState::kMissing ? unlisted : catalogues.regions;
    return [&catalogues, &catalogue, &regions, &lookup, layout](std::string_view line) {
      if (AddRecordLine(catalogue.Records(), regions, line, layout, lookup, CornerDatum::kWorld)) {
        return true;
      }
      ++catalogues.skipped;
      return false;
    };
  };

  const auto readAsItIs = [](std::string_view) {};
  result.sheetNames = ReadBasicFile(
      programFolder / "kanri2ktn.csv",
      // Room for a row per line at once: rows moved as the list grows would
      // cost more than counting the lines.
      [&](std::string_view contents) {
        catalogues.sheetNames.Reserve(
            static_cast<std::size_t>(std::count(contents.begin(), contents.end(), '\n')));
      },
      [&](std::string_view line) {
        if (catalogues.sheetNames.AppendBuilt([line](KANRI2KTN& row) {
              ReadSheetNameRow(line, row);
              return HashArray::BucketIndexOf(row.fileName).has_value();
            })) {
          return true;
        }
        ++catalogues.skipped;
        return false;
      },
      report(0, 40));
  progress.store(30);
  result.newFrame =
      ReadBasicFile(programFolder / "kanri2kw.csv", readAsItIs,
                    addTo(catalogues.newFrame, LineLayout::kNewFrame), report(30, 30));
  progress.store(70);
  result.oldFrame = ReadBasicFile(programFolder / "kanri2kn.csv", readAsItIs,
                                  addTo(catalogues.oldFrame, LineLayout::kOldFrame), [](double) {});
  result.skipped = catalogues.skipped;
  progress.store(100);
  return result;
}

}  // namespace velmor
