#include "viewer/shell/main_frame.h"

#include <gtest/gtest.h>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include "viewer/shell/command_table.h"

namespace velmor {
namespace {

// "text" of every entry of a menu, "-" for separators, ">title" for sub-menus.
QStringList Entries(const QMenu* menu) {
  QStringList entries;
  for (QAction* action : menu->actions()) {
    if (action->isSeparator()) {
      entries << "-";
    } else if (action->menu() != nullptr) {
      entries << ">" + action->text();
    } else {
      entries << action->text();
    }
  }
  return entries;
}

class MainFrameTest : public ::testing::Test {
 protected:
  AppPaths paths_;
  DisplayRecords records_;
  CMainFrame frame_{paths_, records_};
};

TEST_F(MainFrameTest, MenuPopupsInOrder) {
  QStringList titles;
  for (QAction* action : frame_.menuBar()->actions()) titles << action->text();
  EXPECT_EQ(titles, (QStringList{"ファイル(&F)", "編集(&E)", "表示(&V)", "ヘルプ(&H)"}));
  const QList<QAction*> popups = frame_.menuBar()->actions();
  EXPECT_EQ(Entries(popups[0]->menu()),
            (QStringList{"開く(&O)           Ctrl+O", "地図の種類(&M)", "-", "環境設定(&C)",
                         "地形図情報 (&I)", "-", "終  了(&X)"}));
  EXPECT_EQ(Entries(popups[1]->menu()).size(), 5);
  const QStringList view = Entries(popups[2]->menu());
  EXPECT_EQ(view.size(), 17);
  EXPECT_EQ(view[15], ">計測");
  EXPECT_EQ(view[16], "基本区画線の描画(&B)");
  EXPECT_EQ(Entries(popups[3]->menu()),
            (QStringList{"操作の説明(&H)", "ルセナの利用について(&U)",
                         "ルセナ（地図画像）表示ソフトバージョン情報(&V)",
                         "ルセナ（地図画像）表示ソフトについて(&G)", "-",
                         "ツール バーの表示/非表示(&T)", "ステータス バーの表示/非表示(&S)"}));
}

TEST_F(MainFrameTest, CtrlOOpensWithoutShowingTheKeyTwice) {
  // The menu text carries the key; the action itself has no shortcut.
  EXPECT_TRUE(frame_.action(kCmdOpen)->shortcut().isEmpty());
  int opened = 0;
  frame_.ConnectCommand(kCmdOpen, [&opened] { ++opened; });
  frame_.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame_));
  frame_.activateWindow();
  QTest::keyClick(&frame_, Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(opened, 1);
}

TEST_F(MainFrameTest, ToolBarFollowsTheLayoutTable) {
  QList<int> ids;
  for (QAction* action : frame_.toolBar()->actions()) {
    int id = 0;
    for (const CommandText& c : Commands()) {
      if (frame_.action(c.id) == action) id = c.id;
    }
    ids << id;
  }
  const std::span<const int> layout = ToolBarLayout();
  EXPECT_EQ(ids, QList<int>(layout.begin(), layout.end()));
  EXPECT_EQ(ids.front(), kCmdOpen);
  EXPECT_EQ(ids.back(), kCmdHelp);
  EXPECT_EQ(ids.count(0), 9);
}

TEST_F(MainFrameTest, PromptsAndToolTips) {
  struct Case {
    int id;
    const char* prompt;
    const char* tip;
  };
  const Case cases[] = {
      {kCmdOpen, "画面に表示する地図を選択します。", "地図を選択"},
      {kCmdRedraw, "地図の書き直しを行います。「距離・面積の線をクリアします」", "地図の再描画"},
      {kCmdWorldGrid, "世界測地系による経緯度の１分（1/20万は５分）単位グリッド゛を表示します。",
       "世界測地系グリッド"},
      {kCmdExit, "ソフトを終了します。", nullptr},
  };
  for (const Case& c : cases) {
    QAction* action = frame_.action(c.id);
    ASSERT_NE(action, nullptr) << c.id;
    EXPECT_EQ(action->statusTip().toStdString(), c.prompt);
    if (c.tip != nullptr) {
      EXPECT_EQ(action->toolTip().toStdString(), c.tip);
    }
  }
}

TEST_F(MainFrameTest, UnbuiltCommandsAreDisabledAndCheckMarksExist) {
  EXPECT_FALSE(frame_.action(kCmdOpen)->isEnabled());
  EXPECT_FALSE(frame_.action(kCmdZoomIn)->isEnabled());
  EXPECT_TRUE(frame_.action(kCmdExit)->isEnabled());
  EXPECT_TRUE(frame_.action(kCmdToggleStatusBar)->isEnabled());
  for (int id : {kCmdMap, kCmdLegend, kCmdScaleBar, kCmdWorldGrid, kCmdMeshLines,
                 kCmdDeclinationLines, kCmdBasicDivisionLines}) {
    EXPECT_TRUE(frame_.action(id)->isCheckable()) << id;
  }
}

TEST_F(MainFrameTest, StatusBarPanesAndTitle) {
  QStringList panes;
  for (QLabel* label : frame_.statusBar()->findChildren<QLabel*>()) panes << label->text();
  EXPECT_EQ(panes, (QStringList{"レディ", "カナ", "CAP", "NUM", "SCRL"}));
  EXPECT_TRUE(frame_.windowTitle().endsWith("ルセナ（地図画像）表示ソフト Ver.4.2"));
}

}  // namespace
}  // namespace velmor
