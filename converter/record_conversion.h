// Turning the lines of a Tokyo-datum management file into the lines of its
// world-datum counterpart: the header with its appended and renamed fields,
// and each sheet record with its shifted corners, UTM pixel pairs and
// trailer. All texts are CP932 bytes; lines are given without line ends.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "geodesy/sheet_shifts.h"

namespace velmor {

// What the header tells about the records that follow.
struct HeaderConversion {
  std::string line;  // output header, with its line feed
  // 1:25,000 header of 52 fields: the records get eight extension flags.
  bool addExtensionFlags = false;
};

// target: 1 = 25000, 2 = 50000, 3 and 4 = 200000.
HeaderConversion ConvertHeader(std::string_view header, int target);

// The fields of a data line: split at commas, a Shift-JIS lead byte taking
// the following byte with it while positions 0, 1, 2 and 4 are scanned (but
// never a comma: a field may end in a lone lead byte).
std::vector<std::string_view> SplitSourceRecord(std::string_view line);

// The code texts the shifts are looked up with: the whole position-0 text
// and its sheet-code prefix (six characters; four for 1:200,000 sheets).
struct SheetCodes {
  std::string_view fullCode;
  std::string_view shortCode;
};
SheetCodes SheetCodesOf(std::string_view position0, int target);

// The source text a record and its result line carry for a lookup result.
struct ShiftSourceTexts {
  std::string fromReplacementFile;  // result 1
  std::string fromDefaultFile;      // result 2
  std::string noParameters;         // result -3
  const std::string& For(ShiftSource source) const;
};

// Appends the output line of one record (with its line feed) to `out`.
void AppendConvertedRecord(const std::vector<std::string_view>& fields, int target,
                           bool addExtensionFlags, const SheetShiftResult& lookup,
                           std::string_view sourceText, std::string& out);

// Appends the result-file line of one record: "%6s" of position 0,
// ":%-10s " of position 1, the source text and a line feed.
void AppendResultLine(const std::vector<std::string_view>& fields, std::string_view sourceText,
                      std::string& out);

}  // namespace velmor
