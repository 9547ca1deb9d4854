/*
 * Drives EnvironmentSetup with records and a scripted prompter: answers are queued first, then a
 * folder is chosen and the shared paths are compared. Choices go into the paths at once, and
 * Cancel puts back the values held when the setup was built. Map kinds count from 1, so kind 2
 * uses index 1 of the arrays.
 */
#include "viewer/setup/environment_setup.h"

#include <gtest/gtest.h>

#include "tests/viewer/setup/setup_fixture.h"

namespace velmor {
namespace {

using testing::ScratchFolder;
using testing::SetupRecords;

TEST(EnvironmentSetup, BrowserStartsAtCopyThenDataThenProgramFolder) {
  SetupRecords r;
  r.paths.programFolder = "/prog/";
  r.paths.copyFolders = {"/copy/", "", ""};
  r.paths.dataFolders = {"/data1/", "/data2/", ""};
  EnvironmentSetup setup(r.session);
  // Kind 1 has a copy folder, kind 2 just a data folder and kind 3 neither, so the three calls
  // step through the fallback order.
  EXPECT_EQ(setup.InitialFolder(1), "/copy/");
  EXPECT_EQ(setup.InitialFolder(2), "/data2/");
  EXPECT_EQ(setup.InitialFolder(3), "/prog/");

  r.prompter.QueueCancel();
  EXPECT_FALSE(setup.ChooseCopyFolder(2));
  ASSERT_EQ(r.prompter.records().size(), 1u);
  EXPECT_EQ(r.prompter.records()[0].kind, ScriptedPrompter::Kind::kFolder);
  EXPECT_EQ(r.prompter.records()[0].text, "\nフォルダを選択してください");
  EXPECT_EQ(r.paths.copyFolders[1], "");
}

TEST(EnvironmentSetup, ChosenFolderEndsWithASlashAndCancelRestores) {
  SetupRecords r;
  r.paths.copyFolders = {"/old/", "", "/old3/"};
  EnvironmentSetup setup(r.session);
  r.prompter.QueuePath("/media/copy");
  r.prompter.QueuePath("/media/other/");
  ASSERT_TRUE(setup.ChooseCopyFolder(1));
  EXPECT_EQ(r.paths.copyFolders[0], "/media/copy/");
  ASSERT_TRUE(setup.ChooseCopyFolder(3));
  EXPECT_EQ(r.paths.copyFolders[2], "/media/other/");
  setup.Cancel();
  EXPECT_EQ(r.paths.copyFolders, (std::array<std::string, 3>{"/old/", "", "/old3/"}));
}

TEST(EnvironmentSetup, RefusesAFolderThatPathDatCannotHold) {
  SetupRecords r;
  EnvironmentSetup setup(r.session);
  // U+1F4F7 has no Shift-JIS code, so the choice is refused and the stored path stays empty.
  r.prompter.QueuePath("/media/\U0001F4F7");
  EXPECT_FALSE(setup.ChooseCopyFolder(1));
  EXPECT_EQ(r.paths.copyFolders[0], "");
  ASSERT_EQ(r.prompter.Texts().size(), 1u);
  EXPECT_NE(r.prompter.Texts()[0].find("Shift-JIS で表せない文字"), std::string::npos);
}

TEST(EnvironmentSetup, OnlyThe25000CopyFolderCanBeChanged) {
  EXPECT_TRUE(CopyFolderChangeable(1));
  EXPECT_FALSE(CopyFolderChangeable(2));
  EXPECT_FALSE(CopyFolderChangeable(3));
}

}  // namespace
}  // namespace velmor
