/*
 * Works out by arithmetic alone how a sheet image falls on paper. LayoutSheetPrint() chooses the
 * image part and looks up the ground size and paper scale; LayoutPrint() turns these into one
 * factor, millimetres per image pixel, and derives the page counts and tiles from it.
 * ScaleBarForPrint() needs that finished layout. Nothing is kept between calls, and input that
 * cannot be laid out gives an empty optional.
 */
#include "viewer/print/print_layout.h"

#include <algorithm>
#include <cmath>

#include "viewer/scale/scale_bar.h"

namespace velmor {
namespace {

// Pages needed for `length` mm on pages `room` mm long; a part shorter
// than a millionth of a millimetre left by rounding needs no page.
int PagesFor(double length, double room) {
  // On pages of 190 mm, 400 mm needs 3 pages, while 380.0000001 mm still needs 2. The lower limit
  // of 1 covers lengths that are themselves below the allowance.
  return std::max(1, static_cast<int>(std::ceil((length - 1e-6) / room)));
}

}  // namespace

SizeMm PaperSizeMm(PaperSize paper, PaperOrientation orientation) {
  const SizeMm portrait = paper == PaperSize::kA3 ? SizeMm{297, 420} : SizeMm{210, 297};
  if (orientation == PaperOrientation::kLandscape) return {portrait.height, portrait.width};
  return portrait;
}

// A4 portrait, 210 by 297 mm, leaves 190 by 277 mm.
SizeMm PrintableAreaMm(PaperSize paper, PaperOrientation orientation) {
  const SizeMm sheet = PaperSizeMm(paper, orientation);
  return {sheet.width - 2 * kPageMarginMm, sheet.height - 2 * kPageMarginMm};
}

// Negative sizes count as 0, which LayoutPrint() refuses as an empty extent.
ImageRect WholeImageRect(const ImageInfo& image) {
  return {0, 0, static_cast<double>(std::max(0, image.width)),
          static_cast<double>(std::max(0, image.height))};
}

// Maps two opposite corners of the client area to the image and clamps each. On an image 1000
// pixels wide, corners at -50 and 1200 give 0 to 1000. Corners at 1100 and 1300 both clamp to
// 1000, and the zero width makes LayoutPrint() return none.
ImageRect VisibleImageRect(const ViewState& view, ScrollPoint scroll, const ImageInfo& image) {
  const ViewMapping mapping = MappingOf(view, scroll);
  const ImagePoint topLeft = ViewToImage(mapping, {0, 0});
  const ImagePoint bottomRight = ViewToImage(mapping, {view.clientWidth, view.clientHeight});
  const ImageRect whole = WholeImageRect(image);
  const double left = std::clamp(topLeft.x, 0.0, whole.width);
  const double top = std::clamp(topLeft.y, 0.0, whole.height);
  const double right = std::clamp(bottomRight.x, 0.0, whole.width);
  const double bottom = std::clamp(bottomRight.y, 0.0, whole.height);
  return {left, top, right - left, bottom - top};
}

std::optional<PrintLayout> LayoutPrint(const ImageRect& extent, SizeMm printable, PrintScale scale,
                                       double metresPerImagePixel, int paperDenominator) {
  const SizeMm area{printable.width, printable.height - kFooterBandMm};
  // Written as negated comparisons so that NaN is refused too; a plain test for <= 0 would let it
  // through.
  if (!(extent.width > 0) || !(extent.height > 0) || !(area.width > 0) || !(area.height > 0)) {
    return std::nullopt;
  }
  if (!std::isfinite(metresPerImagePixel) || metresPerImagePixel <= 0) return std::nullopt;
  PrintLayout layout;
  layout.mapArea = area;
  layout.trueScale = scale == PrintScale::kTrueScale;
  if (layout.trueScale) {
    if (paperDenominator <= 0) return std::nullopt;
    layout.denominator = paperDenominator;
    // Ground millimetres per pixel over the denominator: 2.5 m pixels at 1:25,000 are 0.1 mm wide
    // on paper.
    layout.mmPerImagePixel = metresPerImagePixel * 1000.0 / paperDenominator;
  } else {
    // The smaller ratio makes both sides fit. An extent of 3800 by 2690 pixels on 190 by 269 mm
    // allows 0.05 and 0.1, so 0.05 is used; with 2.5 m pixels the denominator is then 50,000.
    layout.mmPerImagePixel = std::min(area.width / extent.width, area.height / extent.height);
    layout.denominator = metresPerImagePixel * 1000.0 / layout.mmPerImagePixel;
  }
  const double mm = layout.mmPerImagePixel;
  // When fitting, one side fills the area exactly but for rounding, and the allowance in
  // PagesFor() keeps that from adding a page.
  layout.columns = PagesFor(extent.width * mm, area.width);
  layout.rows = PagesFor(extent.height * mm, area.height);
  const double tileWidth = area.width / mm;  // image pixels per page
  const double tileHeight = area.height / mm;
  for (int row = 0; row < layout.rows; ++row) {
    for (int column = 0; column < layout.columns; ++column) {
      PrintTile tile;
      tile.source.x = extent.x + column * tileWidth;
      tile.source.y = extent.y + row * tileHeight;
      // Only the last column and row can be cut short. At 0.1 mm per pixel a 190 mm page holds
      // 1900 pixels, so an extent of 3000 becomes tiles of 1900 and 1100.
      tile.source.width = std::min(tileWidth, extent.x + extent.width - tile.source.x);
      tile.source.height = std::min(tileHeight, extent.y + extent.height - tile.source.y);
      layout.pages.push_back(tile);
    }
  }
  // Tiles of a print on several pages keep their offset of 0, so neighbouring pages can be joined
  // edge to edge. A single tile 100 mm wide on 190 mm starts at 45 mm; the limit of 0 absorbs a
  // negative rounding remainder.
  if (layout.pages.size() == 1) {
    PrintTile& only = layout.pages.front();
    only.leftMm = std::max(0.0, (area.width - only.source.width * mm) / 2);
    only.topMm = std::max(0.0, (area.height - only.source.height * mm) / 2);
  }
  return layout;
}

std::optional<PrintLayout> LayoutSheetPrint(const DisplayRecords& records, ScrollPoint scroll,
                                            int mapKind, const PrintOptions& options,
                                            SizeMm printable) {
  // Required for both scales, because a fitted print also derives its denominator from the ground
  // size.
  const std::optional<double> metres = GroundMetresPerImagePixel(records.sheet.frame);
  if (!metres) return std::nullopt;
  const ImageRect extent = options.extent == PrintExtent::kWholeSheet
                               ? WholeImageRect(records.image)
                               : VisibleImageRect(records.view, scroll, records.image);
  // A paper scale of 0 matters only at true scale; LayoutPrint() does not use it when fitting.
  return LayoutPrint(extent, printable, options.scale, *metres, PaperScaleOf(mapKind));
}

// Checks the sheet's side of the true scale conditions only. An empty view extent can still leave
// LayoutPrint() without a result.
bool TrueScaleAvailable(const DisplayRecords& records, int mapKind) {
  return PaperScaleOf(mapKind) > 0 && GroundMetresPerImagePixel(records.sheet.frame).has_value();
}

std::optional<PrintScaleBar> ScaleBarForPrint(const PrintLayout& layout,
                                              double metresPerImagePixel) {
  if (!(layout.mmPerImagePixel > 0)) return std::nullopt;
  // Metres per pixel over millimetres per pixel gives ground metres per paper millimetre, here
  // taken to one print unit. With 2.5 m pixels at 0.1 mm that is 25 m per mm, about 6.61 m per
  // unit and 1323 m per 200 units. Print units stand in for screen pixels, so the lookup made for
  // 200 pixels applies unchanged.
  const double metresPerUnit = metresPerImagePixel / layout.mmPerImagePixel * kPrintUnitMm;
  const double per200 = 200 * metresPerUnit;
  const std::optional<ScaleClass> scaleClass = ScaleClassForMetresPer200Pixels(per200);
  if (!scaleClass) return std::nullopt;
  return PrintScaleBar{scaleClass->hundredMetres,
                       ScaleBarLengthFor(scaleClass->hundredMetres, per200)};
}

}  // namespace velmor
