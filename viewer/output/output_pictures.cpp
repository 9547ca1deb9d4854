/*
 * Loads the picture files for grid labels and scale bars and copies single picture rows into a
 * packed output row. A caller loads a PictureFile once, then asks for one picture row per output
 * row. Both readers go through CopyBytes, which does the clipping, so positions partly outside the
 * row are allowed.
 */
#include "viewer/output/output_pictures.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "common/file_lookup.h"

namespace velmor {
namespace {

constexpr int kGlyphStart = 118;
constexpr int kGlyphBytes = 170;
constexpr int kGlyphRowBytes = 4;
constexpr int kDegreeGlyph = 10;  // after the digits 0 ... 9
constexpr int kMinuteGlyph = 11;

struct ScaleRowPlace {
  int offset, step, length;
};

// Full size, then half size, for each map kind.
constexpr ScaleRowPlace kScaleRows[3][2] = {
    {{118, 72, 72}, {2756, 64, 62}},
    {{5114, 64, 62}, {7472, 64, 62}},
    {{9830, 60, 60}, {12048, 76, 74}},
};

// Copies `length` bytes of `file` from `offset` to out[pos ...], within both.
void CopyBytes(const PictureFile& file, std::size_t offset, int length, std::span<std::uint8_t> out,
               long pos) {
  for (int i = 0; i < length; ++i, ++pos) {
    // Bytes left of the row are skipped while the source still advances, so a label cut off at the
    // left edge keeps its right part in place.
    if (pos < 0 || pos >= static_cast<long>(out.size())) continue;
    const std::size_t at = offset + static_cast<std::size_t>(i);
    // A file shorter than expected ends the copy and leaves the rest of the output untouched.
    if (at >= file.bytes.size()) return;
    out[static_cast<std::size_t>(pos)] = file.bytes[at];
  }
}

// The glyphs of a label: digit values 0 ... 9, the marks, or -1 for a blank.
std::vector<int> LabelGlyphs(const GridLabelValue& label) {
  char degrees[16];
  std::snprintf(degrees, sizeof degrees, label.latitude ? "%2d" : "%3d", label.degrees);
  std::vector<int> glyphs;
  for (const char* c = degrees; *c; ++c) glyphs.push_back(*c >= '0' && *c <= '9' ? *c - '0' : -1);
  glyphs.push_back(kDegreeGlyph);
  const int minutes = label.minutes;
  // Minutes below 10 get no leading place, so labels vary in length: latitude 35 degrees 7 minutes
  // gives 5 glyphs, longitude 139 degrees 40 minutes gives 7.
  if (minutes > 9) glyphs.push_back(minutes / 10 % 10);
  glyphs.push_back(minutes >= 0 ? minutes % 10 : -1);
  glyphs.push_back(kMinuteGlyph);
  return glyphs;
}

}  // namespace

PictureFile LoadPictureFile(const std::filesystem::path& tableFolder, const char* name) {
  PictureFile file;
  const auto path = FindFileNoCase(tableFolder, name);
  if (!path) return file;
  std::ifstream in(*path, std::ios::binary);
  if (!in) return file;
  file.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // Stays false on the early returns above, which makes both readers return -1 and draw nothing.
  file.opened = !in.bad();
  return file;
}

int LabelRowBytes(const GridLabelValue& label) {
  // Seven glyphs of 4 bytes make 28 bytes, or 56 pixels at two per byte.
  return static_cast<int>(LabelGlyphs(label).size()) * kGlyphRowBytes;
}

int ReadLabelRow(const PictureFile& digits, std::span<std::uint8_t> out, int outputPos, int row,
                 const GridLabelValue& label) {
  if (!digits.opened) return -1;
  if (row < 0 || row >= kLabelPictureRows) return 0;
  long pos = outputPos;
  for (int glyph : LabelGlyphs(label)) {
    if (glyph >= 0) {
      // Digit 3, row 2 starts at 118 + 170 * 3 + 4 * 2 = 636.
      const std::size_t offset =
          static_cast<std::size_t>(kGlyphStart + kGlyphBytes * glyph + kGlyphRowBytes * row);
      CopyBytes(digits, offset, kGlyphRowBytes, out, pos);
    }
    // Blanks advance too, so the map shows through and later glyphs stay aligned.
    pos += kGlyphRowBytes;
  }
  return 0;
}

int ReadScaleRow(const PictureFile& scales, std::span<std::uint8_t> out, int outputPos, int row,
                 int mapKind, bool halfSize) {
  if (!scales.opened) return -1;
  // Keeps the table index below within its three map kinds.
  if (mapKind < 1 || mapKind > 3 || row < 0 || row >= kScalePictureRows) return 0;
  const ScaleRowPlace& place = kScaleRows[mapKind - 1][halfSize ? 1 : 0];
  // Rows are step bytes apart but only length bytes are copied, so a stored row's tail, such as
  // the last 2 of 64, is left out.
  CopyBytes(scales, static_cast<std::size_t>(place.offset + place.step * row), place.length, out,
            outputPos);
  return 0;
}

}  // namespace velmor
