/*
 * Holds sheet-name rows in a vector and finds them by a linear search on file name and both name
 * keys. The two list classes differ in where a new row goes: CKanri2ktn keeps it near its file
 * name, while CMapn appends it, so existing indexes stay valid and MergeRegion can keep a parallel
 * vector of records. Rows read from a sheet-name file form a separate list with its own search.
 */
#include "catalogue/sheet_name_list.h"

#include <algorithm>

#include "catalogue/kanri_file.h"
#include "catalogue/kanri_text.h"

namespace velmor {

int SheetNameRows::FindRow(std::string_view fileName, std::int16_t nameKey1,
                           std::int16_t nameKey2) const {
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const KANRI2KTN& r = rows_[i];
    if (r.fileName == fileName && r.nameKey1 == nameKey1 && r.nameKey2 == nameKey2) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

KANRI2KTN SheetNameRows::GetRow(std::string_view fileName, std::int16_t nameKey1,
                                std::int16_t nameKey2) const {
  const int index = FindRow(fileName, nameKey1, nameKey2);
  return index < 0 ? KANRI2KTN{} : rows_[static_cast<std::size_t>(index)];
}

// An overwritten row keeps its position even if its displayFlag changes. With the displayed row A1
// before B, putting the undisplayed A2 and then A3 gives A1, A3, A2, B. An undisplayed row whose
// sheet has no displayed row goes to the end.
void CKanri2ktn::PutRow(const KANRI2KTN& row) {
  const int index = FindRow(row.fileName, row.nameKey1, row.nameKey2);
  if (index >= 0) {
    rows_[static_cast<std::size_t>(index)] = row;
    return;
  }
  auto position = rows_.end();
  if (row.displayFlag != 0) {
    position = std::find_if(rows_.begin(), rows_.end(),
                            [&](const KANRI2KTN& r) { return r.fileName == row.fileName; });
  } else {
    auto displayed = std::find_if(rows_.begin(), rows_.end(), [&](const KANRI2KTN& r) {
      return r.fileName == row.fileName && r.displayFlag == 1;
    });
    if (displayed != rows_.end()) position = displayed + 1;
  }
  // Inserting shifts the later rows, so indexes and references taken earlier must be looked up
  // again.
  rows_.insert(position, row);
}

bool CKanri2ktn::SetLocation(std::string_view fileName, std::int16_t nameKey1,
                             std::int16_t nameKey2, std::string_view volumeLabel,
                             std::string_view folder) {
  const int index = FindRow(fileName, nameKey1, nameKey2);
  if (index < 0) return false;
  KANRI2KTN& r = rows_[static_cast<std::size_t>(index)];
  r.recordedNote = std::string(volumeLabel);
  r.recordedFolder = std::string(folder);
  return true;
}

void CMapn::PutRow(const KANRI2KTN& row) {
  const int index = FindRow(row.fileName, row.nameKey1, row.nameKey2);
  if (index >= 0) {
    rows_[static_cast<std::size_t>(index)] = row;
  } else {
    rows_.push_back(row);
  }
}

// A row dated H16.3.1 (20040301) against S64.1.7 (19890107) gives 1, and the reverse gives -1.
// MergeRegion copies the row into the candidate on 1 and stores the candidate on -1.
int CMapn::CompareDate(std::size_t i, std::string_view eraDate) const {
  const KANRI2KTN& row = rows_.at(i);
  const long rowDate = EraDateNumber(row.publicationDate);
  const long given = EraDateNumber(eraDate);
  if (row.displayFlag == 1) {
    if (rowDate == 0 && given == 0) return 0;
    if (rowDate == 0) return -1;
    if (given == 0) return 1;
  }
  if (rowDate == given) return 0;
  return given < rowDate ? 1 : -1;
}

std::optional<std::vector<MAPNAME>> ReadSheetNameFile(const std::filesystem::path& path) {
  const std::optional<std::string> contents = ReadWholeFile(path);
  if (!contents) return std::nullopt;
  const std::vector<std::string_view> lines = SplitFileLines(*contents);
  std::vector<MAPNAME> rows;
  // Starting at 1 skips the header; an empty or header-only file gives an empty list, not nullopt.
  for (std::size_t i = 1; i < lines.size(); ++i) rows.push_back(ParseSheetNameListRow(lines[i]));
  return rows;
}

// The first match wins. The pointer refers into rows and is valid only while that vector is alive
// and unchanged.
const MAPNAME* FindSheetNameFileRow(const std::vector<MAPNAME>& rows, std::string_view fileName,
                                    std::int16_t nameKey1, std::int16_t nameKey2) {
  for (const MAPNAME& r : rows) {
    if (r.fileName == fileName && r.nameKey1 == nameKey1 && r.nameKey2 == nameKey2) return &r;
  }
  return nullptr;
}

}  // namespace velmor
