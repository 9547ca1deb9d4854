/*
 * Drives the mesh settings dialog through its child widgets, found by numeric object names, and
 * checks what it reports back. A scripted prompter stands in for message boxes, so a refusal can
 * be read as text.
 */
#include "viewer/overlays/mesh_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QRadioButton>

#include "platform/scripted_prompter.h"

namespace velmor {
namespace {

template <typename T>
T* Control(Cmesh& dialog, const char* id) {
  // Both type and object name must match; findChild gives null otherwise.
  return dialog.findChild<T*>(QString::fromLatin1(id));
}

TEST(MeshDialog, ShowsAndReturnsTheSettings) {
  ScriptedPrompter prompter;
  Cmesh dialog({kMeshWorld, kMeshTwofold, false}, true, prompter);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("メッシュ線の描画設定"));
  QCheckBox* box = Control<QCheckBox>(dialog, "321");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text(), QStringLiteral("表示する"));
  box->setChecked(false);
  EXPECT_EQ(box->text(), QStringLiteral("表示しない"));
  EXPECT_TRUE(Control<QRadioButton>(dialog, "1005")->isChecked());
  EXPECT_TRUE(Control<QRadioButton>(dialog, "1007")->isChecked());
  // Checking a radio button clears the others of its group, so 1008 replaces 1007 and 1004
  // replaces 1005.
  Control<QRadioButton>(dialog, "1008")->setChecked(true);
  Control<QRadioButton>(dialog, "1004")->setChecked(true);
  const MeshSettings chosen = dialog.settings();
  EXPECT_EQ(chosen.datum, kMeshTokyo);
  EXPECT_EQ(chosen.type, kMeshFivefold);
  EXPECT_FALSE(dialog.shown());
}

TEST(MeshDialog, WorldDatumRefusedWithoutParameters) {
  ScriptedPrompter prompter;
  Cmesh dialog({kMeshTokyo, kMeshThird, true}, true, prompter);
  // click() emits clicked as a user's press does, which setChecked() would not.
  Control<QRadioButton>(dialog, "1005")->click();
  EXPECT_TRUE(Control<QRadioButton>(dialog, "1004")->isChecked());
  EXPECT_EQ(dialog.settings().datum, kMeshTokyo);
  // Comparing the whole list also proves that the message appeared exactly once.
  EXPECT_EQ(
      prompter.Texts(),
      std::vector<std::string>{
          "世界測地系への変換パラメータを取得できないため、\n\n世界測地系は、表示できません。"});
}

}  // namespace
}  // namespace velmor
