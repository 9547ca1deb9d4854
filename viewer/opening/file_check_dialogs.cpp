/*
 * Asks the user, in a modal dialog, where a missing image file is. One dialog class serves both
 * questions: an empty disc label asks for the file, a label asks for the disc and adds an OK
 * button. The button slots store an answer and close the dialog, and QtLocateDialogs runs it and
 * hands that answer back to the caller.
 */
#include "viewer/opening/file_check_dialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "viewer/opening/opening_messages.h"

namespace velmor {
namespace {

// The length is passed along because a string_view need not end in a null character.
QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

FileCheckDialog::FileCheckDialog(const std::string& targetName, const std::string& discLabel,
                                 Prompter& prompter, QWidget* parent)
    : QDialog(parent), targetName_(targetName), prompter_(prompter) {
  using opening_text::Fill;
  setWindowTitle(FromUtf8(opening_text::kProgramCaption));
  // No close box: the dialog ends through its buttons (Escape still cancels).
  setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) &
                 ~Qt::WindowCloseButtonHint & ~Qt::WindowContextHelpButtonHint);
  const bool askForDisc = !discLabel.empty();
  message_ =
      new QLabel(FromUtf8(askForDisc ? Fill(opening_text::kFileCheck2, {targetName, discLabel})
                                     : Fill(opening_text::kFileCheck1, {targetName})),
                 this);
  message_->setObjectName("message1021");
  message_->setWordWrap(true);

  auto* buttons = new QHBoxLayout;
  if (askForDisc) {
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName("button1022");
    connect(ok, &QPushButton::clicked, this, &FileCheckDialog::DiscInserted);
    buttons->addWidget(ok);
  }
  auto* choose = new QPushButton(FromUtf8(opening_text::kChooseFileButton), this);
  choose->setObjectName("button1");
  // Enter triggers the file choice, even when the disc's OK button is present.
  choose->setDefault(true);
  connect(choose, &QPushButton::clicked, this, &FileCheckDialog::ChooseFile);
  auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
  cancel->setObjectName("button2");
  // Cancel leaves answer_ at its initial value, which the caller reads after exec() just like a
  // stored answer.
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  buttons->addWidget(choose);
  buttons->addWidget(cancel);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(message_);
  layout->addLayout(buttons);
}

QString FileCheckDialog::messageText() const { return message_->text(); }

void FileCheckDialog::ChooseFile() {
  // A cancelled or wrong choice keeps the dialog open for another try.
  if (std::optional<std::filesystem::path> chosen = ChooseLocatedFile(prompter_, targetName_)) {
    answer_ = {LocateAnswerKind::kFileChosen, *chosen};
    accept();
  }
}

void FileCheckDialog::DiscInserted() {
  answer_ = {LocateAnswerKind::kDiscInserted, {}};
  accept();
}

LocateAnswer QtLocateDialogs::AskForFile(const std::string& targetName) {
  // The empty label selects the form without the OK button, so kDiscInserted cannot come back from
  // this question.
  FileCheckDialog dialog(targetName, {}, prompter_, parent_);
  dialog.exec();
  return dialog.answer();
}

LocateAnswer QtLocateDialogs::AskForDisc(const std::string& targetName,
                                         const std::string& volumeLabel) {
  FileCheckDialog dialog(targetName, volumeLabel, prompter_, parent_);
  dialog.exec();
  return dialog.answer();
}

}  // namespace velmor
