#include <gtest/gtest.h>

#include "platform/scripted_prompter.h"
#include "viewer/shell/command_table.h"
#include "viewer/shell/main_frame.h"
#include "viewer/shell/viewer_app.h"

namespace velmor {
namespace {

TEST(HelpCommands, OpenThePagesOfTheProgramFolder) {
  ScriptedPrompter prompter;
  ViewerApp app(&prompter);
  app.paths().programFolder = "/opt/velmor/";
  app.frame()->action(kCmdHelp)->trigger();
  app.frame()->action(kCmdOverviewPage)->trigger();
  prompter.SetOpenDocumentResult(false);
  app.frame()->action(kCmdHelp)->trigger();
  ASSERT_EQ(prompter.records().size(), 4u);
  EXPECT_EQ(prompter.records()[0].text, "/opt/velmor/manual.htm");
  EXPECT_EQ(prompter.records()[1].text, "/opt/velmor/index.htm");
  // A page the desktop cannot open is reported.
  EXPECT_EQ(prompter.records()[3].kind, ScriptedPrompter::Kind::kMessage);
  EXPECT_EQ(prompter.records()[3].text, "/opt/velmor/manual.htm を開けません。");
}

}  // namespace
}  // namespace velmor
