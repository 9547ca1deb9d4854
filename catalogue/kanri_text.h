// The text syntax shared by the management files: comma-separated Shift-JIS
// lines in which a lead byte always takes the following byte with it, plain
// numbers read with the leading-number rule, and the era dates of the records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmor {

// Longest data line the readers keep, in bytes (a 2000-byte line buffer).
inline constexpr std::size_t kMaxKanriLineBytes = 1999;

// True when the byte at offset `i` is a lead byte that takes the next byte
// with it. A comma after a lead byte is no second byte (no character ends in
// 0x2C): the field before it merely ends in a lone lead byte, and the comma
// separates, so that a field written back as it was read keeps its place.
bool StartsTwoByteCharacter(std::string_view text, std::size_t i);

// Number of field separators in one line; the line has that many plus one
// fields. The second byte of a two-byte character is never one.
int CountKanriSeparators(std::string_view line);

// The field that starts at `cursor` (a byte offset), moving the cursor past
// it. The last field of a line leaves the cursor where it was, so asking for
// more fields than the line holds returns its last field again.
std::string_view NextKanriField(std::string_view line, std::size_t& cursor);

// All fields of a line, split like NextKanriField (no repetition at the end).
std::vector<std::string_view> SplitKanriFields(std::string_view line);

// The field at `cursor` for the readers that honour double quotes: a quote
// opens or closes a stretch in which commas do not separate, and the quotes
// are not part of the value. Past the end of the line the field is empty.
std::string NextQuotedField(std::string_view line, std::size_t& cursor);

// degrees * 3600 + minutes * 60 + seconds, each text read as a real.
double DmsToSeconds(std::string_view degrees, std::string_view minutes, std::string_view seconds);

// A 16-bit integer field read with the leading-number rule; values beyond the
// 16-bit range are held at its limits.
std::int16_t ReadInt16(std::string_view text);

// A name key field: empty or exactly "0" means none (-1); else its integer.
std::int16_t ReadNameKey(std::string_view text);

// A name key as written back, so that ReadNameKey gives it again: empty for
// -1, "00" for 0, else "%d".
std::string FormatNameKey(std::int16_t key);

// The era date of a calendar day: "H%d.%d.%d" (year - 1988) from
// 8 January 1989 on, "S%d.%d.%d" (year - 1925) before.
std::string FormatEraDate(int year, int month, int day);

// An era date ("H16.3.1", "S64.1.7") as a number that orders days across
// eras: Gregorian year * 10000 + month * 100 + day. A text without a known
// era letter keeps its year as written; an empty text gives 0.
long EraDateNumber(std::string_view eraDate);

// True when `name` can be used as one file name component: not empty, no
// "/" or "\" (as characters, not as second bytes), no "..", no NUL byte.
bool IsPlainFileName(std::string_view name);

// The lines of a file's contents one after another: line ends (LF or CR LF)
// removed, each line cut to `maxLineBytes` bytes on a character boundary
// (the rest of an overlong line is dropped, never read as a line of its own).
class FileLines {
 public:
  explicit FileLines(std::string_view contents, std::size_t maxLineBytes = kMaxKanriLineBytes)
      : contents_(contents), maxLineBytes_(maxLineBytes) {}

  // The next line; false after the last one.
  bool Next(std::string_view& line);
  // The byte offset just past the line last given, its line end included.
  std::size_t offset() const { return offset_; }
  // Whether the line last given was cut.
  bool cut() const { return cut_; }

 private:
  std::string_view contents_;
  std::size_t maxLineBytes_;
  std::size_t offset_ = 0;
  bool cut_ = false;
};

// All lines of a file's contents as FileLines gives them. `offsets`
// receives, when given, the byte offset just past each line.
std::vector<std::string_view> SplitFileLines(std::string_view contents,
                                             std::vector<std::size_t>* offsets = nullptr,
                                             std::size_t maxLineBytes = kMaxKanriLineBytes);

}  // namespace velmor
