/*
 * Turns single lines of the 1:50,000, 1:200,000, kanri2kz.csv and index.csv files into structs,
 * and reads the UTM and pixel blocks of a line in a given layout. Apart from index lines, which
 * are not split, a line is cut once into views and its fields are picked by the positions in the
 * layout tables. Texts are copied into the result, so it does not depend on the line afterwards. A
 * short line is not an error: what it lacks comes out empty or, in the geometry, as 0.
 */
#include "catalogue/kanri_layouts.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "catalogue/kanri_text.h"
#include "common/leading_number.h"
#include "common/sjis_text.h"

namespace velmor {
namespace {

// Fields split at separators; positions past the end read as empty.
class Fields {
 public:
  explicit Fields(std::string_view line) : fields_(SplitKanriFields(line)) {}
  std::string_view operator[](int position) const {
    // Negative positions must be caught before the cast: layouts mark an absent field with -1.
    // TakeFields in kanri_records.cpp differs, repeating the last field of a short line.
    return position >= 0 && static_cast<std::size_t>(position) < fields_.size()
               ? fields_[static_cast<std::size_t>(position)]
               : std::string_view();
  }
  std::string Text(int position) const { return std::string((*this)[position]); }
  CornerTexts Corners(int first) const {
    CornerTexts corners;
    for (std::size_t i = 0; i < corners.parts.size(); ++i) {
      // Each slot keeps at most kCornerSlotBytes bytes; assign cuts a longer text.
      corners.parts[i].assign((*this)[first + static_cast<int>(i)]);
    }
    return corners;
  }

 private:
  std::vector<std::string_view> fields_;
};

// The first `count` characters of a text (a two-byte character counts one).
std::string FirstCharacters(std::string_view text, std::size_t count) {
  std::size_t i = 0;
  for (std::size_t n = 0; n < count && i < text.size(); ++n) {
    // With count 2, a two-byte character followed by "ab" gives i = 2, then 3, so three bytes are
    // kept. A lead byte at the very end takes i one past the text, and the cut stops at its end.
    i += IsSjisLeadByte(static_cast<unsigned char>(text[i])) ? 2 : 1;
  }
  return std::string(text.substr(0, std::min(i, text.size())));
}

}  // namespace

FrameGeometry ReadFrameGeometry(std::string_view line, const KanriLayout& layout) {
  const Fields f(line);
  const KanriBlockPositions& blocks = layout.blocks;
  FrameGeometry geometry;
  for (int i = 0; i < 8; ++i) {
    // The test on the block start is needed because kLayoutKanri2kz has utm -1: from i = 1 on, -1
    // + i would be a valid position and read the sheet code and names as coordinates.
    if (blocks.utm >= 0) geometry.utm[static_cast<std::size_t>(i)] = LeadingReal(f[blocks.utm + i]);
    if (blocks.pixels >= 0) {
      // Clamped while still long, since the value may not fit 32 bits where long is wider.
      geometry.pixels[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(
          std::clamp<long>(LeadingInteger(f[blocks.pixels + i]), INT32_MIN, INT32_MAX));
    }
  }
  return geometry;
}

Sheet50000Line ParseSheet50000Line(std::string_view line) {
  constexpr const KanriLayout& at = kLayoutKanri50000;
  const Fields f(line);
  Sheet50000Line s;
  s.fileName = f.Text(at.fileName);
  s.sheetCode = FirstCharacters(s.fileName, at.sheetCodeLength);
  s.name = f.Text(at.names[0]);
  s.name2 = f.Text(at.names[1]);
  s.name3 = f.Text(at.names[2]);
  s.name4 = f.Text(at.names[3]);
  s.northernIslands = ReadInt16(f[at.northernIslands]);
  for (std::size_t i = 0; i < 4; ++i) s.survey[i] = f.Text(at.survey[i]);
  s.publicationDate = f.Text(at.publicationDate);
  s.corners = f.Corners(at.blocks.corners);
  // A 59-field line ends at position 58, so this field and the declination at 60 and 61 come out
  // empty.
  s.fileCreationDate = f.Text(at.fileCreationDate);
  s.declinationDegrees = f.Text(at.declination);
  s.declinationMinutes = f.Text(at.declination + 1);
  return s;
}

Sheet200000Line ParseSheet200000Line(std::string_view line) {
  constexpr const KanriLayout& at = kLayoutKanri200000;
  const Fields f(line);
  Sheet200000Line s;
  s.fileName = f.Text(at.fileName);
  s.sheetCode = FirstCharacters(s.fileName, at.sheetCodeLength);
  s.name = f.Text(at.names[0]);
  s.name2 = f.Text(at.names[1]);
  s.name3 = f.Text(at.names[2]);
  // survey[3] is -1 in this layout, which leaves the fourth slot for the publication date.
  s.history = {f.Text(at.survey[0]), f.Text(at.survey[1]), f.Text(at.survey[2]),
               f.Text(at.publicationDate)};
  s.corners = f.Corners(at.blocks.corners);
  s.fileCreationDate = f.Text(at.fileCreationDate);
  return s;
}

Kanri2kzLine ParseKanri2kzLine(std::string_view line) {
  constexpr const KanriLayout& at = kLayoutKanri2kz;
  const Fields f(line);
  Kanri2kzLine s;
  s.sheetCode = f.Text(at.sheetCode);
  s.fileName = f.Text(at.fileName);
  s.altFileName = f.Text(at.altFileName);
  s.displayFlag = ReadInt16(f[at.displayFlag]);
  s.nameKey1 = ReadNameKey(f[at.nameKey1]);
  s.nameKey2 = ReadNameKey(f[at.nameKey2]);
  s.name = f.Text(at.names[0]);
  s.name2 = f.Text(at.names[1]);
  s.name3 = f.Text(at.names[2]);
  s.history = {f.Text(at.survey[0]), f.Text(at.survey[1]), f.Text(at.survey[2]),
               f.Text(at.publicationDate)};
  s.tokyoCorners = f.Corners(at.blocks.corners);
  s.worldCorners = f.Corners(at.secondCorners);
  return s;
}

IndexLine ParseIndexLine(std::string_view line) {
  IndexLine region;
  // Only the first four bytes reach the number reader, so a digit right after the code cannot join
  // it; text keeps the whole line, code included.
  region.regionCode = static_cast<std::int32_t>(std::clamp<long>(
      LeadingInteger(line.substr(0, std::min<std::size_t>(4, line.size()))), INT32_MIN, INT32_MAX));
  region.text = std::string(line);
  return region;
}

}  // namespace velmor
