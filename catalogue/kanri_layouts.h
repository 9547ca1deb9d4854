// Field positions of every management file layout, one table per layout, and
// readers for the layouts that the 1:25,000 records do not cover (1:50,000,
// 1:200,000 and kanri2kz.csv lines). Every reader and writer of the viewer
// and the converter takes its positions from these tables.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "catalogue/kanri_records.h"

namespace velmor {

// First positions of the corner, UTM and pixel blocks of a layout.
struct KanriBlockPositions {
  int corners;  // 24 fields: per corner lat d, m, s then lon d, m, s
  int utm;      // 8 fields: easting, northing per corner; -1 when absent
  int pixels;   // 8 fields: x, y per corner; -1 when absent
};

// Where the fields of one sheet-record layout lie (positions from 0), as far
// as the readers and writers use them; -1 where the layout has no such field.
struct KanriLayout {
  int fieldCount;  // of the longest form of the layout
  int fileName;
  int altFileName;
  int sheetCode;        // -1: the first sheetCodeLength characters of fileName
  int sheetCodeLength;  // characters of the code at the start of fileName
  int displayFlag;
  int nameKey1, nameKey2;
  std::array<int, 4> names;           // name, name2, name3, name4
  std::array<int, 4> survey;          // basic survey, resurvey, revision, partial revision
  std::array<int, 2> furtherHistory;  // shown as they are
  int publicationDate;
  int northernIslands;  // 北方四島フラグ
  int extraAngles;      // 6 fields: lat, lon (d, m, s each) of an inset's true south-west corner
  KanriBlockPositions blocks;
  int secondCorners;     // 24 fields in the form of the corner block
  int extensionFlags;    // 8 fields: NW, N, NE, E, SE, S, SW, W
  int fileCreationDate;  // 図葉ﾌｧｲﾙ作成日
  int declination;       // 2 fields: degrees, minutes west
  int spareFields;       // 10 fields 予備1 to 予備10
};

// 1:25,000 kanri.csv (52 or 60 fields, Tokyo datum) and kanri2k.csv (73,
// world datum, as tulk writes it): the extension flags are absent from the
// 52-field kanri.csv, the fields from 60 on from both kanri.csv forms.
inline constexpr KanriLayout kLayoutKanri25000{
    .fieldCount = 73,
    .fileName = 0,
    .altFileName = -1,
    .sheetCode = -1,
    .sheetCodeLength = 6,
    .displayFlag = -1,
    .nameKey1 = -1,
    .nameKey2 = -1,
    .names = {1, 2, 3, 4},
    .survey = {5, 6, 7, 8},
    .furtherHistory = {9, 10},
    .publicationDate = 11,
    .northernIslands = -1,
    .extraAngles = -1,
    .blocks = {12, 36, 44},
    .secondCorners = -1,
    .extensionFlags = 52,
    .fileCreationDate = 60,
    .declination = 61,
    .spareFields = 63,
};

// kanri2kw.csv and kanri2kw_all.csv (new-frame sheets, 133 fields): the
// extension flags follow the pixel block, the second corners are those of
// the basic division.
inline constexpr KanriLayout kLayoutNewFrame{
    .fieldCount = 133,
    .fileName = 0,
    .altFileName = -1,
    .sheetCode = 89,
    .sheetCodeLength = 6,
    .displayFlag = 1,
    .nameKey1 = 2,
    .nameKey2 = 3,
    .names = {4, 5, 6, 7},
    .survey = {8, 9, -1, -1},
    .furtherHistory = {-1, -1},
    .publicationDate = 10,
    .northernIslands = -1,
    .extraAngles = 11,
    .blocks = {17, 41, 49},
    .secondCorners = 65,
    .extensionFlags = 57,
    .fileCreationDate = 98,
    .declination = 99,
    .spareFields = -1,
};

// kanri2kn.csv and kanri2kn_all.csv (old-frame sheets, 65 fields).
inline constexpr KanriLayout kLayoutOldFrame{
    .fieldCount = 65,
    .fileName = 0,
    .altFileName = -1,
    .sheetCode = 53,
    .sheetCodeLength = 6,
    .displayFlag = 1,
    .nameKey1 = -1,
    .nameKey2 = -1,
    .names = {2, 3, 4, 5},
    .survey = {6, 7, 8, 9},
    .furtherHistory = {10, 11},
    .publicationDate = 12,
    .northernIslands = -1,
    .extraAngles = -1,
    .blocks = {13, 37, 45},
    .secondCorners = -1,
    .extensionFlags = 54,
    .fileCreationDate = 62,
    .declination = 63,
    .spareFields = -1,
};

// 1:50,000 kanri.csv (59 fields) and kanri2k.csv (72): the fields from 59
// on are those of kanri2k.csv.
inline constexpr KanriLayout kLayoutKanri50000{
    .fieldCount = 72,
    .fileName = 0,
    .altFileName = -1,
    .sheetCode = -1,
    .sheetCodeLength = 6,
    .displayFlag = -1,
    .nameKey1 = -1,
    .nameKey2 = -1,
    .names = {1, 2, 3, 4},
    .survey = {6, 7, 8, 9},
    .furtherHistory = {-1, -1},
    .publicationDate = 10,
    .northernIslands = 5,
    .extraAngles = -1,
    .blocks = {11, 35, 43},
    .secondCorners = -1,
    .extensionFlags = 51,
    .fileCreationDate = 59,
    .declination = 60,
    .spareFields = 62,
};

// 1:200,000 kanri.csv and kanridat.csv (48 fields), kanri2k.csv and
// newkanridat.csv (59): three history texts and the publication date.
inline constexpr KanriLayout kLayoutKanri200000{
    .fieldCount = 59,
    .fileName = 0,
    .altFileName = -1,
    .sheetCode = -1,
    .sheetCodeLength = 4,
    .displayFlag = -1,
    .nameKey1 = -1,
    .nameKey2 = -1,
    .names = {1, 2, 3, -1},
    .survey = {4, 5, 6, -1},
    .furtherHistory = {-1, -1},
    .publicationDate = 7,
    .northernIslands = -1,
    .extraAngles = -1,
    .blocks = {8, 32, 40},
    .secondCorners = -1,
    .extensionFlags = -1,
    .fileCreationDate = 48,
    .declination = -1,
    .spareFields = 49,
};

// kanri2kz.csv (1:200,000 with insets, 106 fields): the corner block holds
// the Tokyo-datum frame corners, the second corners the world-datum section
// corners.
inline constexpr KanriLayout kLayoutKanri2kz{
    .fieldCount = 106,
    .fileName = 1,
    .altFileName = 2,
    .sheetCode = 0,
    .sheetCodeLength = 4,
    .displayFlag = 3,
    .nameKey1 = 11,
    .nameKey2 = 12,
    .names = {4, 5, 6, -1},
    .survey = {7, 8, 9, -1},
    .furtherHistory = {-1, -1},
    .publicationDate = 10,
    .northernIslands = -1,
    .extraAngles = 91,
    .blocks = {17, -1, 49},
    .secondCorners = 66,
    .extensionFlags = -1,
    .fileCreationDate = -1,
    .declination = -1,
    .spareFields = -1,
};

// Where the fields of a sheet-name layout lie; -1 where it has none.
struct SheetNameLayout {
  int fieldCount;
  int frameType;
  int fileName;
  int displayFlag;
  int nameKey1, nameKey2;
  std::array<int, 4> names;  // name, name2, name3, name4
  int sheetCode;
  int mapKindText;
  int recordedNote;
  int recordedFolder;
  int publicationDate;
};

// kanri2kt.csv, the sheet-name file of the data discs.
inline constexpr SheetNameLayout kLayoutSheetNameFile{
    .fieldCount = 10,
    .frameType = 0,
    .fileName = 1,
    .displayFlag = 2,
    .nameKey1 = 3,
    .nameKey2 = 4,
    .names = {5, 6, 7, 8},
    .sheetCode = 9,
    .mapKindText = -1,
    .recordedNote = -1,
    .recordedFolder = -1,
    .publicationDate = -1,
};

// kanri2ktn.csv, the combined sheet-name list the viewer keeps: kanri2kt.csv
// with four fields appended.
inline constexpr SheetNameLayout kLayoutSheetNameList{
    .fieldCount = 14,
    .frameType = 0,
    .fileName = 1,
    .displayFlag = 2,
    .nameKey1 = 3,
    .nameKey2 = 4,
    .names = {5, 6, 7, 8},
    .sheetCode = 9,
    .mapKindText = 10,
    .recordedNote = 11,
    .recordedFolder = 12,
    .publicationDate = 13,
};

// The UTM corners (in image pixel units) and the corner pixel positions.
struct FrameGeometry {
  std::array<double, 8> utm{};           // E, N of NW, SW, SE, NE
  std::array<std::int32_t, 8> pixels{};  // x, y of NW, SW, SE, NE
};
// Missing fields read as 0.
FrameGeometry ReadFrameGeometry(std::string_view line, const KanriLayout& layout);

// A 1:50,000 kanri.csv (59 fields) or kanri2k.csv (72 fields) line.
struct Sheet50000Line {
  std::string fileName;
  std::string sheetCode;  // the first six characters of fileName
  std::string name, name2, name3, name4;
  std::int16_t northernIslands = 0;  // 0 general, 1 1917 style, 2 1989 style
  std::array<std::string, 4> survey;
  std::string publicationDate;
  CornerTexts corners;
  // kanri2k.csv only (empty otherwise):
  std::string fileCreationDate;
  std::string declinationDegrees, declinationMinutes;
};
Sheet50000Line ParseSheet50000Line(std::string_view line);

// A 1:200,000 kanri.csv / kanridat.csv (48 fields) or kanri2k.csv /
// newkanridat.csv (59 fields) line.
struct Sheet200000Line {
  std::string fileName;
  std::string sheetCode;  // the first four characters of fileName
  std::string name, name2, name3;
  std::array<std::string, 4> history;  // three history texts, then the publication date
  CornerTexts corners;
  std::string fileCreationDate;  // kanri2k.csv only
};
Sheet200000Line ParseSheet200000Line(std::string_view line);

// A kanri2kz.csv line (106 fields).
struct Kanri2kzLine {
  std::string sheetCode;
  std::string fileName;
  std::string altFileName;
  std::int16_t displayFlag = 0;
  std::int16_t nameKey1 = -1;  // insets: the keys of their sheet-name row
  std::int16_t nameKey2 = -1;
  std::string name, name2, name3;
  std::array<std::string, 4> history;  // three history texts, then the publication date
  CornerTexts tokyoCorners;            // frame corners, Tokyo datum
  CornerTexts worldCorners;            // section corners, world datum
};
Kanri2kzLine ParseKanri2kzLine(std::string_view line);

// A region of index.csv: its code (first four characters) and display text.
struct IndexLine {
  std::int32_t regionCode = 0;
  std::string text;
};
IndexLine ParseIndexLine(std::string_view line);

}  // namespace velmor
