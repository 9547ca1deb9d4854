// The values a sheet record derives from its corners when it is parsed:
// grid positions at the Tokyo datum, mesh codes and corner seconds.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "catalogue/kanri_records.h"
#include "geodesy/geo_point.h"
#include "geodesy/sheet_shifts.h"

namespace velmor {

// The datum shift of a sheet: (fullCode, shortCode, corner 1 in seconds) ->
// the corner shifts, whatever the lookup's result code.
using ShiftLookup = std::function<CornerShifts(std::string_view fullCode,
                                               std::string_view shortCode, GeoSeconds corner1)>;

// The lookup through the shared index of the parameter files, fetched once
// at its first lookup (a `ShiftLookupBatch`): make one per load. It may be
// called from several threads at once.
ShiftLookup IndexedShiftLookup(ShiftLookupSettings settings, ParameterFileCache& cache);
// The lookup that reads the parameter file anew on every call.
ShiftLookup RescanningShiftLookup(ShiftLookupSettings settings);

// Which datum the corner texts of a record hold.
enum class CornerDatum {
  kWorld,  // shifted back to the Tokyo datum for the grid values
  kTokyo,  // used as they are
};

// The shifts of a record's sheet (zero without a lookup): looked up with its
// file name, its sheet code where that differs, and corner 1 as read.
CornerShifts RecordShifts(const KANRI2K& record, const ShiftLookup& lookup);

// Sets the grid positions, mesh codes and corner seconds of `record`.
// Grid values beyond any real sheet (|value| > 100000) are held at that
// bound, so that garbage corners still give defined codes.
void ComputeDerivedValues(KANRI2K& record, const ShiftLookup& lookup, CornerDatum datum);

// The region code of a record: the integer value of the first four
// characters of its file name.
std::int32_t RegionCodeOf(std::string_view fileName);

}  // namespace velmor
