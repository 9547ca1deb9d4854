// The seamless map view: the sheets around the displayed one joined at
// their frames, panned by dragging, the scroll bars and the arrow keys, and
// zoomed with Ctrl+wheel at the cursor. Images are decoded on worker
// threads for the sheets in view and around it; until a sheet's image is
// there, its empty frame and name are shown. The sheet under the window's
// centre becomes the displayed sheet.
#pragma once

#include <QAbstractScrollArea>
#include <QPainter>
#include <QPoint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "viewer/display/view_renderer.h"
#include "viewer/model/display_records.h"
#include "viewer/seamless/band_workers.h"
#include "viewer/seamless/seamless_map.h"
#include "viewer/seamless/sheet_decode_pool.h"
#include "viewer/seamless/sheet_image_cache.h"
#include "viewer/tools/cursor_readout.h"

namespace velmor {

// Draws over the joined images in window pixels: the grid, the sheets in
// view and the displayed sheet.
using SurfacePainter = std::function<void(QPainter&, const SurfaceView&,
                                          std::span<const PlacedSheet* const>, const PlacedSheet&)>;

class SeamlessView : public QAbstractScrollArea {
  Q_OBJECT

 public:
  SeamlessView(DisplayRecords& records, QWidget* parent = nullptr);
  ~SeamlessView() override;

  // Shows `map` (already started) with a cache of `budgetBytes`.
  void Begin(std::unique_ptr<SeamlessMap> map, std::size_t budgetBytes);
  // Stops decoding and gives up the images.
  void End();
  SeamlessMap* map() const { return map_.get(); }
  const SheetImageCache& cache() const { return cache_; }
  void SetBudget(std::size_t budgetBytes) { cache_.SetBudget(budgetBytes); }
  // Painters run in the order added after the images, at every paint.
  void AddSurfacePainter(SurfacePainter painter) { painters_.push_back(std::move(painter)); }
  // Takes the clicks of a running tool (the point under the cursor in window
  // pixels); the view pans only with clicks the handler refused (false).
  using ClickHandler = std::function<bool(Qt::MouseButton, WindowPointF)>;
  void SetClickHandler(ClickHandler handler) { clickHandler_ = std::move(handler); }
  // The last readout that showed a position (kept while the cursor is away).
  const CursorReadout& lastReadout() const { return lastReadout_; }
  // Sheets not decoded yet (queued or being decoded).
  bool Decoding() const;
  // Window pixels around the window whose sheets are decoded ahead.
  static constexpr double kAheadMargin = 0.5;  // of the window's larger side

 signals:
  // DisplayRecords::sheet now holds the sheet under the window's centre.
  void shownSheetChanged();
  // The map moved or was zoomed.
  void viewMoved();
  void cursorMoved(QPoint client);
  // The readout of the point under the cursor: the sheet's name and position
  // (empty outside every frame).
  void readoutChanged(const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  void Moved();
  void TakeDecoded();
  void SyncScrollBars();

  DisplayRecords& records_;
  std::unique_ptr<SeamlessMap> map_;
  SheetImageCache cache_;
  std::unique_ptr<SheetDecodePool> pool_;
  std::vector<SheetKey> unreadable_;  // images that could not be decoded
  FrameBuffer frame_;
  std::vector<SurfacePainter> painters_;
  ClickHandler clickHandler_;
  CursorReadout lastReadout_;
  BandWorkers renderWorkers_{BandWorkers::DefaultThreads()};
  bool dragging_ = false;
  QPoint dragFrom_;
  bool syncingScrollBars_ = false;
  int wheelAngle_ = 0;  // Ctrl+wheel not yet turned into steps (1/8 degree)
};

}  // namespace velmor
