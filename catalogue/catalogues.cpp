#include "catalogue/catalogues.h"

#include <optional>
#include <string>
#include <utility>

#include "catalogue/kanri_classify.h"
#include "catalogue/kanri_file.h"
#include "catalogue/kanri_text.h"

namespace velmor {

bool AddRecord(HashArray& table, RegionSet& regions, KANRI2K record, const ShiftLookup& lookup,
               CornerDatum datum) {
  if (!HashArray::BucketIndexOf(record.fileName)) return false;
  ComputeDerivedValues(record, lookup, datum);
  if (record.displayFlag == 1) regions.insert(RegionCodeOf(record.fileName));
  return table.Insert(std::move(record));
}

int CDataKanri::LoadFile(const std::filesystem::path& path, int parseVariant,
                         const ShiftLookup& lookup) {
  const std::optional<std::string> contents = ReadWholeFile(path);
  if (!contents) return 0;
  const std::vector<std::string_view> lines = SplitFileLines(*contents);
  if (lines.empty()) return 1;
  // A kanri.csv whose header has the Tokyo-datum field count holds Tokyo
  // corners already; every other layout holds world-datum corners.
  CornerDatum datum = CornerDatum::kWorld;
  if (parseVariant != 1 && parseVariant != 2 &&
      VariantForSeparatorCount(CountKanriSeparators(lines[0]), kMapKind25000) == kKanriTokyo) {
    datum = CornerDatum::kTokyo;
  }
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    KANRI2K record = parseVariant == 1   ? ParseNewFrameLine(lines[i])
                     : parseVariant == 2 ? ParseOldFrameLine(lines[i])
                                         : ParseKanriLine(lines[i], KanriLineUse::kDataFolder);
    if (!AddRecord(records_, regions_, std::move(record), lookup, datum)) ++skipped_;
  }
  return 1;
}

const KANRI2K* StoredRecordOf(const ProgramCatalogues& c, const KANRI2KTN& row, InsetRecord inset) {
  if (row.frameType != 1) {
    return c.oldFrame.Records().FindStored(row.fileName, row.nameKey1, row.nameKey2);
  }
  const bool keyed = row.displayFlag == 1 || inset == InsetRecord::kOwnKeys;
  return c.newFrame.Records().FindStored(row.fileName, keyed ? row.nameKey1 : -1,
                                         keyed ? row.nameKey2 : -1);
}

void CDataKanri::Clear() {
  records_.Clear();
  regions_.clear();
  skipped_ = 0;
}

}  // namespace velmor
