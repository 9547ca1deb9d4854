#include "viewer/selection/candidates_25000.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/kanri_classify.h"
#include "catalogue/kanri_file.h"
#include "catalogue/kanri_text.h"
#include "catalogue/region_merge.h"
#include "catalogue/sheet_name_list.h"
#include "catalogue/sheet_name_row.h"
#include "catalogue/text_widths.h"
#include "common/map_kind.h"
#include "common/sjis_text.h"
#include "viewer/selection/candidate_records.h"

namespace velmor {
namespace {

constexpr std::size_t kMax = kMaxCandidates;

std::string PathText(const std::filesystem::path& path) { return path.string(); }

std::string MissingFileMessage(const std::filesystem::path& path, bool replacement) {
  return std::string(replacement ? "差し替え指定の管理ファイル(" : "管理ファイル(") +
         PathText(path) + ")がありません。";
}

// The list being built with, for the entries read from the data folder, the
// records they came from (for the merge into the viewer's catalogues).
struct Building {
  CandidateList& list;
  std::vector<MergeCandidate> merge;  // parallel to list entries while only data-folder ones
};

// Source 1: the rows of the sheet-name list that lie in the region.
void FromProgramCatalogues(CandidateList& list, std::int32_t region,
                           const Candidates25000Context& c) {
  for (const KANRI2KTN& row : c.program.sheetNames.Rows()) {
    if (list.entries.size() >= kMax) break;
    // An inset (分図) is stored apart from its displayed sheet, with the
    // frame it is printed in.
    const KANRI2K* record = StoredRecordOf(c.program, row, InsetRecord::kOwnKeys);
    if (record == nullptr || RegionOfSheetNumber(record->fileName) != region) continue;
    SheetCandidate entry = CandidateFromRecord(*record);
    entry.recordedFolder = CutToByteWidth(row.recordedFolder, kLocationBytes);
    entry.recordedNote = CutToByteWidth(row.recordedNote, kLocationBytes);
    entry.recordSource = 1;
    entry.folderCodes[4] = region;
    list.entries.push_back(std::move(entry));
  }
}

// The record files of source 2, in reading order, with whether each one
// must exist.
struct RecordFile {
  std::filesystem::path path;
  bool newFrame = true;
  bool required = false;
};

struct RecordFiles {
  std::vector<RecordFile> files;
  bool replacement = false;
  bool anyRequired = false;  // at least one of them must exist
};

RecordFiles RecordFilesOf(const Candidates25000Context& c) {
  RecordFiles r;
  const std::filesystem::path data = c.paths.currentDataFolder;
  if (c.paths.replacementMode[0]) {
    r.replacement = true;
    const ReplacementPaths& p = c.paths.replacement[0];
    if (!p.newFrame.empty()) r.files.push_back({p.newFrame, true, true});
    if (!p.oldFrame.empty()) r.files.push_back({p.oldFrame, false, true});
    return r;
  }
  if (c.arrangement == kArrangementNationwide) {
    r.files = {{data / "kanri2kw_all.csv", true, false}, {data / "kanri2kn_all.csv", false, false}};
    r.anyRequired = true;
  } else if (c.arrangement == kArrangementFrameFiles) {
    r.files = {{data / "kanri2kw.csv", true, false}, {data / "kanri2kn.csv", false, false}};
    r.anyRequired = true;
  } else {
    r.files = {{data / "kanri2kw.csv", true, true}, {data / "kanri2kn.csv", false, false}};
  }
  return r;
}

bool SheetNameFileOpens(const Candidates25000Context& c) {
  if (!c.paths.replacementMode[0]) {
    return FileOpens(std::filesystem::path(c.paths.currentDataFolder) / "kanri2kt.csv");
  }
  const ReplacementPaths& p = c.paths.replacement[0];
  const std::filesystem::path& path = !p.sheetNames.empty() ? p.sheetNames
                                      : !p.newFrame.empty() ? p.newFrame
                                                            : p.oldFrame;
  return !path.empty() && FileOpens(path);
}

bool AltNameKept(const CandidateList& list, const std::string& altFileName) {
  for (const SheetCandidate& e : list.entries) {
    if (SameFileName(e.altFileName, altFileName)) return true;
  }
  return false;
}

// The sheet-name file read before the record files: kanri2kt.csv of the data
// folder, or the replacement 2KT file. Empty when there is none.
std::vector<MAPNAME> SheetNameFileRows(const Candidates25000Context& c) {
  const std::filesystem::path path =
      c.paths.replacementMode[0]
          ? c.paths.replacement[0].sheetNames
          : std::filesystem::path(c.paths.currentDataFolder) / "kanri2kt.csv";
  if (path.empty()) return {};
  return ReadSheetNameFile(path).value_or(std::vector<MAPNAME>{});
}

// The names of a sheet as its row in the sheet-name file gives them (the
// record files hold no quoted texts, so only there can a name hold a comma).
void TakeListedNames(SheetCandidate& entry, const MAPNAME& row) {
  entry.name = CutToByteWidth(row.name, kNameBytes);
  entry.name2 = CutToByteWidth(row.name2, kFreeTextBytes);
  entry.name3 = CutToByteWidth(row.name3, kFreeTextBytes);
  entry.name4 = CutToByteWidth(row.name4, kFreeTextBytes);
}

// Source 2: the records of kanri2kw.csv and kanri2kn.csv of the region.
void FromRecordFiles(Building& b, std::int32_t region, const Candidates25000Context& c) {
  const RecordFiles files = RecordFilesOf(c);
  const std::vector<MAPNAME> listed = SheetNameFileRows(c);
  bool anyOpened = false;
  std::optional<std::filesystem::path> firstMissing;
  for (const RecordFile& file : files.files) {
    const std::optional<DataFile> data = ReadDataFile(file.path);
    if (!data) {
      if (file.required) {
        c.prompter.ShowMessage(MissingFileMessage(file.path, files.replacement));
        return;
      }
      if (!firstMissing) firstMissing = file.path;
      continue;
    }
    anyOpened = true;
    for (const DataLine& line : data->lines) {
      if (b.list.entries.size() >= kMax) return;
      KANRI2K record = file.newFrame ? ParseNewFrameLine(line.text) : ParseOldFrameLine(line.text);
      ComputeDerivedValues(record, c.lookup, CornerDatum::kWorld);
      SheetCandidate entry = CandidateFromRecord(record);
      const bool kept = record.displayFlag == 1
                            ? RegionOfSheetNumber(record.sheetCode) == region
                            : record.displayFlag == 0 && AltNameKept(b.list, entry.altFileName);
      if (!kept) continue;
      if (const MAPNAME* row =
              FindSheetNameFileRow(listed, record.fileName, record.nameKey1, record.nameKey2)) {
        TakeListedNames(entry, *row);
      }
      entry.recordSource = files.replacement ? 2 : 1;
      entry.recordFileKind = 2;
      entry.lineIndex = line.lineIndex;
      entry.folderCodes[4] = region;
      b.list.entries.push_back(std::move(entry));
      b.merge.push_back(MergeCandidate{std::move(record), {}, {}});
    }
  }
  if (files.anyRequired && !anyOpened && firstMissing) {
    c.prompter.ShowMessage(MissingFileMessage(*firstMissing, files.replacement));
  }
}

// Reads one management file of source 3. Replacement records replace the
// entry whose corners lie within 20 seconds of theirs, else are appended.
// Returns false when the file cannot be opened.
bool ReadKanriFile(Building& b, const std::filesystem::path& path, bool world, bool replacement,
                   std::int32_t region, const Candidates25000Context& c) {
  const std::optional<DataFile> data = ReadDataFile(path);
  if (!data) return false;
  for (const DataLine& line : data->lines) {
    if (world && !PassesRecordFieldCount(line.text, kMapKind25000)) {
      c.prompter.ShowMessage(kFieldCountMessage);
      break;
    }
    KANRI2K record = ParseKanriLine(line.text, KanriLineUse::kProgramFolder);
    SheetCandidate entry = CandidateFromKanriRecord(record, CornerDatumOf{world, c.lookup});
    if (RegionOfSheetNumber(entry.altFileName) != region) continue;
    entry.recordSource = replacement ? 2 : 1;
    entry.recordFileKind = world ? 2 : 1;
    entry.lineIndex = line.lineIndex;
    SetFrameCodes(entry, region);
    if (replacement) {
      bool replaced = false;
      for (SheetCandidate& existing : b.list.entries) {
        if (CornersWithin20Seconds(existing, entry)) {
          existing = entry;
          replaced = true;
          break;
        }
      }
      if (replaced || b.list.entries.size() >= kMax) continue;
      b.list.entries.push_back(std::move(entry));
      continue;
    }
    if (b.list.entries.size() >= kMax) break;
    b.list.entries.push_back(std::move(entry));
    b.merge.push_back(MergeCandidate{std::move(record), {}, {}});
  }
  return true;
}

// Source 3: kanri2K.csv of the data folder, which also carries the file
// creation dates (kanri.csv when a disc has only the Tokyo-datum file), then
// in the replacement mode the replacement Tokyo-datum file (or the 2K file).
void FromKanriFiles(Building& b, std::int32_t region, const Candidates25000Context& c) {
  const std::filesystem::path data = c.paths.currentDataFolder;
  if (!ReadKanriFile(b, data / "kanri2K.csv", true, false, region, c)) {
    ReadKanriFile(b, data / "kanri.csv", false, false, region, c);
  }
  if (!c.paths.replacementMode[0]) return;
  const ReplacementPaths& p = c.paths.replacement[0];
  if (p.tokyo.empty() || !ReadKanriFile(b, p.tokyo, false, true, region, c)) {
    if (!p.world.empty()) ReadKanriFile(b, p.world, true, true, region, c);
  }
}

// The texts of a merge record that a newer stored row replaces.
struct MergedTexts {
  std::string name, name2, name3, name4, sheetCode, publicationDate;
  bool operator==(const MergedTexts&) const = default;
};

MergedTexts TextsOf(const KANRI2K& r) {
  return {r.name, r.name2, r.name3, r.name4, r.sheetCode, r.publicationDate};
}

// An inset appended by the merge stands for its stored row; its frame is
// that of its own record, not of the displayed sheet the row was found by.
void TakeOwnFrame(SheetCandidate& e, const ProgramCatalogues& program) {
  if (e.frameType != 1 || e.displayFlag == 1) return;
  const KANRI2K* own = program.newFrame.Records().FindStored(e.fileName, e.nameKey1, e.nameKey2);
  if (own == nullptr) return;
  const SheetCandidate framed = CandidateFromRecord(*own);
  e.corners = framed.corners;
  e.swCorner = framed.swCorner;
  e.neCorner = framed.neCorner;
  for (std::size_t k = 0; k < 4; ++k) e.folderCodes[k] = framed.folderCodes[k];
  e.sourceLine = framed.sourceLine;
}

// Brings the viewer's catalogues up to date for the region and takes back
// what the merge changed or added. Entries past the merge records (the
// replacement ones) are left as they are.
void MergeWithCatalogues(Building& b, std::int32_t region, const Candidates25000Context& c) {
  const std::size_t before = b.merge.size();
  std::vector<MergedTexts> read;
  for (const MergeCandidate& m : b.merge) read.push_back(TextsOf(m.record));
  MergeRegion(c.program, b.merge, region, c.paths.currentDataFolder, c.lookup,
              kMax - (b.list.entries.size() - before));
  for (std::size_t i = 0; i < before; ++i) {
    SheetCandidate& e = b.list.entries[i];
    const MergeCandidate& m = b.merge[i];
    // Texts as read stay (with the names of the sheet-name file); those of a
    // newer stored row replace them.
    if (TextsOf(m.record) != read[i]) {
      e.name = CutToByteWidth(m.record.name, kNameBytes);
      e.name2 = CutToByteWidth(m.record.name2, kFreeTextBytes);
      e.name3 = CutToByteWidth(m.record.name3, kFreeTextBytes);
      e.name4 = CutToByteWidth(m.record.name4, kFreeTextBytes);
      if (!m.record.sheetCode.empty())
        e.sheetCode = CutToByteWidth(m.record.sheetCode, kSheetCodeBytes);
      e.publicationDate = CutToByteWidth(m.record.publicationDate, kHistoryBytes);
    }
    if (!m.recordedFolder.empty())
      e.recordedFolder = CutToByteWidth(m.recordedFolder, kLocationBytes);
    if (!m.recordedNote.empty()) e.recordedNote = CutToByteWidth(m.recordedNote, kLocationBytes);
  }
  for (std::size_t i = before; i < b.merge.size(); ++i) {
    SheetCandidate e = CandidateFromRecord(b.merge[i].record);
    TakeOwnFrame(e, c.program);
    e.recordedFolder = CutToByteWidth(b.merge[i].recordedFolder, kLocationBytes);
    e.recordedNote = CutToByteWidth(b.merge[i].recordedNote, kLocationBytes);
    e.recordSource = 1;
    e.folderCodes[4] = region;
    b.list.entries.push_back(std::move(e));
  }
}

}  // namespace

Source25000 BuildCandidates25000(CandidateList& list, std::int32_t regionCode,
                                 const Candidates25000Context& c) {
  list.Clear();
  Building b{list, {}};
  const bool replacement = c.paths.replacementMode[0];
  Source25000 source = Source25000::kKanriFiles;
  if (!replacement &&
      FileOpens(std::filesystem::path(c.paths.currentDataFolder) / "kanri2ktn.csv")) {
    source = Source25000::kProgramCatalogues;
    FromProgramCatalogues(list, regionCode, c);
  } else if (SheetNameFileOpens(c) || c.arrangement == kArrangementFrameFiles ||
             c.arrangement == kArrangementNationwide) {
    source = Source25000::kRecordFiles;
    FromRecordFiles(b, regionCode, c);
    if (!replacement) MergeWithCatalogues(b, regionCode, c);
  } else {
    FromKanriFiles(b, regionCode, c);
    if (!replacement) {
      for (std::size_t i = 0; i < b.merge.size(); ++i) {
        const SheetCandidate& e = list.entries[i];
        if (c.program.sheetNames.FindRow(e.fileName, -1, -1) < 0) {
          // The entry of a plain management file is an old-data-layout
          // sheet: frame type 0, displayed, without name keys.
          c.program.sheetNames.PutRow(SheetNameRowOf(e, {}));
        }
      }
      MergeWithCatalogues(b, regionCode, c);
    }
  }
  for (SheetCandidate& e : list.entries) RunImageSearch(c.imageSearch, e);
  return source;
}

}  // namespace velmor
