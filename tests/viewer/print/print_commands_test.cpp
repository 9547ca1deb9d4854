// The print commands on the main window: enabled only while a sheet is
// shown, and refused in the legend before any dialog opens.
#include <gtest/gtest.h>

#include "platform/scripted_prompter.h"
#include "viewer/shell/command_table.h"
#include "viewer/shell/main_frame.h"
#include "viewer/shell/print_commands.h"
#include "viewer/view/map_view.h"

namespace velmor {
namespace {

TEST(PrintCommandsTest, EnabledWhileASheetIsShown) {
  AppPaths paths;
  DisplayRecords records;
  CMainFrame frame(paths, records);
  ScriptedPrompter prompter;
  const PrintCommands commands(frame, paths, records, prompter, {});
  const int ids[] = {kCmdPrint, kCmdPrintPreview, kCmdPdfOutput};
  for (const int id : ids) EXPECT_FALSE(frame.action(id)->isEnabled()) << id;
  records.view.sheetLoaded = true;
  records.view.displayMode = DisplayMode::kWholeSheet;
  emit frame.view()->sheetLoadFinished();
  for (const int id : ids) EXPECT_TRUE(frame.action(id)->isEnabled()) << id;

  records.view.displayMode = DisplayMode::kLegend;
  for (const int id : ids) frame.action(id)->trigger();
  EXPECT_EQ(prompter.Texts(), std::vector<std::string>(3, "凡例表示中は利用できません。"));

  // A failed load that leaves no sheet shown.
  records.view.sheetLoaded = false;
  emit frame.view()->sheetLoadFailed();
  for (const int id : ids) EXPECT_FALSE(frame.action(id)->isEnabled()) << id;
}

}  // namespace
}  // namespace velmor
