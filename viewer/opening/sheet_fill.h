// Filling the displayed-sheet record from a management record line: the
// texts, the corners in both datums, the pixel corners and what follows from
// them. No files are read here; the caller hands over the lines.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "geodesy/geo_point.h"
#include "geodesy/sheet_shifts.h"
#include "viewer/model/sheet_state.h"

namespace velmor {

// Record layouts whose lines fill SheetState.
enum class RecordLayout {
  kKanri25000,   // 1:25,000 kanri.csv / kanri2k.csv
  kKanri50000,   // 1:50,000 kanri.csv / kanri2k.csv
  kKanri200000,  // 1:200,000 kanri.csv / kanri2k.csv
  kNewFrame,     // kanri2kw.csv, kanri2kw_all.csv
  kOldFrame,     // kanri2kn.csv, kanri2kn_all.csv
};

// The sheet's datum shift: (fileName, sheetCode, corner 1 in seconds) -> the
// corner shifts and where they came from.
using SheetShiftLookup = std::function<SheetShiftResult(
    std::string_view fullCode, std::string_view shortCode, GeoSeconds corner1)>;

// Fills `sheet` from `line`. `worldRecord`: the line's corners are world
// datum (they are shifted back for the Tokyo corners). For a Tokyo-datum
// line, `worldCompanion` is the same record of the world-datum partner file
// when there is one: its corners and file-creation date are taken as they
// are; without it the world corners are computed with the shift.
// Clears the side flags first and sets them from the record's direction
// flags (1:200,000: from the sheet code table). Derived fields and the frame
// are computed at the end.
void FillFromRecordLine(SheetState& sheet, RecordLayout layout, std::string_view line,
                        bool worldRecord, std::optional<std::string_view> worldCompanion,
                        const SheetShiftLookup& lookup);

// Fills `sheet` from a kanri2KZ.csv line (Tokyo frame corners and world
// section corners both given). Fields beyond the line's end leave their
// SheetState fields as they were.
void FillFromKanri2kzLine(SheetState& sheet, std::string_view line);

// The side flags of a 1:200,000 sheet from its sheet code.
void Set200000SideFlags(SheetState& sheet);

// swLatSec ... secondsPerPixel and the frame, from the Tokyo corners in
// `tokyoSeconds` (lat, lon per corner NW, SW, SE, NE) and sheet.cornerPx.
void ComputeDerivedFields(SheetState& sheet, const std::array<double, 8>& tokyoSeconds);

// fileName, sheetCode and altFileName from a record's first field (cut at
// 180 bytes): a field of `codeLength` bytes is all three; a shorter one gives
// an empty code; a longer one splits after the code.
void SetFileNames(SheetState& sheet, std::string_view firstField, std::size_t codeLength);

// A corner value after a datum shift: seconds + 0.000001 split into degrees,
// minutes and seconds (a tenth of a second, or whole seconds for 1:200,000
// sheets), carried; returns the seconds of the carried triple.
struct CarriedDms {
  int degrees = 0;
  int minutes = 0;
  double seconds = 0.0;
  double Total() const { return degrees * 3600.0 + minutes * 60.0 + seconds; }
};
CarriedDms CarryShiftedSeconds(double seconds, bool wholeSeconds);

}  // namespace velmor
