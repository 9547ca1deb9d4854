/*
 * Checks that the help commands open pages from the program folder and report a page that will not
 * open, and that a message without a caption shows the program title.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QTimer>
#include <QWidget>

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
  // From here opening fails, so the last trigger leaves two records, the attempt and the message:
  // 1 + 1 + 2 = 4.
  prompter.SetOpenDocumentResult(false);
  app.frame()->action(kCmdHelp)->trigger();
  ASSERT_EQ(prompter.records().size(), 4u);
  EXPECT_EQ(prompter.records()[0].text, "/opt/velmor/manual.htm");
  EXPECT_EQ(prompter.records()[1].text, "/opt/velmor/index.htm");
  // A page the desktop cannot open is reported.
  EXPECT_EQ(prompter.records()[3].kind, ScriptedPrompter::Kind::kMessage);
  EXPECT_EQ(prompter.records()[3].text, "/opt/velmor/manual.htm を開けません。");
}

TEST(ViewerMessages, AMessageWithoutCaptionCarriesTheProgramTitle) {
  ViewerApp app;
  QString caption;
  QTimer closer;
  // ShowMessage blocks until its box is closed, so the timer must be running beforehand. It polls
  // every 20 ms and skips ticks that come before the box is up.
  QObject::connect(&closer, &QTimer::timeout, [&] {
    QWidget* box = QApplication::activeModalWidget();
    if (box == nullptr) return;
    caption = box->windowTitle();
    box->close();
    closer.stop();
  });
  closer.start(20);
  app.prompter().ShowMessage("地図が選択されていません。");
  EXPECT_EQ(caption, QStringLiteral("ルセナ（地図画像）表示ソフト Ver.4.2"));
}

}  // namespace
}  // namespace velmor
