#include "common/label_font.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <string_view>

#include "common/leading_number.h"
#include "common/sjis_text.h"

namespace velmor {
namespace {

constexpr std::size_t kFaceNameBytes = 31;

// Up to N blank-separated integers of a line, each taken as 16-bit; numbers
// missing from the line read as 0.
template <std::size_t N>
std::array<std::int16_t, N> ReadSmallIntegers(std::string_view line) {
  std::array<std::int16_t, N> values{};
  for (std::size_t i = 0; i < N; ++i) {
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos) break;
    line.remove_prefix(start);
    const std::optional<long> value = LeadingIntegerIfAny(line);
    if (!value) break;
    values[i] = static_cast<std::int16_t>(*value);
    const std::size_t end = line.find_first_of(" \t");
    line.remove_prefix(end == std::string_view::npos ? line.size() : end);
  }
  return values;
}

}  // namespace

LabelFont DefaultLabelFont() {
  LabelFont font;
  font.charSet = 128;
  font.pitchAndFamily = 0x31;
  font.faceName = "\x82\x6c\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4e";  // ＭＳ ゴシック
  return font;
}

std::string LabelFontFileName(int fontNumber) {
  if (fontNumber == 0) return "font.txt";
  char name[32];
  std::snprintf(name, sizeof name, "font%02d.txt", fontNumber);
  return name;
}

void LoadLabelFont(LabelFont& font, const std::filesystem::path& tableFolder, int fontNumber) {
  std::ifstream in(tableFolder / LabelFontFileName(fontNumber), std::ios::binary);
  if (!in) {
    font = DefaultLabelFont();
    return;
  }
  std::string sizes, flags, face;
  std::getline(in, sizes);
  std::getline(in, flags);
  std::getline(in, face);
  const auto s = ReadSmallIntegers<5>(sizes);
  font.height = s[0];
  font.width = s[1];
  font.escapement = s[2];
  font.orientation = s[3];
  font.weight = s[4];
  const auto f = ReadSmallIntegers<7>(flags);
  font.italic = static_cast<std::uint8_t>(f[0]);
  font.underline = static_cast<std::uint8_t>(f[1]);
  font.strikeOut = static_cast<std::uint8_t>(f[2]);
  font.charSet = static_cast<std::uint8_t>(f[3]);
  font.outPrecision = static_cast<std::uint8_t>(f[4]);
  font.clipPrecision = static_cast<std::uint8_t>(f[5]);
  font.quality = static_cast<std::uint8_t>(f[6]);
  // getline removed the LF; a CR of a CR LF file goes too.
  std::string_view name = face;
  if (!name.empty() && name.back() == '\r') name.remove_suffix(1);
  font.faceName = std::string(CutToByteWidth(name, kFaceNameBytes));
}

}  // namespace velmor
