// The converter's own texts: captions, messages, questions and file-dialog
// filters (UTF-8; "%s" marks where a path goes).
#pragma once

#include <string>
#include <string_view>

namespace velmor::converter_text {

inline constexpr std::string_view kCaption = "管理ファイル変換ソフト";
inline constexpr std::string_view kAboutMenuItem = "ﾊﾞｰｼﾞｮﾝ情報(tulk) (&A)...";

// Start.
inline constexpr std::string_view kNoCurrentDirectory = "_getcwd 関数でエラーが起こりました";
inline constexpr std::string_view kNoPathFile =
    "パスの設定ファイルがありません。\n\n実行前に、変換元ファイルと変換先ファイルを指定してください"
    "。";

// Choosing the source file.
inline constexpr std::string_view kSourceDialogCaption = "管理ファイルの設定";
inline constexpr std::string_view kSourceFilterKanri =
    "管理ﾌｧｲﾙ (通常は Kanri.CSV を指定)|*.csv|すべてのﾌｧｲﾙ(*.*)|*.*|";
inline constexpr std::string_view kSourceFilterKanridat =
    "管理ﾌｧｲﾙ (通常は Kanridat.CSV を指定)|*.csv|すべてのﾌｧｲﾙ(*.*)|*.*|";
inline constexpr std::string_view kNotKanriFile =
    "指定されたファイル(%s)は、管理ファイルではありません。";
inline constexpr std::string_view kNotKanri25000 =
    "指定されたファイル(%s)は、\n\nルセナ 25000 の管理ファイルではありません。";
inline constexpr std::string_view kNotKanri50000 =
    "指定されたファイル(%s)は、\n\nルセナ 50000 の管理ファイルではありません。";
inline constexpr std::string_view kNotKanri200000 =
    "指定されたファイル(%s)は、\n\nルセナ 200000 の管理ファイルではありません。";
inline constexpr std::string_view kWorldDatumFile =
    "指定されたファイル(%s)"
    "は、世界測地の管理ファイルです。\n\n日本測地系の管理ファイルを指定してください。";
// A source that is not CP932 text (a catalogue saved again as UTF-8, say);
// "%d" is the line of the first byte that breaks the encoding.
inline constexpr std::string_view kNotCp932Source =
    "指定されたファイル(%s)は、%d 行目の文字コードが Shift-JIS(CP932) ではありません。\n\n"
    "Shift-JIS(CP932) で保存された管理ファイルを指定してください。";

// Choosing the output file.
inline constexpr std::string_view kOutputDialogCaption = "出力ファイルの設定";
inline constexpr std::string_view kOutputFilter = "CSVﾌｧｲﾙ (*.CSV)|*.csv|すべてのﾌｧｲﾙ(*.*)|*.*|";

// The conversion command, in the order of its checks.
inline constexpr std::string_view kNoSourceFile = "変換元ファイルの指定がありません。";
inline constexpr std::string_view kNoOutputFile = "変換後ファイルの指定がありません。";
inline constexpr std::string_view kAskCsvExtension =
    "変換後ファイルの拡張子が CSV ではありません。\n\n拡張子を CSV としますか？";
inline constexpr std::string_view kOutputIsSource =
    "指定されたファイルは、変換元ファイルです。\n\n別のファイルを指定してください。";
inline constexpr std::string_view kAskOverwrite =
    "変換後ファイルと同じ名前のファイルが既に存在しています。\n\n上書きしてよろしいですか？";
inline constexpr std::string_view kSourceIs25000 =
    "指定された「変換元ファイル」は、「ルセナ25000(地図画像)"
    "」の管理ファイルです。\n\n「対象指定」と異なっています。";
inline constexpr std::string_view kSourceIs50000 =
    "指定された「変換元ファイル」は、「ルセナ50000(地図画像)"
    "」の管理ファイルです。\n\n「対象指定」と異なっています。";
inline constexpr std::string_view kSourceIs200000 =
    "指定された「変換元ファイル」は、「ルセナ200000(地図画像)"
    "」の管理ファイルです。\n\n「対象指定」と異なっています。";
inline constexpr std::string_view kSourceMissing =
    "指定された「変換元ファイル」が有りません。\n\n「ファイル指定」で再度指定してください。";
inline constexpr std::string_view kSourceNotLusena =
    "指定された「変換元ファイル」は、ルセナのデータではありません。";
inline constexpr std::string_view kRunSourceMissing =
    "「変換元ファイル」が有りません。\n\n「ファイル指定」で再度指定してください。";
inline constexpr std::string_view kRunCannotCreate =
    "「変換後ファイル」を作れません。\n\n「ファイル指定」で再度指定してください。";
// The conversion was written but its result file could not be.
inline constexpr std::string_view kNoResultFile =
    "処理結果のファイル(%s)を作れませんでした。\n\n"
    "各図葉の変換に使用された変換パラメータについての情報は、変換後ファイルの予備１のフィールドに記"
    "録されています。";

// The replacement parameter dialog.
inline constexpr std::string_view kReplacementCaption = "差し替えファイルの設定";
inline constexpr std::string_view kNotParameterFile =
    "指定されたファイル(%s)は、変換パラメータファイルではありません。";
inline constexpr std::string_view kNotParameters25000 =
    "指定されたファイル(%s)は、\n\nルセナ 25000 の変換パラメータではありません。";
inline constexpr std::string_view kNotParameters50000 =
    "指定されたファイル(%s)は、\n\nルセナ 50000 の変換パラメータではありません。";
inline constexpr std::string_view kNotParameters200000 =
    "指定されたファイル(%s)は、\n\nルセナ 200000 の変換パラメータではありません。";
inline constexpr std::string_view kAskClearParameterFile =
    "「変換ﾊﾟﾗﾒｰﾀﾌｧｲﾙ」の指定をクリアします。\n\nよろしいですか？";

// Help pages and the usage notice.
inline constexpr std::string_view kCannotOpenDocument = "%s を開けませんでした。";
inline constexpr std::string_view kUsageNoticeCaption = "ルセナの利用について";

// The result dialog.
inline constexpr std::string_view kResultCaption = "変換結果";
inline constexpr std::string_view kResultWrittenTo =
    "処理結果は、下記のファイルに書き込まれました。";
inline constexpr std::string_view kResultInfo1 =
    "各図葉の変換に使用された変換パラメータについての情報は";
inline constexpr std::string_view kResultInfo2 =
    "下のウインドウの他、予備１のフィールドにも記録されています。";

// "%s" replaced by `path` (the first occurrence only).
std::string WithPath(std::string_view format, std::string_view path);

// kNotCp932Source with the path and the line number.
std::string NotCp932Source(std::string_view path, long line);

// The map kind of a target (1 to 4): 1, 2 or 3; the nationwide target 4 is 3.
constexpr int MapKindOfTarget(int target) { return target == 4 ? 3 : target; }

// Messages that name a map kind (1 = 25000, 2 = 50000, 3 = 200000).
std::string_view NotKanriOfKind(int mapKind);
std::string_view SourceIsOfKind(int mapKind);
std::string_view NotParametersOfKind(int mapKind);

// Open-file dialog caption of the replacement parameter file and its filter.
std::string ParameterDialogCaption(int mapKind);
std::string ParameterFilter(int mapKind);
// Group box 1021 of the replacement dialog.
std::string ReplacementGroupTitle(int mapKind);
// Text 1021 of the result dialog for a target (1 to 4).
std::string_view ResultHeadline(int target);

}  // namespace velmor::converter_text
