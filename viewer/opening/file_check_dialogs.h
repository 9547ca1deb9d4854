// The locate dialogs FileCheck1 (the image file is missing: point at it) and
// FileCheck2 (insert the CD-ROM it was recorded on, or point at it), and the
// locate dialogs of the desktop built on them.
#pragma once

#include <QDialog>
#include <QPointer>
#include <filesystem>
#include <string>

#include "platform/prompter.h"
#include "viewer/opening/locate_image.h"

class QLabel;

namespace velmor {

class FileCheckDialog : public QDialog {
  Q_OBJECT

 public:
  // discLabel empty: FileCheck1; else FileCheck2 naming that label. Names are
  // UTF-8. `prompter` runs the file-open dialog and the wrong-name message.
  FileCheckDialog(const std::string& targetName, const std::string& discLabel, Prompter& prompter,
                  QWidget* parent = nullptr);

  LocateAnswer answer() const { return answer_; }
  QString messageText() const;

 private:
  void ChooseFile();
  void DiscInserted();

  std::string targetName_;
  Prompter& prompter_;
  QLabel* message_ = nullptr;
  LocateAnswer answer_;
};

class QtLocateDialogs : public LocateDialogs {
 public:
  QtLocateDialogs(QWidget* parent, Prompter& prompter) : parent_(parent), prompter_(prompter) {}
  LocateAnswer AskForFile(const std::string& targetName) override;
  LocateAnswer AskForDisc(const std::string& targetName, const std::string& volumeLabel) override;

 private:
  QPointer<QWidget> parent_;
  Prompter& prompter_;
};

}  // namespace velmor
