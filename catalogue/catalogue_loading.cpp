#include "catalogue/catalogue_loading.h"

#include <algorithm>
#include <future>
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

// A file's share of the load's progress: `span` points, added to the shared
// value as the file is read, so that files read at the same time move it
// together and it never goes back. It is changed only when the share moves
// (at most `span` times per file): a change of the shared value costs a full
// barrier.
class ProgressShare {
 public:
  ProgressShare(std::atomic<int>& progress, int span) : progress_(progress), span_(span) {}

  void operator()(double fraction) {
    const int position = static_cast<int>(span_ * fraction);
    if (position == shown_) return;
    progress_.fetch_add(position - shown_);
    shown_ = position;
  }

 private:
  std::atomic<int>& progress_;
  int span_;
  int shown_ = 0;
};

// What the load made of one basic file.
struct FileLoad {
  BasicFileState state = BasicFileState::kMissing;
  std::size_t skipped = 0;  // lines whose file name can name no sheet
  RegionSet regions;        // of the displayed records of a frame file
};

FileLoad LoadSheetNames(CKanri2ktn& sheetNames, const std::filesystem::path& path,
                        ProgressShare progress) {
  FileLoad load;
  load.state = ReadBasicFile(
      path,
      // Room for a row per line at once: rows moved as the list grows would
      // cost more than counting the lines.
      [&](std::string_view contents) {
        sheetNames.Reserve(
            static_cast<std::size_t>(std::count(contents.begin(), contents.end(), '\n')));
      },
      [&](std::string_view line) {
        if (sheetNames.AppendBuilt([line](KANRI2KTN& row) {
              ReadSheetNameRow(line, row);
              return HashArray::BucketIndexOf(row.fileName).has_value();
            })) {
          return true;
        }
        ++load.skipped;
        return false;
      },
      progress);
  return load;
}

FileLoad LoadFrameFile(CKanri2k& catalogue, const std::filesystem::path& path, LineLayout layout,
                       const ShiftLookup& lookup, ProgressShare progress) {
  FileLoad load;
  load.state = ReadBasicFile(
      path, [](std::string_view) {},
      [&](std::string_view line) {
        if (AddRecordLine(catalogue.Records(), load.regions, line, layout, lookup,
                          CornerDatum::kWorld)) {
          return true;
        }
        ++load.skipped;
        return false;
      },
      progress);
  return load;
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

  // The three files are read at the same time, the frame files on threads
  // of their own. Each fills its own catalogue, in file order, as one reader
  // reading them in turn would fill it.
  const auto frameFile = [&](CKanri2k& catalogue, const char* name, LineLayout layout, int span) {
    return std::async(std::launch::async,
                      [&catalogue, &programFolder, &lookup, &progress, name, layout, span] {
                        return LoadFrameFile(catalogue, programFolder / name, layout, lookup,
                                             ProgressShare(progress, span));
                      });
  };
  std::future<FileLoad> newFrameLoad =
      frameFile(catalogues.newFrame, "kanri2kw.csv", LineLayout::kNewFrame, 40);
  std::future<FileLoad> oldFrameLoad =
      frameFile(catalogues.oldFrame, "kanri2kn.csv", LineLayout::kOldFrame, 30);
  const FileLoad sheetNames = LoadSheetNames(catalogues.sheetNames, programFolder / "kanri2ktn.csv",
                                             ProgressShare(progress, 30));
  FileLoad newFrame = newFrameLoad.get();
  FileLoad oldFrame = oldFrameLoad.get();

  BasicLoadResult result;
  result.sheetNames = sheetNames.state;
  result.newFrame = newFrame.state;
  result.oldFrame = oldFrame.state;
  // Records that no sheet-name row lists are kept but offer no region.
  if (result.sheetNames != BasicFileState::kMissing) {
    catalogues.regions.merge(newFrame.regions);
    catalogues.regions.merge(oldFrame.regions);
  }
  catalogues.skipped = sheetNames.skipped + newFrame.skipped + oldFrame.skipped;
  result.skipped = catalogues.skipped;
  progress.store(100);
  return result;
}

}  // namespace velmor
