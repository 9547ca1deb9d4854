#include "geodesy/sheet_shifts.h"

#include <cmath>
#include <string>
#include <vector>

#include "common/file_lookup.h"
#include "geodesy/grid.h"

namespace velmor {
namespace {

// The default parameter file of a map kind, or an empty name for none.
const char* DefaultFileName(int mapKind) {
  switch (mapKind) {
    case 1:
      return "25_2000.prm";
    case 2:
      return "50_2000.prm";
    case 3:
    case 4:
      return "200_2000.prm";
    default:
      return "";
  }
}

NationwideShift NationwideFor(const ShiftLookupSettings& settings) {
  switch (settings.mapKind) {
    case 1:
    case 2:
    case 3:
      return settings.nationwide.byKind[settings.mapKind - 1];
    case 4:
      return settings.nationwide.byKind[2];
    default:
      return NationwideShift{};
  }
}

bool Is25000(const ShiftLookupSettings& settings) { return settings.mapKind == 1; }

// Keys come from fixed record buffers: they end at their first zero byte.
std::string_view KeyText(std::string_view key) { return key.substr(0, key.find('\0')); }

// Files in the order they are read, each with the result it gives.
struct Pass {
  std::filesystem::path path;
  ShiftSource source;
};

// inFolder(folder, name) gives the path of a file found without regard to
// case: data discs carry upper-case names (25_2000.PRM).
template <typename InFolder>
std::vector<Pass> PassesOf(const ShiftLookupSettings& settings, InFolder&& inFolder) {
  std::vector<Pass> passes;
  if (settings.useReplacement && !settings.replacementFile.empty()) {
    passes.push_back({settings.replacementFile, ShiftSource::kReplacementFile});
  }
  const std::string_view name = DefaultFileName(settings.mapKind);
  if (name.empty()) return passes;
  passes.push_back({inFolder(settings.tableFolder, name), ShiftSource::kDefaultFile});
  return passes;
}

std::vector<Pass> PassesOf(const ShiftLookupSettings& settings) {
  return PassesOf(settings, [](const std::filesystem::path& folder, std::string_view name) {
    return FindFileNoCase(folder, name).value_or(folder / std::string(name));
  });
}

// Fills the shifts from fields 1 to 8 of a line. In the 1:25,000 files one
// pair serves the whole sheet, so field 2 copies the first pair to all four
// corners; further pairs of the line then overwrite the copies.
void ApplyLine(const ParameterLine& line, bool is25000, CornerShifts& shifts) {
  for (int i = 0; i < line.valueCount; ++i) {
    const double value = line.values[i];
    const int corner = i / 2;
    if (i % 2 == 0) {
      shifts.latShift[corner] = value;
    } else {
      shifts.lonShift[corner] = value;
    }
    if (i == 1 && is25000) {
      for (int c = 1; c < 4; ++c) {
        shifts.latShift[c] = shifts.latShift[0];
        shifts.lonShift[c] = shifts.lonShift[0];
      }
    }
  }
}

bool Matches(std::string_view code, std::string_view fullCode, std::string_view shortCode) {
  return (!fullCode.empty() && code.starts_with(fullCode)) ||
         (!shortCode.empty() && code.starts_with(shortCode));
}

// The viewer's search for the sheet nearest to the given point (grid
// distance to the line's SheetPlacement; ties keep the earlier line).
class NearestSheet {
 public:
  NearestSheet(const ShiftLookupSettings& settings, GeoSeconds point)
      : active_(settings.program == ShiftProgram::kViewer),
        mesh200000_(settings.mapKind == 3 || settings.mapKind == 4),
        point_(GeoToGrid(point)) {}

  bool active() const { return active_; }
  bool mesh200000() const { return mesh200000_; }
  GridPoint point() const { return point_; }

  void Consider(const ParameterLine& line) {
    if (!active_) return;
    if (const std::optional<GridPoint> at = SheetPlacement(line.codeNumber, mesh200000_)) {
      if (Improves(*at)) best_ = line;
    }
  }

  // True when `at` is nearer than every position before it; it then counts
  // as the best one.
  bool Improves(GridPoint at) {
    const double dx = at.x - point_.x;
    const double dy = at.y - point_.y;
    const double squared = dx * dx + dy * dy;
    // Cheap rejection with a margin far above rounding, so that the exact
    // comparison below decides every close case.
    if (!(squared <= bestSquaredBound_)) return false;
    const double distance = std::sqrt(squared);
    if (!(distance < bestDistance_)) return false;
    bestDistance_ = distance;
    bestSquaredBound_ = distance * distance * (1 + 1e-9);
    return true;
  }

  void SetBest(const ParameterLine& line) { best_ = line; }

  // The nearest line, when one was found and its code has two characters.
  const ParameterLine* Best() const { return best_ && best_->code.size() >= 2 ? &*best_ : nullptr; }

