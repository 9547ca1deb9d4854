// The colour pickers `Ccol255` (palette displays: 20 basic colours) and
// `Ccol256` (27 basic colours), caption "色の設定": they edit one entry of the
// display-content dialog's working table.
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <array>

#include "viewer/display/layer_colours.h"

namespace velmor {

class ColourPicker : public QDialog {
  Q_OBJECT

 public:
  // `colour` is changed in place; Cancel restores it.
  ColourPicker(Rgb& colour, const QString& layerName, bool paletteDisplay,
               QWidget* parent = nullptr);

  void SetColour(Rgb colour);
  // Enter: the three edit boxes become the colour.
  void ApplyTypedValues();
  QLineEdit* channelEdit(int channel) const { return edits_[channel]; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void reject() override;

 private:
  void Refresh();

  Rgb& colour_;
  Rgb remembered_;
  std::array<QLineEdit*, 3> edits_{};
  std::array<QWidget*, 3> bars_{};
  QWidget* currentSwatch_ = nullptr;
};

}  // namespace velmor
