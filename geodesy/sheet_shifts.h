// Per-sheet datum shifts between the Tokyo datum and the world datum.
//
// A conversion parameter file (25_2000.prm, 50_2000.prm, 200_2000.prm) gives,
// per sheet, the shift in seconds of arc (world value minus Tokyo value) at
// the four frame corners. world = Tokyo + shift; Tokyo = world - shift,
// applied to latitude and longitude seconds separately.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "geodesy/geo_point.h"
#include "geodesy/nationwide_shifts.h"
#include "geodesy/parameter_file_cache.h"

namespace velmor {

// Corner index order of every corner array: NW, SW, SE, NE.
inline constexpr int kCornerNw = 0;
inline constexpr int kCornerSw = 1;
inline constexpr int kCornerSe = 2;
inline constexpr int kCornerNe = 3;

struct CornerShifts {
  std::array<double, 4> latShift{};  // seconds, NW SW SE NE
  std::array<double, 4> lonShift{};  // seconds, NW SW SE NE
};

// Where the shifts of a lookup came from. The values are the result codes
// that management records and result files store.
enum class ShiftSource : std::int16_t {
  kReplacementFile = 1,  // line found in the replacement parameter file
  kDefaultFile = 2,      // line found in the table folder's parameter file
  kNotFound = -3,        // no line for the sheet: nearest-sheet or nationwide values
};

// The two programs differ in one point of the lookup: only the viewer falls
// back to the nearest sheet's line before the nationwide values.
enum class ShiftProgram { kViewer, kConverter };

struct ShiftLookupSettings {
  // Folder holding 25_2000.prm, 50_2000.prm and 200_2000.prm.
  std::filesystem::path tableFolder;
  // 1 = 25000, 2 = 50000, 3 = 200000; 4 = the converter's nationwide
  // 1:200,000 target, which reads 200_2000.prm and the 200000 values.
  // Any other value reads no file and falls back to the nationwide defaults.
  int mapKind = 1;
  ShiftProgram program = ShiftProgram::kViewer;
  // The kind's replacement switch and replacement parameter file (the
  // converter's replacement dialog); the viewer leaves both unset.
  bool useReplacement = false;
  std::filesystem::path replacementFile;
  // The nationwide values of all three kinds (velmor.ini, 全国変換値).
  NationwideShifts nationwide;
};

struct SheetShiftResult {
  ShiftSource source = ShiftSource::kNotFound;
  CornerShifts shifts;
};

// Looks up the shifts of one sheet. fullCode and shortCode are the sheet's
// code texts (either may be empty; each ends at its first zero byte); a line
// matches when its code field begins with fullCode, or else with shortCode;
// the first such line of a file wins. point is a point of the sheet, used
// only by the viewer's nearest-sheet fallback. The replacement file is read
// first when it is in use, then the default file.
//
// The cache holds an index of each parameter file and re-reads a file whose
// size, modification or change time differs from the indexed one; an edited
// file takes effect at the next lookup, or with FileChecks::kWhenAsked at the
// first lookup after CheckFilesAgain. The cache is safe to share between
// threads (the viewer's user-interface and import threads).
SheetShiftResult LookupSheetShifts(const ShiftLookupSettings& settings, std::string_view fullCode,
                                   std::string_view shortCode, GeoSeconds point,
                                   ParameterFileCache& cache);

// Lookups of one batch (the records of one catalogue load) against the
// parameter files as they were when the batch was made: the files are
// fetched from the cache once, so a batch of thousands of lookups costs no
// file-system call per record. A change of a file takes effect at the next
// batch. Lookup may be called from several threads at once.
class ShiftLookupBatch {
 public:
  ShiftLookupBatch(ShiftLookupSettings settings, ParameterFileCache& cache);
  // checkNow false: the files as the cache last checked them (see
  // ParameterFileCache::FileChecks).
  ShiftLookupBatch(ShiftLookupSettings settings, ParameterFileCache& cache, bool checkNow);

  SheetShiftResult Lookup(std::string_view fullCode, std::string_view shortCode,
                          GeoSeconds point) const;

 private:
  struct FetchedFile {
    std::filesystem::path path;
    ShiftSource source;
    CachedParameterFile file;
  };
  ShiftLookupSettings settings_;
  std::vector<FetchedFile> files_;
};

// The same lookup reading the files line by line on every call and stopping
// at the first matching line; keeps no state.
SheetShiftResult LookupSheetShiftsUncached(const ShiftLookupSettings& settings,
                                           std::string_view fullCode, std::string_view shortCode,
                                           GeoSeconds point);

// The shift pair at a point of the sheet, blended bilinearly from the four
// corner values.
struct PointShift {
  double lonShift = 0.0;  // seconds
  double latShift = 0.0;  // seconds
};

// at.s = at.t = 0 gives the SW values, (1, 0) SE, (0, 1) NW, (1, 1) NE.
PointShift InterpolateShift(const CornerShifts& shifts, SheetFraction at);

// Tokyo-datum position of a world-datum point that lies at fraction `at` of
// the displayed sheet. nullopt when the sheet has no parameter line (no
// conversion possible).
std::optional<GeoSeconds> WorldToTokyoInSheet(const ShiftLookupSettings& settings,
                                              std::string_view fullCode, std::string_view shortCode,
                                              GeoSeconds world, SheetFraction at,
                                              ParameterFileCache& cache);

}  // namespace velmor
