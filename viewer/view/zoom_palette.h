// The tool palette `Czoom` (dialog 356), opened by a right click on the map:
// whole sheet, zoom in and out, and the overlay switches.
#pragma once

#include <QDialog>
#include <QPoint>

namespace velmor {

// The buttons of the palette, by their control ids.
enum class ZoomPaletteChoice : int {
  kClose = 2,
  kWholeSheet = 1,
  kZoomIn = 201,
  kZoomOut = 202,
  kWorldGrid = 203,
  kMeshLines = 204,
  kScaleBar = 205,
  kBasicDivisionLines = 206,
  kDeclinationLines = 207,
};

// Which of the overlay buttons may be used.
struct ZoomPaletteButtons {
  bool worldGrid = false;
  bool meshLines = false;
  bool scaleBar = false;
  bool basicDivisionLines = false;  // a new-frame 1:25,000 sheet only
  bool declinationLines = false;    // not for 1:200,000 sheets
};

class Czoom : public QDialog {
  Q_OBJECT

 public:
  Czoom(const ZoomPaletteButtons& buttons, QWidget* parent = nullptr);

  ZoomPaletteChoice choice() const { return choice_; }
  // Runs the palette modally, centred on `globalCentre`.
  static ZoomPaletteChoice Run(const ZoomPaletteButtons& buttons, QPoint globalCentre,
                               QWidget* parent);

 private:
  ZoomPaletteChoice choice_ = ZoomPaletteChoice::kClose;
};

}  // namespace velmor
