// What the three selection dialogs share: the region list (301), the name of
// the chosen sheet (271), the caption list (302), OK and cancel, the size
// for the screen, painting of the map area and the frames, its zoom and pan,
// the click and double click, and the OK action.
#pragma once

#include <QDialog>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <string>
#include <string_view>

#include "viewer/model/selection_session.h"
#include "viewer/selection/selection_dialog_size.h"
#include "viewer/selection/selection_frames.h"
#include "viewer/selection/selection_map_view.h"
#include "viewer/selection/sheet_selection.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace velmor {

class SelectionDialogBase : public QDialog {
  Q_OBJECT

 public:
  SelectionDialogBase(SelectionSession& session, const SelectionHooks& hooks, SelectionScale scale,
                      QWidget* parent);

  // The frame layout of the current size, extent, zoom and pan, as painting
  // and the hit test use it (the extent is squared and the transform stored).
  FrameLayout CurrentLayout();
  // The zoom and pan of the map area.
  const SelectionMapView& mapView() const { return mapView_; }

  // Sizes the dialog for the screen area `available` (a frame's decoration
  // included) and moves it inside: the design size where there is room,
  // else smaller, never below what the controls and legible frame names
  // need. The map area shows its whole map again. Done at the first show
  // for the screen's available geometry.
  void FitToScreen(const QRect& available);

  // The OK action (button 1, Enter, a double click).
  void accept() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  // Ctrl+wheel over the map area zooms it about the cursor.
  void wheelEvent(QWheelEvent* event) override;

  // Places the controls for a client size.
  virtual void LayOutControls(int width, int height) = 0;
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
  // The client size of the dialog, fixed; the controls follow.
  void SetClientSize(ClientSize size);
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
  // The highlight follows its frame after a zoom or pan.
  void RefreshHighlight();
  bool OnMap(QPoint p);
  // Decoration around the client area; a guess while the window is not shown.
  QMargins FrameMargins() const;

  SelectionSession& session_;
  const SelectionHooks& hooks_;
  SelectionScale scale_;
  QComboBox* regions_ = nullptr;
  QComboBox* captions_ = nullptr;
  QLineEdit* name_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QGroupBox* captionGroup_ = nullptr;
  QFont dialogFont_;
  QFont labelFont_;
  SelectionMapView mapView_;
  bool fitted_ = false;  // sized for the screen at the first show
  // A left button press on the dialog: a click until it moves far enough,
  // then a drag that pans the map area.
  enum class Press { kNone, kClick, kPan };
  Press press_ = Press::kNone;
  QPoint pressAt_;
  QPoint dragAt_;
  int wheelAngle_ = 0;  // Ctrl+wheel angle not yet turned into zoom steps (1/8 degree)
};

}  // namespace velmor
