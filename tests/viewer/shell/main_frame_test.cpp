/*
 * Pins down the main frame's menus, tool bar, prompts, enabled commands and status bar, then
 * follows the cursor readout from a mouse move to the clipboard. The fixture builds the frame on
 * its own paths and display records, and a test may change these afterwards, since the frame works
 * from them when the next event arrives. Tests that send keys show and activate the window first.
 * Tool bar icons are checked without a frame.
 */
#include "viewer/shell/main_frame.h"

#include <gtest/gtest.h>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include "tests/support/temp_folder.h"
#include "viewer/shell/command_table.h"
#include "viewer/shell/toolbar_icons.h"
#include "viewer/view/map_view.h"

namespace velmor {
namespace {

// "text" of every entry of a menu, "-" for separators, ">title" for sub-menus.
QStringList Entries(const QMenu* menu) {
  // Sub-menus are named but not entered, so their contents are not part of the comparison.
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
  // Declared last so that the paths and records exist before the frame is built and are destroyed
  // after it.
  CMainFrame frame_{paths_, records_};
};

TEST_F(MainFrameTest, MenuPopupsInOrder) {
  QStringList titles;
  for (QAction* action : frame_.menuBar()->actions()) titles << action->text();
  EXPECT_EQ(titles, (QStringList{"ファイル(&F)", "編集(&E)", "表示(&V)", "ヘルプ(&H)"}));
  const QList<QAction*> popups = frame_.menuBar()->actions();
  EXPECT_EQ(
      Entries(popups[0]->menu()),
      (QStringList{"開く(&O)           Ctrl+O", "地図を検索(&F)     Ctrl+F", ">最近開いた地図(&R)",
                   "地図の種類(&M)", "-", "環境設定(&C)", "地形図情報 (&I)", "-",
                   "GPSデータを開く(&G)...", "GPSデータの一覧(&T)...", "-", "印刷(&P)",
                   "印刷プレビュー(&V)", "PDFに出力(&D)", "-", "終  了(&X)"}));
  EXPECT_EQ(Entries(popups[1]->menu()),
            (QStringList{
                "範囲を指定してクリップボードへコピー  (&C)",
                "表示範囲すべてをクリップボードへコピー  (&A)", "座標をコピー(&P)    Ctrl+Shift+C",
                "-", "範囲を指定してBMPファイル作成(&B)", "地図画像全域のBMPファイル作成(&D)", "-",
                "範囲を指定してGeoTIFFファイル作成(&G)", "地図画像全域のGeoTIFFファイル作成(&T)",
                "表示範囲のPNGファイル作成(&N)"}));
  const QStringList view = Entries(popups[2]->menu());
  // Entries 5 to 16 are covered by this count alone; the checks below compare the first five and
  // the last two.
  EXPECT_EQ(view.size(), 19);
  EXPECT_EQ(view.mid(0, 5),
            (QStringList{"拡大(&I)", "縮小(&O)", "原寸表示(&T)", "つなぎ表示(&J)", "-"}));
  EXPECT_EQ(view[17], ">計測");
  EXPECT_EQ(view[18], "基本区画線の描画(&B)");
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
  // Open is disabled in a frame without handlers, as UnbuiltCommandsAreDisabledAndCheckMarksExist
  // shows, so one is connected before the key is sent.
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
    // An action that belongs to no command keeps id 0, the value the layout table has in that
    // place.
    int id = 0;
    for (const CommandText& c : Commands()) {
      if (frame_.action(c.id) == action) id = c.id;
    }
    ids << id;
  }
  const std::span<const int> layout = ToolBarLayout();
  EXPECT_EQ(ids, QList<int>(layout.begin(), layout.end()));
  // The comparison above would accept whatever the layout table holds, so both ends and the number
  // of zeros are fixed separately.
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
    // Exit has no tip in the table, so just its prompt is compared.
    if (c.tip != nullptr) {
      EXPECT_EQ(action->toolTip().toStdString(), c.tip);
    }
  }
}

TEST_F(MainFrameTest, UnbuiltCommandsAreDisabledAndCheckMarksExist) {
  // No handler has been connected in this test, so these are the states a bare frame starts with.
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
  // The message pane, the on-screen scale, the cursor readout, the locks.
  QStringList panes;
  for (QLabel* label : frame_.statusBar()->findChildren<QLabel*>()) panes << label->text();
  EXPECT_EQ(panes, (QStringList{"レディ", "", "", "カナ", "CAP", "NUM", "SCRL"}));
  // Just the ending is fixed, which leaves room for other text in front of the program name.
  EXPECT_TRUE(frame_.windowTitle().endsWith("ルセナ（地図画像）表示ソフト Ver.4.2"));
}

