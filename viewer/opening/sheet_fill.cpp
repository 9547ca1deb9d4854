/*
 * Turns one record line of a management file into the fields of a SheetState: names, history,
 * corners in both datums, pixel corners, side flags and derived values. FillFromRecordLine resets
 * and rebuilds the sheet, taking the corners of the other datum from a companion record or from a
 * shift lookup. FillFromKanri2kzLine instead lays a record over a sheet already filled and keeps
 * much of what a short line lacks. File names and sheet code are set early because the lookup and
 * the side flag table use them. Both end in ComputeDerivedFields, which needs the pixel corners in
 * place and works in Tokyo seconds.
 */
#include "viewer/opening/sheet_fill.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "catalogue/kanri_layouts.h"
#include "catalogue/kanri_text.h"
#include "catalogue/text_widths.h"
#include "common/leading_number.h"
#include "common/sjis_text.h"
#include "geodesy/carry_seconds.h"
#include "geodesy/dms_text.h"

namespace velmor {
namespace {

// A record's first field is cut here before the file names are taken.
constexpr std::size_t kFirstFieldBytes = 180;

const KanriLayout& LayoutOf(RecordLayout layout) {
  switch (layout) {
    case RecordLayout::kKanri25000:
      return kLayoutKanri25000;
    case RecordLayout::kKanri50000:
      return kLayoutKanri50000;
    case RecordLayout::kKanri200000:
      return kLayoutKanri200000;
    case RecordLayout::kNewFrame:
      return kLayoutNewFrame;
    case RecordLayout::kOldFrame:
      break;
  }
  return kLayoutOldFrame;
}

// The record field of each history slot 1 to 7 (-1 none): the four survey
// fields, the two further history fields, then the publication date. The
// three history texts of a 1:200,000 record go into slots 1, 3 and 4.
std::array<int, 7> HistoryPositions(const KanriLayout& at, bool sheet200000) {
  if (sheet200000) {
    return {at.survey[0], -1, at.survey[1], at.survey[2], -1, -1, at.publicationDate};
  }
  return {at.survey[0],         at.survey[1],         at.survey[2],      at.survey[3],
          at.furtherHistory[0], at.furtherHistory[1], at.publicationDate};
}

// Splits a line into views, so the line must outlive the object. A position of -1 or past the end
// reads as empty text, which lets callers index a short record without a check of their own.
class Fields {
 public:
  explicit Fields(std::string_view line) : fields_(SplitKanriFields(line)) {}
  bool Has(int i) const { return i >= 0 && static_cast<std::size_t>(i) < fields_.size(); }
  std::string_view operator[](int i) const { return Has(i) ? fields_[i] : std::string_view{}; }
  std::string Text(int i, std::size_t width) const {
    return std::string(CutToByteWidth((*this)[i], width));
  }
  std::size_t Count() const { return fields_.size(); }

