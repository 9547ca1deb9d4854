// The row of the combined sheet-name list (KANRI2KTN) that stands for a
// sheet, made from whichever form of the sheet a flow holds: a KANRI2K record
// (the regional merge) or a selection entry (the import and the 1:25,000
// candidate list).
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "catalogue/kanri_classify.h"
#include "catalogue/kanri_records.h"

namespace velmor {

// The members a sheet must have to give its row.
template <typename Sheet>
concept SheetWithRowTexts = requires(const Sheet& s) {
  { s.frameType } -> std::convertible_to<std::int16_t>;
  { s.displayFlag } -> std::convertible_to<std::int16_t>;
  { s.nameKey1 } -> std::convertible_to<std::int16_t>;
  { s.nameKey2 } -> std::convertible_to<std::int16_t>;
  { s.fileName } -> std::convertible_to<std::string>;
  { s.name } -> std::convertible_to<std::string>;
  { s.name2 } -> std::convertible_to<std::string>;
  { s.name3 } -> std::convertible_to<std::string>;
  { s.name4 } -> std::convertible_to<std::string>;
  { s.sheetCode } -> std::convertible_to<std::string>;
  { s.publicationDate } -> std::convertible_to<std::string>;
};

// What differs between the flows that make a row.
struct SheetNameRowOptions {
  // Where the sheet's image was found and recorded. The regional merge and
  // the import give the sheet's own location; the import gives the location
  // of the row it replaces when the image is not in the import folder; the
  // 1:25,000 candidate list adds the row of a plain management file sheet
  // with none.
  std::string_view recordedFolder;
  std::string_view recordedNote;
  // The working flag: the merge and the import mark 1 when the image was
  // found in the folder they read, 2 when not; the candidate list adds its
  // rows unmarked (0).
  std::int32_t working = 0;
};

// The sheet's frame type, keys, names, sheet code and publication date, the
// 1:25,000 map kind text, and the location and working flag of `options`.
template <SheetWithRowTexts Sheet>
KANRI2KTN SheetNameRowOf(const Sheet& sheet, const SheetNameRowOptions& options) {
  KANRI2KTN row;
  row.frameType = sheet.frameType;
  row.fileName = sheet.fileName;
  row.displayFlag = sheet.displayFlag;
  row.nameKey1 = sheet.nameKey1;
  row.nameKey2 = sheet.nameKey2;
  row.name = sheet.name;
  row.name2 = sheet.name2;
  row.name3 = sheet.name3;
  row.name4 = sheet.name4;
  row.sheetCode = sheet.sheetCode;
  row.mapKindText = std::string(MapKindText(kMapKind25000));
  row.recordedNote = std::string(options.recordedNote);
  row.recordedFolder = std::string(options.recordedFolder);
  row.publicationDate = sheet.publicationDate;
  row.working = options.working;
  return row;
}

}  // namespace velmor
