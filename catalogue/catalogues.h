// The sheet catalogues: the data-folder catalogue (CDataKanri), the viewer's
// own new-frame and old-frame catalogues (CKanri2k) and the region sets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string_view>

#include "catalogue/derived_values.h"
#include "catalogue/hash_array.h"
#include "catalogue/sheet_name_list.h"

namespace velmor {

// Region codes (first-order mesh codes) that hold displayed sheets.
using RegionSet = std::set<std::int32_t>;

// Layouts a data line is parsed with.
enum class LineLayout {
  kNewFrame,  // kanri2kw.csv
  kOldFrame,  // kanri2kn.csv
  kKanri,     // kanri.csv, kanri2k.csv, kept as the data-folder catalogue keeps them
};

// Adds a parsed record to a catalogue: derived values, the region set, and
// the table. False (nothing stored) when its file name has no bucket.
bool AddRecord(HashArray& table, RegionSet& regions, KANRI2K record, const ShiftLookup& lookup,
               CornerDatum datum);
// The same for a data line, parsed with `layout` into a record made where
// the table keeps it.
bool AddRecordLine(HashArray& table, RegionSet& regions, std::string_view line, LineLayout layout,
                   const ShiftLookup& lookup, CornerDatum datum);

class CDataKanri {
 public:
  // Parse variant 1 = new-frame layout, 2 = old-frame layout, any other
  // value = kanri.csv / kanri2k.csv layout. Returns 1 when the file could be
  // opened, else 0. Records whose file name has no bucket are skipped and
  // counted in SkippedCount().
  int LoadFile(const std::filesystem::path& path, int parseVariant, const ShiftLookup& lookup);

  void Clear();
  HashArray& Records() { return records_; }
  const HashArray& Records() const { return records_; }
  RegionSet& Regions() { return regions_; }
  const RegionSet& Regions() const { return regions_; }
  // Records skipped since the last Clear.
  std::size_t SkippedCount() const { return skipped_; }

 private:
  HashArray records_;
  RegionSet regions_;
  std::size_t skipped_ = 0;
};

class CKanri2k {
 public:
  explicit CKanri2k(std::int16_t frameType) : frameType_(frameType) {}
  std::int16_t FrameType() const { return frameType_; }
  HashArray& Records() { return records_; }
  const HashArray& Records() const { return records_; }

 private:
  std::int16_t frameType_;
  HashArray records_;
};

// The viewer's own catalogues of the program folder.
struct ProgramCatalogues {
  CKanri2ktn sheetNames;
  CKanri2k newFrame{1};
  CKanri2k oldFrame{2};
  RegionSet regions;        // over both catalogues
  std::size_t skipped = 0;  // records whose file name has no bucket
};

// Which record an undisplayed new-frame row (an inset, 分図) stands for.
enum class InsetRecord {
  // The candidate list draws an inset in its own frame, stored under the
  // inset's own name keys.
  kOwnKeys,
  // The regional merge takes the record of the displayed sheet the inset
  // belongs to: the file name alone, without keys.
  kDisplayedSheet,
};

// The record a sheet-name row stands for in the catalogue of its frame type
// (new-frame for 1, old-frame otherwise), looked up by file name and name
// keys; nullptr when there is none.
const KANRI2K* StoredRecordOf(const ProgramCatalogues& catalogues, const KANRI2KTN& row,
                              InsetRecord inset);

}  // namespace velmor
