#include "platform/qt/qt_prompter.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QUrl>

namespace velmor {
namespace {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QMessageBox::Icon ToQtIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::kInformation:
      return QMessageBox::Information;
    case MessageIcon::kWarning:
      return QMessageBox::Warning;
    case MessageIcon::kError:
      return QMessageBox::Critical;
    case MessageIcon::kQuestion:
      return QMessageBox::Question;
    case MessageIcon::kNone:
      break;
  }
  return QMessageBox::NoIcon;
}

std::optional<std::filesystem::path> ToPath(const QString& chosen) {
  if (chosen.isEmpty()) return std::nullopt;
  return std::filesystem::path(chosen.toStdString());
}

QString StartOf(const std::filesystem::path& start) {
  return QString::fromStdString(start.string());
}

}  // namespace

QString QtFileFilter(std::string_view windowsFilter) {
  const QStringList parts = FromUtf8(windowsFilter).split('|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    if (parts[i].isEmpty()) break;
    QString patterns = parts[i + 1];
    patterns.replace(';', ' ');
    patterns.replace("*.*", "*");
    filters << QStringLiteral("%1 (%2)").arg(parts[i], patterns);
  }
  return filters.join(";;");
}

QtPrompter::QtPrompter(QWidget* parent, QString programCaption)
    : parent_(parent), programCaption_(std::move(programCaption)) {}

QString QtPrompter::Caption(std::string_view caption) const {
  return caption.empty() ? programCaption_ : FromUtf8(caption);
}

void QtPrompter::ShowMessage(std::string_view text, MessageIcon icon, std::string_view caption) {
  QMessageBox box(ToQtIcon(icon), Caption(caption), FromUtf8(text), QMessageBox::Ok, parent_);
  box.exec();
}

bool QtPrompter::AskYesNo(std::string_view text, MessageIcon icon, std::string_view caption) {
  QMessageBox box(ToQtIcon(icon), Caption(caption), FromUtf8(text), QMessageBox::NoButton, parent_);
  QPushButton* yes = box.addButton(QStringLiteral("はい(&Y)"), QMessageBox::YesRole);
  QPushButton* no = box.addButton(QStringLiteral("いいえ(&N)"), QMessageBox::NoRole);
  box.setDefaultButton(yes);
  box.setEscapeButton(no);
  box.exec();
  return box.clickedButton() == yes;
}

std::optional<std::filesystem::path> QtPrompter::ChooseFileToOpen(const FileChoice& choice) {
  QFileDialog dialog(parent_, FromUtf8(choice.caption), StartOf(choice.start),
                     QtFileFilter(choice.filter));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(FromUtf8(choice.defaultExtension));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return ToPath(dialog.selectedFiles().front());
}

std::optional<std::filesystem::path> QtPrompter::ChooseFileToSave(const FileChoice& choice) {
  QFileDialog dialog(parent_, FromUtf8(choice.caption), StartOf(choice.start),
                     QtFileFilter(choice.filter));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(FromUtf8(choice.defaultExtension));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return ToPath(dialog.selectedFiles().front());
}

std::optional<std::filesystem::path> QtPrompter::ChooseFolder(std::string_view caption,
                                                              const std::filesystem::path& start) {
  return ToPath(QFileDialog::getExistingDirectory(parent_, FromUtf8(caption), StartOf(start)));
}

bool QtPrompter::OpenDocument(const std::filesystem::path& document) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(document.string())));
}

}  // namespace velmor
