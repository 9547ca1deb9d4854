#include "viewer/import/import_worker.h"

#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/discovery.h"
#include "catalogue/hash_array.h"
#include "catalogue/image_location.h"
#include "catalogue/kanri_classify.h"
#include "catalogue/kanri_file.h"
#include "catalogue/kanri_text.h"
#include "catalogue/region_merge.h"
#include "catalogue/sheet_name_row.h"
#include "common/cp932.h"
#include "common/leading_number.h"
#include "viewer/import/import_lines.h"
#include "viewer/import/import_texts.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

constexpr int kPositionStart = 1;
constexpr int kPositionLinesEnd = 50;
constexpr int kPositionScan = 60;
constexpr int kScanSpan = 40;

struct PassData {
  ImportPass pass;
  std::string contents;
  std::vector<std::string_view> lines;  // into contents, header first
};

// Reads every file of the passes; nullopt after filling `outcome` when one
// that is needed is missing or has no header line.
std::optional<std::vector<PassData>> ReadPasses(const fs::path& folder, int arrangement,
                                                ImportOutcome& outcome) {
  std::vector<PassData> passes;
  bool oldFrameRead = false;
  for (const ImportPass& pass : ImportPasses(folder, arrangement)) {
    const fs::path path = folder / pass.fileName;
    std::optional<std::string> contents = ReadWholeFile(path);
    if (!contents) {
      // Frame files alone: either one may be missing, the new-frame file
      // only when the old-frame file was there.
      if (arrangement == kArrangementFrameFiles &&
          (pass.layout == PassLayout::kOldFrame ||
           (pass.layout == PassLayout::kNewFrame && oldFrameRead))) {
        continue;
      }
      outcome.code = -1;
      outcome.message = import_text::Fill(import_text::kFileMissing, path.string());
      return std::nullopt;
    }
    PassData data{pass, std::move(*contents), {}};
    if (SplitFileLines(data.contents).empty()) {
      outcome.code = -1;
      outcome.message = import_text::Fill(import_text::kFileEmpty, path.string());
      return std::nullopt;
    }
    if (pass.layout == PassLayout::kOldFrame) oldFrameRead = true;
    passes.push_back(std::move(data));
  }
  // The lines point into each pass's contents, so they are split once the
  // passes stay where they are: moving a short string moves its bytes.
  for (PassData& data : passes) data.lines = SplitFileLines(data.contents);
  return passes;
}

class Importer {
 public:
  Importer(const fs::path& folder, ImportTargets& targets) : folder_(folder), targets_(targets) {
    // The rows as they were before the import decide what is new; their
    // keys are unique, so they are appended as they are.
    for (const KANRI2KTN& row : targets_.catalogues.sheetNames.Rows()) {
      KANRI2KTN copy = row;
      copy.working = 0;
      before_.Append(std::move(copy));
    }
  }

  void Import(SheetCandidate& c) {
    if (c.displayFlag == 1) targets_.catalogues.regions.insert(LeadingInteger(c.fileName) / 100);
    CKanri2ktn& rows = targets_.catalogues.sheetNames;
    const int found = FirstDisplayedRow(c.fileName);
    if (found < 0) {
      rows.PutRow(SheetNameRowOf(
          c, {.recordedFolder = c.recordedFolder, .recordedNote = c.recordedNote, .working = 1}));
      StoreLine(c);
      return;
    }
    const std::size_t index = static_cast<std::size_t>(found);
    KANRI2KTN stored = before_.RowAt(index);
    if (c.frameType == 1 && stored.frameType != 1) {
      // An old-frame sheet of the list that the import brings as a new-frame one.
      stored.frameType = 1;
      rows.PutRow(stored);
      ReplaceRow(c);
      StoreLine(c);
      return;
    }
    const std::string date =
        c.displayFlag == 1 ? c.publicationDate : rows.GetRow(c.fileName, -1, -1).publicationDate;
    if (before_.CompareDate(index, date) >= 0) {
      // The stored sheet is as new or newer: it stays as it is.
      c.recordedFolder = stored.recordedFolder;
      c.recordedNote = stored.recordedNote;
      return;
    }
    ReplaceRow(c);
    StoreLine(c);
  }

  // Records where the images of the imported sheets lie.
  void RecordImageLocations(SheetCandidate& c) {
    if (c.displayFlag == 0) return;
    const std::optional<fs::path> image = FindSheetImageBelow(folder_, c.fileName);
    if (!image) return;
    CKanri2ktn& rows = targets_.catalogues.sheetNames;
    const int index = rows.FindRow(c.fileName, c.nameKey1, c.nameKey2);
    if (index < 0) return;
    const KANRI2KTN& row = rows.RowAt(static_cast<std::size_t>(index));
    if (row.working == 0) return;
    c.recordedNote = VolumeLabelOf(image->parent_path());
    if (row.displayFlag != 1) return;
    if (const std::optional<std::string> folder = RecordableFolderText(image->parent_path())) {
      c.recordedFolder = *folder;
      rows.SetLocation(c.fileName, c.nameKey1, c.nameKey2, c.recordedNote, c.recordedFolder);
    }
  }

