// How a printed map is laid out on paper: the paper sizes, the part of the
// sheet image that is printed, its size on paper (fitted to the page or at
// the sheet's paper scale) and, when it does not fit one page, the tiles it
// is cut into. Lengths on paper are millimetres; the sheet image is counted
// in image pixels from its top left corner. No Qt.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "viewer/display/image_info.h"
#include "viewer/model/display_records.h"
#include "viewer/model/view_state.h"
#include "viewer/view/view_logic.h"

namespace velmor {

enum class PrintExtent { kView, kWholeSheet };
enum class PaperSize { kA4, kA3 };
enum class PaperOrientation { kPortrait, kLandscape };
enum class PrintScale { kFitToPage, kTrueScale };

// What the print dialog chooses; kept between uses for the rest of the run.
struct PrintOptions {
  PrintExtent extent = PrintExtent::kView;
  PaperSize paper = PaperSize::kA4;
  PaperOrientation orientation = PaperOrientation::kPortrait;
  PrintScale scale = PrintScale::kFitToPage;
  bool overlays = true;  // the lines shown on the map (grid, mesh, ...)
  bool scaleBar = true;
};

struct SizeMm {
  double width = 0;
  double height = 0;
};

// Every side of the page is left blank by this much.
inline constexpr double kPageMarginMm = 10.0;
// The band at the foot of the printable area that holds the footer line.
inline constexpr double kFooterBandMm = 8.0;
// Overlays, the scale bar and the footer are drawn in units of 1/96 inch, the
// pixels of an ordinary screen, so that lines and labels print as thick and
// as large as the map view shows them.
inline constexpr double kPrintUnitMm = 25.4 / 96.0;

// The sheet of paper (ISO 216) in the orientation.
SizeMm PaperSizeMm(PaperSize paper, PaperOrientation orientation);
// The paper less its margins.
SizeMm PrintableAreaMm(PaperSize paper, PaperOrientation orientation);

// A rectangle of the sheet image, image pixels.
struct ImageRect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

// The whole image.
ImageRect WholeImageRect(const ImageInfo& image);
// The part of the image the map view shows at `scroll`, cut to the image.
ImageRect VisibleImageRect(const ViewState& view, ScrollPoint scroll, const ImageInfo& image);

// One page: the image part it shows and where that part's top left corner
// lies in the page's map area (mm from the printable area's top left).
struct PrintTile {
  ImageRect source;
  double leftMm = 0;
  double topMm = 0;
};

struct PrintLayout {
  double mmPerImagePixel = 0;
  double denominator = 0;  // the printed scale: 25,000 for 1:25,000
  bool trueScale = false;
  int columns = 1;
  int rows = 1;
  SizeMm mapArea;                // of every page: the printable area above the footer band
  std::vector<PrintTile> pages;  // row by row from the top left
};

// Lays `extent` out on pages whose printable area is `printable`: fitted into
// one page, or at `paperDenominator` (the sheet's paper scale) cut into as
// many pages as it needs. A single page is centred in the map area.
// `metresPerImagePixel` is the ground size of an image pixel. None for an
// empty extent, a page without room or a ground size that is no number.
std::optional<PrintLayout> LayoutPrint(const ImageRect& extent, SizeMm printable, PrintScale scale,
                                       double metresPerImagePixel, int paperDenominator);

// The layout of a print of the displayed sheet of map kind `mapKind` as the
// options ask, on pages with the printable area `printable`; the view
// extent is the part shown at `scroll`. None as LayoutPrint, and at the paper
// scale for a sheet without a ground size or a map kind without a paper scale.
std::optional<PrintLayout> LayoutSheetPrint(const DisplayRecords& records, ScrollPoint scroll,
                                            int mapKind, const PrintOptions& options,
                                            SizeMm printable);
// True when the sheet can be printed at its paper scale.
bool TrueScaleAvailable(const DisplayRecords& records, int mapKind);

// The scale bar of a print: its class and its length in print units.
struct PrintScaleBar {
  std::int16_t hundredMetres = 0;
  int lengthUnits = 0;
};
// None when the print is too large in scale for the smallest class.
std::optional<PrintScaleBar> ScaleBarForPrint(const PrintLayout& layout,
                                              double metresPerImagePixel);

}  // namespace velmor
