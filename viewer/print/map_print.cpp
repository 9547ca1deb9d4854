#include "viewer/print/map_print.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "viewer/overlays/overlay_painter.h"
#include "viewer/print/print_texts.h"
#include "viewer/scale/scale_bar_drawing.h"

namespace velmor {
namespace {

// The footer's text height, print units (about 9 points).
constexpr int kFooterTextUnits = 12;

// The client size the overlay painters read, set to a page's map area while
// they draw it and given back afterwards.
class ScopedClientSize {
 public:
  ScopedClientSize(ViewState& view, int width, int height)
      : view_(view), width_(view.clientWidth), height_(view.clientHeight) {
    view_.clientWidth = width;
    view_.clientHeight = height;
  }
  ~ScopedClientSize() {
    view_.clientWidth = width_;
    view_.clientHeight = height_;
  }
  ScopedClientSize(const ScopedClientSize&) = delete;
  ScopedClientSize& operator=(const ScopedClientSize&) = delete;

 private:
  ViewState& view_;
  int width_, height_;
};

// The font at the size it has on the screen: a size in points would be
// taken at the printer's resolution and then scaled once more.
QFont InPrintUnits(QFont font) {
  if (font.pixelSize() <= 0) {
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pointSizeF() * 96 / 72))));
  }
  return font;
}

QRectF TileRectMm(const PrintTile& tile, double mm) {
  return {tile.leftMm, tile.topMm, tile.source.width * mm, tile.source.height * mm};
}

// The whole image pixels under the tile as an 8-bit picture with the map
// palette; the PDF writer embeds it as it is, at the image's resolution.
void PaintTileImage(QPainter& painter, const MapPrintJob& job, const PrintTile& tile, double mm) {
  const ImageRect& source = tile.source;
  const int x0 = std::max(0, static_cast<int>(std::floor(source.x)));
  const int y0 = std::max(0, static_cast<int>(std::floor(source.y)));
  const int x1 = std::min(job.image.width, static_cast<int>(std::ceil(source.x + source.width)));
  const int y1 = std::min(job.image.height, static_cast<int>(std::ceil(source.y + source.height)));
  if (job.image.empty() || x1 <= x0 || y1 <= y0) return;
  QImage picture(x1 - x0, y1 - y0, QImage::Format_Indexed8);
  picture.setColorTable(QList<QRgb>(job.palette.begin(), job.palette.end()));
  for (int y = y0; y < y1; ++y) {
    const std::uint8_t* row = job.image.Row(y) + x0;
    std::copy(row, row + (x1 - x0), picture.scanLine(y - y0));
  }
  painter.save();
  painter.setClipRect(TileRectMm(tile, mm));
  painter.setRenderHint(QPainter::LosslessImageRendering, true);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  const QRectF target(tile.leftMm + (x0 - source.x) * mm, tile.topMm + (y0 - source.y) * mm,
                      (x1 - x0) * mm, (y1 - y0) * mm);
  painter.drawImage(target, picture);
  painter.restore();
}

// The view's overlay painters on the tile, as on a view at the print's
// scale whose client area is the tile: print units are the view's pixels.
void PaintTileOverlays(QPainter& painter, const MapPrintJob& job, const PrintTile& tile,
                       double mm) {
  const double imagePerUnit = kPrintUnitMm / mm;
  const double originX = tile.source.x / imagePerUnit;  // print units
  const double originY = tile.source.y / imagePerUnit;
  ViewMapping mapping;
  mapping.scale = imagePerUnit;
  mapping.scrollX = static_cast<int>(std::floor(originX));
  mapping.scrollY = static_cast<int>(std::floor(originY));
  const ScopedClientSize client(job.records->view,
                                static_cast<int>(std::ceil(tile.source.width / imagePerUnit)) + 2,
                                static_cast<int>(std::ceil(tile.source.height / imagePerUnit)) + 2);
  painter.save();
  painter.setClipRect(TileRectMm(tile, mm));
  painter.translate(tile.leftMm, tile.topMm);
  painter.scale(kPrintUnitMm, kPrintUnitMm);
  // The painters take the whole scroll position off; the fraction of a
  // unit they cannot is taken off here, so lines stay on their pixels.
  painter.translate(mapping.scrollX - originX, mapping.scrollY - originY);
  for (const OverlayPainter& overlay : job.overlays) overlay(painter, mapping);
  painter.restore();
}

