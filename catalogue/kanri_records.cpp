#include "catalogue/kanri_records.h"

#include <cstdio>

#include "catalogue/kanri_text.h"
#include "common/sjis_text.h"
#include "geodesy/shifted_dms.h"

namespace velmor {
namespace {

// Positions 0 .. N-1 of a line taken one after another with NextKanriField,
// so a short line repeats its last field.
template <std::size_t N>
std::array<std::string_view, N> TakeFields(std::string_view line) {
  std::array<std::string_view, N> fields;
  std::size_t cursor = 0;
  for (std::string_view& field : fields) field = NextKanriField(line, cursor);
  return fields;
}

// Positions 0 .. N-1 of a line, empty beyond the line's own fields: for
// fields a layout does not have at all (a 52-field kanri.csv has no file
// creation date, extension flags or declination), where a repeated last
// field would be read as a value.
template <std::size_t N>
std::array<std::string_view, N> TakeOwnFields(std::string_view line) {
  std::array<std::string_view, N> fields = TakeFields<N>(line);
  const auto count = static_cast<std::size_t>(CountKanriSeparators(line)) + 1;
  for (std::size_t i = count; i < N; ++i) fields[i] = {};
  return fields;
}

// Readers of the 1:25,000 record files take positions 0 to 98.
constexpr std::size_t kRecordPositions = 99;
using RecordFields = std::array<std::string_view, kRecordPositions>;

template <std::size_t N>
void FillCorners(CornerTexts& corners, const std::array<std::string_view, N>& fields,
                 std::size_t first) {
  for (std::size_t i = 0; i < corners.parts.size(); ++i) {
    corners.parts[i].assign(CutToByteWidth(fields[first + i], kCornerSlotBytes));
  }
}

std::string Text(std::string_view field) { return std::string(field); }

}  // namespace

double CornerTexts::LatitudeSeconds(int corner) const {
  const std::size_t base = static_cast<std::size_t>(corner) * 6;
  return DmsToSeconds(parts[base], parts[base + 1], parts[base + 2]);
}

double CornerTexts::LongitudeSeconds(int corner) const {
  const std::size_t base = static_cast<std::size_t>(corner) * 6 + 3;
  return DmsToSeconds(parts[base], parts[base + 1], parts[base + 2]);
}

CornerTexts ReadCornerTexts(std::string_view line, int firstPosition) {
  std::array<std::string_view, 24> fields;
  std::size_t cursor = 0;
  for (int position = 0; position < firstPosition; ++position) NextKanriField(line, cursor);
  for (std::string_view& field : fields) field = NextKanriField(line, cursor);
  CornerTexts corners;
  FillCorners(corners, fields, 0);
  return corners;
}

KANRI2K ParseNewFrameLine(std::string_view line) {
  const RecordFields f = TakeFields<kRecordPositions>(line);
  KANRI2K r;
  r.sourceLine = Text(line);
  r.frameType = 1;
  r.fileName = Text(f[0]);
  r.displayFlag = ReadInt16(f[1]);
  r.nameKey1 = ReadNameKey(f[2]);
  r.nameKey2 = ReadNameKey(f[3]);
  r.name = Text(f[4]);
  r.name2 = Text(f[5]);
  r.name3 = Text(f[6]);
  r.name4 = Text(f[7]);
  r.surveyBasic = Text(f[8]);
  r.surveyResurvey = Text(f[9]);
  r.publicationDate = Text(f[10]);
  r.extraLat = DmsToSeconds(f[11], f[12], f[13]);
  r.extraLon = DmsToSeconds(f[14], f[15], f[16]);
  FillCorners(r.corners, f, 17);
  r.sheetCode = Text(f[89]);
  r.fileCreationDate = Text(f[98]);
  return r;
}

KANRI2K ParseOldFrameLine(std::string_view line) {
  const RecordFields f = TakeFields<kRecordPositions>(line);
  KANRI2K r;
  r.sourceLine = Text(line);
  r.frameType = 2;
  r.fileName = Text(f[0]);
  r.displayFlag = ReadInt16(f[1]);
  r.name = Text(f[2]);
  r.name2 = Text(f[3]);
  r.name3 = Text(f[4]);
  r.name4 = Text(f[5]);
  r.surveyBasic = Text(f[6]);
  r.surveyResurvey = Text(f[7]);
  r.surveyRevision = Text(f[8]);
  r.surveyPartial = Text(f[9]);
  r.publicationDate = Text(f[12]);
  FillCorners(r.corners, f, 13);
  r.sheetCode = Text(f[53]);
  r.fileCreationDate = Text(f[62]);
  return r;
}

KANRI2K ParseKanriLine(std::string_view line, KanriLineUse use) {
  const RecordFields f = TakeFields<kRecordPositions>(line);
  KANRI2K r;
  r.sourceLine = Text(line);
  r.fileName = Text(f[0]);
  r.displayFlag = 1;
  FillCorners(r.corners, f, 12);
  if (use == KanriLineUse::kDataFolder) {
    r.frameType = 2;
    return r;
  }
  r.frameType = 0;
  r.sheetCode = r.fileName;
  r.name = Text(f[1]);
  r.name2 = Text(f[2]);
  r.name3 = Text(f[3]);
  r.name4 = Text(f[4]);
  r.surveyBasic = Text(f[5]);
  r.surveyResurvey = Text(f[6]);
  r.surveyRevision = Text(f[7]);
  r.surveyPartial = Text(f[8]);
  r.publicationDate = Text(f[11]);
  r.fileCreationDate = Text(TakeOwnFields<61>(line)[60]);
  return r;
}

namespace {

// Corner fields of a kanri.csv / kanri2k.csv line (positions 12 to 35).
constexpr std::size_t kKanriFirstCorner = 12;
constexpr std::size_t kKanriCornerEnd = kKanriFirstCorner + 24;

// The kanri2kn.csv line of a record; `shifts`, when given, moves the
// source's corner fields to the world datum as they are written.
std::string OldFrameLineOf(const KANRI2K& record, const CornerShifts* shifts) {
  const std::array<std::string_view, 63> f = TakeOwnFields<63>(record.sourceLine);
  std::string out;
  out.reserve(record.sourceLine.size() + 32);
  auto put = [&out](std::string_view field) {
    if (!out.empty()) out += ',';
    out += field;
  };
  put(f[0]);
  out += ",1";
  for (std::size_t i = 1; i <= 51; ++i) {
    if (shifts == nullptr || i < kKanriFirstCorner || i >= kKanriCornerEnd) {
      put(f[i]);
      continue;
    }
    // A whole coordinate (degrees, minutes, seconds) at its first field.
    const std::size_t offset = i - kKanriFirstCorner;
    if (offset % 3 != 0) continue;
    const std::size_t corner = offset / 6;
    const bool latitude = offset % 6 == 0;
    const double shift = latitude ? shifts->latShift[corner] : shifts->lonShift[corner];
    const ShiftedDms dms = ShiftDms(f[i], f[i + 1], f[i + 2], shift);
    for (int part = 0; part < 3; ++part) AppendShiftedDmsField(out, dms, part);
  }
  put(record.sheetCode);
  for (std::size_t i = 52; i <= 59; ++i) put(f[i]);
  put(record.fileCreationDate);
  put(f[61]);
  put(f[62]);
  // Cut like every line a reader keeps, so that the line read back is this one.
  out.resize(CutToByteWidth(out, kMaxKanriLineBytes).size());
  return out;
}

}  // namespace

std::string RewriteAsOldFrameLine(const KANRI2K& record) { return OldFrameLineOf(record, nullptr); }

std::string RewriteAsOldFrameLine(const KANRI2K& tokyoRecord, const CornerShifts& tokyoToWorld) {
  return OldFrameLineOf(tokyoRecord, &tokyoToWorld);
}

KANRI2KTN ParseSheetNameRow(std::string_view line) {
  // A short line's missing fields are empty: its last field repeated into
  // them would be written back up to thirteen times, past the line buffer.
  const std::array<std::string_view, 14> f = TakeOwnFields<14>(line);
  KANRI2KTN row;
  row.frameType = ReadInt16(f[0]);
  row.fileName = Text(f[1]);
  row.displayFlag = ReadInt16(f[2]);
  row.nameKey1 = ReadNameKey(f[3]);
  row.nameKey2 = ReadNameKey(f[4]);
  row.name = Text(f[5]);
  row.name2 = Text(f[6]);
  row.name3 = Text(f[7]);
  row.name4 = Text(f[8]);
  row.sheetCode = Text(f[9]);
  row.mapKindText = Text(f[10]);
  row.recordedNote = Text(f[11]);
  row.recordedFolder = Text(f[12]);
  row.publicationDate = Text(f[13]);
  return row;
}

std::string FormatSheetNameRow(const KANRI2KTN& row) {
  const int frameType = row.frameType == 0 ? 2 : row.frameType;
  std::string out = std::to_string(frameType);
  for (const std::string& text :
       {row.fileName, std::to_string(row.displayFlag), FormatNameKey(row.nameKey1),
        FormatNameKey(row.nameKey2), row.name, row.name2, row.name3, row.name4, row.sheetCode,
        row.mapKindText, row.recordedNote, row.recordedFolder, row.publicationDate}) {
    out += ',';
    out += text;
  }
  out += '\n';
  return out;
}

MAPNAME ParseSheetNameListRow(std::string_view line) {
  std::size_t cursor = 0;
  auto next = [&](std::size_t maxBytes) {
    const std::string field = NextQuotedField(line, cursor);
    return std::string(CutToByteWidth(field, maxBytes));
  };
  MAPNAME row;
  row.frameType = ReadInt16(next(kMaxKanriLineBytes));
  row.fileName = next(199);
  row.displayFlag = ReadInt16(next(kMaxKanriLineBytes));
  row.nameKey1 = ReadNameKey(next(kMaxKanriLineBytes));
  row.nameKey2 = ReadNameKey(next(kMaxKanriLineBytes));
  row.name = next(29);
  row.name2 = next(49);
  row.name3 = next(49);
  row.name4 = next(49);
  row.sheetCode = next(39);
  return row;
}

}  // namespace velmor
