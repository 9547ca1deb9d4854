// The label font record and its text files in the table folder: font.txt for
// font number 0, font01.txt, font02.txt, ... for the numbers from 1 on.
//
// File layout, three lines:
//   1. height width escapement orientation weight
//   2. italic underline strike-out charset out-precision clip-precision quality
//   3. face name (at most 31 bytes kept)
// Each number is taken as a 16-bit integer; those of line 2 are then stored in
// their 8-bit fields. Pitch and family is not in the file and keeps its value.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace velmor {

struct LabelFont {
  std::int32_t height = 0;       // logical units; negative = character height, 0 = default size
  std::int32_t width = 0;        // average character width, 0 = default
  std::int32_t escapement = 0;   // tenths of a degree
  std::int32_t orientation = 0;  // tenths of a degree
  std::int32_t weight = 0;       // 0 default, 400 normal, 700 bold
  std::uint8_t italic = 0;
  std::uint8_t underline = 0;
  std::uint8_t strikeOut = 0;
  std::uint8_t charSet = 0;  // 128 = Shift-JIS
  std::uint8_t outPrecision = 0;
  std::uint8_t clipPrecision = 0;
  std::uint8_t quality = 0;
  std::uint8_t pitchAndFamily = 0;  // 0x31 = fixed pitch, modern family
  std::string faceName;             // CP932, at most 31 bytes
};

// The record used when a font file cannot be opened: all sizes 0, character
// set 128, pitch and family 0x31, face "ＭＳ ゴシック".
LabelFont DefaultLabelFont();

// "font.txt" for 0, "font%02d.txt" for n >= 1.
std::string LabelFontFileName(int fontNumber);

// Fills `font` from font file `fontNumber` of `tableFolder`, or with the
// default record when the file cannot be opened.
void LoadLabelFont(LabelFont& font, const std::filesystem::path& tableFolder, int fontNumber);

}  // namespace velmor
