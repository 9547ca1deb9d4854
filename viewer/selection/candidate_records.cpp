#include "viewer/selection/candidate_records.h"

#include <array>

#include "catalogue/text_widths.h"
#include "common/sjis_text.h"
#include "viewer/selection/candidate_fields.h"

namespace velmor {
namespace {

// The readers of plain management files cut one byte shorter than the
// buffers: names at 28 bytes, free texts at 48, survey and date fields at 18.
constexpr std::size_t kPlainNameBytes = kNameBytes - 1;
constexpr std::size_t kPlainFreeTextBytes = kFreeTextBytes - 1;
constexpr std::size_t kPlainHistoryBytes = kHistoryBytes - 1;

// Code lengths of the first field of a plain management file line.
constexpr std::size_t kCode25000And50000 = kLayoutKanri25000.sheetCodeLength;
constexpr std::size_t kCode200000 = kLayoutKanri200000.sheetCodeLength;
static_assert(kLayoutKanri50000.sheetCodeLength == kCode25000And50000);

// fileName, sheetCode and altFileName from the first field of a plain
// management file line. The catalogue's records keep the first characters of
// the file name as the sheet code whatever its length; the dialogs give a
// field shorter than the code no sheet code, and keep the rest after the
// code as the alternative file name.
void SetFileNames(SheetCandidate& e, std::string_view firstField, std::size_t codeLength) {
  const FirstField names = SplitFirstField(firstField, codeLength);
  e.fileName = CutToByteWidth(names.fileName, kFileNameBytes);
  e.sheetCode = CutToByteWidth(names.sheetCode, kSheetCodeBytes);
  e.altFileName = CutToByteWidth(names.altFileName, kFileNameBytes);
}

// The corners of a plain management file line in grid units. World-datum
// corners are brought back to the Tokyo datum with the sheet's shifts
// (looked up with the first field and the sheet code) and rounded to whole
// units; Tokyo-datum corners are kept as read. The catalogue's derived
// values round both and exist for 1:25,000 records only, so the dialogs
// keep this rule for every map kind here.
std::array<GridPoint, 4> CornerGrid(const CornerTexts& corners, std::string_view firstField,
                                    std::string_view sheetCode, const CornerDatumOf& datum) {
  if (!datum.world) return TokyoCornerGrid(corners);
  const CornerShifts shifts = datum.lookup ? datum.lookup(firstField, sheetCode,
                                                          {.longitude = corners.LongitudeSeconds(0),
                                                           .latitude = corners.LatitudeSeconds(0)})
                                           : CornerShifts{};
  return WorldCornerGridToTokyo(corners, shifts);
}

// The three names and three survey texts every plain management file line
// has, cut to the dialogs' widths.
void SetPlainTexts(SheetCandidate& e, std::array<std::string_view, 3> names,
                   std::array<std::string_view, 3> survey) {
  e.name = CutToByteWidth(names[0], kPlainNameBytes);
  e.name2 = CutToByteWidth(names[1], kPlainFreeTextBytes);
  e.name3 = CutToByteWidth(names[2], kPlainFreeTextBytes);
  e.surveyBasic = CutToByteWidth(survey[0], kPlainHistoryBytes);
  e.surveyResurvey = CutToByteWidth(survey[1], kPlainHistoryBytes);
  e.surveyRevision = CutToByteWidth(survey[2], kPlainHistoryBytes);
}

}  // namespace

SheetCandidate CandidateFromRecord(const KANRI2K& r) {
  SheetCandidate e;
  e.frameType = r.frameType;
  e.displayFlag = r.displayFlag;
  e.nameKey1 = r.nameKey1;
  e.nameKey2 = r.nameKey2;
  e.name = CutToByteWidth(r.name, kNameBytes);
  e.name2 = CutToByteWidth(r.name2, kFreeTextBytes);
  e.name3 = CutToByteWidth(r.name3, kFreeTextBytes);
  e.name4 = CutToByteWidth(r.name4, kFreeTextBytes);
  e.surveyBasic = CutToByteWidth(r.surveyBasic, kHistoryBytes);
  e.surveyResurvey = CutToByteWidth(r.surveyResurvey, kHistoryBytes);
  e.surveyRevision = CutToByteWidth(r.surveyRevision, kHistoryBytes);
  e.surveyPartial = CutToByteWidth(r.surveyPartial, kHistoryBytes);
  e.publicationDate = CutToByteWidth(r.publicationDate, kHistoryBytes);
  e.fileCreationDate = CutToByteWidth(r.fileCreationDate, kHistoryBytes);
  SetFileNames(e, r.fileName, kCode25000And50000);
  if (!r.sheetCode.empty()) e.sheetCode = CutToByteWidth(r.sheetCode, kSheetCodeBytes);
  e.corners = TokyoCornerGrid(r.corners);
  e.swCorner = r.swCorner;
  e.neCorner = r.neCorner;
  for (std::size_t k = 0; k < 4; ++k) e.folderCodes[k] = r.cornerRegions[k];
  e.sourceLine = r.sourceLine;
  return e;
}

SheetCandidate CandidateFromKanriRecord(const KANRI2K& r, const CornerDatumOf& datum) {
  SheetCandidate e;
  e.frameType = 0;
  SetFileNames(e, r.fileName, kCode25000And50000);
  SetPlainTexts(e, {r.name, r.name2, r.name3}, {r.surveyBasic, r.surveyResurvey, r.surveyRevision});
  e.name4 = CutToByteWidth(r.name4, kPlainFreeTextBytes);
  e.surveyPartial = CutToByteWidth(r.surveyPartial, kPlainHistoryBytes);
  e.publicationDate = CutToByteWidth(r.publicationDate, kPlainHistoryBytes);
  // Only the world-datum layout has the file creation date; position 60 of
  // a shorter Tokyo-datum line repeats its last field.
  if (datum.world) e.fileCreationDate = CutToByteWidth(r.fileCreationDate, kPlainHistoryBytes);
  e.corners = CornerGrid(r.corners, r.fileName, e.sheetCode, datum);
  e.sourceLine = r.sourceLine;
  return e;
}

SheetCandidate CandidateFrom50000Line(const Sheet50000Line& s, const CornerDatumOf& datum) {
  SheetCandidate e;
  e.frameType = 0;
  SetFileNames(e, s.fileName, kCode25000And50000);
  SetPlainTexts(e, {s.name, s.name2, s.name3}, {s.survey[0], s.survey[1], s.survey[2]});
  e.name4 = CutToByteWidth(s.name4, kPlainFreeTextBytes);
  e.surveyPartial = CutToByteWidth(s.survey[3], kPlainHistoryBytes);
  e.publicationDate = CutToByteWidth(s.publicationDate, kPlainHistoryBytes);
  e.corners = CornerGrid(s.corners, s.fileName, e.sheetCode, datum);
  return e;
}

SheetCandidate CandidateFrom200000Line(const Sheet200000Line& s, const CornerDatumOf& datum) {
  SheetCandidate e;
  e.frameType = 0;
  e.displayFlag = 1;
  SetFileNames(e, s.fileName, kCode200000);
  SetPlainTexts(e, {s.name, s.name2, s.name3}, {s.history[0], s.history[1], s.history[2]});
  e.publicationDate = CutToByteWidth(s.history[3], kPlainHistoryBytes);
  e.corners = CornerGrid(s.corners, s.fileName, e.sheetCode, datum);
  return e;
}

SheetCandidate CandidateFromKanri2kzLine(std::string_view line) {
  const Kanri2kzLine s = ParseKanri2kzLine(line);
  SheetCandidate e;
  e.frameType = 0;
  e.sheetCode = CutToByteWidth(s.sheetCode, kSheetCodeBytes);
  e.fileName = CutToByteWidth(s.fileName, kFileNameBytes);
  e.altFileName = CutToByteWidth(s.altFileName, kFileNameBytes);
  SetPlainTexts(e, {s.name, s.name2, s.name3}, {s.history[0], s.history[1], s.history[2]});
  e.publicationDate = CutToByteWidth(s.history[3], kPlainHistoryBytes);
  e.corners = TokyoCornerGrid(s.tokyoCorners);
  e.displayFlag = s.displayFlag;
  e.nameKey1 = s.nameKey1;
  e.nameKey2 = s.nameKey2;
  return e;
}

}  // namespace velmor
