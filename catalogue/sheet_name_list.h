// The combined sheet-name list (CKanri2ktn) and the working list used while
// catalogues are merged (CMapn). Rows are identified by fileName together
// with nameKey1 and nameKey2; names are compared exactly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/kanri_records.h"

namespace velmor {

class SheetNameRows {
 public:
  int FindRow(std::string_view fileName, std::int16_t nameKey1, std::int16_t nameKey2) const;
  // A copy of the row, or an empty row when there is none.
  KANRI2KTN GetRow(std::string_view fileName, std::int16_t nameKey1, std::int16_t nameKey2) const;
  std::size_t RowCount() const { return rows_.size(); }
  // Throws std::out_of_range for an index past the end.
  const KANRI2KTN& RowAt(std::size_t i) const { return rows_.at(i); }
  const std::vector<KANRI2KTN>& Rows() const { return rows_; }
  void Append(KANRI2KTN row) { rows_.push_back(std::move(row)); }
  void Reserve(std::size_t rows) { rows_.reserve(rows); }
  // Builds a row at the end, where it is kept: build fills a default row
  // and returns whether to keep it.
  template <typename Build>
  bool AppendBuilt(Build&& build) {
    if (build(rows_.emplace_back())) return true;
    rows_.pop_back();
    return false;
  }
  void Clear() { rows_.clear(); }

 protected:
  std::vector<KANRI2KTN> rows_;
};

class CKanri2ktn : public SheetNameRows {
 public:
  // Overwrites the row with the same keys; else a displayed row goes just
  // before the first row of the same file name, an undisplayed one just after
  // the first displayed row of that name; else the row is appended.
  void PutRow(const KANRI2KTN& row);
  // Sets the recorded location of an existing row; false when there is none.
  bool SetLocation(std::string_view fileName, std::int16_t nameKey1, std::int16_t nameKey2,
                   std::string_view volumeLabel, std::string_view folder);
};

class CMapn : public SheetNameRows {
 public:
  // Overwrites the row with the same keys, else appends it.
  void PutRow(const KANRI2KTN& row);
  // Compares the publication date of row i with `eraDate`: 0 equal, 1 the
  // given date is earlier (the row is newer), -1 otherwise. For a displayed
  // row (displayFlag 1) a missing date on one side counts as the older one.
  // Throws std::out_of_range for an index past the end.
  int CompareDate(std::size_t i, std::string_view eraDate) const;
};

// The rows of a sheet-name file kanri2kt.csv in file order (header skipped,
// quoted stretches honoured, so a name may hold a comma); nullopt when the
// file cannot be opened. The name is matched without regard to case.
std::optional<std::vector<MAPNAME>> ReadSheetNameFile(const std::filesystem::path& path);

// The row with exactly that file name and those name keys, or nullptr.
const MAPNAME* FindSheetNameFileRow(const std::vector<MAPNAME>& rows, std::string_view fileName,
                                    std::int16_t nameKey1, std::int16_t nameKey2);

}  // namespace velmor
