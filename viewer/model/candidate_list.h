// The sheets offered by a selection dialog and the selection state the three
// selection dialogs share. Texts are CP932 bytes, cut to the widths noted.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/rgb.h"
#include "geodesy/grid.h"

namespace velmor {

struct SheetCandidate {
  std::int16_t frameType = 2;    // 1 new frame, 2 old frame, 0 none
  std::int16_t displayFlag = 1;  // non-zero: drawn and counted for the extent
  std::int16_t nameKey1 = -1, nameKey2 = -1;
  std::string name = " ";                             // 30
  std::string name2 = " ", name3 = " ", name4 = " ";  // 50 each
  std::string surveyBasic = " ", surveyResurvey = " ", surveyRevision = " ",
              surveyPartial = " ";     // 20 each
  std::string publicationDate = " ";   // 20
  std::string fileCreationDate;        // 20, era form
  std::string fileName = " ";          // 200, without extension
  std::string sheetCode = " ";         // 40
  std::string altFileName = " ";       // 200
  std::string recordedFolder;          // 400
  std::string recordedNote;            // 400, CD-ROM volume label
  std::int16_t imageStatus = 0;        // 0 not found, 1 data or recorded folder, 2 copy folder
  std::int16_t imageNameUsed = 0;      // 0 none, 1 fileName, 2 altFileName
  std::int16_t recordSource = 0;       // 1 data folder, 2 replacement file
  std::int16_t recordFileKind = 0;     // 1 Tokyo-datum file, 2 world-datum file, 3 kanri2KZ.csv
  std::int16_t lineIndex = 0;          // data lines before the record in its file
  std::array<GridPoint, 4> corners{};  // NW, SW, SE, NE as read
  std::int32_t swCorner = 0, neCorner = 0;    // third-order mesh codes
  std::array<std::int32_t, 5> folderCodes{};  // four corners' first-order codes, then the region
  std::string sourceLine;                     // the record's line, for the catalogue merge
};

// At most kMaxCandidates entries; building a list starts from cleared entries.
inline constexpr int kMaxCandidates = 4600;

struct CandidateList {
  std::vector<SheetCandidate> entries;
  void Clear() { entries.clear(); }
};

enum class FrameFilter : std::int16_t { kAll = 0, kNewOnly = 1, kOldOnly = 2, kNone = 3 };
enum class FrameCaption : std::int16_t {
  kNone = 0,
  kLatestSurvey = 1,
  kPublicationDate = 2,
  kImageFileName = 3,
};

struct GridExtent {
  double xMin = 0.0, yMin = 0.0, xMax = 0.0, yMax = 0.0;
};

struct SelectionTransform {
  int originLeft = 0, originTop = 0;  // dialog pixels
  double xMin = 0.0, yMin = 0.0;      // grid units
  double sx = 1.0, sy = 1.0;          // dialog pixels per grid unit
};

struct PixelRect {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// The colours of selcol.dat; values read stay in force until it is read again.
struct SelectionColours {
  Rgb backgroundLines{0, 0, 0};   // line 1: background map, all dialogs
  Rgb frameOutlines{10, 0, 255};  // line 2: frames, 1:50,000 and 1:200,000
  Rgb frameLabels{0, 0, 0};       // line 3: labels, 1:50,000 and 1:200,000
  Rgb highlight{0, 0, 0};         // line 4: selected frame fill (XOR)
};

struct SelectionState {
  bool selected = false;
  int chosenIndex = -1;
  int highlightShown = -1;  // -1 none on screen, else 1
  PixelRect highlightRect;
  FrameFilter frameFilter = FrameFilter::kAll;
  FrameCaption frameCaption = FrameCaption::kNone;  // kept for the life of the process
  GridExtent extent;
  SelectionTransform transform;
  PixelRect mapRect;
};

}  // namespace velmor
