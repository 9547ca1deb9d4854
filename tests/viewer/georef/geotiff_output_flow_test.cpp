// The GeoTIFF commands' flow: refusals, the dialog's rules, the write and
// its messages.
#include "viewer/georef/geotiff_output_flow.h"

#include <gtest/gtest.h>
#include <QJsonArray>

#include "tests/support/temp_folder.h"
#include "tests/viewer/georef/georef_sample.h"

namespace velmor {
namespace {

// The context refers to the fixture's own records, settings and prompter, so a test can change the
// sheet after making the context and read the results from these members afterwards.
class GeoTiffFlowTest : public ::testing::Test {
 protected:
  GeoTiffOutputContext Context() {
    GeoTiffOutputContext context(sample.records(), sample.imageBuffer(), sample.paths(), settings,
                                 prompter);
    context.lookupSheet = [this] { return sample.Lookup(); };
    context.setStatus = [this](const std::string& text) { statuses.push_back(text); };
    return context;
  }
  // Stands in for the user at the dialog. Name and form are captured by value because the runner
  // is called after this function has returned, and both are set before Accept judges them.
  GeoTiffDialogRunner TypeAndAccept(const std::string& name, GeoTiffForm form) {
    return [name, form](GeoTiffDialogLogic& dialog) {
      dialog.SetFileName(name);
      dialog.SetForm(form);
      return dialog.Accept();
    };
  }

  testing::SampleSheets sample;
  GeoTiffOutputSettings settings;
  ScriptedPrompter prompter;
  std::vector<std::string> statuses;
  testing::TempFolder out;
};

// One prompter collects all the refusals, so their texts are compared together at the end, in the
// order of the calls.
TEST_F(GeoTiffFlowTest, RefusesWithoutASheetOnTheLegendAndWithoutAFrame) {
  GeoTiffOutputContext context = Context();
  EXPECT_EQ(RunWholeSheetGeoTiffOutputFlow(context, TypeAndAccept("x", GeoTiffForm::kNorthUp)), 0);
  ASSERT_TRUE(sample.Open(1, "533945"));
  sample.records().view.displayMode = DisplayMode::kLegend;
  EXPECT_EQ(RunWholeSheetGeoTiffOutputFlow(context, TypeAndAccept("x", GeoTiffForm::kNorthUp)), 0);
  // Back to the whole sheet, or the legend refusal would come up again and hide the one for the
  // frame.
  sample.records().view.displayMode = DisplayMode::kWholeSheet;
  // Empty braces put all four corners on the same pixel, which leaves a frame without area.
  SetSheetFrame(sample.records().sheet.frame, {});
  EXPECT_EQ(RunWholeSheetGeoTiffOutputFlow(context, TypeAndAccept("x", GeoTiffForm::kNorthUp)), 0);
  EXPECT_EQ(prompter.Texts(),
            (std::vector<std::string>{"地図が選択されていません。", "凡例表示中は利用できません。",
                                      kDegenerateFrame}));
}

TEST_F(GeoTiffFlowTest, WritesTheChosenFormAndAsksBeforeReplacing) {
  ASSERT_TRUE(sample.Open(1, "533945"));
  GeoTiffOutputContext context = Context();
  const std::string name = (out / "a.tif").string();
  EXPECT_EQ(
      RunGeoTiffOutputFlow({10, 10, 100, 80}, context, TypeAndAccept(name, GeoTiffForm::kScanned)),
      1);
  EXPECT_EQ(settings.form, GeoTiffForm::kScanned);
  EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"出力しました。"});
  EXPECT_EQ(statuses.front(), "GeoTIFFファイルを出力中です。");
  EXPECT_EQ(statuses.back(), "GeoTIFF (JGD2000 (EPSG:4612)) を出力しました。");
  // The range is 100 pixels wide, and the scanned form keeps that width.
  EXPECT_EQ(testing::GdalInfo(name)["size"].toArray()[0].toInt(), 100);
  // Another name typed over an existing file: No keeps the dialog open.
  prompter.Clear();
  const std::string other = out.Write("b.tif", "mine").string();
  EXPECT_EQ(RunWholeSheetGeoTiffOutputFlow(context, TypeAndAccept(other, GeoTiffForm::kNorthUp)),
            0);
  // Four bytes is the length of "mine": the file was not touched.
  EXPECT_EQ(std::filesystem::file_size(other), 4u);
  EXPECT_EQ(
      prompter.Texts(),
      std::vector<std::string>{
          "(" + other + ") と同じ名前のファイルが存在しています。\n\n上書きしてよろしいですか。"});
  // An empty name is refused.
  prompter.Clear();
  // A name of blanks only counts as empty.
  EXPECT_EQ(RunWholeSheetGeoTiffOutputFlow(context, TypeAndAccept("  ", GeoTiffForm::kNorthUp)), 0);
  EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"ﾌｧｲﾙ名を指定してください。"});
}

}  // namespace
}  // namespace velmor
