// The replacement management file dialog Csyosai and its notice msgSasikae.
#pragma once

#include <QDialog>
#include <functional>

#include "viewer/setup/replacement_setup.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velmor {

// msgSasikae: which management files can replace the data folder's.
// "ファイル選択" goes on (accepted), "閉じる" stops (rejected).
class ReplacementNoticeDialog : public QDialog {
  Q_OBJECT

 public:
  explicit ReplacementNoticeDialog(QWidget* parent = nullptr);

  QLabel* text() const { return text_; }
  QPushButton* chooseButton() const { return choose_; }
  QPushButton* closeButton() const { return close_; }

 private:
  QLabel* text_;
  QPushButton* choose_;
  QPushButton* close_;
};

class ReplacementDialog : public QDialog {
  Q_OBJECT

 public:
  // `explain` shows the notice and returns true when the user goes on;
  // empty: ReplacementNoticeDialog.
  ReplacementDialog(SetupSession& session, int mapKind, QWidget* parent = nullptr,
                    std::function<bool()> explain = {});

  QGroupBox* group() const { return group_; }
  QRadioButton* storeButton() const { return store_; }
  QRadioButton* temporaryButton() const { return temporary_; }
  QPushButton* chooseButton() const { return choose_; }
  QLineEdit* folderEdit() const { return folder_; }
  QPushButton* clearButton() const { return clear_; }
  QPushButton* okButton() const { return ok_; }
  QPushButton* cancelButton() const { return cancel_; }

  void accept() override;
  void reject() override;

 private:
  void ChooseFile();
  void Clear();
  void ShowState();

  ReplacementSetup setup_;
  std::function<bool()> explain_;
  QGroupBox* group_;
  QRadioButton* store_;
  QRadioButton* temporary_;
  QPushButton* choose_;
  QLineEdit* folder_;
  QPushButton* clear_;
  QPushButton* ok_;
  QPushButton* cancel_;
};

// Runs Csyosai modally for `mapKind`; true when it was accepted (the
// catalogue has then been refreshed).
bool RunReplacementDialog(SetupSession& session, int mapKind, QWidget* parent);

}  // namespace velmor