TEST_F(MainFrameTest, ReadoutFollowsTheCursorAndCtrlShiftCCopiesIt) {
  // A Tokyo-datum 1:25,000 sheet whose frame is the image rectangle (100, 100)
  // to (1300, 1100) for 139°30'-139°37'30" east, 35°40'-35°45' north, shown
  // at scale 1; the parameter line shifts it by +11.6" and -11.8".
  testing::TempFolder table;
  // The same pair stands four times, so the shift does not depend on which of the pairs applies at
  // the cursor.
  table.Write("25_2000.prm", "h\nh\n533945,11.6,-11.8,11.6,-11.8,11.6,-11.8,11.6,-11.8\n");
  paths_.tableFolder = table.path().string() + "/";
  paths_.mapKind = kMapKind25000;
  records_.view.sheetLoaded = true;
  records_.view.displayMode = DisplayMode::kWholeSheet;
  records_.sheet.fileName = records_.sheet.sheetCode = "533945";
  SetSheetFrame(records_.sheet.frame, {{{100, 100}, {100, 1100}, {1300, 1100}, {1300, 100}}});
  // Bounds are in seconds of arc: 139°30' is 139 * 3600 + 30 * 60 = 502200, and 35°40' is 128400.
  SetSheetBounds(records_.sheet.frame, 502200.0, 128400.0, 502650.0, 128700.0);
  QLabel* pane = frame_.statusBar()->findChild<QLabel*>("readoutPane");
  ASSERT_NE(pane, nullptr);
  frame_.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame_));
  frame_.activateWindow();

  // Nothing read yet: the command says so in the message pane.
  frame_.action(kCmdCopyPosition)->trigger();
  EXPECT_EQ(frame_.messagePaneText().toStdString(), "コピーする座標がありません。");

  QWidget* viewport = frame_.view()->viewport();
  // x = 501 lies 401 of 1200 pixels from the west edge: 450" * 401 / 1200 = 150.375", giving
  // 139°32'30.4". y = 599 lies 501 of 1000 pixels above the south edge: 300" * 0.501 = 150.3",
  // giving 35°42'30.3". Adding 11.6" to the latitude and -11.8" to the longitude gives the world
  // values 41.9" and 18.6".
  QMouseEvent move(QEvent::MouseMove, QPointF(501, 599), viewport->mapToGlobal(QPointF(501, 599)),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(viewport, &move);
  EXPECT_EQ(pane->text().toStdString().rfind("世界測地系 北緯35°42′41.9\" 東経139°32′18.6\"  "
                                             "日本測地系 北緯35°42′30.3\" 東経139°32′30.4\"",
                                             0),
            0u)
      << pane->text().toStdString();
  // Leaving the view must empty the readout but not a message some tool has put in the other pane.
  frame_.SetMessagePane("tool message");
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(viewport, &leave);
  EXPECT_EQ(pane->text(), "");
  EXPECT_EQ(frame_.messagePaneText(), "tool message");

  // The readout is already empty here, so the copy has to come from the last position read.
  // Clearing the clipboard rules out older text.
  QGuiApplication::clipboard()->clear();
  QTest::keyClick(&frame_, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  const std::string copied = QGuiApplication::clipboard()->text().toStdString();
  // The decimals come from unrounded seconds: 18.575" gives 139.538493, while the displayed 18.6"
  // would give 139.538500.
  EXPECT_EQ(copied.rfind("世界測地系 北緯 35.711639 東経 139.538493 (北緯 35°42′41.9\"", 0), 0u)
      << copied;
  EXPECT_NE(copied.find("\n日本測地系 北緯 35.708417 東経 139.541771"), std::string::npos);
}

}  // namespace
TEST(ToolBarIconTest, IconsAreDrawnAtTheDevicePixelRatio) {
  const QIcon icon = ToolBarIcon(kCmdZoomIn);
  for (const qreal ratio : {1.0, 1.5, 2.0}) {
    const QPixmap pixmap = icon.pixmap(QSize(20, 20), ratio);
    // At ratio 1.5 the pixmap is 30 x 30 device pixels but still counts as 20 x 20 in layout.
    EXPECT_EQ(pixmap.size(), QSize(20, 20) * ratio) << ratio;
    EXPECT_DOUBLE_EQ(pixmap.devicePixelRatio(), ratio);
    // Drawn at that size, not an enlarged small one: the 1.6-unit lens
    // outline stays thin, so a device pixel in from it is the lens colour.
    const QImage image = pixmap.toImage();
    // The sample point scales with the icon: (8, 8) at ratio 1, (12, 12) at 1.5 and (16, 16) at 2.
    EXPECT_NE(image.pixelColor(image.width() * 8 / 20, image.height() * 8 / 20).alpha(), 0);
  }
}

}  // namespace velmor
