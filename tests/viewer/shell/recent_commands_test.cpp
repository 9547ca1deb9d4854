// 最近開いた地図 and the window geometry in the per-user settings (a
// temporary XDG_CONFIG_HOME, set by the test main).
#include "viewer/shell/recent_commands.h"

#include <gtest/gtest.h>
#include <QMainWindow>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include "common/map_kind.h"
#include "platform/scripted_prompter.h"
#include "tests/support/sample_copy.h"
#include "viewer/model/selection_session.h"
#include "viewer/search/sheet_search.h"
#include "viewer/shell/command_table.h"
#include "viewer/shell/main_frame.h"
#include "viewer/shell/user_settings.h"
#include "viewer/shell/viewer_app.h"

namespace velmor {
namespace {

// The tests share one settings store, so it is emptied before and after each of them; otherwise a
// recent list or window geometry saved by one test would appear in the next.
class UserSettingsTest : public ::testing::Test {
 protected:
  UserSettingsTest() { QSettings().clear(); }
  ~UserSettingsTest() override { QSettings().clear(); }
};

TEST_F(UserSettingsTest, RecentSheetsRoundTripWithTheirBytes) {
  // Stops the test before it saves anything if the settings do not lie in the temporary folder.
  ASSERT_TRUE(QSettings().fileName().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
  EXPECT_TRUE(LoadRecentSheets().empty());
  // CP932 file and folder names survive as bytes.
  const std::vector<RecentSheet> list = {
      {.mapKind = kMapKind50000,
       .dataFolder = "/d/\x93\x8c\x8b\x9e/",
       .fileName = "\x93\x8c",
       .nameKey1 = 3,
       .nameKey2 = -1,
       .displayName = "東京"},
      {.mapKind = kMapKind25000, .dataFolder = "/d/", .fileName = "533945", .displayName = "x"}};
  SaveRecentSheets(list);
  const std::vector<RecentSheet> read = LoadRecentSheets();
  ASSERT_EQ(read.size(), 2u);
  for (std::size_t i = 0; i < read.size(); ++i) {
    // SameSheet does not look at the display name, so the name needs a check of its own.
    EXPECT_TRUE(read[i].SameSheet(list[i])) << i;
    EXPECT_EQ(read[i].displayName, list[i].displayName);
  }
  // A shorter list leaves no entries of the longer one behind.
  SaveRecentSheets({list[1]});
  EXPECT_EQ(LoadRecentSheets().size(), 1u);
}

// Shows and activates a window, as start-up does.
void ShowActivated(CMainFrame& frame) {
  // The spy must be listening before the window is shown, or it could miss the signal. The count
  // of one also shows that the signal is not repeated during activation.
  QSignalSpy activated(&frame, &CMainFrame::firstActivated);
  frame.show();
  frame.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
  ASSERT_EQ(activated.count(), 1);
}

TEST_F(UserSettingsTest, SavedGeometryReplacesTheWorkAreaOnFirstActivation) {
  AppPaths paths;
  DisplayRecords records;
  {
    // Nothing saved: the first activation fills the work area.
    CMainFrame frame(paths, records);
    EXPECT_FALSE(RestoreWindowGeometry(frame));
    ShowActivated(frame);
    const QRect workArea = frame.screen()->availableGeometry();
    // The outer size, window frame included, has to match the work area; the restored size further
    // down is the inner one, as set by resize.
    EXPECT_EQ(frame.frameGeometry().size(), workArea.size());
    frame.resize(520, 410);
    frame.move(workArea.topLeft() + QPoint(30, 20));
    SaveWindowGeometry(frame);
  }
  CMainFrame frame(paths, records);
  ASSERT_TRUE(RestoreWindowGeometry(frame));
  // Needed before the window is shown: without it the first activation would fill the work area
  // and undo the restored geometry.
  frame.KeepGeometryOnFirstActivation();
  ShowActivated(frame);
  EXPECT_EQ(frame.size(), QSize(520, 410));
  EXPECT_GT(paths.screenColourDepth, 0);  // still read on the first activation
}

// Finds the menu from its first entry, by asking the action which objects it has been added to.
// Returns null if none of them is a menu.
QMenu* RecentMenu(CMainFrame& frame) {
  for (QObject* owner : frame.action(kCmdRecentSheet1)->associatedObjects()) {
    if (auto* menu = qobject_cast<QMenu*>(owner)) return menu;
  }
  return nullptr;
}

// The entries are a fixed run of actions, of which the unused ones are hidden, so only the visible
// ones tell what the list shows.
QStringList VisibleEntries(CMainFrame& frame) {
  QStringList texts;
  for (int id = kCmdRecentSheet1; id <= kCmdRecentSheetLast; ++id) {
    QAction* action = frame.action(id);
    if (action->isVisible()) texts << action->text();
  }
  return texts;
}

// The viewer on the sample installation, its 1:25,000 kind active.
class RecentCommandsTest : public UserSettingsTest {
 protected:
  // The paths must be complete before the catalogues are filled from them. The current data folder
  // has to be the one of the active kind, here the first.
  void SetUpApp(ViewerApp& app) {
    const std::filesystem::path& root = testing::SampleCopyRoot();
    AppPaths& paths = app.paths();
    paths.programFolder = (root / "program").string() + "/";
    paths.tableFolder = paths.programFolder + "tbl/";
    paths.dataFolders = {(root / "data25000_new").string() + "/",
                         (root / "data50000").string() + "/", (root / "data200000").string() + "/"};
    paths.mapKind = kMapKind25000;
    paths.currentDataFolder = paths.dataFolders[0];
    app.catalogues().Discover(paths);
    app.catalogues().LoadDataFolderCatalogue(paths);
  }

  // The sample's sheet of a search text, as the recent list keeps it.
  RecentSheet Listed(ViewerApp& app, const char* text) {
    // A sheet state and a selection memory of its own keep the search from touching those of the
    // running viewer.
    SheetState sheet;
    SelectionMemory memory;
    SelectionSession session{app.paths(), app.catalogues(), sheet, memory, prompter_};
    const SearchIndex index = BuildSearchIndex(session);
    const SearchResult result = FindSheets(index, ParseSearchQuery(text));
    // Without a match the returned sheet has an empty file name, which the caller checks for.
    if (result.matches.empty()) return {};
    const SearchEntry& e = index.entries[result.matches.front().entry];
    // Map kinds count from 1 and the folder array from 0, so kind 1 takes dataFolders[0].
    return {.mapKind = e.mapKind,
            .dataFolder = app.paths().dataFolders[e.mapKind - 1],
            .fileName = e.candidate.fileName,
            .nameKey1 = e.candidate.nameKey1,
            .nameKey2 = e.candidate.nameKey2,
            .displayName = text};
  }

  ScriptedPrompter prompter_;
};

TEST_F(RecentCommandsTest, EmptyListDisablesTheMenu) {
  ViewerApp app(&prompter_);
  QMenu* menu = RecentMenu(*app.frame());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->title(), "最近開いた地図(&R)");
  EXPECT_FALSE(menu->menuAction()->isEnabled());
  EXPECT_TRUE(VisibleEntries(*app.frame()).isEmpty());
}

TEST_F(RecentCommandsTest, OpensThroughTheOpenFlowAndDropsSheetsThatAreGone) {
  RecentSheet sheet;
  RecentSheet moved;
  {
    // This first viewer only looks the sheet up. It is gone before the list is saved, and the
    // second viewer then starts with that list.
    ViewerApp app(&prompter_);
    SetUpApp(app);
    sheet = Listed(app, "533945");
    ASSERT_FALSE(sheet.fileName.empty());
    // A single & in a menu text marks the shortcut letter, so the entry must show this name with
    // && while the stored name keeps one.
    sheet.displayName = "西部 & 東部";
    // The same sheet, stored while its kind had another data folder.
    moved = sheet;
    moved.dataFolder = "/moved/away/";
    moved.displayName = "移動";
  }
  SaveRecentSheets({moved, sheet});

  ViewerApp app(&prompter_);
  SetUpApp(app);
  CMainFrame& frame = *app.frame();
  EXPECT_TRUE(RecentMenu(frame)->menuAction()->isEnabled());
  EXPECT_EQ(VisibleEntries(frame),
            (QStringList{"&1 移動 (1/25,000)", "&2 西部 && 東部 (1/25,000)"}));

  // The stored folder is not the present data folder of its kind, so the sheet counts as gone: one
  // message appears, the entry is dropped and the next one moves up to number 1.
  frame.action(kCmdRecentSheet1)->trigger();
  EXPECT_EQ(prompter_.Texts(), std::vector<std::string>{RecentSheetGoneMessage(moved)});
  EXPECT_EQ(VisibleEntries(frame), (QStringList{"&1 西部 && 東部 (1/25,000)"}));
  ASSERT_EQ(LoadRecentSheets().size(), 1u);  // saved at once

  // Empties the record of texts, so that the check below sees only what the second opening shows.
  prompter_.Clear();
  frame.action(kCmdRecentSheet1)->trigger();
  EXPECT_TRUE(prompter_.Texts().empty());
  EXPECT_EQ(app.records().sheet.fileName, "533945");
  // Opening it again records it with the name its list gives it.
  const std::vector<RecentSheet> after = LoadRecentSheets();
  ASSERT_EQ(after.size(), 1u);
  EXPECT_TRUE(after.front().SameSheet(sheet));
  EXPECT_NE(after.front().displayName, "西部 & 東部");
}

}  // namespace
}  // namespace velmor
