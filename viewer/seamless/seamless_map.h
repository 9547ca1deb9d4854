// The seamless map of one map kind: the listed sheets placed on one
// geographic grid as the window comes near them, the window onto that grid,
// and the sheet under the window's centre, which is the displayed sheet.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "viewer/model/selection_session.h"
#include "viewer/seamless/placed_sheet.h"
#include "viewer/seamless/seamless_layout.h"
#include "viewer/seamless/sheet_directory.h"
#include "viewer/seamless/surface_view.h"

namespace velmor {

class SeamlessMap {
 public:
  SeamlessMap(SelectionSession& session, int mapKind, SheetDirectory directory, OverlapOrder order);

  // Starts at the displayed sheet, with its image point `centre` at the
  // window's centre at `scale` image pixels per window pixel. False when
  // the sheet is not among the listed ones.
  bool Start(const SheetState& shown, ImagePoint centre, double scale, int width, int height);

  int mapKind() const { return mapKind_; }
  const SurfaceView& view() const { return view_; }
  OverlapOrder order() const { return order_; }
  void SetOrder(OverlapOrder order) { order_ = order; }
  void Resize(int width, int height);
  // The content follows a drag of (dx, dy) window pixels.
  void Pan(double dx, double dy);
  // `factor` > 1 shows more ground; the window point keeps its place.
  void ZoomAt(WindowPointF about, double factor);
  // Image pixels of the displayed sheet per window pixel.
  double ScaleOnShown() const;

  // The placed sheets whose frames meet the window widened by `margin`
  // window pixels, in list order. Sheets are placed on first use; when one
  // lacks the world datum the grid becomes the Tokyo datum (the point at
  // the centre stays).
  std::vector<const PlacedSheet*> SheetsAround(double margin);

  // The sheet under the window's centre (kept when the centre lies in no
  // frame); true when it changed.
  bool UpdateShown();
  const PlacedSheet& shown() const { return *shown_; }
  // The window point's image point on a sheet.
  ImagePoint ImagePointOn(const PlacedSheet& sheet, WindowPointF point) const;
  // The window point's position on the grid.
  GeoSeconds GeoAt(WindowPointF point) const { return WindowToGeo(view_, point); }

  // The area of every listed sheet on the grid (seconds).
  GeoRect Extent() const;

 private:
  const PlacedSheet* Placed(std::size_t entry);
  void UseTokyoDatum();

  SelectionSession& session_;
  int mapKind_;
  SheetDirectory directory_;
  OverlapOrder order_;
  SurfaceView view_;
  PixelSeconds basePixel_;  // of the sheet shown at the start: scale 1
  std::vector<std::optional<PlacedSheet>> placed_;
  std::vector<bool> tried_;
  const PlacedSheet* shown_ = nullptr;
};

}  // namespace velmor
