// The GeoTIFF output dialog: the form (the scanned pixels placed by control
// points, or north up on a longitude and latitude grid) and the file name.
#pragma once

#include <QDialog>

#include "viewer/georef/geotiff_output_flow.h"

class QLineEdit;
class QRadioButton;

namespace velmor {

class GeoTiffDialog : public QDialog {
  Q_OBJECT

 public:
  GeoTiffDialog(GeoTiffDialogLogic& logic, QWidget* parent = nullptr);
  // True for OK.
  static bool Run(GeoTiffDialogLogic& logic, QWidget* parent);

  void accept() override;

 private:
  GeoTiffDialogLogic& logic_;
  QRadioButton* scanned_ = nullptr;
  QRadioButton* northUp_ = nullptr;
  QLineEdit* fileName_ = nullptr;
};

}  // namespace velmor
