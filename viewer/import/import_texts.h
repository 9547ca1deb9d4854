// The texts of the import of nationwide management files and of the copying
// of map images (UTF-8), and the filling of their "%s" place.
#pragma once

#include <string>
#include <string_view>

namespace velmor::import_text {

inline constexpr std::string_view kCaption = "ルセナ（地図画像）表示ソフト Ver.4.2";
inline constexpr std::string_view kRunning = "インポート処理中．．．";
inline constexpr std::string_view kStatusReading = "管理ファイルを読み込んでいます。";
inline constexpr std::string_view kStatusRead = "管理ファイル読込み完了";
inline constexpr std::string_view kStatusCopying = "地図画像ファイルをコピーしています。";

inline constexpr std::string_view kFileMissing = "管理ファイル(%s)がありません。";
// A management file without even a header line.
inline constexpr std::string_view kFileEmpty = "管理ファイル(%s)の記述が不正です。";
// More data lines than the work area holds: the rest is left out.
inline constexpr std::string_view kTooManySheets =
    "インポートできる図葉は4600件までです。\n4601件目以降の図葉はインポートしませんでした。";

inline constexpr std::string_view kCopyQuestion =
    "新しい地図画像ファイルのコピーを行いますか。\n\n%s";
inline constexpr std::string_view kNoCopyFolderAfterImport =
    "新しい地図画像ファイルが見つかりましたが、\n地図画像コピー先フォルダが設定されていないため\n"
    "地図画像ファイルのコピーができません。\n"
    "コピーする場合には、「はい」をクリックし、コピー先フォルダを指定してください。\n"
    "コピー先フォルダを指定しますか？\n\n";
inline constexpr std::string_view kNoCopyWithoutFolder =
    "地図画像ファイルのコピー先フォルダが指定されていないため\n画像のコピーは行いません。\n\n";
inline constexpr std::string_view kCreateFolderQuestion =
    "地図画像コピー先フォルダ\n %s \nは存在しません。\nフォルダを作成しますか？";
inline constexpr std::string_view kCopyAborted = "地図画像ファイルのコピーを中断しました。";
inline constexpr std::string_view kCopyFailed = "画像のコピーに失敗しました。";
inline constexpr std::string_view kOfferFolderNotSet =
    "地図画像ファイルのコピー先フォルダが設定されていないため、\n"
    "地図画像ファイルのコピーができません。\n"
    "コピーする場合には、「はい」をクリックし、コピー先フォルダを指定してください。\n"
    "コピー先フォルダを指定しますか？\n\n%s";
inline constexpr std::string_view kOfferFolderInvalid =
    "地図画像ファイルのコピー先フォルダが不正です。\n"
    "コピーする場合には、「はい」をクリックし、コピー先フォルダを再指定してください。\n"
    "コピー先フォルダを再指定しますか？\n\n%s";

// `pattern` with its "%s" replaced by `value`.
inline std::string Fill(std::string_view pattern, std::string_view value) {
  const std::size_t at = pattern.find("%s");
  if (at == std::string_view::npos) return std::string(pattern);
  // Built by appending: GCC 12 warns falsely (-Wrestrict) on an inlined replace.
  std::string out(pattern.substr(0, at));
  out.append(value).append(pattern.substr(at + 2));
  return out;
}

}  // namespace velmor::import_text
