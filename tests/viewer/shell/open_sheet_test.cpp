/*
 * Follows the Open command from the command guard to the request to load a sheet. The guard, the
 * switch between map and legend, and the legend reload rule are tested alone on plain records.
 * OpenSheetTest then runs OpenSheet, directly or through the frame's command, over a scratch
 * program and data folder, with a hook in place of the selection and a scripted prompter
 * collecting messages. Folder and data checks must stop the command before the selection runs.
 * Success ends at kPhaseLoadPending; the sheet image itself is not read here.
 */
#include "viewer/shell/open_sheet.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <QWidget>
#include <fstream>

#include "common/cp932.h"
#include "platform/scripted_prompter.h"
#include "viewer/shell/command_table.h"
#include "viewer/shell/legend_loading.h"
#include "viewer/shell/main_frame.h"
#include "viewer/shell/map_legend_switch.h"
#include "viewer/shell/view_commands.h"
#include "viewer/view/command_guard.h"
#include "viewer/view/map_view.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

TEST(CommandGuard, HalfSelectedBitmapRangeRefusesElseToolsAreCancelled) {
  ScriptedPrompter prompter;
  ViewState view;
  view.tools.bitmapRange = true;
  // A range tool in state 1 is half way through its selection. The guard then returns 1 and leaves
  // the user a message; 0 means the command may go on.
  view.tools.bitmapRangeState = 1;
  EXPECT_EQ(CommandGuard(view, prompter), 1);
  EXPECT_EQ(prompter.Texts().at(0),
            "BMPﾌｧｲﾙ出力の範囲を指定中です。\n\n（中断する場合は、ﾏｳｽ右ﾎﾞﾀﾝをｸﾘｯｸしてください。）");
  // Starting from fresh tools removes the half-selected range, so the guard takes its other
  // course: it cancels the zoom tool, drops the measured points and lets the command through.
  view.tools = MouseTools{};
  view.tools.zoomRectangle = true;
  view.tools.measuredPoints = 2;
  EXPECT_EQ(CommandGuard(view, prompter), 0);
  EXPECT_FALSE(view.tools.zoomRectangle);
  EXPECT_EQ(view.tools.measuredPoints, 0);
}

TEST(MapLegendSwitch, LegendKeepsTheMapPlace) {
  ViewState view;
  view.displayMode = DisplayMode::kMagnified;
  view.lastScroll = {30, 40};
  EXPECT_TRUE(SwitchToLegend(view));
  EXPECT_EQ(view.displayMode, DisplayMode::kLegend);
  // The two modes trade places on each switch, so the map returns as kMagnified rather than in
  // some default mode. Asking for the side already shown returns false.
  EXPECT_EQ(view.savedMode, DisplayMode::kMagnified);
  EXPECT_EQ(view.scrollOrigin, (ScrollPoint{30, 40}));
  EXPECT_FALSE(SwitchToLegend(view));
  EXPECT_TRUE(SwitchToMap(view));
  EXPECT_EQ(view.displayMode, DisplayMode::kMagnified);
  EXPECT_EQ(view.savedMode, DisplayMode::kLegend);
  EXPECT_EQ(view.drawPhase, kPhaseApply);
  EXPECT_FALSE(SwitchToMap(view));
}

TEST(LegendLoading, KeysAndReloadRule) {
  // In these cases the second argument chooses between the two 1:25,000 keys and the third between
  // the two 1:50,000 keys; 1:200,000 has one key.
  EXPECT_EQ(LegendKey(kMapKind25000, 1, 0), "新凡例");
  EXPECT_EQ(LegendKey(kMapKind25000, 2, 0), "旧凡例");
  EXPECT_EQ(LegendKey(kMapKind50000, 0, 1), "北方50000凡例");
  EXPECT_EQ(LegendKey(kMapKind50000, 0, 2), "50000凡例");
  EXPECT_EQ(LegendKey(kMapKind200000, 0, 0), "200000凡例");
  LegendState legend;
  LegendStyles styles;
  EXPECT_TRUE(LegendReloadNeeded(legend, styles, kMapKind50000, 0)) << "nothing in memory";
  legend.loaded = true;
  legend.mapKind = kMapKind50000;
  // A loaded legend is kept when both its kind and the style in lastLoaded match the request.
  // Fresh styles match style 0, so asking for style 1 reloads.
  EXPECT_FALSE(LegendReloadNeeded(legend, styles, kMapKind50000, 0));
  EXPECT_TRUE(LegendReloadNeeded(legend, styles, kMapKind50000, 1));
  EXPECT_TRUE(LegendReloadNeeded(legend, styles, kMapKind200000, 0)) << "another kind's legend";
  // -1 matches neither style asked for here, which forces a reload although the picture and kind
  // would still fit.
  styles.lastLoaded = -1;
  EXPECT_TRUE(LegendReloadNeeded(legend, styles, kMapKind50000, 0)) << "reset by a data setup";
  // Back to a matching style, so that the map kind is the one remaining reason to reload.
  styles.lastLoaded = 0;
  legend.mapKind = kMapKind25000;
  EXPECT_TRUE(LegendReloadNeeded(legend, styles, kMapKind25000, 0))
      << "1:25,000 reloads every time";
}

class OpenSheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Tests in one process share this name, so TearDown has to remove the folder before the next
    // SetUp fills it.
    root_ = fs::temp_directory_path() / ("velmor_open_" + std::to_string(::getpid()));
    fs::create_directories(root_ / "program/tbl");
    fs::create_directories(root_ / "data");
    paths_.programFolder = (root_ / "program").string() + "/";
    paths_.tableFolder = paths_.programFolder + "tbl/";
    paths_.mapKind = kMapKind50000;
    paths_.currentDataFolder = (root_ / "data").string() + "/";
    LoadDefaultColours(paths_.tableFolder, records_.colours);
    // Counting the calls lets a test prove that a check stopped the command before the selection.
    hooks_.runSelection = [this] {
      ++selections_;
      return selectionOk_;
    };
    // The hook answers true for "go on", the reverse of CommandGuard, where 0 means that.
    hooks_.guardCommand = [this] { return CommandGuard(records_.view, prompter_) == 0; };
  }
  void TearDown() override { fs::remove_all(root_); }

  // A legend header of width x height (no pixel data needed for the size check).
  void WriteLegend(const std::string& name, std::uint16_t width, std::uint16_t height) {
    // The ini file is replaced as a whole, so after several calls it names just the last legend.
    // It is written in code page 932, as its keys are Japanese.
    std::ofstream(root_ / "program/tbl/velmor.ini")
        << Utf8ToCp932Lossy("[凡例]\n50000凡例=" + name + "\n");
    // Sizes are stored low byte first: 3000 is 0x0BB8, so w0 = 0xB8 and w1 = 0x0B.
    const std::uint8_t w0 = width & 0xFF, w1 = width >> 8, h0 = height & 0xFF, h1 = height >> 8;
    std::vector<std::uint8_t> bytes = {
        'I', 'I',  42, 0, 8,    0, 0, 0, 4, 0,  0x00, 1, 3,  0,    1, 0, 0, 0, w0, w1, 0,
        0,   0x01, 1,  3, 0,    1, 0, 0, 0, h0, h1,   0, 0,  0x03, 1, 3, 0, 1, 0,  0,  0,
        1,   0,    0,  0, 0x11, 1, 4, 0, 1, 0,  0,    0, 62, 0,    0, 0, 0, 0, 0,  0};
    // 32 bytes follow whatever size the header states, so a 3000 x 2500 legend is still a tiny
    // file.
    bytes.resize(bytes.size() + 8 * 4, 0x81);  // uncompressed rows
    std::ofstream(root_ / "program" / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }

  OpenOutcome Open() {
    // The context works on the fixture's own records, so what one Open leaves behind is the
    // starting point of the next within a test.
    OpenSheetContext context{paths_, records_, legendStyles_, prompter_};
    return OpenSheet(context, hooks_);
  }

  fs::path root_;
  AppPaths paths_;
  DisplayRecords records_;
  LegendStyles legendStyles_;
  ScriptedPrompter prompter_;
  OpenSheetHooks hooks_;
  int selections_ = 0;
  bool selectionOk_ = true;
};

TEST_F(OpenSheetTest, FolderChecksComeBeforeTheSelection) {
  // An empty path and a path to a missing folder stop the command with different messages.
  paths_.currentDataFolder.clear();
  EXPECT_EQ(Open(), OpenOutcome::kStopped);
  const std::string missing = (root_ / "nothing").string() + "/";
  paths_.currentDataFolder = missing;
  EXPECT_EQ(Open(), OpenOutcome::kStopped);
  EXPECT_EQ(selections_, 0);
  ASSERT_EQ(prompter_.Texts().size(), 2u);
  EXPECT_EQ(prompter_.Texts()[0],
            "読込みデータのパスが指定されていません。\n「ファイル」メニューの「地図の種類」でデータ"
            "の読込み先を\n指定してください。");
  EXPECT_EQ(prompter_.Texts()[1], "指定のフォルダ\n " + missing +
                                      " \nは存在しません。\n「ファイル」メニューの「地図の種類」で"
                                      "データの読込み先を\n指定してください。");
}

