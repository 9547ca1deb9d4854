#include "catalogue/catalogue_loading.h"

#include <optional>
#include <string>
#include <vector>

#include "catalogue/kanri_file.h"
#include "catalogue/kanri_text.h"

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

// Calls onLine(line) for every data line of the file, and onProgress with the
// fraction of the file read after each line. False when it cannot be opened.
template <typename OnLine, typename OnProgress>
bool ForEachDataLine(const std::filesystem::path& path, OnLine&& onLine, OnProgress&& onProgress) {
  const std::optional<std::string> contents = ReadWholeFile(path);
  if (!contents) return false;
  std::vector<std::size_t> ends;
  const std::vector<std::string_view> lines = SplitFileLines(*contents, &ends);
  const double length = contents->empty() ? 1.0 : static_cast<double>(contents->size());
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (!lines[i].empty()) onLine(lines[i]);
    onProgress(static_cast<double>(ends[i]) / length);
  }
  return true;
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

  auto report = [&progress](int from, int span) {
    return [&progress, from, span](double fraction) {
      progress.store(from + static_cast<int>(span * fraction));
    };
  };
  auto addTo = [&](CKanri2k& catalogue, KANRI2K (*parse)(std::string_view)) {
    return [&catalogues, &catalogue, &lookup, parse](std::string_view line) {
      if (!AddRecord(catalogue.Records(), catalogues.regions, parse(line), lookup,
                     CornerDatum::kWorld)) {
        ++catalogues.skipped;
      }
    };
  };

  result.sheetNamesFound = ForEachDataLine(
      programFolder / "kanri2ktn.csv",
      [&](std::string_view line) { catalogues.sheetNames.Append(ParseSheetNameRow(line)); },
      report(0, 40));
  if (result.sheetNamesFound) {
    progress.store(30);
    if (ForEachDataLine(programFolder / "kanri2kw.csv",
                        addTo(catalogues.newFrame, ParseNewFrameLine), report(30, 30))) {
      progress.store(70);
      ForEachDataLine(programFolder / "kanri2kn.csv", addTo(catalogues.oldFrame, ParseOldFrameLine),
                      [](double) {});
    }
  }
  result.skipped = catalogues.skipped;
  progress.store(100);
  return result;
}

}  // namespace velmor
