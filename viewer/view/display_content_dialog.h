// The display-content dialogs `Ccolset` (1:25,000), `Ccolset5` and
// `Ccolset5n` (1:50,000, the latter for northern-territories sheets) and
// `Ccolset20` (1:200,000), caption "表示内容の設定": a check box per layer
// and an owner-drawn colour button per colour-table entry.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <filesystem>
#include <map>

#include "viewer/display/layer_colours.h"

namespace velmor {

struct DisplayContentLayout;

class DisplayContentDialog : public QDialog {
  Q_OBJECT

 public:
  // paletteDisplay: the screen shows 8 bits per pixel (the 20-colour picker).
  DisplayContentDialog(int mapKind, bool northernStyle, const std::filesystem::path& tableFolder,
                       bool paletteDisplay, const ColourTable& colours,
                       const LayerVisibility& visibility, QWidget* parent = nullptr);

  // The working values; they become the current ones on OK.
  const ColourTable& colours() const { return colours_; }
  const LayerVisibility& visibility() const { return visibility_; }
  QPushButton* colourButton(int buttonId) const { return buttons_.at(buttonId); }
  QCheckBox* checkBox(int checkBoxId) const { return checkBoxes_.at(checkBoxId); }
  // "デフォルトの設定に戻す".
  void RestoreDefaults();
  // Opens the colour picker of a button's entry.
  void PickColour(int buttonId);

 private:
  void RefreshButtons();

  int mapKind_;
  bool northernStyle_;
  std::filesystem::path tableFolder_;
  bool paletteDisplay_;
  const DisplayContentLayout& layout_;
  ColourTable colours_;
  LayerVisibility visibility_;
  std::map<int, QPushButton*> buttons_;
  std::map<int, QCheckBox*> checkBoxes_;
};

}  // namespace velmor