TEST_F(OpenSheetTest, DataCheckOfTheFolderReadAtStartUp) {
  // Kinds count from 1 and saved folders from 0, hence the - 1. Making the saved folder equal the
  // current one brings the data check into play.
  paths_.savedDataFolders[kMapKind50000 - 1] = paths_.currentDataFolder;
  // Finding another kind than the one set stops the command and clears mapKind, so the test sets
  // it again before the next case.
  hooks_.dataFolder.discover = [](const AppPaths&) { return kMapKind25000; };
  EXPECT_EQ(Open(), OpenOutcome::kStopped);
  EXPECT_EQ(paths_.mapKind, kMapKindNone);
  EXPECT_TRUE(prompter_.Texts().at(0).starts_with("管理データに不備があります。"));
  paths_.mapKind = kMapKind50000;
  hooks_.dataFolder.discover = [](const AppPaths&) { return -1; };
  EXPECT_EQ(Open(), OpenOutcome::kStopped);
  EXPECT_TRUE(prompter_.Texts().at(1).starts_with("データが見つかりません。"));
  // discover still returns -1, but with an unknown drive the outcome changes from a stop to a
  // request for the map kind.
  hooks_.dataFolder.driveOf = [](const fs::path&) { return FolderDrive::kUnknown; };
  EXPECT_EQ(Open(), OpenOutcome::kMapKindNeeded);
  EXPECT_EQ(paths_.mapKind, kMapKindNone);
  EXPECT_EQ(selections_, 0);
}

TEST_F(OpenSheetTest, CancelledSelectionAndLoadRequest) {
  selectionOk_ = false;
  EXPECT_EQ(Open(), OpenOutcome::kSelectionCancelled);
  selectionOk_ = true;
  WriteLegend("legend.tif", 8, 4);
  // Stands for a sheet opened earlier; a load request has to clear the flag so that the old image
  // no longer counts as loaded.
  records_.image.image_loaded = 1;
  EXPECT_EQ(Open(), OpenOutcome::kLoadRequested);
  EXPECT_EQ(records_.view.drawPhase, kPhaseLoadPending);
  EXPECT_EQ(records_.image.image_loaded, 0);
  EXPECT_TRUE(records_.legend.loaded);
  EXPECT_EQ(records_.legend.image.info.width, 8);
}

TEST_F(OpenSheetTest, TheLegendKeyIsReadFromVelmorIniWhateverTheCaseOfItsName) {
  WriteLegend("legend.tif", 8, 4);
  // The name asked for is "velmor.ini", so on a case-sensitive file system this file is found only
  // by a search that ignores case.
  fs::rename(root_ / "program/tbl/velmor.ini", root_ / "program/tbl/VELMOR.INI");
  EXPECT_EQ(Open(), OpenOutcome::kLoadRequested);
  EXPECT_TRUE(prompter_.Texts().empty());
  EXPECT_EQ(records_.legend.image.info.width, 8);

  // Without the file the sheet opens without a legend, after a message.
  fs::remove(root_ / "program/tbl/VELMOR.INI");
  // Without this reset the picture in memory would still match kind and style, and the missing
  // file would go unnoticed.
  legendStyles_ = {0, -1};  // read again, as after a data setup
  EXPECT_EQ(Open(), OpenOutcome::kLoadRequested);
  EXPECT_EQ(
      prompter_.Texts(),
      std::vector<std::string>{paths_.tableFolder + " にファイル名「velmor.ini」がありません。\n"});
  EXPECT_FALSE(records_.legend.loaded);
}

TEST_F(OpenSheetTest, OversizedLegendEndsTheCommand) {
  WriteLegend("big.tif", 3000, 2500);
  // Set beforehand so that the last check can tell a stopped Open, which leaves the phase alone,
  // from a load request.
  records_.view.drawPhase = kPhaseSteady;
  EXPECT_EQ(Open(), OpenOutcome::kStopped);
  EXPECT_EQ(prompter_.Texts().back(), "データの横方向の画素がオーバーしています。");
  EXPECT_EQ(records_.view.drawPhase, kPhaseSteady);
}

TEST_F(OpenSheetTest, AnOpenStoppedByTheLegendStillRemovesTheScaleBar) {
  WriteLegend("big.tif", 3000, 2500);
  records_.view.overlays.scaleBar = true;
  CMainFrame frame(paths_, records_);
  ViewCommands commands(frame, paths_, records_, legendStyles_, prompter_, hooks_);
  int syncs = 0;
  // The flag must already be off when the callback runs, and the count shows that it runs once
  // even though the legend then stops the command.
  commands.SetScaleBarSync([&] {
    ++syncs;
    EXPECT_FALSE(records_.view.overlays.scaleBar);
  });
  frame.action(kCmdOpen)->trigger();
  EXPECT_EQ(prompter_.Texts().back(), "データの横方向の画素がオーバーしています。");
  EXPECT_EQ(syncs, 1);
}

