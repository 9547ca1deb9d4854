// The replacement parameter dialog (差し替えファイルの設定) of the target's
// map kind: use or not, the chosen parameter file, choosing and clearing it.
// OK keeps the choice; Cancel restores what the dialog opened with.
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>

#include "converter/replacement_session.h"
#include "platform/prompter.h"

namespace velmor {

class ReplacementDialog : public QDialog {
  Q_OBJECT

 public:
  ReplacementDialog(ConverterState& state, Prompter& prompter, QWidget* parent = nullptr);

  void accept() override;
  void reject() override;

 private:
  void ShowFile();

  ReplacementSession session_;
  Prompter& prompter_;
  QRadioButton* use_ = nullptr;
  QLineEdit* fileEdit_ = nullptr;
};

}  // namespace velmor
