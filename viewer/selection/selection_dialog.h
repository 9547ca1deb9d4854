// What the three selection dialogs share: the region list (301), the name of
// the chosen sheet (271), the caption list (302), OK and cancel, painting of
// the map area and the frames, the click and double click, and the OK action.
#pragma once

#include <QDialog>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <string>
#include <string_view>

#include "viewer/model/selection_session.h"
#include "viewer/selection/selection_frames.h"
#include "viewer/selection/sheet_selection.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace velmor {

class SelectionDialogBase : public QDialog {
  Q_OBJECT

 public:
  SelectionDialogBase(SelectionSession& session, const SelectionHooks& hooks, SelectionScale scale,
                      QWidget* parent);

  // The frame layout of the current size and extent, as painting and the hit
  // test use it (the extent is squared and the transform stored).
  FrameLayout CurrentLayout();

  // The OK action (button 1, Enter, a double click).
  void accept() override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

  virtual PixelRect MapArea(int width, int height) const = 0;
  virtual GridExtent SquareExtentForDialog(const GridExtent& extent,
                                           const PixelRect& mapRect) const = 0;
  virtual void PaintBeforeMap(QPainter&) {}
  virtual bool IslandsBlock() const { return false; }
  virtual bool DoubleClickButton(Qt::MouseButton button) const { return button == Qt::LeftButton; }
  virtual void RegionChanged(int index) = 0;

  SelectionMemory& memory() { return session_.memory; }
  SelectionSession& session() { return session_; }
  const SelectionHooks& hooks() const { return hooks_; }
  QComboBox* regionList() const { return regions_; }
  QComboBox* captionList() const { return captions_; }
  // The group "図葉枠内凡例" with its fixed labels and the caption list.
  void PlaceCaptionGroup(const QRect& groupGeometry, int listWidth);
  QLineEdit* nameEdit() const { return name_; }
  QFont dialogFont() const { return dialogFont_; }

  // Reads selcol.dat (a missing file keeps the colours) and applies the
  // display depth rule.
  void ReadColours(std::size_t lineLimit);
  void LoadLabelFontOf(int heightDelta);
  // Fills the caption list and selects the remembered caption.
  void FillCaptionList();
  void SetNameText(std::string_view cp932);
  void Show(std::string_view message);
  QPushButton* okButton() const { return ok_; }
  QPushButton* cancelButton() const { return cancel_; }

 private:
  void ShowChosenName(int index);
  // A click on the map: the frame under `p` becomes the chosen sheet.
  void ChooseFrameAt(QPoint p);

  SelectionSession& session_;
  const SelectionHooks& hooks_;
  SelectionScale scale_;
  QComboBox* regions_ = nullptr;
  QComboBox* captions_ = nullptr;
  QLineEdit* name_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QFont dialogFont_;
  QFont labelFont_;
};

}  // namespace velmor
