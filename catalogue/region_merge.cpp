#include "catalogue/region_merge.h"

#include <optional>
#include <utility>

#include "catalogue/image_location.h"
#include "catalogue/kanri_classify.h"
#include "catalogue/kanri_text.h"
#include "catalogue/sheet_name_row.h"
#include "common/leading_number.h"

namespace velmor {
namespace {

bool InRegion(const KANRI2K& record, std::int32_t regionCode) {
  return LeadingInteger(record.fileName) / 100 == regionCode;
}

int FindCandidate(const std::vector<MergeCandidate>& candidates, const KANRI2KTN& row) {
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const KANRI2K& r = candidates[i].record;
    if (r.fileName == row.fileName && r.nameKey1 == row.nameKey1 && r.nameKey2 == row.nameKey2) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

// Stores a record parsed from a candidate's line, replacing one with the same keys.
void PutRecord(ProgramCatalogues& c, CKanri2k& catalogue, KANRI2K record, const ShiftLookup& lookup,
               CornerDatum datum) {
  HashArray& table = catalogue.Records();
  if (table.FindIndex(record.fileName, record.nameKey1, record.nameKey2) >= 0) {
    ComputeDerivedValues(record, lookup, datum);
    if (record.displayFlag == 1) c.regions.insert(RegionCodeOf(record.fileName));
    table.Update(record);
  } else if (!AddRecord(table, c.regions, std::move(record), lookup, datum)) {
    ++c.skipped;
  }
}

// A kanri.csv line of the Tokyo-datum field count holds Tokyo corners, as
// the data-folder loader takes them; every other layout holds world ones.
CornerDatum DatumOfKanriLine(std::string_view line) {
  return VariantForSeparatorCount(CountKanriSeparators(line), kMapKind25000) == kKanriTokyo
             ? CornerDatum::kTokyo
             : CornerDatum::kWorld;
}

// Stores a kanri.csv / kanri2k.csv line in the old-frame catalogue. The
// kanri2kn.csv layout it is written in holds world-datum corners, so Tokyo
// corners are moved by the sheet's shifts into the line right away and the
// record is kept as the old-frame record that line reads back as: memory,
// file and the next start-up agree. Without a lookup there is no shift and
// the record keeps its corners (it is rearranged when written).
void PutKanriLine(ProgramCatalogues& c, std::string_view line, const ShiftLookup& lookup) {
  KANRI2K record = ParseKanriLine(line, KanriLineUse::kProgramFolder);
  const CornerDatum datum = DatumOfKanriLine(line);
  if (datum == CornerDatum::kTokyo && lookup) {
    const std::string worldLine = RewriteAsOldFrameLine(record, RecordShifts(record, lookup));
    PutRecord(c, c.oldFrame, ParseOldFrameLine(worldLine), lookup, CornerDatum::kWorld);
    return;
  }
  PutRecord(c, c.oldFrame, std::move(record), lookup, datum);
}

}  // namespace

void MoveLineIntoCatalogue(ProgramCatalogues& c, const KANRI2K& candidate,
                           const ShiftLookup& lookup) {
  const std::string_view line = candidate.sourceLine;
  if (candidate.frameType == 1) {
    PutRecord(c, c.newFrame, ParseNewFrameLine(line), lookup, CornerDatum::kWorld);
    c.oldFrame.Records().Remove(candidate.fileName, candidate.nameKey1, candidate.nameKey2);
    return;
  }
  if (candidate.frameType == 2) {
    PutRecord(c, c.oldFrame, ParseOldFrameLine(line), lookup, CornerDatum::kWorld);
  } else {
    PutKanriLine(c, line, lookup);
  }
  c.newFrame.Records().Remove(candidate.fileName, candidate.nameKey1, candidate.nameKey2);
}

void MergeRegion(ProgramCatalogues& catalogues, std::vector<MergeCandidate>& candidates,
                 std::int32_t regionCode, const std::filesystem::path& dataFolder,
                 const ShiftLookup& lookup, std::size_t maxCandidates) {
  // Collect the stored rows of the region, with the records they stand for.
  CMapn working;
  std::vector<KANRI2K> stored;
  for (const KANRI2KTN& row : catalogues.sheetNames.Rows()) {
    const KANRI2K* record = StoredRecordOf(catalogues, row, InsetRecord::kDisplayedSheet);
    if (record == nullptr || !InRegion(*record, regionCode)) continue;
    working.PutRow(row);
    const std::size_t index =
        static_cast<std::size_t>(working.FindRow(row.fileName, row.nameKey1, row.nameKey2));
    if (index >= stored.size()) stored.resize(index + 1);
    stored[index] = *record;
  }

  for (std::size_t i = 0; i < working.RowCount(); ++i) {
    KANRI2KTN row = working.RowAt(i);
    const int found = FindCandidate(candidates, row);
    if (found < 0) {
      if (candidates.size() >= maxCandidates) continue;
      MergeCandidate entry;
      entry.record = stored[i];
      KANRI2K& r = entry.record;
      // The entry is the row's sheet: an undisplayed row found its record by
      // file name alone, so the keys come from the row, not the record.
      r.frameType = row.frameType;
      r.displayFlag = row.displayFlag;
      r.nameKey1 = row.nameKey1;
      r.nameKey2 = row.nameKey2;
      r.name = row.name;
      r.name2 = row.name2;
      r.name3 = row.name3;
      r.name4 = row.name4;
      r.sheetCode = row.sheetCode;
      r.publicationDate = row.publicationDate;
      entry.recordedFolder = row.recordedFolder;
      entry.recordedNote = row.recordedNote;
      candidates.push_back(std::move(entry));
      continue;
    }
    MergeCandidate& candidate = candidates[static_cast<std::size_t>(found)];
    if (candidate.record.frameType == 1 && row.frameType != 1) {
      row.frameType = 1;
      catalogues.sheetNames.PutRow(row);
      // The image below the data folder (first four characters / name.tif);
      // its folder is recorded when the sheet-name file can hold it.
      const std::optional<std::filesystem::path> image =
          FindSheetImageBelow(dataFolder, candidate.record.fileName);
      if (image && candidate.record.displayFlag == 1) {
        if (const std::optional<std::string> folder = RecordableFolderText(image->parent_path())) {
          candidate.recordedFolder = *folder;
        }
      }
      catalogues.sheetNames.PutRow(
          SheetNameRowOf(candidate.record, {.recordedFolder = candidate.recordedFolder,
                                            .recordedNote = candidate.recordedNote,
                                            .working = image ? 1 : 2}));
      MoveLineIntoCatalogue(catalogues, candidate.record, lookup);
      continue;
    }
    // A row that is not displayed follows its displayed sheet: no comparison.
    if (row.displayFlag != 1) continue;
    const int newer = working.CompareDate(i, candidate.record.publicationDate);
    if (newer == 1) {
      KANRI2K& r = candidate.record;
      r.name = row.name;
      r.name2 = row.name2;
      r.name3 = row.name3;
      r.name4 = row.name4;
      r.sheetCode = row.sheetCode;
      r.publicationDate = row.publicationDate;
      candidate.recordedFolder = row.recordedFolder;
      candidate.recordedNote = row.recordedNote;
    } else if (newer == -1) {
      catalogues.sheetNames.PutRow(
          SheetNameRowOf(candidate.record, {.recordedFolder = candidate.recordedFolder,
                                            .recordedNote = candidate.recordedNote,
                                            .working = 1}));
      MoveLineIntoCatalogue(catalogues, candidate.record, lookup);
    }
  }
}

}  // namespace velmor
