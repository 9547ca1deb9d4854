// The commands of the main window: menu texts, status-bar prompts, tool tips,
// the pop-up menus and the tool bar, as tables the window is built from.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace velmor {

enum CommandId : int {
  kCmdZoomIn = 32769,
  kCmdZoomOut = 32770,
  kCmdMeasurePosition = 32771,
  kCmdMeasureDistance = 32772,
  kCmdMeasureArea = 32773,
  kCmdRangeToClipboard = 32774,
  kCmdLegend = 32775,
  kCmdMapKind = 32776,
  kCmdMap = 32777,
  kCmdRangeToBmp = 32778,
  kCmdWholeToBmp = 32781,
  kCmdMeshLines = 32782,
  kCmdBasicDivisionLines = 32784,
  kCmdEnvironment = 32786,
  kCmdAbout = 32787,
  kCmdDeclinationLines = 32788,
  kCmdOpen = 32789,
  kCmdDisplayContents = 32792,
  kCmdRedraw = 32795,
  kCmdInformation = 32796,
  kCmdViewToClipboard = 32799,
  kCmdScaleBar = 32801,
  kCmdWorldGrid = 32802,
  kCmdOverviewPage = 32803,
  kCmdTrueScale = 32820,
  kCmdCopyPosition = 32840,
  kCmdFindSheet = 32810,
  // 最近開いた地図: kCmdRecentSheet1 + i opens entry i of the list.
  kCmdRecentSheet1 = 32850,
  kCmdRecentSheetLast = kCmdRecentSheet1 + 7,
  kCmdRangeToGeoTiff = 32870,
  kCmdWholeToGeoTiff = 32871,
  kCmdViewToPng = 32872,
  kCmdPrint = 32880,
  kCmdPrintPreview = 32881,
  kCmdPdfOutput = 32882,
  kCmdSeamless = 32890,
  kCmdOpenGpsData = 32900,
  kCmdGpsDataList = 32901,
  kCmdSaveMeasuredPoints = 32902,
  kCmdUsageNotice = 57664,
  kCmdExit = 57665,
  kCmdHelp = 57670,
  kCmdToggleToolBar = 59392,
  kCmdToggleStatusBar = 59393,
};

struct CommandText {
  int id;
  std::string_view menuText;  // with its access key, as the menu shows it
  std::string_view prompt;    // status-bar text while highlighted
  std::string_view toolTip;   // empty when the command has none
};

// Every command of menu 1001.
std::span<const CommandText> Commands();
std::optional<CommandText> FindCommand(int id);

// A menu entry: a command, a separator (id 0) or a sub-menu (its title and items).
struct MenuEntry {
  int id = 0;
  std::string_view subMenuTitle;
  std::span<const MenuEntry> subMenu;
};

struct PopupMenu {
  std::string_view title;
  std::span<const MenuEntry> entries;
};

std::span<const PopupMenu> MainMenu();

// Tool bar 1001 in order; 0 is a separator.
std::span<const int> ToolBarLayout();

}  // namespace velmor
