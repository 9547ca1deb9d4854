#include "catalogue/catalogue_loading.h"

#include <optional>
#include <string>
#include <vector>

#include "catalogue/kanri_file.h"
#include "catalogue/kanri_text.h"
#include "common/sjis_text.h"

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

// Reads one basic file: onLine(line) for every data line, returning whether
// the line was kept, and onProgress with the fraction of the file read after
// each line.
template <typename OnLine, typename OnProgress>
BasicFileState ReadBasicFile(const std::filesystem::path& path, OnLine&& onLine,
                             OnProgress&& onProgress) {
  if (!ResolveNoCase(path)) return BasicFileState::kMissing;
  const std::optional<std::string> contents = ReadWholeFile(path);
  if (!contents) return BasicFileState::kNotRead;
  std::vector<std::size_t> ends;
  const std::vector<std::string_view> lines = SplitFileLines(*contents, &ends);
  const double length = contents->empty() ? 1.0 : static_cast<double>(contents->size());
  bool whole = true;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    // A line cut to the buffer would be written back cut.
    const std::string_view raw(contents->data() + ends[i - 1], ends[i] - ends[i - 1]);
    if (StripLineEnd(raw).size() != lines[i].size()) {
      whole = false;
    } else if (!lines[i].empty() && !onLine(lines[i])) {
      whole = false;
    }
    onProgress(static_cast<double>(ends[i]) / length);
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
  auto addTo = [&](CKanri2k& catalogue, KANRI2K (*parse)(std::string_view)) {
    RegionSet& regions =
        result.sheetNames == BasicFileState::kMissing ? unlisted : catalogues.regions;
    return [&catalogues, &catalogue, &regions, &lookup, parse](std::string_view line) {
      if (AddRecord(catalogue.Records(), regions, parse(line), lookup, CornerDatum::kWorld)) {
        return true;
      }
      ++catalogues.skipped;
      return false;
    };
  };

  result.sheetNames = ReadBasicFile(
      programFolder / "kanri2ktn.csv",
      [&](std::string_view line) {
        KANRI2KTN row = ParseSheetNameRow(line);
        if (!HashArray::BucketIndexOf(row.fileName)) {
          ++catalogues.skipped;
          return false;
        }
        catalogues.sheetNames.Append(std::move(row));
        return true;
      },
      report(0, 40));
  progress.store(30);
  result.newFrame = ReadBasicFile(programFolder / "kanri2kw.csv",
                                  addTo(catalogues.newFrame, ParseNewFrameLine), report(30, 30));
  progress.store(70);
  result.oldFrame = ReadBasicFile(programFolder / "kanri2kn.csv",
                                  addTo(catalogues.oldFrame, ParseOldFrameLine), [](double) {});
  result.skipped = catalogues.skipped;
  progress.store(100);
  return result;
}

}  // namespace velmor
