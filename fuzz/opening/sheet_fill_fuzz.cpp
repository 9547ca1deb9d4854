// Any bytes as one record line, and as a kanri2kz.csv line: the
// displayed-sheet record filled from it. The first byte picks the layout,
// the datum of the line and whether it comes with its world-datum partner
// (the line itself), so that each input costs one fill.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "fuzz/support/fuzz_files.h"
#include "viewer/opening/sheet_fill.h"

namespace {

using namespace velmor;

constexpr RecordLayout kLayouts[] = {RecordLayout::kKanri25000, RecordLayout::kKanri50000,
                                     RecordLayout::kKanri200000, RecordLayout::kNewFrame,
                                     RecordLayout::kOldFrame};

SheetShiftResult FixedShift(std::string_view, std::string_view, GeoSeconds) {
  SheetShiftResult result;
  result.source = ShiftSource::kDefaultFile;
  result.shifts.latShift.fill(11.65);
  result.shifts.lonShift.fill(-11.45);
  return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t control = data[0];
  const std::string_view line = fuzzing::AsText(data + 1, size - 1);
  SheetState sheet;
  const std::size_t layout = control % 6;
  if (layout == std::size(kLayouts)) {
    FillFromKanri2kzLine(sheet, line);
    return 0;
  }
  const bool world = (control & 8) != 0;
  const std::optional<std::string_view> partner =
      (control & 16) != 0 ? std::optional<std::string_view>(line) : std::nullopt;
  FillFromRecordLine(sheet, kLayouts[layout], line, world, partner, FixedShift);
  return 0;
}
