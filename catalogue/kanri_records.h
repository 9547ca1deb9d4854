// The sheet records of the 1:25,000 management files and the rows of the
// sheet-name lists, with the readers and writers of their lines.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "geodesy/grid.h"
#include "geodesy/sheet_shifts.h"

namespace velmor {

// Widest corner text kept per degree, minute or second slot, in bytes.
inline constexpr std::size_t kCornerSlotBytes = 9;

// One degree, minute or second text of a corner, held in the record itself:
// at most kCornerSlotBytes bytes, a longer text cut on a character boundary.
class CornerSlot {
 public:
  CornerSlot() = default;
  explicit CornerSlot(std::string_view text) { assign(text); }

  void assign(std::string_view text);
  std::string_view text() const { return {bytes_.data(), size_}; }
  operator std::string_view() const { return text(); }

  friend bool operator==(const CornerSlot& a, const CornerSlot& b) { return a.text() == b.text(); }
  friend bool operator==(const CornerSlot& a, std::string_view b) { return a.text() == b; }

 private:
  std::array<char, kCornerSlotBytes> bytes_{};
  std::uint8_t size_ = 0;
};

// The four corners (NW, SW, SE, NE) as written in a record: per corner the
// latitude degrees, minutes, seconds, then the longitude degrees, minutes,
// seconds, so slot 6 * corner + 3 * (longitude ? 1 : 0) + part.
struct CornerTexts {
  std::array<CornerSlot, 24> parts;

  double LatitudeSeconds(int corner) const;   // corner 0..3
  double LongitudeSeconds(int corner) const;  // corner 0..3
};

// A position in seconds of arc, longitude first.
struct LonLatSeconds {
  double longitude = 0;
  double latitude = 0;
};

// One sheet record of the 1:25,000 catalogue.
struct KANRI2K {
  std::string sourceLine;
  std::int16_t frameType = 0;  // 1 new frame, 2 old frame, 0 kanri.csv line to rewrite
  std::string fileName;
  std::int16_t displayFlag = 0;
  std::int16_t nameKey1 = -1;
  std::int16_t nameKey2 = -1;
  std::string name, name2, name3, name4;
  std::string surveyBasic, surveyResurvey, surveyRevision, surveyPartial;
  std::string publicationDate;
  std::string sheetCode;
  std::string fileCreationDate;
  CornerTexts corners;

  // Derived from the corners when the record is parsed.
  double extraLat = 0;                          // seconds, new-frame records only
  double extraLon = 0;                          // seconds, new-frame records only
  GridPoint swGrid, neGrid;                     // grid units, Tokyo datum, whole units
  LonLatSeconds swSeconds, neSeconds;           // as read from the file
  std::array<std::int32_t, 4> cornerRegions{};  // first-order mesh codes
  std::int32_t swCorner = 0;                    // third-order mesh codes
  std::int32_t neCorner = 0;
};

// How a kanri.csv / kanri2k.csv line is kept.
enum class KanriLineUse {
  kDataFolder,     // fileName and corners only; frame type 2
  kProgramFolder,  // all members; frame type 0 (rewritten when written)
};

// Parsers of one data line into a record (derived values not yet set).
KANRI2K ParseNewFrameLine(std::string_view line);                 // kanri2kw.csv, kanri2kw_all.csv
KANRI2K ParseOldFrameLine(std::string_view line);                 // kanri2kn.csv, kanri2kn_all.csv
KANRI2K ParseKanriLine(std::string_view line, KanriLineUse use);  // kanri.csv, kanri2k.csv

// The same into a default record that already sits where it is kept, so
// that a load copies no record.
void ReadNewFrameLine(std::string_view line, KANRI2K& record);
void ReadOldFrameLine(std::string_view line, KANRI2K& record);
void ReadKanriLine(std::string_view line, KanriLineUse use, KANRI2K& record);

// The kanri2kn.csv line (65 fields) that stands for a kanri.csv or
// kanri2k.csv record: the record's sourceLine rearranged, with its sheetCode
// at position 53 and its fileCreationDate at position 62.
std::string RewriteAsOldFrameLine(const KANRI2K& record);

// The same line for a record whose corners are Tokyo-datum ones (a kanri.csv
// line of 52 or 60 fields), since kanri2kn.csv holds world-datum corners:
// each corner coordinate is written moved by the sheet's shifts (world minus
// Tokyo, seconds) exactly as a world-datum kanri2k.csv line made from the
// record carries it.
std::string RewriteAsOldFrameLine(const KANRI2K& tokyoRecord, const CornerShifts& tokyoToWorld);

// One row of the combined sheet-name list kanri2ktn.csv.
struct KANRI2KTN {
  std::int16_t frameType = 0;
  std::string fileName;
  std::int16_t displayFlag = 0;
  std::int16_t nameKey1 = -1;
  std::int16_t nameKey2 = -1;
  std::string name, name2, name3, name4;
  std::string sheetCode;
  std::string mapKindText;     // "25000", "50000" or "200000"
  std::string recordedNote;    // volume label of the disc the image was found on
  std::string recordedFolder;  // folder the image was found in, with trailing separator
  std::string publicationDate;
  std::int32_t working = 0;  // not written
};

// One kanri2ktn.csv data line (14 fields taken with NextKanriField; fields
// the line does not have are empty).
KANRI2KTN ParseSheetNameRow(std::string_view line);
// The same into a default row that already sits where it is kept.
void ReadSheetNameRow(std::string_view line, KANRI2KTN& row);

// The line written for a row: "%d,%s,%d,%s,...\n" with frame type 0 written
// as 2 and name keys -1 as empty fields.
std::string FormatSheetNameRow(const KANRI2KTN& row);

// One row of the sheet-name file kanri2kt.csv (quotes honoured).
struct MAPNAME {
  std::int16_t frameType = 0;  // 1 new frame, 2 old frame
  std::string fileName;        // at most kFileNameBytes
  std::int16_t displayFlag = 0;
  std::int16_t nameKey1 = -1;
  std::int16_t nameKey2 = -1;
  std::string name;                 // at most kNameBytes
  std::string name2, name3, name4;  // at most kFreeTextBytes each
  std::string sheetCode;            // at most kSheetCodeBytes
};

MAPNAME ParseSheetNameListRow(std::string_view line);

}  // namespace velmor
