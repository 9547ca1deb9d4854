// Any bytes as the management file of a chosen sheet and as its world-datum
// partner (split at the part separator): the record line read again by its
// position and the displayed-sheet record filled from it, as the OK of a
// selection dialog does. First byte: bits 0-2 the record layout, bit 3
// whether the record is world datum, bit 4 whether the partner is used;
// second byte: the line's position.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "fuzz/support/fuzz_files.h"
#include "viewer/opening/record_line.h"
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
  if (size < 2) return 0;
  static const std::filesystem::path record = fuzzing::FuzzFolder() / "kanri.csv";
  static const std::filesystem::path partner = fuzzing::FuzzFolder() / "kanri2k.csv";
  const std::uint8_t control = data[0];
  const std::size_t lineIndex = data[1] % 32;
  const std::vector<std::string_view> parts =
      fuzzing::SplitParts(fuzzing::AsText(data + 2, size - 2), 2);
  fuzzing::WriteFuzzFile(record, parts[0]);
  fuzzing::WriteFuzzFile(partner, parts[1]);

  const RecordLine line = ReadRecordLine(record, lineIndex);
  if (line.status != RecordLineStatus::kFound) return 0;
  const RecordLine world = ReadRecordLine(partner, lineIndex);
  std::optional<std::string_view> companion;
  if ((control & 16) != 0 && world.status == RecordLineStatus::kFound) companion = world.line;
  SheetState sheet;
  FillFromRecordLine(sheet, kLayouts[(control & 7) % std::size(kLayouts)], line.line,
                     (control & 8) != 0, companion, FixedShift);
  return 0;
}
