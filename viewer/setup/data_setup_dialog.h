// The map kind and data folder dialog Cdata and its explanation dialog Cmsg.
#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "viewer/setup/data_setup.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velmor {

// Cmsg: what to choose for the data folder of a kind. It has no cancel
// button; closing the window cancels.
class FolderChangeNoticeDialog : public QDialog {
  Q_OBJECT

 public:
  FolderChangeNoticeDialog(int mapKind, Prompter& prompter, QWidget* parent = nullptr);

  QLabel* text() const { return text_; }
  QPushButton* detailsButton() const { return details_; }

 private:
  QLabel* text_;
  QPushButton* details_;
};

class DataSetupDialog : public QDialog {
  Q_OBJECT

 public:
  // `explain` shows the explanation of a kind and returns true when the user
  // goes on; empty: FolderChangeNoticeDialog. `replace` runs the replacement
  // dialog of a kind and returns true when it was accepted; empty:
  // RunReplacementDialog.
  DataSetupDialog(SetupSession& session, QWidget* parent = nullptr,
                  std::function<bool(int mapKind)> explain = {},
                  std::function<bool(int mapKind)> replace = {});

  QRadioButton* kindButton(int mapKind) const { return kindButtons_[mapKind - 1]; }
  QLineEdit* folderEdit(int mapKind) const { return folderEdits_[mapKind - 1]; }
  QPushButton* changeButton(int mapKind) const { return changeButtons_[mapKind - 1]; }
  QPushButton* replacementButton() const { return replacement_; }
  QPushButton* okButton() const { return ok_; }
  QPushButton* cancelButton() const { return cancel_; }

  void accept() override;
  void reject() override;

 private:
  void ChangeFolder(int mapKind);
  void Replace();
  void ShowFolders();

  SetupSession& session_;
  DataSetup setup_;
  std::function<bool(int)> explain_;
  std::function<bool(int)> replace_;
  std::array<QRadioButton*, kMapKindCount> kindButtons_{};
  std::array<QLineEdit*, kMapKindCount> folderEdits_{};
  std::array<QPushButton*, kMapKindCount> changeButtons_{};
  QPushButton* replacement_;
  QPushButton* ok_;
  QPushButton* cancel_;
};

// Runs Cdata modally; true when the settings were accepted and the
// catalogue refreshed.
bool RunMapKindDialog(SetupSession& session, QWidget* parent);

}  // namespace velmor
