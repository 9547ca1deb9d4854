/*
 * Turns the lines of a source catalogue into their converted CP932 form and writes the matching
 * lines of the result file. ConvertHeader comes first, because its addExtensionFlags decides
 * whether the records get eight more fields, and header and records must agree in their columns.
 * SplitSourceRecord then cuts a record into fields, and AppendConvertedRecord replaces the corners
 * and UTM pixels at the positions that LayoutOf gives for the target. The fields are views, so the
 * source line must outlive them.
 */
#include "converter/record_conversion.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "catalogue/kanri_layouts.h"
#include "catalogue/kanri_text.h"
#include "common/cp932.h"
#include "common/leading_number.h"
#include "common/sjis_text.h"
#include "geodesy/shifted_dms.h"
#include "geodesy/utm_projection.h"

namespace velmor {
namespace {

// The fixed texts of the output file, converted to CP932 once.
struct OutputTexts {
  std::string extensionHeader;  // 1:25,000 header of 52 fields
  std::string kanriHeaderTail;  // 1:25,000 and 1:50,000
  std::string header200000Tail;
  std::array<std::string, 8> utmHeaderNames;  // 1:200,000 fields 32-39
  std::string northEastNorthing;              // "右上N"
  std::string spareMark;                      // "＊"

  OutputTexts() {
    const auto cp932 = [](std::string_view utf8) { return Utf8ToCp932Lossy(utf8); };
    const std::string_view tail =
        ",図葉ﾌｧｲﾙ作成日,磁針方位西偏(度),分,予備1,予備2,予備3,予備4,予備5,予備6,予備7,予備8,予備9,"
        "予備10\n";
    extensionHeader = cp932(",延伸フラグ左上,上,右上,右,右下,下,左下,左") + cp932(tail);
    kanriHeaderTail = cp932(tail);
    header200000Tail =
        cp932(",図葉ﾌｧｲﾙ作成日,予備1,予備2,予備3,予備4,予備5,予備6,予備7,予備8,予備9,予備10\n");
    const std::array<std::string_view, 8> names = {"図郭四隅UTM(ﾋﾟｸｾﾙ単位)左上E",
                                                   "左上N",
                                                   "左下E",
                                                   "左下N",
                                                   "右下E",
                                                   "右下N",
                                                   "右上E",
                                                   "右上N"};
    for (std::size_t i = 0; i < names.size(); ++i) utmHeaderNames[i] = cp932(names[i]);
    northEastNorthing = cp932("右上N");
    spareMark = cp932("＊");
  }
};

// Built on the first call and kept until exit, so the views ConvertHeader takes of these strings
// stay valid.
const OutputTexts& Texts() {
  static const OutputTexts texts;
  return texts;
}

// The layout of a target's files and its pixel size.
struct TargetLayout {
  const KanriLayout& fields;
  double pixelFactor;  // pixels per metre
  bool wholeSeconds;   // 1:200,000 corners carry whole seconds
};

// Targets 3 and 4 share the default case. The factor is the inverse of the pixel size: 0.4 means
// 2.5 m a pixel, 0.2 means 5 m and 0.05 means 20 m.
TargetLayout LayoutOf(int target) {
  switch (target) {
    case 1:
      return {kLayoutKanri25000, 0.4, false};
    case 2:
      return {kLayoutKanri50000, 0.2, false};
    default:
      return {kLayoutKanri200000, 0.05, true};
  }
}

// The spare fields of the output: 予備1 holds the source text of the
// parameters, 予備2 to 予備9 are empty, 予備10 holds the mark.
constexpr int kSpareFieldCount = 10;

// ",%d" (integers) and ",%.Nf" (reals) without going through printf; the
// results are those of printf in the C locale.
void AppendInteger(std::string& out, long value) {
  char buffer[24];
  buffer[0] = ',';
  const auto result = std::to_chars(buffer + 1, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

void AppendFixed(std::string& out, double value, int decimals) {
  char buffer[400];  // the widest double in fixed notation has 309 digits
  buffer[0] = ',';
  const auto result =
      std::to_chars(buffer + 1, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  if (result.ec == std::errc()) {
    out.append(buffer, result.ptr);
  } else {
    // A number too long for the buffer still gives one field, which keeps the later columns in
    // place.
    out += ",0";
  }
}

std::string JoinFields(const std::vector<std::string_view>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ',';
    line += fields[i];
  }
  return line;
}

// The seconds rounded to a whole second (add 0.5, truncate), defined for
// every value.
int WholeSeconds(double seconds) {
  const double rounded = std::trunc(seconds + 0.5);
  // Only NaN differs from itself. Converting it to int is undefined, as it is for values beyond
  // the int range, which the clamp below handles.
  if (!(rounded == rounded)) return 0;
  constexpr double kLimit = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(rounded, -kLimit, kLimit));
}

// Missing fields of a short record read as empty. The position must not be negative, so a column
// that a layout may lack is checked before the call.
std::string_view FieldAt(const std::vector<std::string_view>& fields, int position) {
  return position < static_cast<int>(fields.size()) ? fields[position] : std::string_view{};
}

}  // namespace

HeaderConversion ConvertHeader(std::string_view header, int target) {
  const OutputTexts& texts = Texts();
  std::vector<std::string_view> fields = SplitKanriFields(header);
  HeaderConversion result;
  const KanriBlockPositions& blocks = LayoutOf(target).fields.blocks;
  // The UTM block's last field, the north-east corner's northing.
  const auto utmEnd = static_cast<std::size_t>(blocks.utm + 8);
  if (target == 1 || target == 2) {
    const std::size_t renamed = utmEnd - 1;
    // Five bytes is the length of 右上N in CP932, two double-byte characters and one letter; a name
    // of another length is kept.
    if (renamed < fields.size() && fields[renamed].size() == 5) {
      fields[renamed] = texts.northEastNorthing;
    }
    result.line = JoinFields(fields);
    // 51 separators mean 52 fields; a 1:25,000 header of another width gets the plain tail.
    result.addExtensionFlags = target == 1 && CountKanriSeparators(header) == 51;
    result.line += result.addExtensionFlags ? texts.extensionHeader : texts.kanriHeaderTail;
    return result;
  }
  const auto utmBegin = static_cast<std::size_t>(blocks.utm);
  for (std::size_t i = utmBegin; i < utmEnd && i < fields.size(); ++i) {
    fields[i] = texts.utmHeaderNames[i - utmBegin];
  }
  result.line = JoinFields(fields) + texts.header200000Tail;
  return result;
}

// Empty fields are kept: "A,B," gives three fields, the last one empty, and an empty line gives
// one empty field.
std::vector<std::string_view> SplitSourceRecord(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t begin = 0;
  for (;;) {
    const std::size_t position = fields.size();
    // In these columns a two-byte character is stepped over whole, so its second byte is not
    // tested as a separator; elsewhere each byte is tested alone.
    const bool sjisRule = position <= 2 || position == 4;
    std::size_t i = begin;
    while (i < line.size() && line[i] != ',') {
      i += sjisRule && StartsTwoByteCharacter(line, i) ? 2 : 1;
    }
    // Keeps i within the line should a two-byte step begin at its last byte.
    i = std::min(i, line.size());
    fields.push_back(line.substr(begin, i - begin));
    if (i >= line.size()) return fields;
    begin = i + 1;
  }
}

SheetCodes SheetCodesOf(std::string_view position0, int target) {
  const auto codeLength = static_cast<std::size_t>(LayoutOf(target).fields.sheetCodeLength);
  return {position0, position0.size() > codeLength ? position0.substr(0, codeLength) : position0};
}

const std::string& ShiftSourceTexts::For(ShiftSource source) const {
  switch (source) {
    case ShiftSource::kReplacementFile:
      return fromReplacementFile;
    case ShiftSource::kDefaultFile:
      return fromDefaultFile;
    case ShiftSource::kNotFound:
      break;
  }
  return noParameters;
}

void AppendConvertedRecord(const std::vector<std::string_view>& fields, int target,
                           bool addExtensionFlags, const SheetShiftResult& lookup,
                           std::string_view sourceText, std::string& out) {
  const TargetLayout layout = LayoutOf(target);
  const KanriLayout& at = layout.fields;
  // Without parameters the corners and pixels are still computed below, but the loop does not
  // write them.
  const bool found = lookup.source != ShiftSource::kNotFound;
  // 1:50,000 sheets of the northern islands in the 1917 style get no UTM
  // values, with or without a parameter line.
  const bool northernIslands =
      at.northernIslands >= 0 && LeadingInteger(FieldAt(fields, at.northernIslands)) == 1;

  // Shifted corners: [corner][0 latitude, 1 longitude].
  std::array<std::array<ShiftedDms, 2>, 4> corners{};
  for (int corner = 0; corner < 4; ++corner) {
    for (int axis = 0; axis < 2; ++axis) {
      // Each corner takes six fields, latitude before longitude, each as degrees, minutes and
      // seconds: the longitude of corner 2 begins at offset 6 * 2 + 3 = 15.
      const int first = at.blocks.corners + 6 * corner + 3 * axis;
      const double shift =
          axis == 0 ? lookup.shifts.latShift[corner] : lookup.shifts.lonShift[corner];
      corners[corner][axis] = ShiftDms(FieldAt(fields, first), FieldAt(fields, first + 1),
                                       FieldAt(fields, first + 2), shift);
    }
  }
  // UTM pixel pairs of the corners, all in the zone of the north edge's middle.
  std::array<std::array<double, 2>, 4> pixels{};
  // One meridian serves all four corners; chosen per corner, a sheet across a zone boundary would
  // mix eastings of two zones.
  const double centralMeridian =
      UtmCentralMeridian((corners[kCornerNw][1].Decimal() + corners[kCornerNe][1].Decimal()) / 2);
  for (int corner = 0; corner < 4; ++corner) {
    const UtmPoint utm = ProjectUtm(
        {.longitude = corners[corner][1].Decimal(), .latitude = corners[corner][0].Decimal()},
        centralMeridian);
    // The small addition lifts exact halves: AppendFixed would round 100000.5 to the even 100000,
    // but 100000.5001 becomes 100001.
    pixels[corner] = {utm.easting * layout.pixelFactor + 0.0001,
                      utm.northing * layout.pixelFactor + 0.0001};
  }

  const int cornerEnd = at.blocks.corners + 24;
  const int utmEnd = at.blocks.utm + 8;
  for (int position = 0; position < static_cast<int>(fields.size()); ++position) {
    const std::string_view field = fields[position];
    if (position == 0) {
      out += field;
    } else if (position >= at.blocks.corners && position < cornerEnd) {
      const int offset = position - at.blocks.corners;
      // Reverses the index sum used for reading: offset 17 gives corner 17 / 6 = 2, axis 5 / 3 = 1
      // and part 17 % 3 = 2, the seconds of that longitude.
      const ShiftedDms& dms = corners[offset / 6][(offset % 6) / 3];
      const int part = offset % 3;
      if (!found) {
        out += (part == 2 && !layout.wholeSeconds) ? ",0.0" : ",0";
      } else if (part == 2 && layout.wholeSeconds) {
        AppendInteger(out, WholeSeconds(dms.seconds));
      } else {
        AppendShiftedDmsField(out, dms, part);
      }
    } else if (position >= at.blocks.utm && position < utmEnd) {
      const int offset = position - at.blocks.utm;
      if (offset % 2 == 0) continue;  // the pair is written in place of its second field
      if (northernIslands) {
        out += ",,";
      } else if (!found) {
        out += ",0,0";
      } else {
        const std::array<double, 2>& pair = pixels[offset / 2];
        AppendFixed(out, pair[0], 0);
        AppendFixed(out, pair[1], 0);
      }
    } else if (position == at.northernIslands) {
      // Written back as the integer read from it, not copied. A negative position in the layout
      // matches no field.
      AppendInteger(out, LeadingInteger(field));
    } else {
      out += ',';
      out += field;
    }
  }

  if (addExtensionFlags) out += ",0,0,0,0,0,0,0,0";
  // The file creation date and the declination stay empty up to 予備1.
  out.append(static_cast<std::size_t>(at.spareFields - at.fileCreationDate + 1), ',');
  // The commas above outnumber the empty columns by one, and the last opens 予備1: three empty
  // columns take four.
  out += sourceText;
  // Nine commas pass over 予備2 to 予備9 and open 予備10 for the mark.
  out.append(kSpareFieldCount - 1, ',');
  out += Texts().spareMark;
  out += '\n';
}

void AppendResultLine(const std::vector<std::string_view>& fields, std::string_view sourceText,
                      std::string& out) {
  const std::string_view code = FieldAt(fields, 0);
  const std::string_view name = FieldAt(fields, 1);
  // Widths are in bytes: the code is right-aligned in 6 and the name left-aligned in 10, and
  // longer ones are not cut. The test also keeps the unsigned subtraction from wrapping.
  if (code.size() < 6) out.append(6 - code.size(), ' ');
  out += code;
  out += ':';
  out += name;
  if (name.size() < 10) out.append(10 - name.size(), ' ');
  out += ' ';
  out += sourceText;
  out += '\n';
}

}  // namespace velmor
