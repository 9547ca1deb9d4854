/*
 * Converts the texts of catalogue lines into the values a candidate holds: file names, corner grid
 * points, mesh codes and data lines. Corners keep the order NW, SW, SE, NE throughout, and the
 * code and comparison functions pick them by that index. SetFrameCodes reads entry.corners, so
 * those must be filled before it is called.
 */
#include "viewer/selection/candidate_fields.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "catalogue/kanri_file.h"
#include "catalogue/kanri_text.h"
#include "common/leading_number.h"

namespace velmor {
namespace {

// Whole grid units, as the catalogue rounds them (add 0.5, truncate), held
// within a bound far beyond any real sheet.
double RoundUnit(double value) {
  // Adding 0.5 and truncating rounds 12.5 to 13 but -2.7 to -2, unlike std::round. Non-finite
  // values are caught first because clamp would let NaN through.
  constexpr double kBound = 100000.0;
  if (!std::isfinite(value)) return 0.0;
  return std::trunc(std::clamp(value, -kBound, kBound) + 0.5);
}

// The same bound as RoundUnit, but the fraction is kept.
double Bounded(double value) {
  constexpr double kBound = 100000.0;
  return std::isfinite(value) ? std::clamp(value, -kBound, kBound) : 0.0;
}

}  // namespace

// Both fields are overwritten even without a search function, so no earlier result survives.
void RunImageSearch(const ImageSearch& search, SheetCandidate& entry) {
  const ImageFound found = search ? search(entry) : ImageFound{};
  entry.imageStatus = found.imageStatus;
  entry.imageNameUsed = found.imageNameUsed;
}

// With codeLength 4, "ABCDEF" gives the code "ABCD" and the alternative name "EF", while "AB"
// leaves the code empty.
FirstField SplitFirstField(std::string_view field, std::size_t codeLength) {
  FirstField f;
  f.fileName = std::string(field);
  if (field.size() == codeLength) {
    f.sheetCode = f.altFileName = f.fileName;
  } else if (field.size() < codeLength) {
    f.altFileName = f.fileName;
  } else {
    f.sheetCode = std::string(field.substr(0, codeLength));
    f.altFileName = std::string(field.substr(codeLength));
  }
  return f;
}

std::array<GridPoint, 4> TokyoCornerGrid(const CornerTexts& corners) {
  std::array<GridPoint, 4> grid;
  for (int k = 0; k < 4; ++k) {
    const GridPoint p = GeoToGrid(
        {.longitude = corners.LongitudeSeconds(k), .latitude = corners.LatitudeSeconds(k)});
    grid[static_cast<std::size_t>(k)] = GridPoint{Bounded(p.x), Bounded(p.y)};
  }
  return grid;
}

std::array<GridPoint, 4> WorldCornerGridToTokyo(const CornerTexts& corners,
                                                const CornerShifts& shifts) {
  std::array<GridPoint, 4> grid;
  for (int k = 0; k < 4; ++k) {
    const std::size_t i = static_cast<std::size_t>(k);
    // The shifts are in seconds of arc, so they are subtracted before the conversion to grid
    // units, each from its own corner.
    const GridPoint p = GeoToGrid({.longitude = corners.LongitudeSeconds(k) - shifts.lonShift[i],
                                   .latitude = corners.LatitudeSeconds(k) - shifts.latShift[i]});
    grid[i] = GridPoint{RoundUnit(p.x), RoundUnit(p.y)};
  }
  return grid;
}

void SetFrameCodes(SheetCandidate& e, std::int32_t fifthFolderCode) {
  // The mesh codes use the corners as they are; only the folder codes below use the moved ones.
  e.swCorner = static_cast<std::int32_t>(ThirdMeshCode(e.corners[1].x, e.corners[1].y));
  e.neCorner = static_cast<std::int32_t>(ThirdMeshCode(e.corners[3].x, e.corners[3].y));
  // NW, SW, SE, NE moved 0.1 unit towards the inside of the sheet.
  constexpr std::array<double, 4> kDx = {0.1, 0.1, -0.1, -0.1};
  // A corner on a mesh boundary touches several meshes, and the move picks the one the sheet
  // covers: SW (100, 200) is looked up at (100.1, 200.1), NE (110, 210) at (109.9, 209.9).
  constexpr std::array<double, 4> kDy = {-0.1, 0.1, 0.1, -0.1};
  for (std::size_t k = 0; k < 4; ++k) {
    e.folderCodes[k] =
        static_cast<std::int32_t>(FirstMeshCode(e.corners[k].x + kDx[k], e.corners[k].y + kDy[k]));
  }
  e.folderCodes[4] = fifthFolderCode;
}

bool CornersWithin20Seconds(const SheetCandidate& a, const SheetCandidate& b) {
  constexpr double kSeconds = 20.0;
  for (std::size_t k = 0; k < 4; ++k) {
    const double dx = std::abs(a.corners[k].x - b.corners[k].x) * kGridUnitLongitudeSeconds;
    const double dy = std::abs(a.corners[k].y - b.corners[k].y) * kGridUnitLatitudeSeconds;
    // Written as a negated <= so that a NaN difference counts as no match. Longitude and latitude
    // are tested separately, and exactly 20 seconds still matches.
    if (!(dx <= kSeconds && dy <= kSeconds)) return false;
  }
  return true;
}

// "12345" gives 123, and numbers below 100 give 0. The clamp keeps the narrowing to 32 bits in
// range where long is wider.
std::int32_t RegionOfSheetNumber(std::string_view text) {
  const long region = LeadingInteger(text) / 100;
  constexpr long kMax = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(std::clamp(region, -kMax, kMax));
}

bool SameFileName(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  // Sizes are compared first, which keeps std::equal from reading past the end of b.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

std::optional<DataFile> ReadDataFile(const std::filesystem::path& path) {
  std::optional<std::string> contents = ReadWholeFile(path);
  if (!contents) return std::nullopt;
  DataFile file;
  // The text moves to its final place before it is split, since the lines are views into it.
  // Copies of the DataFile share this buffer, so a line stays valid while one of them lives.
  file.contents = std::make_shared<const std::string>(std::move(*contents));
  const std::vector<std::string_view> lines = SplitFileLines(*file.contents);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    // Empty lines are left out but still counted: header, A, empty, B gives A index 0 and B index
    // 2. Indexes stop at 32767, the largest value lineIndex can hold.
    const std::size_t index =
        std::min<std::size_t>(i - 1, std::numeric_limits<std::int16_t>::max());
    file.lines.push_back(DataLine{lines[i], static_cast<std::int16_t>(index)});
  }
  return file;
}

}  // namespace velmor