TEST_F(OpenSheetTest, ALegendThatCannotBeShownNeverPassesForAnother) {
  WriteLegend("legend.tif", 8, 4);
  WriteLegend("big.tif", 3000, 2500);
  // The second WriteLegend left an ini naming big.tif for the ordinary style, so this one sets
  // both keys again.
  const auto writeIni = [this](const std::string& northern) {
    std::ofstream(root_ / "program/tbl/velmor.ini")
        << Utf8ToCp932Lossy("[凡例]\n50000凡例=legend.tif\n北方50000凡例=" + northern + "\n");
  };
  writeIni("big.tif");
  ASSERT_EQ(Open(), OpenOutcome::kLoadRequested);
  // The northern style's legend is too large: Open stops, and the picture in
  // memory still stands for the style it was loaded for.
  records_.sheet.northernStyleFlag = 1;
  EXPECT_EQ(Open(), OpenOutcome::kStopped);
  // If this became 1, the next Open would take the ordinary legend in memory for the northern one.
  EXPECT_EQ(legendStyles_.lastLoaded, 0);
  EXPECT_TRUE(records_.legend.loaded);
  // Without a readable legend the sheet opens with none, not the last one.
  writeIni("missing.tif");
  // missing.tif was never written, and unlike an oversized legend it does not stop the command.
  EXPECT_EQ(Open(), OpenOutcome::kLoadRequested);
  EXPECT_FALSE(records_.legend.loaded);
}

TEST_F(OpenSheetTest, ALegendIsReadAgainAfterADataSetup) {
  WriteLegend("legend.tif", 8, 4);
  ASSERT_EQ(Open(), OpenOutcome::kLoadRequested);
  EXPECT_EQ(legendStyles_.lastLoaded, 0);
  EXPECT_EQ(legendStyles_.currentSheet, 0);
  // Same file name but another width, so the width in memory tells whether the file was read
  // again: 8 means kept, 16 means reread.
  WriteLegend("legend.tif", 16, 4);
  ASSERT_EQ(Open(), OpenOutcome::kLoadRequested);
  EXPECT_EQ(records_.legend.image.info.width, 8) << "the same style keeps the picture";
  // The map kind and data folder setup leaves the styles so.
  legendStyles_ = {0, -1};
  ASSERT_EQ(Open(), OpenOutcome::kLoadRequested);
  EXPECT_EQ(records_.legend.image.info.width, 16);
  EXPECT_EQ(legendStyles_.lastLoaded, 0);
}

TEST_F(OpenSheetTest, OpenDuringARubberBandDragFreesTheMouseBeforeTheSelection) {
  QWidget* grabberDuringSelection = nullptr;
  // Replaced before ViewCommands is given the hooks. It notes who holds the mouse at the moment
  // the selection starts, then cancels.
  hooks_.runSelection = [&] {
    grabberDuringSelection = QWidget::mouseGrabber();
    return false;
  };
  CMainFrame frame(paths_, records_);
  ViewCommands commands(frame, paths_, records_, legendStyles_, prompter_, hooks_);
  frame.show();
  records_.view.tools.zoomRectangle = true;
  records_.view.tools.rubberBandState = 1;
  frame.view()->StartRubberBand();
  // Proves that the grab was real; otherwise the null pointers checked below would say nothing
  // about its release.
  ASSERT_EQ(QWidget::mouseGrabber(), frame.view()->viewport());
  frame.action(kCmdOpen)->trigger();
  EXPECT_EQ(grabberDuringSelection, nullptr);
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  EXPECT_FALSE(records_.view.tools.zoomRectangle);
}

TEST_F(OpenSheetTest, ChangedColoursAskWhenASheetWasShown) {
  WriteLegend("legend.tif", 8, 4);
  // One changed entry is enough to make the current colours differ from the defaults.
  records_.colours.Current(kMapKind50000)[3] = {1, 2, 3};
  records_.view.sheetLoaded = true;
  // Each Open that asks uses up one queued answer. After "no" the colours still differ, so the
  // second Open asks again, and "yes" restores the whole table.
  prompter_.QueueAnswer(false);
  EXPECT_EQ(Open(), OpenOutcome::kLoadRequested);
  EXPECT_EQ(prompter_.Texts().back(), "表示内容の設定に変更があります。\n初期の設定に戻しますか。");
  EXPECT_EQ(records_.colours.Current(kMapKind50000)[3], (Rgb{1, 2, 3})) << "No keeps them";
  prompter_.QueueAnswer(true);
  EXPECT_EQ(Open(), OpenOutcome::kLoadRequested);
  EXPECT_EQ(records_.colours.Current(kMapKind50000), records_.colours.Default(kMapKind50000));
}

}  // namespace
}  // namespace velmor
