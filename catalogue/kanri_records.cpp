#include "catalogue/kanri_records.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "catalogue/kanri_layouts.h"
#include "catalogue/kanri_text.h"
#include "catalogue/text_widths.h"
#include "common/sjis_text.h"
#include "geodesy/shifted_dms.h"

namespace velmor {
namespace {

// Cuts positions 0 .. N-1 of a line into `fields` and returns how many of
// them the line has (at most N); the rest are left as they are. The commas
// are found eight bytes at a time.
template <std::size_t N>
std::size_t CutFields(std::string_view line, std::array<std::string_view, N>& fields) {
  const char* const data = line.data();
  const std::size_t size = line.size();
  std::size_t taken = 0;
  std::size_t begin = 0;  // of the field being cut
  auto cutAt = [&](std::size_t comma) {
    fields[taken++] = std::string_view(data + begin, comma - begin);
    begin = comma + 1;
  };
  std::size_t at = 0;
  if constexpr (std::endian::native == std::endian::little) {
    constexpr std::uint64_t kCommas = 0x2C2C2C2C2C2C2C2Cull;
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
    for (; taken < N && at + 8 <= size; at += 8) {
      std::uint64_t word;
      std::memcpy(&word, data + at, 8);
      const std::uint64_t t = word ^ kCommas;
      // The high bit of every byte that is a comma, and of no other.
      std::uint64_t commas = ~(((t & kLow7) + kLow7) | t | kLow7);
      for (; commas != 0 && taken < N; commas &= commas - 1) {
        cutAt(at + static_cast<std::size_t>(std::countr_zero(commas) / 8));
      }
    }
  }
  for (; taken < N && at < size; ++at) {
    if (data[at] == ',') cutAt(at);
  }
  if (taken < N) fields[taken++] = std::string_view(data + begin, size - begin);
  return taken;
}

// Positions 0 .. N-1 of a line as NextKanriField takes them one after
// another, so a short line repeats its last field.
template <std::size_t N>
std::array<std::string_view, N> TakeFields(std::string_view line) {
  std::array<std::string_view, N> fields;
  const std::size_t own = CutFields(line, fields);
  for (std::size_t k = own; k < N; ++k) fields[k] = fields[own - 1];
  return fields;
}

// Positions 0 .. N-1 of a line, empty beyond the line's own fields: for
// fields a layout does not have at all (a 52-field kanri.csv has no file
// creation date, extension flags or declination), where a repeated last
// field would be read as a value.
template <std::size_t N>
std::array<std::string_view, N> TakeOwnFields(std::string_view line) {
  std::array<std::string_view, N> fields;
  CutFields(line, fields);
  return fields;
}

// Readers of the 1:25,000 record files take positions 0 to 98.
constexpr std::size_t kRecordPositions = 99;
using RecordFields = std::array<std::string_view, kRecordPositions>;

template <std::size_t N>
void FillCorners(CornerTexts& corners, const std::array<std::string_view, N>& fields,
                 std::size_t first) {
  for (std::size_t i = 0; i < corners.parts.size(); ++i) corners.parts[i].assign(fields[first + i]);
}

// The field at `position` into `out`, empty for a field the layout does not
// have.
void AssignAt(std::string& out, const RecordFields& f, int position) {
  if (position < 0) {
    out.clear();
  } else {
    out.assign(f[static_cast<std::size_t>(position)]);
  }
}

// The names, survey history and publication date at the layout's positions.
void ReadTexts(KANRI2K& r, const RecordFields& f, const KanriLayout& at) {
  AssignAt(r.name, f, at.names[0]);
  AssignAt(r.name2, f, at.names[1]);
  AssignAt(r.name3, f, at.names[2]);
  AssignAt(r.name4, f, at.names[3]);
  AssignAt(r.surveyBasic, f, at.survey[0]);
  AssignAt(r.surveyResurvey, f, at.survey[1]);
  AssignAt(r.surveyRevision, f, at.survey[2]);
  AssignAt(r.surveyPartial, f, at.survey[3]);
  AssignAt(r.publicationDate, f, at.publicationDate);
}

}  // namespace

void CornerSlot::assign(std::string_view text) {
  // A text within the slot is kept whole; only a longer one needs the cut.
  if (text.size() > kCornerSlotBytes) text = CutToByteWidth(text, kCornerSlotBytes);
  text.copy(bytes_.data(), text.size());
  size_ = static_cast<std::uint8_t>(text.size());
}

double CornerTexts::LatitudeSeconds(int corner) const {
  const std::size_t base = static_cast<std::size_t>(corner) * 6;
  return DmsToSeconds(parts[base], parts[base + 1], parts[base + 2]);
}

double CornerTexts::LongitudeSeconds(int corner) const {
  const std::size_t base = static_cast<std::size_t>(corner) * 6 + 3;
  return DmsToSeconds(parts[base], parts[base + 1], parts[base + 2]);
}

void ReadNewFrameLine(std::string_view line, KANRI2K& r) {
  constexpr const KanriLayout& at = kLayoutNewFrame;
  const RecordFields f = TakeFields<kRecordPositions>(line);
  r.sourceLine.assign(line);
  r.frameType = 1;
  r.fileName.assign(f[at.fileName]);
  r.displayFlag = ReadInt16(f[at.displayFlag]);
  r.nameKey1 = ReadNameKey(f[at.nameKey1]);
  r.nameKey2 = ReadNameKey(f[at.nameKey2]);
  ReadTexts(r, f, at);
  constexpr std::size_t extra = at.extraAngles;
  r.extraLat = DmsToSeconds(f[extra], f[extra + 1], f[extra + 2]);
  r.extraLon = DmsToSeconds(f[extra + 3], f[extra + 4], f[extra + 5]);
  FillCorners(r.corners, f, at.blocks.corners);
  r.sheetCode.assign(f[at.sheetCode]);
  r.fileCreationDate.assign(f[at.fileCreationDate]);
}

void ReadOldFrameLine(std::string_view line, KANRI2K& r) {
  constexpr const KanriLayout& at = kLayoutOldFrame;
  const RecordFields f = TakeFields<kRecordPositions>(line);
  r.sourceLine.assign(line);
  r.frameType = 2;
  r.fileName.assign(f[at.fileName]);
  r.displayFlag = ReadInt16(f[at.displayFlag]);
  ReadTexts(r, f, at);
  FillCorners(r.corners, f, at.blocks.corners);
  r.sheetCode.assign(f[at.sheetCode]);
  r.fileCreationDate.assign(f[at.fileCreationDate]);
}

void ReadKanriLine(std::string_view line, KanriLineUse use, KANRI2K& r) {
  constexpr const KanriLayout& at = kLayoutKanri25000;
  const RecordFields f = TakeFields<kRecordPositions>(line);
  r.sourceLine.assign(line);
  r.fileName.assign(f[at.fileName]);
  r.displayFlag = 1;
  FillCorners(r.corners, f, at.blocks.corners);
  if (use == KanriLineUse::kDataFolder) {
    r.frameType = 2;
    return;
  }
  r.frameType = 0;
  r.sheetCode = r.fileName;
  ReadTexts(r, f, at);
  // Absent from kanri.csv: its last field repeated would be read as the date.
  r.fileCreationDate.assign(TakeOwnFields<at.fileCreationDate + 1>(line)[at.fileCreationDate]);
}

KANRI2K ParseNewFrameLine(std::string_view line) {
  KANRI2K r;
  ReadNewFrameLine(line, r);
  return r;
}

KANRI2K ParseOldFrameLine(std::string_view line) {
  KANRI2K r;
  ReadOldFrameLine(line, r);
  return r;
}

KANRI2K ParseKanriLine(std::string_view line, KanriLineUse use) {
  KANRI2K r;
  ReadKanriLine(line, use, r);
  return r;
}

namespace {

// The kanri2kn.csv line of a kanri.csv / kanri2k.csv record: the source's
// fields in the same order with the display flag after the file name, the
// sheet code after the pixel block and the file creation date after the
// extension flags; the spare fields are dropped.
constexpr const KanriLayout& kFrom = kLayoutKanri25000;
constexpr const KanriLayout& kTo = kLayoutOldFrame;
static_assert(kTo.displayFlag == kFrom.fileName + 1 && kTo.names[0] == kFrom.names[0] + 1 &&
              kTo.blocks.pixels == kFrom.blocks.pixels + 1);
static_assert(kTo.sheetCode == kTo.blocks.pixels + 8);
static_assert(kTo.extensionFlags == kTo.sheetCode + 1);
static_assert(kTo.fileCreationDate == kTo.extensionFlags + 8);
static_assert(kTo.declination == kTo.fileCreationDate + 1 && kTo.fieldCount == kTo.declination + 2);

// `shifts`, when given, moves the source's corner fields to the world datum
// as they are written.
std::string OldFrameLineOf(const KANRI2K& record, const CornerShifts* shifts) {
  constexpr std::size_t kFirstCorner = kFrom.blocks.corners;
  constexpr std::size_t kCornerEnd = kFirstCorner + 24;
  const std::array<std::string_view, kFrom.declination + 2> f =
      TakeOwnFields<kFrom.declination + 2>(record.sourceLine);
  std::string out;
  out.reserve(record.sourceLine.size() + 32);
  auto put = [&out](std::string_view field) {
    if (!out.empty()) out += ',';
    out += field;
  };
  put(f[kFrom.fileName]);
  out += ",1";
  for (std::size_t i = kFrom.names[0]; i < kFrom.blocks.pixels + 8; ++i) {
    if (shifts == nullptr || i < kFirstCorner || i >= kCornerEnd) {
      put(f[i]);
      continue;
    }
    // A whole coordinate (degrees, minutes, seconds) at its first field.
    const std::size_t offset = i - kFirstCorner;
    if (offset % 3 != 0) continue;
    const std::size_t corner = offset / 6;
    const bool latitude = offset % 6 == 0;
    const double shift = latitude ? shifts->latShift[corner] : shifts->lonShift[corner];
    const ShiftedDms dms = ShiftDms(f[i], f[i + 1], f[i + 2], shift);
    for (int part = 0; part < 3; ++part) AppendShiftedDmsField(out, dms, part);
  }
  put(record.sheetCode);
  for (std::size_t i = 0; i < 8; ++i) put(f[kFrom.extensionFlags + i]);
  put(record.fileCreationDate);
  put(f[kFrom.declination]);
  put(f[kFrom.declination + 1]);
  // Cut like every line a reader keeps, so that the line read back is this one.
  out.resize(CutToByteWidth(out, kMaxKanriLineBytes).size());
  return out;
}

}  // namespace

std::string RewriteAsOldFrameLine(const KANRI2K& record) { return OldFrameLineOf(record, nullptr); }

std::string RewriteAsOldFrameLine(const KANRI2K& tokyoRecord, const CornerShifts& tokyoToWorld) {
  return OldFrameLineOf(tokyoRecord, &tokyoToWorld);
}

void ReadSheetNameRow(std::string_view line, KANRI2KTN& row) {
  constexpr const SheetNameLayout& at = kLayoutSheetNameList;
  // A short line's missing fields are empty: its last field repeated into
  // them would be written back up to thirteen times, past the line buffer.
  const std::array<std::string_view, at.fieldCount> f = TakeOwnFields<at.fieldCount>(line);
  row.frameType = ReadInt16(f[at.frameType]);
  row.fileName.assign(f[at.fileName]);
  row.displayFlag = ReadInt16(f[at.displayFlag]);
  row.nameKey1 = ReadNameKey(f[at.nameKey1]);
  row.nameKey2 = ReadNameKey(f[at.nameKey2]);
  row.name.assign(f[at.names[0]]);
  row.name2.assign(f[at.names[1]]);
  row.name3.assign(f[at.names[2]]);
  row.name4.assign(f[at.names[3]]);
  row.sheetCode.assign(f[at.sheetCode]);
  row.mapKindText.assign(f[at.mapKindText]);
  row.recordedNote.assign(f[at.recordedNote]);
  row.recordedFolder.assign(f[at.recordedFolder]);
  row.publicationDate.assign(f[at.publicationDate]);
}

KANRI2KTN ParseSheetNameRow(std::string_view line) {
  KANRI2KTN row;
  ReadSheetNameRow(line, row);
  return row;
}

std::string FormatSheetNameRow(const KANRI2KTN& row) {
  constexpr const SheetNameLayout& at = kLayoutSheetNameList;
  std::array<std::string, at.fieldCount> f;
  f[at.frameType] = std::to_string(row.frameType == 0 ? 2 : row.frameType);
  f[at.fileName] = row.fileName;
  f[at.displayFlag] = std::to_string(row.displayFlag);
  f[at.nameKey1] = FormatNameKey(row.nameKey1);
  f[at.nameKey2] = FormatNameKey(row.nameKey2);
  f[at.names[0]] = row.name;
  f[at.names[1]] = row.name2;
  f[at.names[2]] = row.name3;
  f[at.names[3]] = row.name4;
  f[at.sheetCode] = row.sheetCode;
  f[at.mapKindText] = row.mapKindText;
  f[at.recordedNote] = row.recordedNote;
  f[at.recordedFolder] = row.recordedFolder;
  f[at.publicationDate] = row.publicationDate;
  std::string out;
  for (const std::string& field : f) {
    if (&field != &f.front()) out += ',';
    out += field;
  }
  out += '\n';
  return out;
}

MAPNAME ParseSheetNameListRow(std::string_view line) {
  constexpr const SheetNameLayout& at = kLayoutSheetNameFile;
  std::array<std::string, at.fieldCount> f;
  std::size_t cursor = 0;
  for (std::string& field : f) field = NextQuotedField(line, cursor);
  auto text = [&f](int position, std::size_t maxBytes) {
    return std::string(CutToByteWidth(f[static_cast<std::size_t>(position)], maxBytes));
  };
  MAPNAME row;
  row.frameType = ReadInt16(f[at.frameType]);
  row.fileName = text(at.fileName, kFileNameBytes);
  row.displayFlag = ReadInt16(f[at.displayFlag]);
  row.nameKey1 = ReadNameKey(f[at.nameKey1]);
  row.nameKey2 = ReadNameKey(f[at.nameKey2]);
  row.name = text(at.names[0], kNameBytes);
  row.name2 = text(at.names[1], kFreeTextBytes);
  row.name3 = text(at.names[2], kFreeTextBytes);
  row.name4 = text(at.names[3], kFreeTextBytes);
  row.sheetCode = text(at.sheetCode, kSheetCodeBytes);
  return row;
}

}  // namespace velmor
