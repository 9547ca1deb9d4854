// Feeds arbitrary bytes to the management file line readers: every layout's
// parser, the splitters, the classifier rules and the catalogue insertion.
// The first byte picks the group of readers the lines go through, so that
// an input costs one group.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "catalogue/catalogues.h"
#include "catalogue/kanri_classify.h"
#include "catalogue/kanri_layouts.h"
#include "catalogue/kanri_records.h"
#include "catalogue/kanri_text.h"
#include "fuzz/support/fuzz_files.h"

namespace {

using namespace velmor;

// The results are dropped: what is tested is that each function copes with any line.
void SplitAndClassify(std::string_view line) {
  VariantForSeparatorCount(CountKanriSeparators(line), kMapKind25000);
  PassesRecordFieldCount(line, kMapKind200000);
  MapKindFromDataLine(line);
  std::size_t cursor = 0;
  // The count is fixed and ignores how many fields the line has, so on short lines the reader is
  // also called with the cursor at the end.
  for (int i = 0; i < 140; ++i) NextKanriField(line, cursor);
  // Back to the start, so that the quoted-field reader sees the whole line too.
  cursor = 0;
  for (int i = 0; i < 12; ++i) NextQuotedField(line, cursor);
  EraDateNumber(line);
  IsPlainFileName(line);
  TokyoPartnerName(line);
  FramePartnerNamesOf(line);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // A first byte of 7, for example, gives 7 % 5 = 2, the frame line readers.
  const std::uint8_t group = data[0] % 5;
  const std::string_view contents = fuzzing::AsText(data + 1, size - 1);
  const ShiftLookup noShift;
  // Declared outside the loop, so records pile up and each insertion can meet those of earlier
  // lines, duplicates included.
  ProgramCatalogues catalogues;
  CMapn working;
  for (std::string_view line : SplitFileLines(contents)) {
    switch (group) {
      case 0:
        SplitAndClassify(line);
        break;
      case 1: {
        // The record is rewritten in place before it is added, so the old-frame catalogue receives
        // the rewritten form.
        KANRI2K kanri = ParseKanriLine(line, KanriLineUse::kProgramFolder);
        RewriteAsOldFrameLine(kanri);
        AddRecord(catalogues.oldFrame.Records(), catalogues.regions, kanri, noShift,
                  CornerDatum::kTokyo);
        break;
      }
      // The same line goes through both frame parsers, whichever layout it resembles.
      case 2:
        AddRecord(catalogues.newFrame.Records(), catalogues.regions, ParseNewFrameLine(line),
                  noShift, CornerDatum::kWorld);
        AddRecord(catalogues.oldFrame.Records(), catalogues.regions, ParseOldFrameLine(line),
                  noShift, CornerDatum::kWorld);
        ReadFrameGeometry(line, kLayoutNewFrame);
        break;
      case 3: {
        const KANRI2KTN row = ParseSheetNameRow(line);
        FormatSheetNameRow(row);
        catalogues.sheetNames.PutRow(row);
        working.PutRow(row);
        // Runs after PutRow because it addresses the last row, which an empty table does not have.
        working.CompareDate(working.RowCount() - 1, line);
        ParseSheetNameListRow(line);
        break;
      }
      default:
        ParseSheet50000Line(line);
        ParseSheet200000Line(line);
        ParseKanri2kzLine(line);
        ParseIndexLine(line);
        break;
    }
  }
  // The bound is deliberately inclusive: At is also asked for index Count(), one past the last
  // record. Only group 2 adds new-frame records, so for the others this is the single call At(0).
  for (std::size_t i = 0; i <= catalogues.newFrame.Records().Count(); ++i) {
    catalogues.newFrame.Records().At(i);
  }
  return 0;
}
