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
    return position >= 0 && static_cast<std::size_t>(position) < fields_.size()
               ? fields_[static_cast<std::size_t>(position)]
               : std::string_view();
  }
  std::string Text(int position) const { return std::string((*this)[position]); }
  CornerTexts Corners(int first) const {
    CornerTexts corners;
    for (int i = 0; i < 24; ++i) {
      corners.parts[static_cast<std::size_t>(i)] =
          std::string(CutToByteWidth((*this)[first + i], kCornerSlotBytes));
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
    i += IsSjisLeadByte(static_cast<unsigned char>(text[i])) ? 2 : 1;
  }
  return std::string(text.substr(0, std::min(i, text.size())));
}

}  // namespace

FrameGeometry ReadFrameGeometry(std::string_view line, const KanriBlockPositions& blocks) {
  const Fields f(line);
  FrameGeometry geometry;
  for (int i = 0; i < 8; ++i) {
    if (blocks.utm >= 0) geometry.utm[static_cast<std::size_t>(i)] = LeadingReal(f[blocks.utm + i]);
    if (blocks.pixels >= 0) {
      geometry.pixels[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(
          std::clamp<long>(LeadingInteger(f[blocks.pixels + i]), INT32_MIN, INT32_MAX));
    }
  }
  return geometry;
}

Sheet50000Line ParseSheet50000Line(std::string_view line) {
  const Fields f(line);
  Sheet50000Line s;
  s.fileName = f.Text(0);
  s.sheetCode = FirstCharacters(s.fileName, 6);
  s.name = f.Text(1);
  s.name2 = f.Text(2);
  s.name3 = f.Text(3);
  s.name4 = f.Text(4);
  s.northernIslands = ReadInt16(f[5]);
  for (int i = 0; i < 4; ++i) s.survey[static_cast<std::size_t>(i)] = f.Text(6 + i);
  s.publicationDate = f.Text(10);
  s.corners = f.Corners(kBlocks50000.corners);
  s.fileCreationDate = f.Text(59);
  s.declinationDegrees = f.Text(60);
  s.declinationMinutes = f.Text(61);
  return s;
}

Sheet200000Line ParseSheet200000Line(std::string_view line) {
  const Fields f(line);
  Sheet200000Line s;
  s.fileName = f.Text(0);
  s.sheetCode = FirstCharacters(s.fileName, 4);
  s.name = f.Text(1);
  s.name2 = f.Text(2);
  s.name3 = f.Text(3);
  for (int i = 0; i < 4; ++i) s.history[static_cast<std::size_t>(i)] = f.Text(4 + i);
  s.corners = f.Corners(kBlocks200000.corners);
  s.fileCreationDate = f.Text(48);
  return s;
}

Kanri2kzLine ParseKanri2kzLine(std::string_view line) {
  const Fields f(line);
  Kanri2kzLine s;
  s.sheetCode = f.Text(0);
  s.fileName = f.Text(1);
  s.altFileName = f.Text(2);
  s.name = f.Text(4);
  s.name2 = f.Text(5);
  s.name3 = f.Text(6);
  for (int i = 0; i < 4; ++i) s.history[static_cast<std::size_t>(i)] = f.Text(7 + i);
  s.tokyoCorners = f.Corners(kBlocks200000Both.corners);
  s.worldCorners = f.Corners(k200000BothWorldCorners);
  return s;
}

IndexLine ParseIndexLine(std::string_view line) {
  IndexLine region;
  region.regionCode = static_cast<std::int32_t>(std::clamp<long>(
      LeadingInteger(line.substr(0, std::min<std::size_t>(4, line.size()))), INT32_MIN, INT32_MAX));
  region.text = std::string(line);
  return region;
}

}  // namespace velmor
