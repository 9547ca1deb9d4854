// Field positions of every management file layout, and readers for the
// layouts that the 1:25,000 records do not cover (1:50,000, 1:200,000 and
// kanri2kz.csv lines), as far as the viewer and the converter use them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "catalogue/kanri_records.h"

namespace velmor {

// First positions of the corner, UTM and pixel blocks per layout.
struct KanriBlockPositions {
  int corners;  // 24 fields: per corner lat d, m, s then lon d, m, s
  int utm;      // 8 fields: easting, northing per corner; -1 when absent
  int pixels;   // 8 fields: x, y per corner; -1 when absent
};
inline constexpr KanriBlockPositions kBlocks25000Kanri{12, 36, 44};     // kanri.csv, kanri2k.csv
inline constexpr KanriBlockPositions kBlocks25000NewFrame{17, 41, 49};  // kanri2kw.csv
inline constexpr KanriBlockPositions kBlocks25000OldFrame{13, 37, 45};  // kanri2kn.csv
inline constexpr KanriBlockPositions kBlocks50000{11, 35, 43};          // kanri.csv, kanri2k.csv
inline constexpr KanriBlockPositions kBlocks200000{8, 32,
                                                   40};  // kanri.csv, kanri2k.csv, kanridat.csv
inline constexpr KanriBlockPositions kBlocks200000Both{17, -1, 49};  // kanri2kz.csv (Tokyo corners)
inline constexpr int kNewFrameSecondCorners = 65;                    // kanri2kw.csv, shown only
inline constexpr int k200000BothWorldCorners = 66;                   // kanri2kz.csv

// The UTM corners (in image pixel units) and the corner pixel positions.
struct FrameGeometry {
  std::array<double, 8> utm{};           // E, N of NW, SW, SE, NE
  std::array<std::int32_t, 8> pixels{};  // x, y of NW, SW, SE, NE
};
// Missing fields read as 0.
FrameGeometry ReadFrameGeometry(std::string_view line, const KanriBlockPositions& blocks);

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
  std::array<std::string, 4> history;  // survey history and date texts
  CornerTexts corners;
  std::string fileCreationDate;  // kanri2k.csv only
};
Sheet200000Line ParseSheet200000Line(std::string_view line);

// A kanri2kz.csv line (106 fields).
struct Kanri2kzLine {
  std::string sheetCode;
  std::string fileName;
  std::string altFileName;
  std::string name, name2, name3;
  std::array<std::string, 4> history;
  CornerTexts tokyoCorners;  // frame corners, Tokyo datum
  CornerTexts worldCorners;  // section corners, world datum
};
Kanri2kzLine ParseKanri2kzLine(std::string_view line);

// A region of index.csv: its code (first four characters) and display text.
struct IndexLine {
  std::int32_t regionCode = 0;
  std::string text;
};
IndexLine ParseIndexLine(std::string_view line);

}  // namespace velmor