// The bar in a white box at the lower right of the tile.
void PaintScaleBar(QPainter& painter, const PrintScaleBar& bar, const QFont& font,
                   const QRectF& tileMm) {
  const int h = QFontMetrics(font).height();
  const int width = bar.lengthUnits + 3 * h;
  const int height = 2 * h + 3 + h / 2;
  constexpr int kInset = 4;
  painter.save();
  painter.translate(tileMm.right(), tileMm.bottom());
  painter.scale(kPrintUnitMm, kPrintUnitMm);
  painter.translate(-width - kInset, -height - kInset);
  painter.fillRect(0, 0, width, height, Qt::white);
  PaintOverlay(painter, ScaleBarDrawing(bar.hundredMetres, bar.lengthUnits, width, 0, h),
               ViewMapping{}, font);
  painter.restore();
}

void PaintFooter(QPainter& painter, const QString& text, const QFont& labelFont,
                 const SizeMm& mapArea) {
  QFont font(labelFont);
  font.setPixelSize(kFooterTextUnits);
  painter.save();
  painter.translate(0, mapArea.height);
  painter.scale(kPrintUnitMm, kPrintUnitMm);
  painter.setFont(font);
  painter.setPen(Qt::black);
  const double bandUnits = kFooterBandMm / kPrintUnitMm;
  painter.drawText(QRectF(0, 0, mapArea.width / kPrintUnitMm, bandUnits),
                   Qt::AlignLeft | Qt::AlignBottom, text);
  painter.restore();
}

}  // namespace

QPageLayout PageLayoutFor(const PrintOptions& options) {
  const QPageSize size(options.paper == PaperSize::kA3 ? QPageSize::A3 : QPageSize::A4);
  const auto orientation = options.orientation == PaperOrientation::kLandscape
                               ? QPageLayout::Landscape
                               : QPageLayout::Portrait;
  return QPageLayout(size, orientation,
                     QMarginsF(kPageMarginMm, kPageMarginMm, kPageMarginMm, kPageMarginMm),
                     QPageLayout::Millimeter);
}

std::optional<PrintLayout> LayoutOn(const QPagedPaintDevice& device, const MapPrintJob& job) {
  if (job.records == nullptr) return std::nullopt;
  const QRectF paint = device.pageLayout().paintRect(QPageLayout::Millimeter);
  return LayoutSheetPrint(*job.records, job.scroll, job.mapKind, job.options,
                          {paint.width(), paint.height()});
}

bool PaintMapPages(QPagedPaintDevice& device, const MapPrintJob& job) {
  const std::optional<PrintLayout> layout = LayoutOn(device, job);
  if (!layout) return false;
  QPainter painter;
  if (!painter.begin(&device)) return false;
  const std::optional<double> metres = GroundMetresPerImagePixel(job.records->sheet.frame);
  const std::optional<PrintScaleBar> bar =
      job.options.scaleBar && metres ? ScaleBarForPrint(*layout, *metres) : std::nullopt;
  const double devicePerMm = device.logicalDpiX() / 25.4;
  const double mm = layout->mmPerImagePixel;
  for (std::size_t page = 0; page < layout->pages.size(); ++page) {
    if (page > 0 && !device.newPage()) return false;
    const PrintTile& tile = layout->pages[page];
    painter.resetTransform();
    painter.scale(devicePerMm, devicePerMm);
    PaintTileImage(painter, job, tile, mm);
    if (job.options.overlays) PaintTileOverlays(painter, job, tile, mm);
    if (bar) PaintScaleBar(painter, *bar, InPrintUnits(job.labelFont), TileRectMm(tile, mm));
    PaintFooter(painter,
                QString::fromStdString(
                    PrintFooterText(job.records->sheet, *layout, static_cast<int>(page))),
                job.labelFont, layout->mapArea);
  }
  return painter.end();
}

}  // namespace velmor
