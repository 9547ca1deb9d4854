/*
 * Drives the logic of the bitmap output dialog without a window: the tests click options, type
 * names and press OK, then read the check states, the messages and the stored settings. Inputs
 * describe the sheet and what is on display, and they set the options the dialog opens with.
 * Choices stay in the dialog until Accept succeeds and writes them to the settings. Questions and
 * file dialogs go to a scripted prompter, whose answers are queued before the call that needs
 * them.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/scripted_prompter.h"
#include "viewer/output/bmp_dialog_logic.h"

namespace velmor {
namespace {

using Kind = ScriptedPrompter::Kind;

// The default size of 5000 x 3000 has room for the scale at full size, but not at half size.
class BmpDialogLogicTest : public ::testing::Test {
 protected:
  BmpDialogLogicTest() {
    inputs.sizes = ComputeSizeFigures(5000, 3000);
    inputs.programFolder = "/prog/";
  }

  // Tests change the inputs before calling this, as the opening states follow from them. Whether a
  // file exists is answered from the set, so the names under /out need no real files.
  BmpDialogLogic Make() {
    return BmpDialogLogic(
        settings, inputs, prompter, [this] { ++notices; },
        [this](const std::filesystem::path& p) { return existing.count(p.string()) > 0; });
  }

  BmpOutputSettings settings;
  BmpDialogInputs inputs;
  ScriptedPrompter prompter;
  std::set<std::string> existing;
  int notices = 0;
};

TEST_F(BmpDialogLogicTest, LineOptionsExcludeOneAnotherAndMeshGreysItsOptions) {
  inputs.meshShown = true;
  BmpDialogLogic dialog = Make();
  EXPECT_TRUE(dialog.meshChecked());
  EXPECT_TRUE(dialog.meshOptionsEnabled());
  dialog.ClickDeclination();
  EXPECT_TRUE(dialog.declinationChecked());
  EXPECT_FALSE(dialog.meshChecked());
  EXPECT_FALSE(dialog.meshOptionsEnabled());
  dialog.ClickGrid();
  EXPECT_TRUE(dialog.gridChecked());
  EXPECT_FALSE(dialog.declinationChecked());
  dialog.ClickMesh();
  EXPECT_TRUE(dialog.meshChecked());
  EXPECT_FALSE(dialog.gridChecked());
  // A second click clears the box and leaves no line option chosen, so the three are not a strict
  // choice of one.
  dialog.ClickMesh();
  EXPECT_FALSE(dialog.meshChecked());
  EXPECT_TRUE(prompter.records().empty());
}

TEST_F(BmpDialogLogicTest, DeclinationIsDisabledFor200000) {
  inputs.mapKind = 3;
  // Lines already shown on the map must not carry over into the dialog for this kind.
  inputs.declinationShown = true;
  BmpDialogLogic dialog = Make();
  EXPECT_FALSE(dialog.declinationEnabled());
  EXPECT_FALSE(dialog.declinationChecked());
  dialog.ClickDeclination();
  EXPECT_FALSE(dialog.declinationChecked());
}

TEST_F(BmpDialogLogicTest, ScaleNeedsARowOf4600Pixels) {
  inputs.sizes = ComputeSizeFigures(4000, 3000);
  inputs.scaleBarShown = true;
  BmpDialogLogic dialog = Make();
  EXPECT_FALSE(dialog.scalePossible());
  EXPECT_FALSE(dialog.scaleChecked());
  dialog.ClickScale();
  EXPECT_FALSE(dialog.scaleChecked());
  // Just one message: opening with the scale bar shown clears the option silently, and only the
  // click is answered.
  EXPECT_EQ(prompter.Texts(),
            std::vector<std::string>{"サイズが小さいのでスケールは入れられません。"});
}

TEST_F(BmpDialogLogicTest, ScaleFollowsTheChosenSize) {
  // Half of 9000 is 4500, widened to a multiple of 8 as 4504, which is below the 4600 needed,
  // while the full 9000 is enough.
  inputs.sizes = ComputeSizeFigures(9000, 3000);  // half size: 4504 pixels
  inputs.scaleBarShown = true;
  BmpDialogLogic dialog = Make();
  EXPECT_TRUE(dialog.scaleChecked());
  dialog.ChooseHalfSize(true);
  EXPECT_FALSE(dialog.scalePossible());
  EXPECT_FALSE(dialog.scaleChecked());
  dialog.ChooseHalfSize(false);
  // Going back to full size does not tick the option again. If it did, this click would clear it
  // and the next check would fail.
  dialog.ClickScale();
  EXPECT_TRUE(dialog.scaleChecked());
  dialog.ClickScale();
  EXPECT_FALSE(dialog.scaleChecked());
}

TEST_F(BmpDialogLogicTest, Mesh4739SheetsShowTheNoticeInstead) {
  inputs.mapKind = 2;
  inputs.hachijoSheet = true;
  BmpDialogLogic dialog = Make();
  dialog.ClickScale();
  dialog.ClickGrid();
  dialog.ClickMesh();
  // One notice for each of the three refused clicks. Declination lines are exempt and can still be
  // chosen on such a sheet.
  EXPECT_EQ(notices, 3);
  EXPECT_FALSE(dialog.scaleChecked());
  EXPECT_FALSE(dialog.gridChecked());
  EXPECT_FALSE(dialog.meshChecked());
  dialog.ClickDeclination();
  EXPECT_TRUE(dialog.declinationChecked());
}

TEST_F(BmpDialogLogicTest, MeshAndDatumRefusals) {
  inputs.worldRecord = true;
  inputs.lookupFailed = true;
  {
    BmpDialogLogic dialog = Make();
    dialog.ClickMesh();
    EXPECT_FALSE(dialog.meshChecked());
  }
  // The frame type is the only input that differs from the block above. It alone lets the mesh be
  // ticked although the lookup failed.
  inputs.frameType = 1;
  BmpDialogLogic dialog = Make();
  EXPECT_EQ(dialog.meshDatum(), kMeshWorld);  // new-frame 1:25,000 sheet
  dialog.ClickMesh();
  EXPECT_TRUE(dialog.meshChecked());
  dialog.ClickTokyoDatum();
  EXPECT_EQ(dialog.meshDatum(), kMeshWorld);
  dialog.ClickWorldDatum();
  // Without the conversion parameters the click on the world datum ends on the Tokyo datum, with a
  // message, whereas the refused click before it left the choice as it was.
  EXPECT_EQ(dialog.meshDatum(), kMeshTokyo);
  EXPECT_EQ(
      prompter.Texts(),
      (std::vector<std::string>{
          "世界測地系への変換パラメータを取得できないため、メッシュ線は表示できません。",
          "世界測地系対応の管理ファイルを使用しているため、\n\n日本測地系は、表示できません。",
          "世界測地系への変換パラメータを取得できないため、\n\n世界測地系は、表示できません。"}));
}

TEST_F(BmpDialogLogicTest, OkStoresTheChoices) {
  BmpDialogLogic dialog = Make();
  EXPECT_EQ(dialog.fileName(), " ");
  // 5000 pixels take 2500 bytes a row, so 3000 rows and the 118 byte head make 7,500,118 bytes, or
  // 7324 whole KB.
  EXPECT_EQ(dialog.FullSizeLabel(), "サイズ  7324 KB  (5000 x 3000)  254dpi");
  dialog.SetFileName(" /out/map  ");  // typed after the edit box's first blank
  dialog.ChooseHalfSize(true);
  dialog.ClickMesh();
  dialog.ChooseMeshKind(kMeshFivefold);
  ASSERT_TRUE(dialog.Accept());
  EXPECT_EQ(settings.fileName, "/out/map");  // typed without extension: used unchanged
  EXPECT_TRUE(settings.halfSize);
  EXPECT_TRUE(settings.meshOption);
  EXPECT_EQ(settings.meshKind, kMeshFivefold);
  // Half size gives 2504 pixels a row, too few for the scale, and this is stored as its own value
  // and not as a plain "off".
  EXPECT_EQ(settings.scaleOption, kScaleNotPossible);
  EXPECT_TRUE(prompter.records().empty());
}

TEST_F(BmpDialogLogicTest, OkWithoutANameIsRefused) {
  BmpDialogLogic dialog = Make();
  EXPECT_FALSE(dialog.Accept());
  EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"ﾌｧｲﾙ名を指定してください。"});
  // A refused OK leaves the settings as they were, here the single blank they start with.
  EXPECT_EQ(settings.fileName, " ");
}

TEST_F(BmpDialogLogicTest, ATypedExistingNameAsksBeforeOverwriting) {
  existing = {"/out/a.bmp"};
  BmpDialogLogic dialog = Make();
  dialog.SetFileName("/out/a.bmp");
  EXPECT_FALSE(dialog.Accept());  // No: the dialog stays open
  EXPECT_EQ(settings.fileName, " ");
  // Serves one question only; the first OK found the queue empty, which counts as No.
  prompter.QueueAnswer(true);
  EXPECT_TRUE(dialog.Accept());
  EXPECT_EQ(settings.fileName, "/out/a.bmp");
  const std::string question =
      "(/out/a.bmp) と同じ名前のファイルが存在しています。\n\n上書きしてよろしいですか。";
  EXPECT_EQ(prompter.Texts(), (std::vector<std::string>{question, question}));
}

TEST_F(BmpDialogLogicTest, TheFileDialogFixesTheExtension) {
  existing = {"/out/b.bmp"};
  BmpDialogLogic dialog = Make();
  struct Case {
    std::string chosen, shown;
  };
  prompter.QueuePath("/out/a.txt");
  prompter.QueuePath("/out/c");
  prompter.QueuePath("/out/d.BMP");
  // Another extension is replaced, a missing one is added, and .BMP is kept as chosen because case
  // does not matter.
  for (const Case& c : {Case{"/out/a.txt", "/out/a.bmp"}, Case{"/out/c", "/out/c.bmp"},
                        Case{"/out/d.BMP", "/out/d.BMP"}}) {
    dialog.ChooseFile();
    EXPECT_EQ(dialog.fileName(), c.shown) << c.chosen;
  }
  // Three save dialogs and nothing else: none of the three resulting names exists, so no overwrite
  // question was asked.
  ASSERT_EQ(prompter.records().size(), 3u);
  EXPECT_EQ(prompter.records()[0].kind, Kind::kSaveFile);
  EXPECT_EQ(prompter.records()[0].text, "出力BMPファイルの設定");
  // The changed name exists: No keeps the previous name.
  prompter.QueuePath("/out/b.tif");
  // The existence check uses the corrected name: /out/b.tif is not in the set, but /out/b.bmp is.
  dialog.ChooseFile();
  EXPECT_EQ(dialog.fileName(), "/out/d.BMP");
  // A confirmed name is not asked about again at OK.
  EXPECT_TRUE(dialog.Accept());
  EXPECT_EQ(settings.fileName, "/out/d.BMP");
  // Cancel keeps the name.
  prompter.QueueCancel();
  dialog.ChooseFile();
  EXPECT_EQ(dialog.fileName(), "/out/d.BMP");
}

// A prompter whose save dialog clicks the button again while it is open.
class ReenteringPrompter : public ScriptedPrompter {
 public:
  BmpDialogLogic* dialog = nullptr;
  std::optional<std::filesystem::path> ChooseFileToSave(const FileChoice& choice) override {
    // The inner call has to be refused before it reaches the prompter, or this would call itself
    // without end. It also must not use up the queued path, which the outer call still needs.
    if (dialog) dialog->ChooseFile();
    return ScriptedPrompter::ChooseFileToSave(choice);
  }
};

TEST_F(BmpDialogLogicTest, TheFileDialogOpensOnlyOnce) {
  ReenteringPrompter reentering;
  BmpDialogLogic dialog(settings, inputs, reentering, {});
  // Set only after the dialog is built, as each of the two objects needs the other.
  reentering.dialog = &dialog;
  reentering.QueuePath("/out/x.bmp");
  dialog.ChooseFile();
  EXPECT_EQ(dialog.fileName(), "/out/x.bmp");
  // The text list leaves out the save dialog itself, so the one entry is the message for the inner
  // click.
  ASSERT_EQ(reentering.Texts().size(), 1u);
  // A result of 0 from rfind with position 0 means the text starts with this sentence; what
  // follows it is not compared.
  EXPECT_EQ(reentering.Texts()[0].rfind("ファイル設定のダイアログは、開いています。", 0), 0u);
}

}  // namespace
}  // namespace velmor
