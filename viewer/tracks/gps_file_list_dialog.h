// 「GPSデータの一覧」: the loaded files with each one's length and the length
// on the displayed sheet; a file can be hidden (its check box), given another
// colour or line width, or removed. Changes show on the map at once.
#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;
class QSpinBox;

namespace velmor {

class TrackLayer;

class GpsFileListDialog : public QDialog {
  Q_OBJECT

 public:
  GpsFileListDialog(TrackLayer& layer, QWidget* parent = nullptr);

  QListWidget* list() const { return list_; }
  // Removes the selected file.
  void RemoveSelected();
  // Sets the selected file's line width (screen pixels).
  void SetSelectedWidth(int width);
  // Asks for the selected file's colour.
  void ChooseSelectedColour();

 private:
  void Fill();
  void SelectionChanged();
  int Selected() const;

  TrackLayer& layer_;
  QListWidget* list_ = nullptr;
  QPushButton* colour_ = nullptr;
  QSpinBox* width_ = nullptr;
  QPushButton* remove_ = nullptr;
  bool filling_ = false;
};

}  // namespace velmor
