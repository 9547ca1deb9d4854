// The Open command: checks the data folder, runs the selection dialog of the
// map kind and prepares the chosen sheet and its legend, so that the next
// paint of the view loads the sheet.
#pragma once

#include <functional>

#include "catalogue/discovery.h"
#include "platform/prompter.h"
#include "viewer/model/app_paths.h"
#include "viewer/model/display_records.h"
#include "viewer/shell/data_folder_check.h"

namespace velmor {

struct OpenSheetHooks {
  // The view's command guard, which also frees a mouse held by a rubber band;
  // false refuses the command. Without one the command is refused.
  std::function<bool()> guardCommand;
  // The selection dialog of the active map kind; true when it ended with OK
  // and records.sheet describes the chosen sheet.
  std::function<bool()> runSelection;
  // The notice for sheets of the Hachijō islands region. Empty: not shown.
  std::function<void()> showHachijoNotice;
  DataFolderHooks dataFolder;
};

enum class OpenOutcome {
  kRefused,             // the command guard refused
  kStopped,             // a message was shown, or the legend could not be loaded
  kSelectionCancelled,  // the selection dialog was cancelled; repaint the view
  kMapKindNeeded,       // the data check asks for the map-kind command
  kLoadRequested,       // draw phase 99: the next paint loads the sheet
};

struct OpenSheetContext {
  AppPaths& paths;
  DisplayRecords& records;
  LegendStyles& legendStyles;  // what the legend in memory was loaded for
  Prompter& prompter;
  bool networkWarningSuppressed = false;
};

OpenOutcome OpenSheet(OpenSheetContext& context, const OpenSheetHooks& hooks);

// Text of the status bar's first pane while the sheet loads.
inline constexpr char kLoadingStatus[] =
    "データを読込み中です。（マウスの右ボタンか [ESC] キーを押すことで中断できます。）";

}  // namespace velmor
