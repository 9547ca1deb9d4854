// Texts of the sheet information dialogs that do not depend on a window: the
// explanations read from velmor.ini and the fixed messages.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "common/profile_file.h"

namespace velmor {

// Explanations from velmor.ini, as CP932 bytes. A missing file or key gives
// the default of a single blank, which the profile reader trims to an empty
// text as Windows profile readers do.
struct InfoExplanations {
  std::string fromWorldFile;    // [世界測地説明] 管理ファイル, datumStatus 0
  std::string fromReplacement;  // [世界測地説明] 差し替え, datumStatus 1
  std::string fromSetup;        // [世界測地説明] セットアップ時, datumStatus 2
  std::string noParameterLine;  // [世界測地説明] 変換なし, datumStatus -3
  std::string oldFrameNewDisc;  // [世界測地説明] 新刊行CD旧地形図, old-frame 1:25,000
  std::string worldGroupText;   // [世界測地説明] 地形図情報
  std::string newStyleGroupText;  // [新図式地形図説明] 地形図情報
  std::string outerFrameText;     // [外図郭説明] 地形図情報
  std::string basicDivisionText;  // [基本区画説明] 地形図情報
  std::string subSheetText;       // [分図説明] 地形図情報
};

InfoExplanations ReadInfoExplanations(const ProfileFile& profile);
// velmor.ini of the table folder (found without regard to case).
InfoExplanations LoadInfoExplanations(const std::filesystem::path& tableFolder);

// The explanation of where the world-datum corners came from; a blank for a
// status without one.
const std::string& DatumStatusText(const InfoExplanations& texts, std::int16_t datumStatus);

// A group-box text with its first backslash turned into a line break: the
// text before it, "\n", and the text from the second character after it (so
// a written "\n" pair becomes the break). Two-byte characters whose second
// byte is 0x5C are not backslashes. CP932 in and out.
std::string BreakAtFirstBackslash(std::string_view cp932);

// The 1:50,000 northern-islands flag as shown.
std::string_view NorthernStyleText(std::int16_t northernStyleFlag);

namespace info_text {
inline constexpr std::string_view kCaptionTopographic = "地形図情報の表示";
inline constexpr std::string_view kCaptionRegional = "地勢図情報の表示";
inline constexpr std::string_view kTokyoShown = "日本測地系の値を表示しています。";
inline constexpr std::string_view kTokyoFromRecord =
    "管理ファイルのデータから日本測地系の値を表示しています。";
inline constexpr std::string_view kNoWorldDatum =
    "世界測地系への変換パラメータを取得できないため、\n\n世界測地系は、表示できません。";
inline constexpr std::string_view kNoTokyoDatum =
    "世界測地系対応の管理ファイルを使用しているため、\n\n日本測地系は、表示できません。";
inline constexpr std::string_view kTokyoDivisionFrom2k =
    "日本測地系区画における世界測地系の値は、管理ファイル(KANRI2K.CSV)"
    "の「世界測地系区画四隅経緯度」の値を変換して表示しています。";
inline constexpr std::string_view kFrameFrom2kz =
    "地勢図図郭の値は、管理ファイル(KANRI2KZ.CSV)の「図郭四隅区画経緯度」の値を表示しています。";
inline constexpr std::string_view kWorldDivisionFrom2kz =
    "世界測地系区画の値は、管理ファイル(KANRI2KZ.CSV)"
    "の「世界測地系区画四隅経緯度」の値を表示しています。";
inline constexpr std::string_view kTokyoDivisionFrom2kz =
    "日本測地系区画における世界測地系の値は、管理ファイル(KANRI2KZ.CSV)"
    "の「世界測地系区画四隅経緯度」の値を変換して表示しています。";
inline constexpr std::string_view kNewStyleGroupTitle = "新図式2万5千分1地形図の区画について";
inline constexpr std::string_view kWorldGroupTitle = "世界測地系について";
inline constexpr std::string_view kDetailsButton = "詳細説明";
inline constexpr std::string_view kHelpPage = "keiido.htm";
}  // namespace info_text

}  // namespace velmor
