/*
 * Reads the explanations of the information dialogs from velmor.ini and picks or reshapes the
 * texts to show. Each value goes through Read, which applies the same default and length limit,
 * and stays in CP932, which is why the line breaking below has to step over two-byte characters.
 */
#include "viewer/info/info_texts.h"

#include "common/sjis_text.h"
#include "common/velmor_ini.h"

namespace velmor {
namespace {

constexpr std::size_t kExplanationBytes = 499;
constexpr std::string_view kBlank = " ";

std::string Read(const ProfileFile& profile, std::string_view section, std::string_view key) {
  return profile.GetString(section, key, kBlank, kExplanationBytes);
}

}  // namespace

InfoExplanations ReadInfoExplanations(const ProfileFile& profile) {
  InfoExplanations t;
  t.fromWorldFile = Read(profile, "世界測地説明", "管理ファイル");
  t.fromReplacement = Read(profile, "世界測地説明", "差し替え");
  t.fromSetup = Read(profile, "世界測地説明", "セットアップ時");
  t.noParameterLine = Read(profile, "世界測地説明", "変換なし");
  t.oldFrameNewDisc = Read(profile, "世界測地説明", "新刊行CD旧地形図");
  t.worldGroupText = Read(profile, "世界測地説明", "地形図情報");
  t.newStyleGroupText = Read(profile, "新図式地形図説明", "地形図情報");
  t.outerFrameText = Read(profile, "外図郭説明", "地形図情報");
  t.basicDivisionText = Read(profile, "基本区画説明", "地形図情報");
  t.subSheetText = Read(profile, "分図説明", "地形図情報");
  return t;
}

InfoExplanations LoadInfoExplanations(const std::filesystem::path& tableFolder) {
  return ReadInfoExplanations(LoadVelmorIni(tableFolder));
}

// The result refers into `texts` or to the static blank, so `texts` must outlive its use; a
// temporary must not be passed if the reference is kept.
const std::string& DatumStatusText(const InfoExplanations& texts, std::int16_t datumStatus) {
  static const std::string blank(kBlank);
  switch (datumStatus) {
    case 0:
      return texts.fromWorldFile;
    case 1:
      return texts.fromReplacement;
    case 2:
      return texts.fromSetup;
    case -3:
      return texts.noParameterLine;
    default:
      return blank;
  }
}

std::string BreakAtFirstBackslash(std::string_view cp932) {
  for (std::size_t i = 0; i < cp932.size(); ++i) {
    const auto byte = static_cast<unsigned char>(cp932[i]);
    // The second byte of a two-byte character is skipped unread, since it may have the value of a
    // backslash.
    if (IsSjisLeadByte(byte)) {
      ++i;
      continue;
    }
    if (byte != '\\') continue;
    std::string out(cp932.substr(0, i));
    out += '\n';
    // For the written text AB\nCD the backslash is at 2, so `rest` starts at 3, skips the n and
    // stops at 4; the result is AB, a line break and CD.
    std::size_t rest = i + 1;
    if (rest < cp932.size()) {
      rest += IsSjisLeadByte(static_cast<unsigned char>(cp932[rest])) ? 2 : 1;
    }
    // substr throws when its start lies beyond the end, which a lone lead byte after the backslash
    // would cause. A text that ends with the skipped character ends in the line break.
    if (rest < cp932.size()) out += cp932.substr(rest);
    return out;
  }
  return std::string(cp932);
}

std::string_view NorthernStyleText(std::int16_t northernStyleFlag) {
  switch (northernStyleFlag) {
    case 1:
      return "北方四島（大正６年図式）";
    case 2:
      return "北方四島（平成元年図式）";
    default:
      return "一般地形図";
  }
}

}  // namespace velmor
