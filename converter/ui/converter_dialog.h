// The converter's main dialog: target radio buttons, source and output file
// choices, the world-datum explanation, and the buttons of the conversion,
// the replacement parameter file, the help pages and the usage notice.
// Controls carry their resource numbers as object names ("radio1001",
// "button1013", "edit1051", ...).
#pragma once

#include <QButtonGroup>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "converter/converter_state.h"
#include "geodesy/parameter_file_cache.h"
#include "platform/prompter.h"

namespace velmor {

class ConverterDialog : public QDialog {
  Q_OBJECT

 public:
  ConverterDialog(ConverterState& state, Prompter& prompter, ParameterFileCache& cache,
                  QWidget* parent = nullptr);

  // Refreshes the radio buttons and the two file edits from the state.
  void ShowState();

 private:
  // The target of the checked radio button.
  int CheckedTarget() const;
  void OnTargetClicked(int id);
  void OnChooseSource();
  void OnChooseOutput();
  void OnConvert();
  void OnReplacement();
  void OnUsageNotice();
  void OnAbout();

  ConverterState& state_;
  Prompter& prompter_;
  ParameterFileCache& cache_;
  QButtonGroup* targets_ = nullptr;
  QLineEdit* sourceEdit_ = nullptr;
  QLineEdit* outputEdit_ = nullptr;
  QPlainTextEdit* explanation_ = nullptr;
};

}  // namespace velmor
