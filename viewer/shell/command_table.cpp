/*
 * Describes the commands, the menu tree and the toolbar as constant tables and hands them out as
 * spans. The command id links them: menus and toolbar list ids, and FindCommand leads from an id
 * to its texts. In the menu and toolbar lists id 0 stands for something other than a command. The
 * tables have static storage, so the spans stay valid for the whole run.
 */
#include "viewer/shell/command_table.h"

#include <algorithm>
#include <array>

namespace velmor {
namespace {

// A row holds the id, the menu text, a sentence describing the command and a short name, which is
// empty for some commands. The letter after & is the access key. It may recur in another menu, as
// D does in the file, edit and view menus, but within one menu each letter is used once, so a new
// command needs a letter still free there. A key such as Ctrl+O is just part of the text here, set
// off by spaces. The order of the rows does not affect the menus, which have their own lists.
constexpr CommandText kCommands[] = {
    {kCmdOpen, "開く(&O)           Ctrl+O", "画面に表示する地図を選択します。", "地図を選択"},
    {kCmdFindSheet, "地図を検索(&F)     Ctrl+F",
     "図名・図葉コード・緯度経度で地図を探して表示します。", "地図を検索"},
    // The menu texts of the recent sheets are set from the list.
    {kCmdRecentSheet1 + 0, "&1", "最近開いた地図を表示します。", ""},
    {kCmdRecentSheet1 + 1, "&2", "最近開いた地図を表示します。", ""},
    {kCmdRecentSheet1 + 2, "&3", "最近開いた地図を表示します。", ""},
    {kCmdRecentSheet1 + 3, "&4", "最近開いた地図を表示します。", ""},
    {kCmdRecentSheet1 + 4, "&5", "最近開いた地図を表示します。", ""},
    {kCmdRecentSheet1 + 5, "&6", "最近開いた地図を表示します。", ""},
    {kCmdRecentSheet1 + 6, "&7", "最近開いた地図を表示します。", ""},
    {kCmdRecentSheet1 + 7, "&8", "最近開いた地図を表示します。", ""},
    {kCmdMapKind, "地図の種類(&M)", "対象とするルセナの種類を指定します。", "地図の種類"},
    {kCmdEnvironment, "環境設定(&C)", "地図画像ファイルのコピー先フォルダを指定します。",
     "環境設定"},
    {kCmdInformation, "地形図情報 (&I)", "表示対象の地図に関する情報を表示します。", "地形図情報"},
    {kCmdPrint, "印刷(&P)", "表示中の地図を印刷します。", ""},
    {kCmdPrintPreview, "印刷プレビュー(&V)", "印刷される地図を画面で確認します。", ""},
    {kCmdPdfOutput, "PDFに出力(&D)", "表示中の地図をPDFファイルに出力します。", ""},
    {kCmdExit, "終  了(&X)", "ソフトを終了します。", ""},
    {kCmdRangeToClipboard, "範囲を指定してクリップボードへコピー  (&C)",
     "マウスで指定された範囲をクリップボードに取り込みます。", "範囲をクリップボードへ"},
    {kCmdViewToClipboard, "表示範囲すべてをクリップボードへコピー  (&A)",
     "表示範囲全域をクリップボードへコピーします。", "全域をクリップボードへ"},
    {kCmdCopyPosition, "座標をコピー(&P)    Ctrl+Shift+C",
     "マウス位置の経緯度・メッシュコード・UTM座標をクリップボードにコピーします。", ""},
    {kCmdRangeToBmp, "範囲を指定してBMPファイル作成(&B)",
     "マウスで指定された範囲をBMPファイルに出力します。", "範囲をBMPファイルへ"},
    {kCmdWholeToBmp, "地図画像全域のBMPファイル作成(&D)",
     "地図画像の全域をBMPファイルに出力します。", "全域をBMPファイルへ"},
    {kCmdRangeToGeoTiff, "範囲を指定してGeoTIFFファイル作成(&G)",
     "マウスで指定された範囲を位置情報付きのGeoTIFFファイルに出力します。", ""},
    {kCmdWholeToGeoTiff, "地図画像全域のGeoTIFFファイル作成(&T)",
     "地図画像の全域を位置情報付きのGeoTIFFファイルに出力します。", ""},
    {kCmdViewToPng, "表示範囲のPNGファイル作成(&N)",
     "表示中の画面を位置情報（ワールドファイル）付きのPNGファイルに出力します。", ""},
    {kCmdOpenGpsData, "GPSデータを開く(&G)...",
     "GPXファイルの軌跡・経路・地点を地図に重ねて表示します。", ""},
    {kCmdGpsDataList, "GPSデータの一覧(&T)...",
     "読み込んだGPSデータの表示・非表示、色、線の太さを設定します。", ""},
    {kCmdSaveMeasuredPoints, "計測した点を保存(&S)...",
     "計測した点をGPXまたはGeoJSONファイルに保存します（世界測地系）。", ""},
    {kCmdZoomIn, "拡大(&I)", "画面の拡大を行います。", "拡大"},
    {kCmdZoomOut, "縮小(&O)", "画面の縮小を行います。", "縮小"},
    {kCmdTrueScale, "原寸表示(&T)", "地図を紙の地図と同じ縮尺で画面に表示します。", "原寸表示"},
    {kCmdSeamless, "つなぎ表示(&J)", "隣り合う地図を図郭でつないで、一枚の地図として表示します。",
     "つなぎ表示"},
    {kCmdMap, "地図(&M)", "地図を画面に表示します。", "地図画面へ"},
    {kCmdLegend, "凡例(&E)", "地図の凡例を表示します。", "凡例画面へ"},
    {kCmdScaleBar, "縮尺目盛り(&S)", "地図上に縮尺目盛りを表示・非表示します。", "縮尺目盛り"},
    {kCmdDisplayContents, "表示内容の設定(&D)", "地図の表示色や表示・非表示の設定を行います。",
     "表示内容の設定"},
    {kCmdRedraw, "再描画(&R)", "地図の書き直しを行います。「距離・面積の線をクリアします」",
     "地図の再描画"},
    {kCmdWorldGrid, "世界測地系グリッド(&G)",
     "世界測地系による経緯度の１分（1/20万は５分）単位グリッド゛を表示します。",
     "世界測地系グリッド"},
    {kCmdMeshLines, "メッシュ線の描画(&L)",
     "３次メッシュまたは２倍、５倍統合メッシュ線を描画します。", "メッシュ線の描画"},
    {kCmdDeclinationLines, "磁針方位線の描画", "磁針方位線を表示します。", "磁針方位線の描画"},
    {kCmdMeasurePosition, "概略経緯度(&L)", "マウスで指定した位置の経緯度を表示します。",
     "概略経緯度"},
    {kCmdMeasureDistance, "概略距離(&D)", "マウスで指定された区間の距離を表示します。", "概略距離"},
    {kCmdMeasureArea, "概略面積(&A)", "マウスで指定された範囲内の面積を算出します。", "概略面積"},
    {kCmdBasicDivisionLines, "基本区画線の描画(&B)", "新２万５千分１地形図の基本区画を表示します。",
     "基本区画線の描画"},
    {kCmdHelp, "操作の説明(&H)", "本ソフトの操作方法について説明します。", ""},
    {kCmdUsageNotice, "ルセナの利用について(&U)", "ルセナを利用する際の留意点を表示します。", ""},
    {kCmdAbout, "ルセナ（地図画像）表示ソフトバージョン情報(&V)",
     "本ソフトのバージョン情報を表示します。", ""},
    {kCmdOverviewPage, "ルセナ（地図画像）表示ソフトについて(&G)",
     "本ソフトの各機能について説明します。", ""},
    {kCmdToggleToolBar, "ツール バーの表示/非表示(&T)", "ツールバーの表示／非表示を設定します。",
     ""},
    {kCmdToggleStatusBar, "ステータス バーの表示/非表示(&S)",
     "ステータスバーの表示／非表示を設定します。", ""},
};

// A plain entry carries only its id, with title and submenu left empty; its text is in the row of
// kCommands with that id.
constexpr MenuEntry Item(int id) { return MenuEntry{id, {}, {}}; }
// A separator has id 0 and neither title nor submenu. An entry that opens a submenu also has id 0,
// so code walking a menu must look at the title or the submenu to tell the two apart.
constexpr MenuEntry kSeparator = Item(0);

// The eight entries use consecutive ids from kCmdRecentSheet1 on, so the last, kCmdRecentSheet1 +
// 7, is the row with &8. A longer list needs new rows in kCommands, new entries here and ids that
// no other command uses. It is defined ahead of kFileMenu, which refers to it.
constexpr MenuEntry kRecentMenu[] = {Item(kCmdRecentSheet1 + 0), Item(kCmdRecentSheet1 + 1),
                                     Item(kCmdRecentSheet1 + 2), Item(kCmdRecentSheet1 + 3),
                                     Item(kCmdRecentSheet1 + 4), Item(kCmdRecentSheet1 + 5),
                                     Item(kCmdRecentSheet1 + 6), Item(kCmdRecentSheet1 + 7)};
// The third entry is a submenu: id 0, its own title and the list kRecentMenu. Its title stands
// here because it is no command and has no row in kCommands.
constexpr MenuEntry kFileMenu[] = {
    Item(kCmdOpen),         Item(kCmdFindSheet), {0, "最近開いた地図(&R)", kRecentMenu},
    Item(kCmdMapKind),      kSeparator,          Item(kCmdEnvironment),
    Item(kCmdInformation),  kSeparator,          Item(kCmdOpenGpsData),
    Item(kCmdGpsDataList),  kSeparator,          Item(kCmdPrint),
    Item(kCmdPrintPreview), Item(kCmdPdfOutput), kSeparator,
    Item(kCmdExit)};
// The separators group the entries by target: clipboard first, then BMP files, then the files that
// carry position information.
constexpr MenuEntry kEditMenu[] = {Item(kCmdRangeToClipboard),
                                   Item(kCmdViewToClipboard),
                                   Item(kCmdCopyPosition),
                                   kSeparator,
                                   Item(kCmdRangeToBmp),
                                   Item(kCmdWholeToBmp),
                                   kSeparator,
                                   Item(kCmdRangeToGeoTiff),
                                   Item(kCmdWholeToGeoTiff),
                                   Item(kCmdViewToPng)};
// Becomes the submenu 計測 of the view menu and so has to be defined before it. The three measuring
// commands are on the toolbar as well, while saving the points is reached only from here.
constexpr MenuEntry kMeasureMenu[] = {Item(kCmdMeasurePosition), Item(kCmdMeasureDistance),
                                      Item(kCmdMeasureArea), kSeparator,
                                      Item(kCmdSaveMeasuredPoints)};
// The 計測 entry near the end nests kMeasureMenu in the same way as the file menu nests the recent
// sheets. Its title has no access key, and neither has the text of kCmdDeclinationLines.
constexpr MenuEntry kViewMenu[] = {Item(kCmdZoomIn),
                                   Item(kCmdZoomOut),
                                   Item(kCmdTrueScale),
                                   Item(kCmdSeamless),
                                   kSeparator,
                                   Item(kCmdMap),
                                   Item(kCmdLegend),
                                   kSeparator,
                                   Item(kCmdScaleBar),
                                   kSeparator,
                                   Item(kCmdDisplayContents),
                                   kSeparator,
                                   Item(kCmdRedraw),
                                   kSeparator,
                                   Item(kCmdWorldGrid),
                                   Item(kCmdMeshLines),
                                   Item(kCmdDeclinationLines),
                                   {0, "計測", kMeasureMenu},
                                   Item(kCmdBasicDivisionLines)};
constexpr MenuEntry kHelpMenu[] = {
    Item(kCmdHelp), Item(kCmdUsageNotice),   Item(kCmdAbout),          Item(kCmdOverviewPage),
    kSeparator,     Item(kCmdToggleToolBar), Item(kCmdToggleStatusBar)};

// The titles carry access keys of their own, F, E, V and H, which have to differ from one another
// but not from the letters inside the menus. Between them the four menus and their submenus hold
// every command of kCommands, so a new row also needs an entry in one of them.
constexpr PopupMenu kMainMenu[] = {
    {"ファイル(&F)", kFileMenu},
    {"編集(&E)", kEditMenu},
    {"表示(&V)", kViewMenu},
    {"ヘルプ(&H)", kHelpMenu},
};

// Zeros separate the groups: nine of them split 23 commands into ten groups. The order is
// independent of the menus; kCmdBasicDivisionLines, for example, leads its group here but closes
// the view menu. The commands are a selection, and printing or the GeoTIFF output are left to the
// menus.
constexpr int kToolBar[] = {kCmdOpen,
                            0,
                            kCmdMapKind,
                            kCmdInformation,
                            0,
                            kCmdRangeToClipboard,
                            kCmdViewToClipboard,
                            0,
                            kCmdRangeToBmp,
                            kCmdWholeToBmp,
                            0,
                            kCmdZoomIn,
                            kCmdZoomOut,
                            kCmdSeamless,
                            0,
                            kCmdMap,
                            kCmdLegend,
                            0,
                            kCmdScaleBar,
                            kCmdDisplayContents,
                            kCmdRedraw,
                            0,
                            kCmdBasicDivisionLines,
                            kCmdWorldGrid,
                            kCmdMeshLines,
                            kCmdDeclinationLines,
                            0,
                            kCmdMeasurePosition,
                            kCmdMeasureDistance,
                            kCmdMeasureArea,
                            0,
                            kCmdHelp};

}  // namespace

std::span<const CommandText> Commands() { return kCommands; }

// Searches the rows from the top, so of two rows with the same id only the first would be found.
// Ids must therefore be unique.
std::optional<CommandText> FindCommand(int id) {
  const auto it = std::find_if(std::begin(kCommands), std::end(kCommands),
                               [id](const CommandText& c) { return c.id == id; });
  // An id without a row is an ordinary result, and the caller has to test for it before using the
  // texts.
  if (it == std::end(kCommands)) return std::nullopt;
  return *it;
}

// The submenus hang from the entries of these menus, so a reader has to go one level further down
// than the four lists.
std::span<const PopupMenu> MainMenu() { return kMainMenu; }

// Gives bare ids with the zeros included; the texts come from FindCommand, which is not meant to
// be asked for a zero.
std::span<const int> ToolBarLayout() { return kToolBar; }

}  // namespace velmor