 private:
  int FirstDisplayedRow(const std::string& fileName) const {
    const std::vector<KANRI2KTN>& rows = before_.Rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].fileName == fileName && rows[i].displayFlag != 0) return static_cast<int>(i);
    }
    return -1;
  }

  // The candidate's row replaces the stored one: marked 1 with the image's
  // folder when its image lies in the import folder, else marked 2 with the
  // location recorded before.
  void ReplaceRow(SheetCandidate& c) {
    CKanri2ktn& rows = targets_.catalogues.sheetNames;
    const std::optional<fs::path> image = FindSheetImageBelow(folder_, c.fileName);
    if (image && c.displayFlag == 1) {
      if (const auto folder = RecordableFolderText(image->parent_path()))
        c.recordedFolder = *folder;
    }
    const KANRI2KTN before = rows.GetRow(c.fileName, c.nameKey1, c.nameKey2);
    rows.PutRow(SheetNameRowOf(c, image
                                      ? SheetNameRowOptions{.recordedFolder = c.recordedFolder,
                                                            .recordedNote = c.recordedNote,
                                                            .working = 1}
                                      : SheetNameRowOptions{.recordedFolder = before.recordedFolder,
                                                            .recordedNote = before.recordedNote,
                                                            .working = 2}));
  }

  // The line goes into the catalogue of the sheet's own frame type (the
  // layout it is written in) and leaves the other one.
  void StoreLine(const SheetCandidate& c) {
    KANRI2K key;
    key.sourceLine = c.sourceLine;
    key.frameType = c.frameType;
    key.fileName = c.fileName;
    key.nameKey1 = c.nameKey1;
    key.nameKey2 = c.nameKey2;
    MoveLineIntoCatalogue(targets_.catalogues, key, targets_.lookup);
  }

  std::string VolumeLabelOf(const fs::path& folder) {
    auto cached = labels_.find(folder);
    if (cached == labels_.end()) {
      const std::string label = Utf8ToCp932(targets_.drives.VolumeLabel(folder)).value_or("");
      cached = labels_.emplace(folder, label).first;
    }
    return cached->second;
  }

  fs::path folder_;
  ImportTargets& targets_;
  CMapn before_;
  std::map<fs::path, std::string> labels_;
};

// A line whose file name could name no image and no bucket is left out.
bool UsableFileName(const std::string& fileName) {
  return IsPlainFileName(fileName) && HashArray::BucketIndexOf(fileName).has_value();
}

}  // namespace

ImportOutcome RunImport(const fs::path& folder, ImportTargets& targets, ImportProgress& progress) {
  ImportOutcome outcome;
  progress.position = kPositionStart;
  targets.workArea.Clear();

  int arrangement = kImportStartArrangement;
  KanriSource source;
  source.mapKind = kMapKind25000;
  source.dataFolder = folder;
  DiscoverKanriFiles(source, arrangement);

  const std::optional<std::vector<PassData>> passes = ReadPasses(folder, arrangement, outcome);
  if (!passes) return outcome;

  Importer importer(folder, targets);
  std::vector<SheetCandidate>& entries = targets.workArea.entries;
  for (const PassData& pass : *passes) {
    for (std::size_t i = 1; i < pass.lines.size() && !outcome.overflow; ++i) {
      SheetCandidate entry = ImportEntryFromLine(pass.lines[i], pass.pass.layout);
      if (!UsableFileName(entry.fileName)) {
        ++outcome.skippedLines;
        continue;
      }
      if (entries.size() >= static_cast<std::size_t>(kMaxCandidates)) {
        outcome.overflow = true;
        break;
      }
      importer.Import(entry);
      entries.push_back(std::move(entry));
      if (entries.size() % kLinesPerProgressStep == 0 && progress.position < kPositionLinesEnd) {
        ++progress.position;
      }
    }
  }
  outcome.importedLines = entries.size();
  if (outcome.overflow) outcome.message = std::string(import_text::kTooManySheets);

  progress.position = kPositionScan;
  const int step = entries.empty() ? 0 : kScanSpan / static_cast<int>(entries.size());
  for (SheetCandidate& entry : entries) {
    importer.RecordImageLocations(entry);
    progress.position += step;
  }
  progress.position = 100;
  progress.done = true;
  return outcome;
}

}  // namespace velmor
