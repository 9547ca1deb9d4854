// Feeds arbitrary bytes to the management file line readers: every layout's
// parser, the splitters, the classifier rules and the catalogue insertion.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "catalogue/catalogues.h"
#include "catalogue/kanri_classify.h"
#include "catalogue/kanri_layouts.h"
#include "catalogue/kanri_records.h"
#include "catalogue/kanri_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmor;
  const std::string_view contents(reinterpret_cast<const char*>(data), size);
  const velmor::ShiftLookup noShift;
  ProgramCatalogues catalogues;
  CMapn working;
  for (std::string_view line : SplitFileLines(contents)) {
    VariantForSeparatorCount(CountKanriSeparators(line), kMapKind25000);
    PassesRecordFieldCount(line, kMapKind200000);
    MapKindFromDataLine(line);
    std::size_t cursor = 0;
    for (int i = 0; i < 140; ++i) NextKanriField(line, cursor);
    cursor = 0;
    for (int i = 0; i < 12; ++i) NextQuotedField(line, cursor);

    KANRI2K kanri = ParseKanriLine(line, KanriLineUse::kProgramFolder);
    RewriteAsOldFrameLine(kanri);
    AddRecord(catalogues.oldFrame.Records(), catalogues.regions, kanri, noShift,
              CornerDatum::kTokyo);
    AddRecord(catalogues.newFrame.Records(), catalogues.regions, ParseNewFrameLine(line), noShift,
              CornerDatum::kWorld);
    AddRecord(catalogues.oldFrame.Records(), catalogues.regions, ParseOldFrameLine(line), noShift,
              CornerDatum::kWorld);

    const KANRI2KTN row = ParseSheetNameRow(line);
    FormatSheetNameRow(row);
    catalogues.sheetNames.PutRow(row);
    working.PutRow(row);
    working.CompareDate(working.RowCount() - 1, line);
    EraDateNumber(line);

    ParseSheetNameListRow(line);
    ParseSheet50000Line(line);
    ParseSheet200000Line(line);
    ParseKanri2kzLine(line);
    ReadFrameGeometry(line, kLayoutNewFrame);
    ParseIndexLine(line);
    IsPlainFileName(line);
    TokyoPartnerName(line);
    FramePartnerNamesOf(line);
  }
  for (std::size_t i = 0; i <= catalogues.newFrame.Records().Count(); ++i) {
    catalogues.newFrame.Records().At(i);
  }
  return 0;
}
