// The bitmap output dialog Cbmpfil ("ビットマップ出力"): size, output file,
// scale, line options and the mesh kind and datum. Every rule lives in
// BmpDialogLogic; the widget passes clicks on and shows its state.
#pragma once

#include <QDialog>
#include <functional>

#include "viewer/output/bmp_dialog_logic.h"

class QAbstractButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velmor {

class Cbmpfil : public QDialog {
  Q_OBJECT

 public:
  explicit Cbmpfil(BmpDialogLogic& logic, QWidget* parent = nullptr);

  // Shows the dialog modally on the logic; true for OK.
  static bool Run(BmpDialogLogic& logic, QWidget* parent);

  void accept() override;

 private:
  // Brings every control in line with the logic.
  void Sync();
  // A click is passed to the logic, then the controls are brought in line.
  void Connect(QAbstractButton* button, std::function<void()> click);

  BmpDialogLogic& logic_;
  QRadioButton* fullSize_ = nullptr;
  QRadioButton* halfSize_ = nullptr;
  QLineEdit* fileName_ = nullptr;
  QPushButton* chooseFile_ = nullptr;
  QCheckBox* scale_ = nullptr;
  QCheckBox* grid_ = nullptr;
  QCheckBox* mesh_ = nullptr;
  QCheckBox* declination_ = nullptr;
  QRadioButton* tokyo_ = nullptr;
  QRadioButton* world_ = nullptr;
  QRadioButton* kinds_[3] = {};
};

}  // namespace velmor
