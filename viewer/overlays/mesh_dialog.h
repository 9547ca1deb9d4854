// The mesh settings dialog Cmesh ("メッシュ線の描画設定"): shown or not,
// datum and mesh type.
#pragma once

#include <QDialog>

#include "platform/prompter.h"
#include "viewer/overlays/mesh_lines.h"

class QCheckBox;
class QRadioButton;

namespace velmor {

class Cmesh : public QDialog {
  Q_OBJECT

 public:
  Cmesh(const MeshSettings& settings, bool shown, Prompter& prompter, QWidget* parent = nullptr);

  MeshSettings settings() const;
  bool shown() const;

  // A runner for ChooseMeshLines that shows the dialog modally.
  static bool Run(MeshSettings& settings, bool& shown, Prompter& prompter, QWidget* parent);

 private:
  void UpdateShownText();
  void OnWorldClicked();

  MeshSettings settings_;
  Prompter& prompter_;
  QCheckBox* shownBox_ = nullptr;
  QRadioButton* tokyo_ = nullptr;
  QRadioButton* world_ = nullptr;
  QRadioButton* types_[3] = {};
};

}  // namespace velmor
