// Prompter on the desktop: QMessageBox and QFileDialog, parented to a window.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include "platform/prompter.h"

namespace velmor {

class QtPrompter : public Prompter {
 public:
  // programCaption: the caption of messages that name none.
  QtPrompter(QWidget* parent, QString programCaption);
  void SetParent(QWidget* parent) { parent_ = parent; }

  void ShowMessage(std::string_view text, MessageIcon icon, std::string_view caption) override;
  bool AskYesNo(std::string_view text, MessageIcon icon, std::string_view caption) override;
  std::optional<std::filesystem::path> ChooseFileToOpen(const FileChoice& choice) override;
  std::optional<std::filesystem::path> ChooseFileToSave(const FileChoice& choice) override;
  std::optional<std::filesystem::path> ChooseFolder(std::string_view caption,
                                                    const std::filesystem::path& start) override;
  bool OpenDocument(const std::filesystem::path& document) override;

 private:
  QString Caption(std::string_view caption) const;

  QPointer<QWidget> parent_;
  QString programCaption_;
};

// "TIFﾌｧｲﾙ(*.tif)|*.tif|全て(*.*)|*.*||" -> "TIFﾌｧｲﾙ(*.tif) (*.tif);;全て(*.*) (*)"
QString QtFileFilter(std::string_view windowsFilter);

}  // namespace velmor
