/*
 * Runs the bitmap output flow from its first checks to the written file, on a 30 x 20 image held
 * in memory. The fixture owns the records, image, paths, settings and prompter, and a context
 * built over them goes to the flow. A dialog runner stands for the user: it gets the live dialog
 * logic, and returning false gives up the output. The tests then compare the return value (1
 * written, 0 refused or cancelled, -1 failed) with the file size, the messages and the stored
 * settings.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/scripted_prompter.h"
#include "tests/support/file_faults.h"
#include "tests/viewer/output/output_test_support.h"
#include "viewer/output/bitmap_output_flow.h"

namespace velmor {
namespace {

// State set on the fixture is what the flow sees, even when a test changes it after building its
// context: RefusalsAndFailures relies on that for records, and the stored file name is read back
// from settings.
class BitmapOutputFlowTest : public ::testing::Test {
 protected:
  BitmapOutputFlowTest() {
    records.view.sheetLoaded = true;
    records.view.displayMode = DisplayMode::kWholeSheet;
    records.image.width = 30;
    records.image.height = 20;
    records.image.stride = StrideForWidth(30);
    imageBuffer.EnsureImageMemory(records.image.stride, records.image.height);
    paths.mapKind = 2;
    paths.programFolder = folder.path().string() + "/";
    paths.tableFolder = paths.programFolder + "tbl/";
  }

  // The callbacks capture the fixture, so a context must not outlive the test that made it.
  BitmapOutputContext Context() {
    BitmapOutputContext context(records, imageBuffer, paths, settings, prompter);
    context.setStatus = [this](const std::string& text) { statuses.push_back(text); };
    context.invalidate = [this] { ++invalidated; };
    return context;
  }

  // A dialog that types a name and presses OK.
  BmpDialogRunner TypeAndAccept(const std::string& name) {
    // The name is captured by value because the runner is called later, inside the flow. Accept
    // can still return false, for example when the file exists and the overwrite question gets No.
    return [this, name](BmpDialogLogic& dialog) {
      // The dialog lives only while the flow runs: keep what the tests read.
      opened = true;
      openedSizeLabel = dialog.FullSizeLabel();
      openedScaleChecked = dialog.scaleChecked();
      dialog.SetFileName(name);
      return dialog.Accept();
    };
  }

  testing::TempFolder folder;
  DisplayRecords records;
  ImageBuffer imageBuffer;
  AppPaths paths;
  BmpOutputSettings settings;
  ScriptedPrompter prompter;
  std::vector<std::string> statuses;
  int invalidated = 0;
  bool opened = false;
  std::string openedSizeLabel;
  bool openedScaleChecked = false;
};

TEST_F(BitmapOutputFlowTest, WholeSheetIsWrittenAndReported) {
  const std::string name = (folder.path() / "whole.bmp").string();
  BitmapOutputContext context = Context();
  int busyRuns = 0;
  // Has to pass on the job's result, since the flow's return value of 1 comes through here.
  const BusyRunner busy = [&](const std::function<int()>& job) {
    ++busyRuns;
    return job();
  };
  EXPECT_EQ(RunWholeSheetBitmapOutputFlow(context, TypeAndAccept(name), busy), 1);
  EXPECT_EQ(busyRuns, 1);
  EXPECT_EQ(invalidated, 1);
  // The head is 14 + 40 bytes plus 16 palette entries of 4 bytes, 118 in all. A row of 30 pixels
  // is widened to 32, which at two pixels a byte makes 16 bytes, so the file has 118 + 320 = 438
  // bytes.
  EXPECT_EQ(std::filesystem::file_size(name), 118u + 20u * 16u);
  EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"出力しました。"});
  // The second text is one full-width blank, which replaces the busy text once the output is over.
  EXPECT_EQ(statuses, (std::vector<std::string>{"ビットマップファイルを出力中です。", "　"}));
  EXPECT_EQ(settings.fileName, name);
}

// Every write, fsync, rename and close of the bitmap fails once in turn: the
// file is whole or absent, no temporary file stays, and a failure is told in
// the output's message.
TEST_F(BitmapOutputFlowTest, InjectedFaultsLeaveTheBitmapWholeOrAbsentAndAreTold) {
  const int faulted = velmor::testing::ForEachFileFault(
      [&](FileStep step, int nth, const velmor::testing::ScopedFileFault& fault) {
        SCOPED_TRACE(std::string(velmor::testing::FileStepName(step)) + " #" + std::to_string(nth));
        // A new folder for each fault keeps the file count below exact and the name unused, so no
        // overwrite question gets in the way.
        const testing::TempFolder out;
        const std::filesystem::path name = out / "whole.bmp";
        // Assigned in place, so the messages of the run before are dropped while contexts still
        // refer to the same prompter.
        prompter = ScriptedPrompter();
        BitmapOutputContext context = Context();
        const int result = RunWholeSheetBitmapOutputFlow(context, TypeAndAccept(name.string()), {});
        std::size_t files = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(out.path())) {
          ++files;
        }
        if (result == 1) {
          EXPECT_EQ(std::filesystem::file_size(name), 118u + 20u * 16u);
          EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"出力しました。"});
          EXPECT_EQ(files, 1u);
          // Leaves only this run of the callback; the next fault still follows.
          return;
        }
        // A failure counts only if the injected fault caused it; otherwise the output broke by
        // itself.
        EXPECT_TRUE(fault.fired());
        EXPECT_EQ(result, -1);
        EXPECT_EQ(prompter.Texts(),
                  std::vector<std::string>{
                      "出力できませんでした。\n\n出力先のドライブを確認してください。"});
        // A failed folder fsync comes after the rename: the file is whole then.
        if (std::filesystem::exists(name)) {
          EXPECT_EQ(std::filesystem::file_size(name), 118u + 20u * 16u);
        }
        EXPECT_EQ(files, std::filesystem::exists(name) ? 1u : 0u) << "a temporary file is left";
      });
  EXPECT_GE(faulted, 20);  // the head and 20 rows, fsyncs, the rename, closes
}

TEST_F(BitmapOutputFlowTest, TheNameOfTheLastExportIsNotReplacedWithoutAQuestion) {
  const std::string name = (folder.path() / "again.bmp").string();
  BitmapOutputContext context = Context();
  ASSERT_EQ(RunWholeSheetBitmapOutputFlow(context, TypeAndAccept(name)), 1);
  // Cut to 5 bytes so that the size tells whether the file was written again: 5 means untouched,
  // 438 rewritten.
  std::filesystem::resize_file(name, 5);
  // The dialog opens with that name; OK asks, and No keeps the dialog open.
  int accepts = 0;
  const BmpDialogRunner pressOk = [&](BmpDialogLogic& dialog) {
    EXPECT_EQ(dialog.fileName(), name);
    ++accepts;
    return dialog.Accept();
  };
  // Drops the message of the first output, so that the list at the end holds the two later runs
  // only. With no answer queued, the next question counts as No.
  prompter.Clear();
  EXPECT_EQ(RunWholeSheetBitmapOutputFlow(context, pressOk), 0);
  EXPECT_EQ(std::filesystem::file_size(name), 5u) << "nothing written";
  prompter.QueueAnswer(true);
  EXPECT_EQ(RunWholeSheetBitmapOutputFlow(context, pressOk), 1);
  EXPECT_EQ(std::filesystem::file_size(name), 118u + 20u * 16u);
  const std::string question =
      "(" + name + ") と同じ名前のファイルが存在しています。\n\n上書きしてよろしいですか。";
  EXPECT_EQ(prompter.Texts(), (std::vector<std::string>{question, question, "出力しました。"}));
  EXPECT_EQ(accepts, 2);
}

TEST_F(BitmapOutputFlowTest, ColoursAreThoseOfTheDisplayedSheetAfterTheKindWasLost) {
  // A failed data check clears the active kind; the 1:50,000 sheet stays shown.
  records.view.sheetMapKind = kMapKind50000;
  paths.mapKind = kMapKindNone;
  // Entry 3 gets three different values, so that a wrong table or a wrong byte order shows in the
  // file.
  records.colours.Current(kMapKind50000)[3] = {1, 2, 3};
  const std::string name = (folder.path() / "kind.bmp").string();
  BitmapOutputContext context = Context();
  ASSERT_EQ(RunWholeSheetBitmapOutputFlow(context, TypeAndAccept(name)), 1);
  std::ifstream file(name, std::ios::binary);
  std::string head(118, '\0');
  file.read(head.data(), 118);
  // The palette starts at byte 54 with 4 bytes an entry, so entry 3 is at 66. Entries are stored
  // blue, green, red, zero, which turns {1, 2, 3} into 03 02 01 00. The explicit length 4 keeps
  // the final zero byte in the string.
  EXPECT_EQ(head.substr(54 + 3 * 4, 4), std::string("\x03\x02\x01\x00", 4));
}

TEST_F(BitmapOutputFlowTest, RangeOutputUsesTheRangeSizes) {
  const std::string name = (folder.path() / "range.bmp").string();
  BitmapOutputContext context = Context();
  context.scaleBarWasShown = true;
  // The range is left, top, width, height. Width 11 is widened to 16 pixels, or 8 bytes a row, and
  // the 9 rows stay, giving 118 + 72 = 190 bytes, shown as 0 KB.
  EXPECT_EQ(RunBitmapOutputFlow({3, 2, 11, 9}, context, TypeAndAccept(name)), 1);
  ASSERT_TRUE(opened);
  EXPECT_EQ(openedSizeLabel, "サイズ     0 KB  ( 16 x   9)  254dpi");
  EXPECT_FALSE(openedScaleChecked);  // too narrow for the scale
  EXPECT_EQ(std::filesystem::file_size(name), 118u + 9u * 8u);
}

TEST_F(BitmapOutputFlowTest, RefusalsAndFailures) {
  BitmapOutputContext context = Context();
  records.view.displayMode = DisplayMode::kLegend;
  EXPECT_EQ(RunWholeSheetBitmapOutputFlow(context, TypeAndAccept("x")), 0);
  // The display mode is still the legend here, yet the message is the one for a missing sheet:
  // that check comes before the legend check.
  records.view.sheetLoaded = false;
  EXPECT_EQ(RunWholeSheetBitmapOutputFlow(context, TypeAndAccept("x")), 0);
  records.view.sheetLoaded = true;
  records.view.displayMode = DisplayMode::kWholeSheet;
  EXPECT_EQ(RunBitmapOutputFlow({5, 5, 1, 8}, context, TypeAndAccept("x")), 0);
  // All three refusals come before the dialog; a range one pixel wide is turned down without
  // opening it.
  EXPECT_FALSE(opened);
  // Cancel writes nothing and reports nothing.
  EXPECT_EQ(RunBitmapOutputFlow({0, 0, 30, 20}, context, [](BmpDialogLogic&) { return false; }), 0);
  // The folder "none" is not created, so the file cannot be opened, and the flow reports it with
  // the same message as a failed write.
  const std::string unwritable = (folder.path() / "none" / "x.bmp").string();
  EXPECT_EQ(RunBitmapOutputFlow({0, 0, 30, 20}, context, TypeAndAccept(unwritable)), -1);
  // Four messages for five calls, as the cancelled one adds none.
  EXPECT_EQ(
      prompter.Texts(),
      (std::vector<std::string>{"凡例表示中は利用できません。", "地図が選択されていません。",
                                "出力範囲が小さすぎます。\n\nもう一度指定してください。",
                                "出力できませんでした。\n\n出力先のドライブを確認してください。"}));
}

}  // namespace
}  // namespace velmor