 private:
  std::vector<std::string_view> fields_;
};

// Seconds of latitude and longitude of the four corners (lat, lon per
// corner, NW SW SE NE) from 24 fields at `first`.
std::array<double, 8> CornerSeconds(const Fields& f, int first) {
  std::array<double, 8> s{};
  for (int c = 0; c < 4; ++c) {
    // Six fields make a corner, degrees, minutes and seconds of latitude and then of longitude;
    // corner 2 (SE) starts at first + 12.
    const int p = first + 6 * c;
    s[2 * c] = DmsToSeconds(f[p], f[p + 1], f[p + 2]);
    s[2 * c + 1] = DmsToSeconds(f[p + 3], f[p + 4], f[p + 5]);
  }
  return s;
}

// Corner 1 of CornerSeconds' array (latitude first, as the fields are).
GeoSeconds FirstCorner(const std::array<double, 8>& seconds) {
  return {.longitude = seconds[1], .latitude = seconds[0]};
}

// Takes the three parts as the record writes them, with no carrying or rounding, unlike AngleFrom,
// which takes a computed value.
DmsAngle AngleFromFields(const Fields& f, int p) {
  return {static_cast<std::int16_t>(ReadInt16(f[p])),
          static_cast<std::int16_t>(ReadInt16(f[p + 1])), LeadingReal(f[p + 2])};
}

DmsAngle AngleFrom(const CarriedDms& v) {
  return {static_cast<std::int16_t>(v.degrees), static_cast<std::int16_t>(v.minutes), v.seconds};
}

void SetTexts(std::array<std::string, 4>& lat, std::array<std::string, 4>& lon,
              const std::array<double, 8>& seconds) {
  for (int c = 0; c < 4; ++c) {
    lat[c] = FormatDmsMark(seconds[2 * c]);
    lon[c] = FormatDmsMark(seconds[2 * c + 1]);
  }
}

// Applies `shifts` (world minus Tokyo) with `sign` +1 (to world) or -1 (to
// Tokyo), carrying each value; returns the carried seconds.
std::array<double, 8> ShiftCorners(const std::array<double, 8>& seconds, const CornerShifts& shifts,
                                   int sign, bool wholeSeconds, std::array<CarriedDms, 2>* nw) {
  std::array<double, 8> out{};
  for (int c = 0; c < 4; ++c) {
    // With a shift of 12, a Tokyo value of 125000 becomes 125012 in the world datum, and sign -1
    // leads back. The rounding in CarryShiftedSeconds means that a round trip need not return the
    // exact start value.
    const CarriedDms lat =
        CarryShiftedSeconds(seconds[2 * c] + sign * shifts.latShift[c], wholeSeconds);
    const CarriedDms lon =
        CarryShiftedSeconds(seconds[2 * c + 1] + sign * shifts.lonShift[c], wholeSeconds);
    out[2 * c] = lat.Total();
    out[2 * c + 1] = lon.Total();
    // The totals in `out` no longer show the split into degrees, minutes and seconds, so the NW
    // corner's split is handed out for callers that store it.
    if (c == 0 && nw != nullptr) *nw = {lat, lon};
  }
  return out;
}

CornerShifts ShiftsBetween(const std::array<double, 8>& tokyo, const std::array<double, 8>& world) {
  CornerShifts shifts;
  for (int c = 0; c < 4; ++c) {
    shifts.latShift[c] = world[2 * c] - tokyo[2 * c];
    shifts.lonShift[c] = world[2 * c + 1] - tokyo[2 * c + 1];
  }
  return shifts;
}

// Field order NW, N, NE, E, SE, S, SW, W.
void SetDirectionFlags(SheetState& sheet, const Fields& f, int first) {
  // A diagonal neighbour counts for both of its sides: flag 2 (NE) alone sets north and east.
  auto on = [&](int i) { return LeadingInteger(f[first + i]) == 1; };
  sheet.extendsNorth = on(0) || on(1) || on(2);
  sheet.extendsEast = on(2) || on(3) || on(4);
  sheet.extendsSouth = on(4) || on(5) || on(6);
  sheet.extendsWest = on(6) || on(7) || on(0);
}

void ClearSideFlags(SheetState& sheet) {
  sheet.extendsNorth = sheet.extendsSouth = sheet.extendsWest = sheet.extendsEast = false;
}

std::array<PixelPoint, 4> PixelCorners(const Fields& f, int first) {
  std::array<PixelPoint, 4> px{};
  for (int c = 0; c < 4; ++c)
    px[c] = {ReadInt16(f[first + 2 * c]), ReadInt16(f[first + 2 * c + 1])};
  return px;
}

std::array<GeoSeconds, 4> GeoCorners(const std::array<double, 8>& seconds) {
  std::array<GeoSeconds, 4> out{};
  for (int c = 0; c < 4; ++c)
    out[c] = {.longitude = seconds[2 * c + 1], .latitude = seconds[2 * c]};
  return out;
}

void SetDeclination(SheetState& sheet, const Fields& f, int first) {
  // A negative position means the layout has no declination; the values set before stay.
  if (first < 0) return;
  sheet.declinationDegrees = ReadInt16(f[first]);
  sheet.declinationMinutes = ReadInt16(f[first + 1]);
}

double Ratio(double span, int pixels) { return pixels == 0 ? 0.0 : span / pixels; }

// The fields of a block are consecutive, so testing the last one is enough: 24 fields from 10 need
// field 33.
bool HasBlock(const Fields& f, int first, int count) { return f.Has(first + count - 1); }

}  // namespace

CarriedDms CarryShiftedSeconds(double seconds, bool wholeSeconds) {
  // A damaged record can give corners of any size; beyond a full turn they
  // are limited (a NaN taken as 0) so that the split into integers stays
  // defined.
  constexpr double kTurnSeconds = 360.0 * 3600.0;
  const double limited =
      std::isnan(seconds) ? 0.0 : std::clamp(seconds, -kTurnSeconds, kTurnSeconds);
  // The small addition keeps a value just under a whole unit from being cut to the unit below:
  // 125999.9999999 would otherwise give 34 degrees and not 35.
  const double v = limited + 0.000001;
  CarriedDms out;
  out.degrees = static_cast<int>(v / 3600.0);
  out.minutes = static_cast<int>((v - out.degrees * 3600.0) / 60.0);
  const double rest = v - out.degrees * 3600.0 - out.minutes * 60.0;
  if (wholeSeconds) {
    // A rest of 59.6 becomes 60 here, and 59.96 becomes 60.0 in the other branch, so the carry has
    // to come after the rounding.
    out.seconds = static_cast<int>(rest + 0.5);
  } else {
    char text[64];
    // Printing and reading back rounds to one decimal, so 12.34 becomes 12.3.
    std::snprintf(text, sizeof text, "%.1lf", rest);
    out.seconds = std::strtod(text, nullptr);
  }
  CarrySeconds(out.degrees, out.minutes, out.seconds);
  return out;
}

// The first field holds the sheet code followed by an alternative name. With a code length of 4,
// "5339AB" gives code "5339" and alternative name "AB", while the file name comes from the whole
// field. "5339" alone serves as code and both names, and "533" gives no code but still both names,
// all within the width limits.
void SetFileNames(SheetState& sheet, std::string_view firstField, std::size_t codeLength) {
  const std::string_view field = CutToByteWidth(firstField, kFirstFieldBytes);
  sheet.fileName = std::string(CutToByteWidth(field, kFileNameBytes));
  if (field.size() < codeLength) {
    sheet.sheetCode.clear();
    sheet.altFileName = sheet.fileName;
  } else if (field.size() == codeLength) {
    sheet.sheetCode = sheet.fileName;
    sheet.altFileName = sheet.fileName;
  } else {
    sheet.sheetCode = std::string(CutToByteWidth(field.substr(0, codeLength), kSheetCodeBytes));
    sheet.altFileName = std::string(field.substr(codeLength));
  }
}

// Uses only the SW and NE corners, so the sheet is treated as an upright rectangle in Tokyo
// seconds. `cornerPx` must already be set, as the scales and the frame are taken from it.
void ComputeDerivedFields(SheetState& sheet, const std::array<double, 8>& tokyo) {
  sheet.swLatSec = tokyo[2 * kCornerSw];
  sheet.swLonSec = tokyo[2 * kCornerSw + 1];
  sheet.neLatSec = tokyo[2 * kCornerNe];
  sheet.neLonSec = tokyo[2 * kCornerNe + 1];
  sheet.swGridX = (sheet.swLonSec - kGridOriginLongitudeSeconds) / kGridUnitLongitudeSeconds;
  sheet.swGridY = sheet.swLatSec / kGridUnitLatitudeSeconds;
  sheet.neGridX = (sheet.neLonSec - kGridOriginLongitudeSeconds) / kGridUnitLongitudeSeconds;
  sheet.neGridY = sheet.neLatSec / kGridUnitLatitudeSeconds;
  sheet.lonSpan = sheet.neLonSec - sheet.swLonSec;
  sheet.latSpan = sheet.neLatSec - sheet.swLatSec;
  // The scales are for the top, bottom, left and right edge in turn. A longitude span of 450
  // seconds over 4500 pixels gives 0.1. Latitudes are divided by SW minus NW because pixel y grows
  // downwards.
  const auto& px = sheet.cornerPx;
  // A zero pixel extent (a broken record) gives 0 instead of an infinity.
  sheet.secondsPerPixel = {
      Ratio(sheet.lonSpan, px[kCornerNe].x - px[kCornerNw].x),
      Ratio(sheet.lonSpan, px[kCornerSe].x - px[kCornerSw].x),
      Ratio(sheet.latSpan, px[kCornerSw].y - px[kCornerNw].y),
      Ratio(sheet.latSpan, px[kCornerSe].y - px[kCornerNe].y),
  };
  SetSheetFrame(sheet.frame, sheet.cornerPx);
  SetSheetBounds(sheet.frame, sheet.swLonSec, sheet.swLatSec, sheet.neLonSec, sheet.neLatSec);
}

// Supplies the side flags for records that carry none, by sheet code; a code not in the table gets
// no flags. "4128", for example, extends south and east.
void Set200000SideFlags(SheetState& sheet) {
  struct Row {
    std::string_view code;
    bool north, south, west, east;
  };
  static constexpr std::array<Row, 14> kTable{{
      {"4042", true, false, false, false},
      {"5129", true, false, false, false},
      {"6339", true, false, false, false},
      {"6440", true, false, false, false},
      {"5034", false, true, false, false},
      {"6343", false, true, false, false},
      {"4128", false, true, false, true},
      {"4630", false, false, false, true},
      {"5540", false, false, false, true},
      {"5640", false, false, false, true},
      {"5941", false, false, false, true},
      {"5433", false, false, true, false},
      {"6140", false, false, true, false},
      {"6841", false, false, true, true},
  }};
  ClearSideFlags(sheet);
  for (const Row& row : kTable) {
    if (sheet.sheetCode == row.code) {
      sheet.extendsNorth = row.north;
      sheet.extendsSouth = row.south;
      sheet.extendsWest = row.west;
      sheet.extendsEast = row.east;
    }
  }
}

// `worldRecord` tells the datum of the corners in `line`. The companion is used only for a Tokyo
// record; if there is none, the world corners are computed from the looked-up shifts.
void FillFromRecordLine(SheetState& sheet, RecordLayout layout, std::string_view line,
                        bool worldRecord, std::optional<std::string_view> worldCompanion,
                        const SheetShiftLookup& lookup) {
  const KanriLayout& at = LayoutOf(layout);
  // Shifted corners of a 1:200,000 record are rounded to whole seconds, those of other layouts to
  // tenths.
  const bool whole = layout == RecordLayout::kKanri200000;
  const std::array<int, 7> history = HistoryPositions(at, whole);
  const Fields f(line);
  // The sheet may still hold another record. Fields that this layout lacks are not written below,
  // so without this reset they would keep the old values.
  ClearSideFlags(sheet);
  sheet.name.clear();
  sheet.name2.clear();
  sheet.name3.clear();
  sheet.name4.clear();
  sheet.northernStyleFlag = 0;
  sheet.history = {};
  sheet.basicLatText = {};
  sheet.basicLonText = {};
  sheet.basicSectionSeconds = {};
  sheet.declinationDegrees = 0;
  sheet.declinationMinutes = 0;
  // Must come before the lookup below, which is given the file name and sheet code.
  SetFileNames(sheet, f[at.fileName], at.sheetCodeLength);
  std::string* names[4] = {&sheet.name, &sheet.name2, &sheet.name3, &sheet.name4};
  for (int i = 0; i < 4; ++i) {
    if (at.names[i] >= 0) *names[i] = f.Text(at.names[i], i == 0 ? kNameBytes : kFreeTextBytes);
  }
  if (at.northernIslands >= 0) sheet.northernStyleFlag = ReadInt16(f[at.northernIslands]);
  for (int slot = 0; slot < 7; ++slot) {
    if (history[slot] >= 0) sheet.history[slot] = f.Text(history[slot], kHistoryBytes);
  }

  const std::array<double, 8> recordSeconds = CornerSeconds(f, at.blocks.corners);
  std::array<double, 8> tokyo{};
  std::array<double, 8> world{};
  // The basic division corners are given in the datum of the record's frame
  // corners and are kept in the Tokyo datum of SheetFrame.
  std::array<double, 8> basicTokyo{};
  const bool hasBasic = at.secondCorners >= 0;
  if (hasBasic) basicTokyo = CornerSeconds(f, at.secondCorners);
  if (worldRecord) {
    // The lookup gets the NW corner in the record's own datum, world here and Tokyo in the branch
    // without a companion.
    const SheetShiftResult shift =
        lookup(sheet.fileName, sheet.sheetCode, FirstCorner(recordSeconds));
    std::array<CarriedDms, 2> nw;
    tokyo = ShiftCorners(recordSeconds, shift.shifts, -1, whole, &nw);
    world = recordSeconds;
    sheet.tokyoNwLat = AngleFrom(nw[0]);
    sheet.tokyoNwLon = AngleFrom(nw[1]);
    // The world angles come straight from the record, so only the computed Tokyo side is rounded.
    sheet.worldNwLat = AngleFromFields(f, at.blocks.corners);
    sheet.worldNwLon = AngleFromFields(f, at.blocks.corners + 3);
    sheet.fileCreationDate = f.Text(at.fileCreationDate, kHistoryBytes);
    SetDeclination(sheet, f, at.declination);
    sheet.datumStatus = 0;
    sheet.shifts = shift.shifts;
    // The basic division corners move by the same shifts as the frame corners, so both stay in one
    // datum.
    if (hasBasic) basicTokyo = ShiftCorners(basicTokyo, shift.shifts, -1, whole, nullptr);
  } else {
    tokyo = recordSeconds;
    sheet.tokyoNwLat = AngleFromFields(f, at.blocks.corners);
    sheet.tokyoNwLon = AngleFromFields(f, at.blocks.corners + 3);
    if (worldCompanion) {
      // The companion is read at the same layout positions as the record itself.
      const Fields w(*worldCompanion);
      world = CornerSeconds(w, at.blocks.corners);
      sheet.worldNwLat = AngleFromFields(w, at.blocks.corners);
      sheet.worldNwLon = AngleFromFields(w, at.blocks.corners + 3);
      sheet.fileCreationDate = w.Text(at.fileCreationDate, kHistoryBytes);
      SetDeclination(sheet, w, at.declination);
      sheet.datumStatus = 0;
      // With both corner sets recorded, the shifts are simply their differences and no lookup is
      // made.
      sheet.shifts = ShiftsBetween(tokyo, world);
    } else {
      const SheetShiftResult shift = lookup(sheet.fileName, sheet.sheetCode, FirstCorner(tokyo));
      std::array<CarriedDms, 2> nw;
      world = ShiftCorners(tokyo, shift.shifts, +1, whole, &nw);
      sheet.worldNwLat = AngleFrom(nw[0]);
      sheet.worldNwLon = AngleFrom(nw[1]);
      // Here the status keeps where the shifts came from; it is 0 in the branches whose world
      // corners were read from a record. The declination stays at the 0 set above.
      sheet.datumStatus = static_cast<std::int16_t>(shift.source);
      sheet.shifts = shift.shifts;
    }
  }
  SetTexts(sheet.tokyoLatText, sheet.tokyoLonText, tokyo);
  SetTexts(sheet.worldLatText, sheet.worldLonText, world);
  if (hasBasic) {
    // The texts show the corners as recorded, while `basicSectionSeconds` gets the Tokyo values.
    SetTexts(sheet.basicLatText, sheet.basicLonText, CornerSeconds(f, at.secondCorners));
    sheet.basicSectionSeconds = GeoCorners(basicTokyo);
  }
  sheet.cornerPx = PixelCorners(f, at.blocks.pixels);
  // A layout without direction fields falls back on the table, which needs the sheet code set by
  // SetFileNames.
  if (at.extensionFlags >= 0) {
    SetDirectionFlags(sheet, f, at.extensionFlags);
  } else {
    Set200000SideFlags(sheet);
  }
  ComputeDerivedFields(sheet, tokyo);
}

void FillFromKanri2kzLine(SheetState& sheet, std::string_view line) {
  constexpr const KanriLayout& at = kLayoutKanri2kz;
  constexpr int kTokyoCorners = at.blocks.corners, kPixels = at.blocks.pixels,
                kWorldCorners = at.secondCorners;
  const Fields f(line);
  // A field beyond the end of the line leaves the old value, but one that is present and empty
  // overwrites it. FillFromRecordLine differs in that an absent field reads as empty.
  auto set = [&](int i, std::string& field, std::size_t width) {
    if (f.Has(i)) field = f.Text(i, width);
  };
  set(at.sheetCode, sheet.sheetCode, kSheetCodeBytes);
  if (f.Has(at.fileName)) {
    sheet.fileName = std::string(CutToByteWidth(f[at.fileName], kFirstFieldBytes));
  }
  set(at.altFileName, sheet.altFileName, kFileNameBytes);
  set(at.names[0], sheet.name, kNameBytes);
  set(at.names[1], sheet.name2, kFreeTextBytes);
  set(at.names[2], sheet.name3, kFreeTextBytes);
  // History slots 1, 3, 4 and the publication date in slot 7, as for a
  // 1:200,000 kanri.csv record.
  const std::array<int, 7> history = HistoryPositions(at, true);
  for (std::size_t slot = 0; slot < history.size(); ++slot) {
    if (history[slot] >= 0) set(history[slot], sheet.history[slot], kHistoryBytes);
  }

  // Corners kept from before when a block is cut off: the rectangle of the
  // bounds already held.
  std::array<double, 8> tokyo = {sheet.neLatSec, sheet.swLonSec, sheet.swLatSec, sheet.swLonSec,
                                 sheet.swLatSec, sheet.neLonSec, sheet.neLatSec, sheet.neLonSec};
  // Each block is taken whole or not at all, so a line that ends inside a block cannot mix new
  // corners with zeros.
  if (HasBlock(f, kTokyoCorners, 24)) {
    tokyo = CornerSeconds(f, kTokyoCorners);
    SetTexts(sheet.tokyoLatText, sheet.tokyoLonText, tokyo);
    sheet.tokyoNwLat = AngleFromFields(f, kTokyoCorners);
    sheet.tokyoNwLon = AngleFromFields(f, kTokyoCorners + 3);
  }
  if (HasBlock(f, kPixels, 8)) sheet.cornerPx = PixelCorners(f, kPixels);
  if (HasBlock(f, kWorldCorners, 24)) {
    const std::array<double, 8> world = CornerSeconds(f, kWorldCorners);
    SetTexts(sheet.worldLatText, sheet.worldLonText, world);
    sheet.worldNwLat = AngleFromFields(f, kWorldCorners);
    sheet.worldNwLon = AngleFromFields(f, kWorldCorners + 3);
    // If the Tokyo block was cut off, `tokyo` is still the rectangle from the old bounds, and the
    // shifts are measured against that.
    sheet.shifts = ShiftsBetween(tokyo, world);
  }
  // The record has no declination and no basic division.
  sheet.declinationDegrees = 0;
  sheet.declinationMinutes = 0;
  sheet.basicSectionSeconds = {};
  sheet.frameType = 1;
  sheet.recordFileKind = 3;
  sheet.worldRecord = 1;
  sheet.datumStatus = 0;
  // Runs after the sheet code is taken from the line; if the line has none, the code already held
  // decides.
  Set200000SideFlags(sheet);
  // Comes last because it reads the pixel corners, whether new or kept, and replaces the old
  // bounds that the fallback rectangle was built from.
  ComputeDerivedFields(sheet, tokyo);
}

}  // namespace velmor