 private:
  static constexpr double kNoneDistance = 999999.0;
  bool active_;
  bool mesh200000_;
  GridPoint point_;
  double bestDistance_ = kNoneDistance;
  double bestSquaredBound_ = kNoneDistance * kNoneDistance * (1 + 1e-9);
  std::optional<ParameterLine> best_;
};

SheetShiftResult Fallback(const ShiftLookupSettings& settings, const NearestSheet& nearest) {
  SheetShiftResult result;
  result.source = ShiftSource::kNotFound;
  if (const ParameterLine* line = nearest.Best()) {
    ApplyLine(*line, Is25000(settings), result.shifts);
    return result;
  }
  const NationwideShift nationwide = NationwideFor(settings);
  result.shifts.latShift.fill(nationwide.latitudeSeconds);
  result.shifts.lonShift.fill(nationwide.longitudeSeconds);
  return result;
}

// One pass over a file read line by line: the result of the first matching
// line, after every earlier line has been offered to the nearest search.
std::optional<SheetShiftResult> ScanPass(const ShiftLookupSettings& settings,
                                         const std::filesystem::path& path, ShiftSource source,
                                         std::string_view fullCode, std::string_view shortCode,
                                         NearestSheet& nearest) {
  std::optional<SheetShiftResult> found;
  ForEachParameterLine(path, [&](std::string_view text) {
    const ParameterLine line = ParseParameterLine(text);
    nearest.Consider(line);
    if (!Matches(line.code, fullCode, shortCode)) return false;
    found.emplace();
    found->source = source;
    ApplyLine(line, Is25000(settings), found->shifts);
    return true;
  });
  return found;
}

// The same pass through the file's index.
std::optional<SheetShiftResult> IndexedPass(const ShiftLookupSettings& settings, ShiftSource source,
                                            const IndexedParameterFile& file,
                                            std::string_view fullCode, std::string_view shortCode,
                                            NearestSheet& nearest) {
  const long byFull = file.FirstLineWithPrefix(fullCode);
  const long byShort = file.FirstLineWithPrefix(shortCode);
  long match = byFull;
  if (match < 0 || (byShort >= 0 && byShort < match)) match = byShort;
  if (match >= 0) {
    SheetShiftResult result;
    result.source = source;
    ApplyLine(file.lines()[match], Is25000(settings), result.shifts);
    return result;
  }
  if (nearest.active()) {
    // The file's nearest placement decides as the whole file would: an
    // earlier file's equally near line is kept.
    const IndexedParameterFile::Placed* placed =
        file.NearestPlacement(nearest.mesh200000(), nearest.point());
    if (placed != nullptr && nearest.Improves(placed->position)) {
      nearest.SetBest(file.lines()[placed->line]);
    }
  }
  return std::nullopt;
}

}  // namespace

ShiftLookupBatch::ShiftLookupBatch(ShiftLookupSettings settings, ParameterFileCache& cache)
    : ShiftLookupBatch(std::move(settings), cache, true) {}

ShiftLookupBatch::ShiftLookupBatch(ShiftLookupSettings settings, ParameterFileCache& cache,
                                   bool checkNow)
    : settings_(std::move(settings)) {
  const auto inFolder = [&](const std::filesystem::path& folder, std::string_view name) {
    return cache.FileInFolder(folder, name, checkNow);
  };
  for (Pass& pass : PassesOf(settings_, inFolder)) {
    CachedParameterFile file = cache.Get(pass.path, checkNow);
    files_.push_back({std::move(pass.path), pass.source, std::move(file)});
  }
}

SheetShiftResult ShiftLookupBatch::Lookup(std::string_view fullCode, std::string_view shortCode,
                                          GeoSeconds point) const {
  fullCode = KeyText(fullCode);
  shortCode = KeyText(shortCode);
  NearestSheet nearest(settings_, point);
  for (const FetchedFile& fetched : files_) {
    std::optional<SheetShiftResult> found;
    switch (fetched.file.state) {
      case CachedParameterFile::State::kMissing:
        continue;
      case CachedParameterFile::State::kIndexed:
        found = IndexedPass(settings_, fetched.source, *fetched.file.file, fullCode, shortCode,
                            nearest);
        break;
      case CachedParameterFile::State::kTooLarge:
        found = ScanPass(settings_, fetched.path, fetched.source, fullCode, shortCode, nearest);
        break;
    }
    if (found) return *found;
  }
  return Fallback(settings_, nearest);
}

SheetShiftResult LookupSheetShifts(const ShiftLookupSettings& settings, std::string_view fullCode,
                                   std::string_view shortCode, GeoSeconds point,
                                   ParameterFileCache& cache) {
  return ShiftLookupBatch(settings, cache, false).Lookup(fullCode, shortCode, point);
}

SheetShiftResult LookupSheetShiftsUncached(const ShiftLookupSettings& settings,
                                           std::string_view fullCode, std::string_view shortCode,
                                           GeoSeconds point) {
  fullCode = KeyText(fullCode);
  shortCode = KeyText(shortCode);
  NearestSheet nearest(settings, point);
  for (const Pass& pass : PassesOf(settings)) {
    if (std::optional<SheetShiftResult> found =
            ScanPass(settings, pass.path, pass.source, fullCode, shortCode, nearest)) {
      return *found;
    }
  }
  return Fallback(settings, nearest);
}

PointShift InterpolateShift(const CornerShifts& shifts, SheetFraction at) {
  const auto blend = [s = at.s, t = at.t](const std::array<double, 4>& v) {
    return (1 - s) * (1 - t) * v[kCornerSw] + s * (1 - t) * v[kCornerSe] +
           (1 - s) * t * v[kCornerNw] + s * t * v[kCornerNe];
  };
  return PointShift{blend(shifts.lonShift), blend(shifts.latShift)};
}

std::optional<GeoSeconds> WorldToTokyoInSheet(const ShiftLookupSettings& settings,
                                              std::string_view fullCode, std::string_view shortCode,
                                              GeoSeconds world, SheetFraction at,
                                              ParameterFileCache& cache) {
  const SheetShiftResult found = LookupSheetShifts(settings, fullCode, shortCode, world, cache);
  if (static_cast<int>(found.source) < 0) return std::nullopt;
  const PointShift shift = InterpolateShift(found.shifts, at);
  return GeoSeconds{.longitude = world.longitude - shift.lonShift,
                    .latitude = world.latitude - shift.latShift};
}

}  // namespace velmor
