/*
 * Builds a dialog with one column of buttons and reports which one was pressed. A click stores the
 * button's id in choice_ and ends the modal loop that Run started, and Run then returns the stored
 * id. Dismissing the dialog without a button leaves the initial kClose, so callers see it as
 * closed.
 */
#include "viewer/view/zoom_palette.h"

#include <QGridLayout>
#include <QPushButton>

namespace velmor {

Czoom::Czoom(const ZoomPaletteButtons& buttons, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Czoom"));
  auto* layout = new QGridLayout(this);
  struct Button {
    ZoomPaletteChoice id;
    const char* text;
    bool enabled;
  };
  const Button list[] = {
      {ZoomPaletteChoice::kWholeSheet, "全域表示へ", true},
      {ZoomPaletteChoice::kZoomIn, "拡大", true},
      {ZoomPaletteChoice::kZoomOut, "縮小", true},
      {ZoomPaletteChoice::kWorldGrid, "世界測地系グリッド", buttons.worldGrid},
      {ZoomPaletteChoice::kMeshLines, "メッシュ線", buttons.meshLines},
      {ZoomPaletteChoice::kDeclinationLines, "磁針方位線", buttons.declinationLines},
      {ZoomPaletteChoice::kBasicDivisionLines, "基本区画線", buttons.basicDivisionLines},
      {ZoomPaletteChoice::kScaleBar, "縮尺目盛り", buttons.scaleBar},
      {ZoomPaletteChoice::kClose, "閉じる", true},
  };
  int row = 0;
  for (const Button& b : list) {
    auto* button = new QPushButton(QString::fromUtf8(b.text), this);
    button->setObjectName(QStringLiteral("button%1").arg(static_cast<int>(b.id)));
    button->setEnabled(b.enabled);
    button->setAutoDefault(false);
    // The id is captured by value because the button list is gone once the constructor returns.
    connect(button, &QPushButton::clicked, this, [this, id = b.id] {
      choice_ = id;
      if (id == ZoomPaletteChoice::kClose) {
        reject();
      } else {
        accept();
      }
    });
    layout->addWidget(button, row++, 0);
  }
}

ZoomPaletteChoice Czoom::Run(const ZoomPaletteButtons& buttons, QPoint globalCentre,
                             QWidget* parent) {
  Czoom palette(buttons, parent);
  // The size must be settled before the move, which uses half the width and height to centre the
  // palette.
  palette.adjustSize();
  palette.move(globalCentre - QPoint(palette.width() / 2, palette.height() / 2));
  palette.exec();
  return palette.choice();
}

}  // namespace velmor
