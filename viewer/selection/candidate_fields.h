// Pieces shared by the candidate list builders of the three selection
// dialogs: splitting the first field, corners to grid points, mesh codes,
// matching replacement records, reading data lines and the image search hook.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/derived_values.h"
#include "catalogue/kanri_records.h"
#include "viewer/model/candidate_list.h"

namespace velmor {

// What the image search found for an entry.
struct ImageFound {
  std::int16_t imageStatus = 0;    // 0 not found, 1 data or recorded folder, 2 copy folder
  std::int16_t imageNameUsed = 0;  // 0 none, 1 fileName, 2 altFileName
};
// The image search run while a list is built; an empty function finds nothing.
using ImageSearch = std::function<ImageFound(const SheetCandidate&)>;

void RunImageSearch(const ImageSearch& search, SheetCandidate& entry);

// The file names of a record's first field. A field of exactly `codeLength`
// bytes is all three; a shorter one is fileName and altFileName with no code;
// a longer one gives the code (its first codeLength bytes), fileName (the
// whole field) and altFileName (the rest after the code).
struct FirstField {
  std::string fileName, sheetCode, altFileName;
};
FirstField SplitFirstField(std::string_view field, std::size_t codeLength);

// Grid points of the four corners (NW, SW, SE, NE). World-datum corners are
// shifted back to the Tokyo datum and rounded to whole units.
std::array<GridPoint, 4> TokyoCornerGrid(const CornerTexts& corners);
std::array<GridPoint, 4> WorldCornerGridToTokyo(const CornerTexts& corners,
                                                const CornerShifts& shifts);

// swCorner, neCorner and the four corner folder codes from the corners
// (each corner moved 0.1 unit into the sheet); the fifth folder code is
// `fifthFolderCode`.
void SetFrameCodes(SheetCandidate& entry, std::int32_t fifthFolderCode);

// True when every corner of `a` lies within 20 seconds of arc of the same
// corner of `b`.
bool CornersWithin20Seconds(const SheetCandidate& a, const SheetCandidate& b);

// The leading integer of a text divided by 100 (a sheet's region code).
std::int32_t RegionOfSheetNumber(std::string_view text);

// Case-insensitive (ASCII) equality of file names.
bool SameFileName(std::string_view a, std::string_view b);

// The data lines of a file (header skipped) with their line index; nullopt
// when it cannot be opened. Names are matched without regard to case.
struct DataLine {
  std::string_view text;
  std::int16_t lineIndex = 0;
};
struct DataFile {
  std::shared_ptr<const std::string> contents;  // the lines point into it
  std::vector<DataLine> lines;
};
std::optional<DataFile> ReadDataFile(const std::filesystem::path& path);

}  // namespace velmor
