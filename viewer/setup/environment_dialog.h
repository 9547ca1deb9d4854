// The environment dialog SetUp: the copy folder of the map images per kind.
#pragma once

#include <QDialog>
#include <array>

#include "viewer/setup/environment_setup.h"

class QLineEdit;
class QPushButton;

namespace velmor {

class EnvironmentDialog : public QDialog {
  Q_OBJECT

 public:
  explicit EnvironmentDialog(SetupSession& session, QWidget* parent = nullptr);

  QLineEdit* folderEdit(int mapKind) const { return folderEdits_[mapKind - 1]; }
  QPushButton* chooseButton(int mapKind) const { return chooseButtons_[mapKind - 1]; }

  void reject() override;

 private:
  void ShowFolders();

  SetupSession& session_;
  EnvironmentSetup setup_;
  std::array<QLineEdit*, kMapKindCount> folderEdits_{};
  std::array<QPushButton*, kMapKindCount> chooseButtons_{};
};

// Runs SetUp modally; true when it was closed with OK.
bool RunEnvironmentDialog(SetupSession& session, QWidget* parent);

}  // namespace velmor
