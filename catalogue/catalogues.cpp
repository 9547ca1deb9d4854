/*
 * Fills the sheet catalogues and finds records in them. A parsed line or a ready record goes
 * through one completing step, which rejects file names without a bucket, computes the derived
 * values and notes the region, before the table keeps it. Loading a file settles the line layout
 * and the corner datum once, from the caller's variant and the header line, and applies them to
 * its data lines.
 */
#include "catalogue/catalogues.h"

#include <optional>
#include <string>
#include <utility>

#include "catalogue/kanri_classify.h"
#include "catalogue/kanri_file.h"
#include "catalogue/kanri_text.h"

namespace velmor {

namespace {

// What a record gets before it is stored: false when it cannot be stored.
bool Complete(KANRI2K& record, RegionSet& regions, const ShiftLookup& lookup, CornerDatum datum) {
  // Tested first, so that a rejected record leaves no region code behind.
  if (!HashArray::BucketIndexOf(record.fileName)) return false;
  ComputeDerivedValues(record, lookup, datum);
  if (record.displayFlag == 1) regions.insert(RegionCodeOf(record.fileName));
  return true;
}

}  // namespace

bool AddRecord(HashArray& table, RegionSet& regions, KANRI2K record, const ShiftLookup& lookup,
               CornerDatum datum) {
  if (!Complete(record, regions, lookup, datum)) return false;
  return table.Insert(std::move(record));
}

bool AddRecordLine(HashArray& table, RegionSet& regions, std::string_view line, LineLayout layout,
                   const ShiftLookup& lookup, CornerDatum datum) {
  return table.InsertBuilt([&](KANRI2K& record) {
    switch (layout) {
      case LineLayout::kNewFrame:
        ReadNewFrameLine(line, record);
        break;
      case LineLayout::kOldFrame:
        ReadOldFrameLine(line, record);
        break;
      case LineLayout::kKanri:
        ReadKanriLine(line, KanriLineUse::kDataFolder, record);
        break;
    }
    return Complete(record, regions, lookup, datum);
  });
}

// Adds to the records, regions and skip count already held, so that several files can be loaded in
// turn; a fresh load needs Clear first.
int CDataKanri::LoadFile(const std::filesystem::path& path, int parseVariant,
                         const ShiftLookup& lookup) {
  const std::optional<std::string> contents = ReadWholeFile(path);
  if (!contents) return 0;
  FileLines lines(*contents);
  std::string_view header;
  // An empty file still counts as opened: the 1 keeps LoadDataCatalogue from going on from
  // kanri.csv to kanri2k.csv.
  if (!lines.Next(header)) return 1;
  const LineLayout layout = parseVariant == 1   ? LineLayout::kNewFrame
                            : parseVariant == 2 ? LineLayout::kOldFrame
                                                : LineLayout::kKanri;
  // A kanri.csv whose header has the Tokyo-datum field count holds Tokyo
  // corners already; every other layout holds world-datum corners.
  CornerDatum datum = CornerDatum::kWorld;
  if (layout == LineLayout::kKanri &&
      VariantForSeparatorCount(CountKanriSeparators(header), kMapKind25000) == kKanriTokyo) {
    datum = CornerDatum::kTokyo;
  }
  for (std::string_view line; lines.Next(line);) {
    if (line.empty()) continue;
    if (!AddRecordLine(records_, regions_, line, layout, lookup, datum)) ++skipped_;
  }
  return 1;
}

const KANRI2K* StoredRecordOf(const ProgramCatalogues& c, const KANRI2KTN& row, InsetRecord inset) {
  if (row.frameType != 1) {
    return c.oldFrame.Records().FindStored(row.fileName, row.nameKey1, row.nameKey2);
  }
  // An undisplayed row with keys 3 and 2 is looked up under 3 and 2 for kOwnKeys, but under -1 and
  // -1 for kDisplayedSheet.
  const bool keyed = row.displayFlag == 1 || inset == InsetRecord::kOwnKeys;
  return c.newFrame.Records().FindStored(row.fileName, keyed ? row.nameKey1 : -1,
                                         keyed ? row.nameKey2 : -1);
}

// Loading only adds regions, so a set kept past its records would go on listing regions without
// sheets.
void CDataKanri::Clear() {
  records_.Clear();
  regions_.clear();
  skipped_ = 0;
}

}  // namespace velmor
