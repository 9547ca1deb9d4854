/*
 * These tests press the buttons of FileCheckDialog and read back its result and answer, while a
 * scripted prompter plays the file-open dialog and collects the messages. An empty disc label
 * gives a form that offers only the choice of a file; with a label the form also has a button to
 * report that the disc was inserted.
 */
#include "viewer/opening/file_check_dialogs.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "platform/scripted_prompter.h"
#include "tests/viewer/opening/opening_sample.h"
#include "viewer/opening/opening_messages.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

// Gives null when the dialog has no button of that name, which is how the tests tell the two forms
// apart.
QPushButton* Button(QDialog& dialog, const char* name) {
  return dialog.findChild<QPushButton*>(QString::fromLatin1(name));
}

TEST(FileCheckDialogs, FileCheck1ChoosesOnlyAFileOfTheTargetName) {
  const fs::path folder = opening_test::FreshFolder("file-check1");
  ScriptedPrompter prompter;
  FileCheckDialog dialog("533934.tif", "", prompter);
  EXPECT_EQ(dialog.windowTitle().toStdString(), opening_text::kProgramCaption);
  EXPECT_EQ(dialog.messageText().toStdString(),
            "地図画像ファイル [ 533934.tif ] が見つかりません。");
  EXPECT_EQ(Button(dialog, "button1022"), nullptr);
  EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
  ASSERT_NE(Button(dialog, "button1"), nullptr);
  EXPECT_EQ(Button(dialog, "button1")->text().toStdString(), "地図画像ファイルを指定する");

  // With no path queued, the prompter acts as if the user cancelled. Rejected is also the initial
  // result of a QDialog, so this shows that nothing has accepted it yet.
  Button(dialog, "button1")->click();  // the file dialog is cancelled
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  prompter.QueuePath(folder / "533935.tif");
  Button(dialog, "button1")->click();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(prompter.Texts().back(),
            "ファイル名が不正です。\nファイル [ 533934.tif ] を選択してください。");
  // The extension differs from the target only in case and is accepted; the answer keeps the
  // spelling of the chosen file.
  prompter.QueuePath(folder / "533934.TIF");
  Button(dialog, "button1")->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.answer().kind, LocateAnswerKind::kFileChosen);
  EXPECT_EQ(dialog.answer().chosen, folder / "533934.TIF");
}

TEST(FileCheckDialogs, FileCheck2NamesTheDiscAndReportsItsInsertion) {
  ScriptedPrompter prompter;
  FileCheckDialog dialog("533934.tif", "MAPDISC", prompter);
  EXPECT_EQ(dialog.messageText().toStdString(),
            "地図画像ファイル [ 533934.tif ] が見つかりません。\n\nCD-ROM MAPDISC を挿入して"
            "「OK」ボタンを押すか、\n「地図画像ファイルの再指定」を行ってください。");
  ASSERT_NE(Button(dialog, "button1022"), nullptr);
  Button(dialog, "button1022")->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.answer().kind, LocateAnswerKind::kDiscInserted);

  // A new dialog is needed because the first one already holds an accepted result.
  FileCheckDialog cancelled("533934.tif", "MAPDISC", prompter);
  Button(cancelled, "button2")->click();
  EXPECT_EQ(cancelled.result(), QDialog::Rejected);
  EXPECT_EQ(cancelled.answer().kind, LocateAnswerKind::kCancelled);
}

}  // namespace
}  // namespace velmor
