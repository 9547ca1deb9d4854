/*
 * Turns a sheet's four corners, in seconds, into grid positions, mesh codes and region codes,
 * after taking off the sheet's datum shifts. The shifts come through a lookup function in one of
 * two forms: one makes a batch at first use and shares it, the other does an uncached lookup at
 * each call. The record's codes and corners must be parsed before the values are computed, since
 * the lookup is keyed by them.
 */
#include "catalogue/derived_values.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "common/leading_number.h"
#include "geodesy/grid.h"

namespace velmor {
namespace {

constexpr double kGridBound = 100000.0;

// Rounds to the nearest whole unit (add 0.5, truncate), held within the bound.
double RoundGrid(double value) {
  // NaN would pass through the clamp and has no integer value, so it is caught here. The bound
  // keeps the later conversions to 32 bits in range.
  if (std::isnan(value)) return 0.0;
  return std::trunc(std::clamp(value, -kGridBound, kGridBound) + 0.5);
}

std::int32_t Whole(double value) { return static_cast<std::int32_t>(std::trunc(value)); }

}  // namespace

ShiftLookup IndexedShiftLookup(ShiftLookupSettings settings, ParameterFileCache& cache) {
  // The batch is made at the first lookup: a load without records (a
  // program folder without kanri2kw.csv and kanri2kn.csv) reads no
  // parameter file at all.
  struct LazyBatch {
    LazyBatch(ShiftLookupSettings s, ParameterFileCache& c) : settings(std::move(s)), cache(c) {}
    ShiftLookupSettings settings;
    ParameterFileCache& cache;
    std::once_flag made;
    std::optional<ShiftLookupBatch> batch;
  };
  // A once_flag can be neither copied nor moved, so the state is shared and copies of the lookup
  // use one batch. The cache is held by reference and must outlive them.
  auto lazy = std::make_shared<LazyBatch>(std::move(settings), cache);
  return [lazy](std::string_view fullCode, std::string_view shortCode, GeoSeconds corner1) {
    // The two frame files are loaded on separate threads with the same lookup: the first caller
    // makes the batch, and the other waits for it.
    std::call_once(lazy->made, [&lazy] { lazy->batch.emplace(lazy->settings, lazy->cache); });
    return lazy->batch->Lookup(fullCode, shortCode, corner1).shifts;
  };
}

ShiftLookup RescanningShiftLookup(ShiftLookupSettings settings) {
  return [settings = std::move(settings)](std::string_view fullCode, std::string_view shortCode,
                                          GeoSeconds corner1) {
    return LookupSheetShiftsUncached(settings, fullCode, shortCode, corner1).shifts;
  };
}

namespace {

// The shifts of a record's sheet with corner 1 already read.
CornerShifts ShiftsAtCorner1(const KANRI2K& record, const ShiftLookup& lookup, GeoSeconds corner1) {
  if (!lookup) return {};
  // A short code equal to the full code matches the same lines.
  const std::string_view shortCode =
      record.sheetCode == record.fileName ? std::string_view() : std::string_view(record.sheetCode);
  return lookup(record.fileName, shortCode, corner1);
}

}  // namespace

CornerShifts RecordShifts(const KANRI2K& record, const ShiftLookup& lookup) {
  if (!lookup) return {};
  return ShiftsAtCorner1(record, lookup,
                         {.longitude = record.corners.LongitudeSeconds(0),
                          .latitude = record.corners.LatitudeSeconds(0)});
}

void ComputeDerivedValues(KANRI2K& record, const ShiftLookup& lookup, CornerDatum datum) {
  if (record.frameType != 1) {
    record.extraLat = 0;
    record.extraLon = 0;
  }
  std::array<double, 4> latitude, longitude;  // seconds, as read; each corner read once
  for (int k = 0; k < 4; ++k) {
    latitude[static_cast<std::size_t>(k)] = record.corners.LatitudeSeconds(k);
    longitude[static_cast<std::size_t>(k)] = record.corners.LongitudeSeconds(k);
  }
  // Corners already on the Tokyo datum skip the lookup. World-datum corners have the shifts
  // subtracted below, so the grid values come out on the Tokyo datum either way.
  const CornerShifts shifts =
      datum == CornerDatum::kWorld
          ? ShiftsAtCorner1(record, lookup, {.longitude = longitude[0], .latitude = latitude[0]})
          : CornerShifts{};
  std::array<GridPoint, 4> grid;
  for (std::size_t i = 0; i < 4; ++i) {
    grid[i].x = RoundGrid((longitude[i] - 360000.0 - shifts.lonShift[i]) / 45.0);
    grid[i].y = RoundGrid((latitude[i] - shifts.latShift[i]) / 30.0);
    // Without shifts, longitude 502200 and latitude 128400 give x = 142200 / 45 = 3160 and y =
    // 4280; then 4279 / 80 = 53 and 3159 / 80 = 39 make region 5339. The 0.1 keeps a corner on a
    // region's north or east edge in that region: y = 4320 gives 53, not 54.
    record.cornerRegions[i] = (Whole(grid[i].y - 0.1) / 80) * 100 + Whole(grid[i].x - 0.1) / 80;
  }
  record.swGrid = grid[1];
  record.neGrid = grid[3];
  record.swCorner = static_cast<std::int32_t>(ThirdMeshCode(grid[1].x, grid[1].y));
  record.neCorner = static_cast<std::int32_t>(ThirdMeshCode(grid[3].x, grid[3].y));
  // Kept as read, without the shifts taken off for the grid values above.
  record.swSeconds = {longitude[1], latitude[1]};
  record.neSeconds = {longitude[3], latitude[3]};
}

// The first four characters carry the region: "533946" gives 5339. A shorter name is used whole.
std::int32_t RegionCodeOf(std::string_view fileName) {
  return static_cast<std::int32_t>(std::clamp<long>(
      LeadingInteger(fileName.substr(0, std::min<std::size_t>(4, fileName.size()))), INT32_MIN,
      INT32_MAX));
}

}  // namespace velmor
