// The texts shown while a chosen sheet is opened (UTF-8), and the filling
// of their "%s" places.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace velmor::opening_text {

inline constexpr std::string_view kProgramCaption = "ルセナ（地図画像）表示ソフト Ver.4.2";
inline constexpr std::string_view kNoImage = "この図葉は、地図データが有りません。";
inline constexpr std::string_view kManagementFileMissing =
    "管理ファイル(%s)"
    "がありません。\n\n「ﾌｧｲﾙ」→「地図の種類」で正しいﾃﾞｰﾀﾌｫﾙﾀﾞを設定してください。";
inline constexpr std::string_view kRecordMissing =
    "管理ファイル(KANRI "
    ".CSV)の記述が不正です。\n\n「ﾌｧｲﾙ」→「地図の種類」で正しいﾃﾞｰﾀﾌｫﾙﾀﾞを設定してください。";
inline constexpr std::string_view kDateMismatch =
    "表示する図葉ファイルの最終更新日と\n管理ファイルの「図葉ファイル作成日」が\n一致しません。";
inline constexpr std::string_view kFoundBySearch =
    "地図画像ファイル\n%s が\n%s  \nに見つかりました。\nVELMOR4の管理ファイルに記録しますか？";
inline constexpr std::string_view kRecordChosen =
    "指定した画像ファイル\n%s  \nの場所を、VELMOR4の管理ﾌｧｲﾙに記録しますか？";
inline constexpr std::string_view kWrongFileName =
    "ファイル名が不正です。\nファイル [ %s ] を選択してください。";
inline constexpr std::string_view kFileCheck1 = "地図画像ファイル [ %s ] が見つかりません。";
inline constexpr std::string_view kFileCheck2 =
    "地図画像ファイル [ %s ] が見つかりません。\n\nCD-ROM %s を挿入して「OK」ボタンを押すか、\n"
    "「地図画像ファイルの再指定」を行ってください。";
inline constexpr std::string_view kChooseFileButton = "地図画像ファイルを指定する";
inline constexpr std::string_view kTifFilter = "TIFﾌｧｲﾙ(*.tif)|*.tif|全て(*.*)|*.*||";
// kanri2ktn.csv has no quoting: a comma or a line break would split the row.
inline constexpr std::string_view kLocationUnsafe =
    "地図画像ファイルの場所\n%s\nには「,」または改行が含まれているため、\n"
    "VELMOR4の管理ファイルに記録できません。";
inline constexpr std::string_view kLocationNotCp932 =
    "地図画像ファイルの場所\n%s\nには、VELMOR4の管理ファイルに書けない文字が含まれているため、\n"
    "記録できません。";

// `pattern` with each "%s" replaced by the next argument.
inline std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> args) {
  std::string out;
  auto arg = args.begin();
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 's' && arg != args.end()) {
      out += *arg++;
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

}  // namespace velmor::opening_text
